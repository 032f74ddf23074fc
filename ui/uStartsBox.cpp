/*
 * Builds the Starts label and spin box in one row, seeded from the Starts setting, and follows the
 * window's unit buttons so the box is enabled only while a unit it serves is checked. Every value
 * change stores the setting first and then emits StartsChanged.
 */
#include "ui/uStartsBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "calc/check/uThreadDial.h"
#include "data/uRegInfo.h"

TStartsBox::TStartsBox(QButtonGroup* Units, QWidget* Parent) : QWidget(Parent), FUnits(Units) {
    setObjectName(QStringLiteral("pnlStarts"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    //: The number of starts of a multi-start thread.
    labStarts = new QLabel(tr("Starts"), this);
    labStarts->setObjectName(QStringLiteral("labStarts"));
    edtStarts = new QSpinBox(this);
    edtStarts->setObjectName(QStringLiteral("edtStarts"));
    // At least one start; the upper bound comes from MaxStarts.
    edtStarts->setRange(1, MaxStarts);
    edtStarts->setValue(RegInfo().Starts());
    edtStarts->setToolTip(tr("A thread of several starts: the trains cut the lead, the starts times the pitch"));
    labStarts->setBuddy(edtStarts);
    row->addWidget(labStarts);
    row->addWidget(edtStarts);
    row->addStretch(1);
    connect(edtStarts, &QSpinBox::valueChanged, this, [this](int value) {
        RegInfo().SetStarts(value);
        emit StartsChanged(value);
    });
    connect(FUnits, &QButtonGroup::buttonToggled, this, [this] { UnitChanged(); });
    // Run once now so the box matches the button already checked.
    UnitChanged();
}

int32_t TStartsBox::Starts() const {
    return edtStarts->value();
}

int32_t TStartsBox::StartsFor(TUnit Unit) const {
    return ServesUnit(Unit) ? edtStarts->value() : 1;
}

void TStartsBox::UnitChanged() {
    // checkedId is -1 when no button is checked, which disables the box.
    const int id = FUnits->checkedId();
    setEnabled(id >= 0 && ServesUnit(static_cast<TUnit>(id)));
}
