#pragma once
// The three gear sets a search can use, and the names each goes by on the command line, in the wizard and on the
// chart. One row per TGearsetKind, in its order, so a kind indexes the table. The words a user reads are marked for
// the translator (context "GearsetKinds") and shown through the functions below; the --set names stay as they are.
#include <QCoreApplication>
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
    {gskStandard, "standard", QT_TRANSLATE_NOOP("GearsetKinds", "standard set"),
     QT_TRANSLATE_NOOP("GearsetKinds", "Standard set"), QT_TRANSLATE_NOOP("GearsetKinds", "Standard Set"),
     "rbStandard"},
    {gskOnHand, "onhand", QT_TRANSLATE_NOOP("GearsetKinds", "gears on hand"),
     QT_TRANSLATE_NOOP("GearsetKinds", "On hand"), QT_TRANSLATE_NOOP("GearsetKinds", "On Hand"), "rbOnHand"},
    //: Every gear of the list, six times over
    {gskAll, "all", QT_TRANSLATE_NOOP("GearsetKinds", "every gear 6 times"), QT_TRANSLATE_NOOP("GearsetKinds", "All"),
     QT_TRANSLATE_NOOP("GearsetKinds", "All"), "rbAll"},
}};

// False for a number that names no gear set (a damaged setting).
bool IsGearsetKind(int kind);

// The chart's title of a kind: "Standard set", "On hand", "All" (translated). kind must be a gear-set kind.
QString GearsetTitle(int kind);
// The wizard's caption of a kind: "Standard Set", "On Hand", "All" (translated).
QString GearsetWizardCaption(int kind);
// The command-line help's words for a kind: "standard set", "gears on hand" (translated).
QString GearsetCliWords(int kind);

// The --set names in table order: standard, onhand, all.
QStringList GearsetCliNames();
