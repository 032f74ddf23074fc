/*
 * Watches a line edit for tooltip requests and, when the box has no tooltip of its own, shows its
 * whole text if TextCutOff finds it wider than the visible room, or hides any tip otherwise. The
 * filter object is a child of the box, so it lives and dies with it.
 */
#include "ui/uWholeTextTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

class TWholeTextTip : public QObject {
public:
    explicit TWholeTextTip(QLineEdit* Box) : QObject(Box), FBox(Box) { Box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FBox && Event->type() == QEvent::ToolTip && FBox->toolTip().isEmpty()) {
            const auto* Help = static_cast<QHelpEvent*>(Event);
            if (TextCutOff(FBox))
                QToolTip::showText(Help->globalPos(), FBox->text(), FBox);
            else
                QToolTip::hideText();
            // Consuming the event keeps the default tooltip handling from running for this box.
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QLineEdit* FBox;
};

} // namespace

void ShowWholeTextInTip(QLineEdit* Box) {
    // Needs no delete: the box is the filter's parent and frees it.
    new TWholeTextTip(Box);
}

bool TextCutOff(const QLineEdit* Box) {
    QStyleOptionFrame Option;
    Option.initFrom(Box);
    Option.rect = Box->rect();
    // Without a frame, the style gets no frame width, so the contents rect matches the frameless
    // box.
    Option.lineWidth = Box->hasFrame() ? Box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Box) : 0;
    const QRect Contents = Box->style()->subElementRect(QStyle::SE_LineEditContents, &Option, Box);
    const QMargins Margins = Box->textMargins();
    // Qt keeps two pixels beside the text inside the contents.
    const int Room = Contents.width() - Margins.left() - Margins.right() - 4;
    return Box->fontMetrics().horizontalAdvance(Box->text()) > Room;
}
