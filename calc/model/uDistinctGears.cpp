#include "calc/model/uDistinctGears.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

TGearset DistinctToothCounts(const TGearset& Gearset) {
    TGearset Distinct;
    std::unordered_map<int32_t, size_t> Place;
    for (const TGearsetItem& Item : Gearset) {
        if (Item.Count < 1 || Item.Gear == nullptr)
            continue;
        const auto [It, New] = Place.try_emplace(Item.Gear->Teeth(), Distinct.size());
        if (New) {
            Distinct.push_back(Item);
            continue;
        }
        // Copies beyond what a count can hold could never all be used in one train anyway.
        int32_t& Count = Distinct[It->second].Count;
        Count =
            static_cast<int32_t>(std::min<int64_t>(int64_t{Count} + Item.Count, std::numeric_limits<int32_t>::max()));
    }
    return Distinct;
}
