/*
 * Builds a gear set whose entries point into a deque of gears: each Add appends a gear, gives it
 * the pitch, then records its address with the count, and Counts reads the counts back in order.
 */
#include "TestGearset.h"

TTestGearset::TTestGearset(const std::vector<int32_t>& Teeth, int32_t Count, double Dp) {
    for (const int32_t t : Teeth)
        Add(t, Count, Dp);
}

void TTestGearset::Add(int32_t Teeth, int32_t Count, double Dp) {
    Gears.emplace_back(Teeth, 0, 0);
    Gears.back().SetDP(Dp);
    Set.push_back({&Gears.back(), Count});
}

std::vector<int32_t> TTestGearset::Counts() const {
    std::vector<int32_t> c;
    for (const TGearsetItem& Item : Set)
        c.push_back(Item.Count);
    return c;
}
