#pragma once
// The gear set laid out flat for the fast search: teeth, pitch radii and free counts by gear-set index, read once
// per run instead of through the gear objects at every use.
#include <cstdint>
#include <vector>

#include "uGear.h"

struct TSearchGears {
    int32_t N = 0;
    std::vector<int32_t> Teeth;
    std::vector<double> PR;       // TGear::PitchRadiusMm() of each entry, the very same doubles
    std::vector<int32_t> Counts;  // free copies when the search starts
    std::vector<double> InvTeeth; // 1 / Teeth, for the feed windows (which allow far more than its rounding)

    explicit TSearchGears(const TGearset& Gearset);
};
