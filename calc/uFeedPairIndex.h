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

    // Bounds for a node of the search: Base is the feed of the rest of the train without the stud driver C's teeth
    // (the leadscrew feed times the other tooth ratios; positive and finite), so the feed is T(E) / T(F) * T(C) *
    // Base. Sets Low and High so that T(E) / T(F) in [Low / T(C), High / T(C)] holds every pair the band can take;
    // false when no feed can pass at all. The widening is done here, once for all C of a node.
    bool Numerators(long double Base, double& Low, double& High) const;

    // The pairs [First, Last) of the index with Low <= T(E) / T(F) <= High.
    void Window(double Low, double High, size_t& First, size_t& Last) const;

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
    // Buckets over the positive ratios by the top bits of their doubles (which order positive doubles), so that a
    // window's ends are found with one look-up and a short scan instead of a binary search.
    size_t FPositiveStart = 0;
    int FShift = 52; // a bucket's key: the ratio's bits shifted right by this
    uint64_t FKeyBase = 0;
    uint64_t FKeyTop = 0;
    std::vector<uint32_t> FBucketStart;

    void BuildBuckets();
    // The first place whose ratio is at or above v (AtOrAbove), or above it.
    size_t FirstFrom(double v, bool AtOrAbove) const;
};
