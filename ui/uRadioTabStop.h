#pragma once
// Tab into a group of radio buttons lands on the checked one, as on every desktop: only that button is a tab stop,
// the arrow keys move between the buttons, and a click still focuses any of them.
class QButtonGroup;

// Keeps the group's tab stop on its checked button (on the first when none is checked) from now on.
void KeepTabOnCheckedButton(QButtonGroup* Group);
