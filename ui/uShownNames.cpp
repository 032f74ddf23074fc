/*
 * Turns the English-keyed units, setup numbers, gear-set kinds and machine-key texts into the
 * user's language under the translation context TShownNames. Unit and WizardGearset return one
 * literal for each enum value, so the translation tools find every text. Machine keys arrive as
 * English strings at run time, so their literals are also listed in an unused array only for the
 * tools to extract, and MachineKey looks them up in the same context.
 */
#include "ui/uShownNames.h"

QString TShownNames::Unit(TUnit unit) {
    switch (unit) {
    case TUnit::TPI:
        return tr("TPI");
    case TUnit::Inch:
        return tr("Inch/rev");
    case TUnit::Mm:
        return tr("mm/rev");
    case TUnit::XoverY:
        return tr("X / Y");
    case TUnit::Ratio:
        return tr("Ratio");
    }
    // A unit value outside the listed cases falls back to UnitCaption's text, which is not passed
    // through tr here.
    return UnitCaption(unit);
}

QString TShownNames::Setup(int32_t number) {
    // %1 takes the number as given: 12 gives "Setup 12".
    return tr("Setup %1").arg(number);
}

QString TShownNames::SetupWithAccelerator(int32_t number) {
    //: A setup's check box; Alt and the setup's number switch it.
    return tr("Setup &%1").arg(number);
}

QString TShownNames::WizardGearset(TGearsetKind kind) {
    switch (kind) {
    case gskStandard:
        return tr("Standard Set");
    case gskOnHand:
        return tr("On Hand");
    case gskAll:
        return tr("All");
    }
    // A kind not listed gives an empty string.
    return {};
}

namespace {

// The machine keys' captions and unit labels, listed so that the translation tools find them.
[[maybe_unused]] constexpr const char* MachineKeyTexts[] = {
    QT_TRANSLATE_NOOP("TShownNames", "Horizontal arm length"),
    QT_TRANSLATE_NOOP("TShownNames", "Slanted arm length"),
    QT_TRANSLATE_NOOP("TShownNames", "Clearance between idler PCD and shaft centers"),
    QT_TRANSLATE_NOOP("TShownNames", "Clearance between PCB of adjacent gears"),
    QT_TRANSLATE_NOOP("TShownNames", "Maximum number of calculations allowed"),
    QT_TRANSLATE_NOOP("TShownNames", "Maximum teeth on initial driver wheel"),
    QT_TRANSLATE_NOOP("TShownNames", "Maximum number of solutions allowed"),
    QT_TRANSLATE_NOOP("TShownNames", "Name of the machine"),
    QT_TRANSLATE_NOOP("TShownNames", "Minimum rotation of quadrant"),
    QT_TRANSLATE_NOOP("TShownNames", "Maximum rotation of quadrant"),
    QT_TRANSLATE_NOOP("TShownNames", "Leadscrew feed rate"),
    QT_TRANSLATE_NOOP("TShownNames", "X offset of initial driver from leadscrew"),
    QT_TRANSLATE_NOOP("TShownNames", "Y offset of initial driver from leadscrew"),
    QT_TRANSLATE_NOOP("TShownNames", "DP of gears"),
    QT_TRANSLATE_NOOP("TShownNames", "degrees"),
    QT_TRANSLATE_NOOP("TShownNames", "mm"),
    QT_TRANSLATE_NOOP("TShownNames", "mm/rev"),
};

} // namespace

QString TShownNames::MachineKey(const char* english) {
    // The context must match the one used in MachineKeyTexts; an English text with no translation
    // comes back unchanged.
    return QCoreApplication::translate("TShownNames", english);
}
