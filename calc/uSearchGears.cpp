/*
 * Copies each gear-set entry's teeth, pitch radius, free count and reciprocal teeth into parallel
 * vectors, so index i in every vector describes the same entry.
 */
#include "uSearchGears.h"

TSearchGears::TSearchGears(const TGearset& Gearset) : N(static_cast<int32_t>(Gearset.size())) {
    Teeth.reserve(Gearset.size());
    PR.reserve(Gearset.size());
    Counts.reserve(Gearset.size());
    InvTeeth.reserve(Gearset.size());
    for (const TGearsetItem& Item : Gearset) {
        Teeth.push_back(Item.Gear->Teeth());
        PR.push_back(Item.Gear->PitchRadiusMm());
        Counts.push_back(Item.Count);
        InvTeeth.push_back(1.0 / Item.Gear->Teeth());
    }
}
