/*
 * Makes Tab reach only one button of a group: the checked one, or the first when none is checked.
 * The others take focus by click only, and the connection repeats this after every toggle.
 */
#include "ui/uRadioTabStop.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

void MoveTabStop(QButtonGroup* Group) {
    const QList<QAbstractButton*> Buttons = Group->buttons();
    QAbstractButton* Stop = Group->checkedButton();
    if (!Stop && !Buttons.isEmpty())
        Stop = Buttons.first();
    for (QAbstractButton* Button : Buttons)
        Button->setFocusPolicy(Button == Stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void KeepTabOnCheckedButton(QButtonGroup* Group) {
    MoveTabStop(Group);
    QObject::connect(Group, &QButtonGroup::buttonToggled, Group, [Group] { MoveTabStop(Group); });
}
