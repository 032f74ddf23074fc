#pragma once
// The (driven gear F, initial driver E) tooth pairs of a gear set, ordered by T(E) / T(F).
//
// In Setups 2 and 3 the feed is T(E) / T(F) times the rest of the train; with the rest known, the band bounds
// T(E) / T(F), and the index finds the few pairs inside by a binary search instead of trying every F and E. The
// window is widened by far more than the rounding of the feed's arithmetic, so it never loses a pair that the
// exact feed test would keep; the exact test still decides for every pair it gives.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "uSearchGears.h"

class TFeedPairIndex {
public:
    TFeedPairIndex(const TSearchGears& Gears, double MinFeed, double MaxFeed, double StdFeed);

    // False when windows must not be used: a leadscrew feed that is not a plain positive number (the feed would
    // not rise with T(E) / T(F), or could overflow), or a set too varied to index. The search then tries every pair.
    bool Usable() const { return FUsable; }

    // The pairs [First, Last) whose T(E) / T(F) times Scale may fall in the band. Scale is the rest of the
    // train's feed (the leadscrew feed times the other tooth ratios), positive and finite.
    void Window(long double Scale, size_t& First, size_t& Last) const;

    // The same window as bounds on T(E) / T(F); false when no feed can pass.
    bool RatioBounds(long double Scale, long double& Low, long double& High) const;

    // The distinct tooth counts of the pair at place k (ids into the distinct tooth counts).
    int32_t DrivenId(size_t k) const { return FDriven[k]; }
    int32_t DriverId(size_t k) const { return FDriver[k]; }
    int32_t TeethOf(int32_t Id) const { return FDistinct[static_cast<size_t>(Id)]; }

    // The gear-set entries with the tooth count Id, in gear-set order.
    const int32_t* EntriesBegin(int32_t Id) const { return FEntries.data() + FStart[static_cast<size_t>(Id)]; }
    const int32_t* EntriesEnd(int32_t Id) const { return FEntries.data() + FStart[static_cast<size_t>(Id) + 1]; }

private:
    bool FUsable = false;
    long double FLow = 0;           // MinFeed - 1e-10, the feed test's own lower bound
    long double FHigh = 0;          // MaxFeed + 1e-10
    std::vector<double> FRatio;     // T(E) / T(F), ascending
    std::vector<int32_t> FDriven;   // id of T(F), by place
    std::vector<int32_t> FDriver;   // id of T(E), by place
    std::vector<int32_t> FDistinct; // distinct tooth counts of the entries with a free copy, ascending
    std::vector<int32_t> FStart;    // FEntries[FStart[id] .. FStart[id + 1]) hold the entries of id
    std::vector<int32_t> FEntries;
};
