/*
 * Copies each gear's teeth, pitch radius, free count and reciprocal of teeth into flat arrays,
 * then groups the entries that have a free copy by tooth count. A stable sort by teeth gives one
 * id per distinct tooth count and a contiguous range of entries per id, which FStart marks. Three
 * flags are settled along the way.
 */
#include "calc/fast/uSearchGears.h"

#include <algorithm>
#include <bit>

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

    // Entries that can never be taken belong to no group.
    std::vector<int32_t> Order;
    for (int32_t i = 0; i < N; ++i)
        if (Counts[static_cast<size_t>(i)] >= 1) {
            // Compares only with the previous entry that has a free copy, so teeth 20, 50 (no
            // copy), 30 still count as ascending.
            Ascending = Ascending &&
                        (Order.empty() || Teeth[static_cast<size_t>(Order.back())] <= Teeth[static_cast<size_t>(i)]);
            Order.push_back(i);
        }
    // Stable, so each tooth count's entries stay in gear-set order.
    std::stable_sort(Order.begin(), Order.end(), [this](int32_t x, int32_t y) {
        return Teeth[static_cast<size_t>(x)] < Teeth[static_cast<size_t>(y)];
    });
    GroupOf.assign(static_cast<size_t>(N), -1);
    for (const int32_t i : Order) {
        const int32_t t = Teeth[static_cast<size_t>(i)];
        if (Distinct.empty() || Distinct.back() != t) {
            Distinct.push_back(t);
            // Order is sorted, so a new range starts only when the tooth count changes; the push
            // after the loop closes the last range.
            FStart.push_back(static_cast<int32_t>(FEntries.size()));
        } else if (std::bit_cast<uint64_t>(PR[static_cast<size_t>(i)]) !=
                   std::bit_cast<uint64_t>(PR[static_cast<size_t>(FEntries.back())])) {
            // The same bits behave alike in every test, a NaN (a machine without a usable DP) too.
            Groupable = false;
        }
        GroupOf[static_cast<size_t>(i)] = static_cast<int32_t>(Distinct.size()) - 1;
        FEntries.push_back(i);
        Groupable = Groupable && t > 0;
    }
    FStart.push_back(static_cast<int32_t>(FEntries.size()));
    // With fewer than two ids no pair is compared, and RadiiRise stays true.
    for (size_t Id = 1; Id < Distinct.size(); ++Id)
        RadiiRise = RadiiRise && PR[static_cast<size_t>(FirstEntry(static_cast<int32_t>(Id) - 1))] <
                                     PR[static_cast<size_t>(FirstEntry(static_cast<int32_t>(Id)))];
}
