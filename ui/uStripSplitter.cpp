#include "ui/uStripSplitter.h"

#include <QTimer>
#include <algorithm>

#include "data/uRegInfo.h"

TStripSplitter::TStripSplitter(QWidget* Top, QWidget* Strip, int DefaultHeight, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), FStrip(Strip), FDefaultHeight(DefaultHeight) {
    setObjectName(QStringLiteral("splResults"));
    setChildrenCollapsible(false);
    addWidget(Top);
    addWidget(Strip);
    setStretchFactor(0, 3);
    setStretchFactor(1, 2);
    Strip->setMinimumHeight(60);
    connect(this, &QSplitter::splitterMoved, this, [this] { Store(); });
}

int TStripSplitter::StripHeight() const {
    return FStrip->isVisible() ? sizes().value(1) : 0;
}

void TStripSplitter::showEvent(QShowEvent* event) {
    QSplitter::showEvent(event);
    // The sizes can be shared out only once the splitter has its height, after the window has taken its place.
    if (!FRestored) {
        FRestored = true;
        QTimer::singleShot(0, this, [this] { Restore(); });
    }
}

void TStripSplitter::Restore() {
    const int stored = RegInfo().PicturesHeight();
    const int total = std::max(height() - (FStrip->isVisible() ? handleWidth() : 0), 1);
    // A stored height that would leave the results no room is taken only as far as it fits.
    const int fallback = std::max(FDefaultHeight, total * 2 / 5);
    const int strip = std::clamp(stored > 0 ? stored : fallback, FStrip->minimumHeight(),
                                 std::max(FStrip->minimumHeight(), total - 120));
    setSizes({std::max(total - strip, 1), strip});
}

void TStripSplitter::Store() {
    if (FStrip->isVisible())
        RegInfo().SetPicturesHeight(sizes().value(1));
}
