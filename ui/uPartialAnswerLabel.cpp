#include "ui/uPartialAnswerLabel.h"

#include "data/uPartialText.h"

TPartialAnswerLabel::TPartialAnswerLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("labPartial"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContentsMargins(4, 2, 4, 2);
    // The colour of a warning, on the window's own ground: it must not read as an error, nor be missed.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x8a, 0x4b, 0x00));
    setPalette(palette);
    hide();
}

void TPartialAnswerLabel::ShowFor(const TSearchResult& Result, const TRunConfig& Config, const TWorkingParams& Machine,
                                  bool Filter, TUnit Unit) {
    const QStringList lines =
        PartialAnswerLines(PartialAnswerOf(Result, Config, Machine, Filter), Unit, Machine.STD_FEED);
    setText(lines.join(QLatin1Char('\n')));
    setVisible(!lines.isEmpty());
}
