/*
 * Turns a gear-set kind into its translated texts by indexing the GearsetKinds table, whose row
 * order a compile-time check ties to the kinds.
 */
#include "data/uGearsetKinds.h"

namespace {
// The table is indexed by kind.
constexpr bool RowsFollowKinds() {
    for (size_t i = 0; i < GearsetKinds.size(); ++i)
        if (static_cast<size_t>(GearsetKinds[i].Kind) != i)
            return false;
    return true;
}
// Fails the build if a row moves out of kind order.
static_assert(RowsFollowKinds());
} // namespace

bool IsGearsetKind(int kind) {
    // The sign is tested first, so a negative number cannot wrap to a huge size_t and pass.
    return kind >= 0 && static_cast<size_t>(kind) < GearsetKinds.size();
}

QString GearsetTitle(int kind) {
    // The kind is not range-checked here; IsGearsetKind is the test to pass first.
    return QCoreApplication::translate("GearsetKinds", GearsetKinds[static_cast<size_t>(kind)].Title);
}

QString GearsetWizardCaption(int kind) {
    return QCoreApplication::translate("GearsetKinds", GearsetKinds[static_cast<size_t>(kind)].WizardCaption);
}

QString GearsetCliWords(int kind) {
    return QCoreApplication::translate("GearsetKinds", GearsetKinds[static_cast<size_t>(kind)].CliWords);
}

QStringList GearsetCliNames() {
    QStringList names;
    for (const TGearsetKindInfo& set : GearsetKinds)
        names << QString::fromLatin1(set.CliName);
    return names;
}
