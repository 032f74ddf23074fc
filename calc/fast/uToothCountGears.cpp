#include "calc/fast/uToothCountGears.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

TToothCountGears::TToothCountGears(const TGearset& Gearset, const TSearchGears& Lines) : FLines(Lines) {
    const size_t Ids = Lines.Distinct.size();
    if (!Lines.Groupable || Ids == 0 || Ids > kMostIds)
        return;
    int64_t Entries = 0;
    for (size_t Id = 0; Id < Ids; ++Id)
        Entries += Lines.EntriesEnd(static_cast<int32_t>(Id)) - Lines.EntriesBegin(static_cast<int32_t>(Id));
    if (Entries == static_cast<int64_t>(Ids))
        return; // one line per tooth count: the pairs of lines are the pairs of tooth counts
    FSet.reserve(Ids);
    for (size_t Id = 0; Id < Ids; ++Id) {
        int64_t Copies = 0;
        for (const int32_t* x = Lines.EntriesBegin(static_cast<int32_t>(Id));
             x != Lines.EntriesEnd(static_cast<int32_t>(Id)); ++x)
            Copies += Lines.Counts[static_cast<size_t>(*x)];
        // More copies than a count holds could never all be used in one train.
        FSet.push_back({Gearset[static_cast<size_t>(Lines.FirstEntry(static_cast<int32_t>(Id)))].Gear,
                        static_cast<int32_t>(std::min<int64_t>(Copies, std::numeric_limits<int32_t>::max()))});
    }
    FGears = std::make_unique<const TSearchGears>(FSet);
}

TBarrenPairs TToothCountGears::Barren(TPairSearch Search) const {
    return {&FLines, FGears->Counts, std::move(Search)};
}
