/*
 * Works from the MachineKeys table. It picks which keys a file for a machine holds and in what
 * order, and gives each key's translated editor texts. It renders a key's value through whichever
 * member pointer its Kind selects. A compile-time check keeps the write orders gapless and unique.
 */
#include "data/uMachineKeys.h"

#include <algorithm>

#include "calc/check/uThreadDial.h"
#include "data/uNumbers.h"

namespace {
// Every written key has its own place, 1 to the number of written keys, so no line is lost or doubled.
constexpr bool WriteOrdersAreAPermutation() {
    int written = 0;
    for (const TMachineKey& key : MachineKeys)
        written += key.WriteOrder > 0;
    // For example, with 19 written keys each of the orders 1 to 19 must be held exactly once; a
    // duplicate leaves some other order with none and fails the build.
    for (int order = 1; order <= written; ++order)
        if (std::count_if(MachineKeys.begin(), MachineKeys.end(),
                          [order](const TMachineKey& key) { return key.WriteOrder == order; }) != 1)
            return false;
    return true;
}
static_assert(WriteOrdersAreAPermutation());
} // namespace

bool MachineKeyInUse(const TWorkingParams& params, const TMachineKey& key) {
    // Every optional key is judged by the dial fields alone, whatever the key.
    if (!key.Optional)
        return true;
    // The dial's keys go together: one in use writes all three.
    return params.DIAL_TEETH != 0 || params.DIAL_TEETH2 != 0 || params.DIAL_MARKS != DefaultDialMarks;
}

std::vector<const TMachineKey*> MachineKeysInWriteOrder(const TWorkingParams& params) {
    std::vector<const TMachineKey*> keys;
    for (const TMachineKey& key : MachineKeys)
        if (key.WriteOrder > 0 && MachineKeyInUse(params, key))
            keys.push_back(&key);
    // The table is in read order, so the keys are sorted by WriteOrder: NAME (1) comes first
    // though it sits mid-table.
    std::sort(keys.begin(), keys.end(),
              [](const TMachineKey* a, const TMachineKey* b) { return a->WriteOrder < b->WriteOrder; });
    return keys;
}

QString MachineKeyCaption(const TMachineKey& key) {
    // A null Caption gives an empty string instead of being passed to translate.
    return key.Caption ? QCoreApplication::translate("MachineKeys", key.Caption) : QString();
}

QString MachineKeyUnitLabel(const TMachineKey& key) {
    return key.UnitLabel ? QCoreApplication::translate("MachineKeys", key.UnitLabel) : QString();
}

QString MachineKeyJoiner(const TMachineKey& key) {
    return key.Joiner ? QCoreApplication::translate("MachineKeys", key.Joiner) : QString();
}

QString MachineKeyValueText(const TWorkingParams& params, const TMachineKey& key) {
    switch (key.Kind) {
    case TMachineKeyKind::Float:
        return FloatToStrGeneral(params.*key.Float);
    case TMachineKeyKind::Integer:
        return QString::number(params.*key.Integer);
    case TMachineKeyKind::Text:
        return QString::fromStdString(params.*key.Text);
    }
    // Reached only for a Kind outside the enum's three values.
    return QString();
}
