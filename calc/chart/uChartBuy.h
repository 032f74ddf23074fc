#pragma once
// The gears to buy for the pitches a chart leaves without a train: each size the user can buy added to the gear set
// on its own, then every pair of those sizes, with every gap's feed searched again each time.
#include <cstdint>
#include <functional>
#include <vector>

#include "calc/chart/uChartSearch.h"

// What one gear, or one pair of gears, added to the set does for the gaps.
struct TBuyOutcome {
    std::vector<TChartCandidate> Best; // per gap, the best train of the set with the gear(s) added
    int32_t Fills = 0;                 // gaps that have a train
    long double ErrorSum = 0;          // the filled gaps' relative errors added up
};

struct TGearsToBuy {
    std::vector<TBuyOutcome> Single; // per size, in the order of the sizes
    int32_t BestSingle = -1;         // the size that fills the most gaps (an index of the sizes); -1: none fills one
    // The pair that fills the most gaps, if that is more than BestSingle fills (indices of the sizes, First <=
    // Second); -1 for none.
    int32_t PairFirst = -1;
    int32_t PairSecond = -1;
    int32_t PairFills = 0;
};

// Searches the gaps (each a wanted feed and its window) over the gear set with each of Sizes (ascending) added, then
// with each pair of Sizes added when no one size fills every gap. The best size fills the most gaps, then has the
// smaller sum of relative errors, then is the first; the best pair fills the most gaps, more than the best size,
// then is the first (the smaller sizes). Options.MustUse is set here; its progress covers the whole work. Returns
// false when cancelled.
bool SearchGearsToBuy(const TGearset& Gearset, const TWorkingParams& Machine, const std::vector<TChartTarget>& Gaps,
                      const std::vector<int32_t>& Sizes, TChartSearchOptions Options, TGearsToBuy& Out);
