#pragma once
// A box narrower than its number shows the whole number in a tooltip while the mouse rests on it, unless the box has
// a tooltip of its own (a mark saying what is wrong with the text).
class QLineEdit;

void ShowWholeTextInTip(QLineEdit* Box);
// Whether the box's text is wider than what the box shows of it.
bool TextCutOff(const QLineEdit* Box);
