#pragma once
// The names the tables below the window hold (units, setups, gear sets, machine keys) as the window shows them, in
// the user's language. The tables keep their English: settings, machine files and the command line read it.
#include <QCoreApplication>
#include <QString>

#include "calc/model/uGear.h"
#include "data/uUnits.h"

class TShownNames {
    Q_DECLARE_TR_FUNCTIONS(TShownNames)
public:
    // The unit's radio button: "TPI", "Inch/rev", "mm/rev", "X / Y", "Ratio".
    static QString Unit(TUnit unit);
    // A setup's check box: "Setup 1".
    static QString Setup(int32_t number);
    // The same with its number as the Alt accelerator: "Setup &1".
    static QString SetupWithAccelerator(int32_t number);
    // The wizard's gear-set button: "Standard Set", "On Hand", "All".
    static QString WizardGearset(TGearsetKind kind);
    // A machine key's caption or unit label in the machines editor ("Horizontal arm length", "mm").
    static QString MachineKey(const char* english);
};
