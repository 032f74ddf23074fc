#pragma once
// Gear sets for the tests of the search core, in standard C++ alone, so that those tests build wherever the core does
// (the Windows core check cross-builds them without Qt).
#include <cstdint>
#include <deque>
#include <vector>

#include "calc/model/uGear.h"

// The lathe's standard gears, one of each tooth count, in gear-list order.
inline const std::vector<int32_t> kStdTeeth = {20, 25, 30, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75};

// A gear set that owns its gears. The set's entries point into a deque, which keeps them in place as gears are
// added and when the whole is moved; a copy would point into the original, so there is none.
struct TTestGearset {
    std::deque<TGear> Gears;
    TGearset Set;

    TTestGearset() = default;
    // One entry per tooth count, Count free copies each, at diametral pitch Dp.
    explicit TTestGearset(const std::vector<int32_t>& Teeth, int32_t Count = 1, double Dp = 20.0);
    TTestGearset(TTestGearset&&) = default;
    TTestGearset& operator=(TTestGearset&&) = default;
    TTestGearset(const TTestGearset&) = delete;
    TTestGearset& operator=(const TTestGearset&) = delete;

    // Appends an entry. The gear list's quantities play no part in a search, so the gear has none.
    void Add(int32_t Teeth, int32_t Count, double Dp = 20.0);
    // The free copies of each entry, in order.
    std::vector<int32_t> Counts() const;
};
