#pragma once
// The three gear sets a search can use, and the names each goes by on the command line, in the wizard and on the
// chart. One row per TGearsetKind, in its order, so a kind indexes the table.
#include <QString>
#include <QStringList>
#include <array>

#include "calc/model/uGear.h"

struct TGearsetKindInfo {
    TGearsetKind Kind;
    const char* CliName;          // --set: "standard", "onhand", "all"
    const char* CliWords;         // the command-line help's words for it: "gears on hand"
    const char* Title;            // the chart's choice and the title on its page: "On hand"
    const char* WizardCaption;    // the wizard's radio button: "On Hand"
    const char* WizardButtonName; // that button's object name: "rbOnHand"
};

inline constexpr std::array<TGearsetKindInfo, 3> GearsetKinds = {{
    {gskStandard, "standard", "standard set", "Standard set", "Standard Set", "rbStandard"},
    {gskOnHand, "onhand", "gears on hand", "On hand", "On Hand", "rbOnHand"},
    {gskAll, "all", "every gear 6 times", "All", "All", "rbAll"},
}};

// False for a number that names no gear set (a damaged setting).
bool IsGearsetKind(int kind);

// The chart's title of a kind: "Standard set", "On hand", "All". kind must be a gear-set kind.
QString GearsetTitle(int kind);

// The --set names in table order: standard, onhand, all.
QStringList GearsetCliNames();
