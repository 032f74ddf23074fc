#pragma once
// The Starts box beside the units: a thread of several starts is cut by searching for its lead, the pitch times the
// starts. It offers itself for the units of a pitch (TPI and mm/rev) and keeps its value in the setting Starts.
#include <QWidget>

#include "data/uUnits.h"

class QButtonGroup;
class QLabel;
class QSpinBox;

class TStartsBox : public QWidget {
    Q_OBJECT
public:
    // Units: the window's unit buttons, each with its unit as its id; the box is enabled for the units it serves.
    TStartsBox(QButtonGroup* Units, QWidget* Parent);

    // The starts a search in the unit is for: the box's value for TPI and mm/rev, else 1.
    int32_t StartsFor(TUnit Unit) const;
    // The box's own value, whatever the unit.
    int32_t Starts() const;

    static bool ServesUnit(TUnit Unit) { return Unit == TUnit::TPI || Unit == TUnit::Mm; }

    QLabel* labStarts = nullptr;
    QSpinBox* edtStarts = nullptr;

signals:
    void StartsChanged(int32_t Starts);

private:
    void UnitChanged();

    QButtonGroup* FUnits;
};
