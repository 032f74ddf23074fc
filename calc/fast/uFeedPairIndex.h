#pragma once
// The (driven gear F, initial driver E) tooth pairs of a gear set, ordered by T(E) / T(F), and the band as the
// feed windows see it.
//
// In Setups 2 and 3 the feed is T(E) / T(F) times the rest of the train; with the rest known, the band bounds
// T(E) / T(F), and the index finds the few pairs inside by a look-up instead of trying every F and E. The window is
// widened by far more than the rounding of the feed's arithmetic, so it never loses a pair that the exact feed test
// would keep; the exact test still decides for every pair it gives. The index depends on the tooth counts alone, so
// one serves every band and every run over the same gears.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/fast/uBucketKeys.h"

// The band of a run for the feed windows.
class TFeedBand {
public:
    TFeedBand(double MinFeed, double MaxFeed);

    // Bounds for a node of the search whose feed is Part times Base, Base being the rest of the train (positive and
    // finite): sets Low and High so that Part in [Low, High] holds every train the band can take; false when no
    // feed can pass at all. The widening is done here, once per node.
    bool Bounds(long double Base, double& Low, double& High) const;

private:
    long double FLow;  // MinFeed - 1e-10, the feed test's own lower bound
    long double FHigh; // MaxFeed + 1e-10
};

class TFeedPairIndex {
public:
    // Distinct: the tooth counts, ascending, each once, all positive.
    explicit TFeedPairIndex(const std::vector<int32_t>& Distinct);

    // False when the set is too varied to index: the search then tries every pair.
    bool Usable() const { return FUsable; }

    // The pairs [First, Last) of the index with Low <= T(E) / T(F) <= High.
    void Window(double Low, double High, size_t& First, size_t& Last) const;
    // False when no pair lies in that window, found with a look at a bit or a few; true when one may (Window tells).
    bool MayHold(double Low, double High) const;

    // The ids (places in Distinct) of the tooth counts of the pair at place k.
    int32_t DrivenId(size_t k) const { return FDriven[k]; }
    int32_t DriverId(size_t k) const { return FDriver[k]; }

private:
    bool FUsable = false;
    std::vector<double> FRatio;   // T(E) / T(F), ascending
    std::vector<int32_t> FDriven; // id of T(F), by place
    std::vector<int32_t> FDriver; // id of T(E), by place
    TBucketKeys FBuckets;
    std::vector<uint32_t> FBucketStart; // the first place of each bucket, and the end
    // A bit per cell of the ratios' span, far finer than the buckets, set where a ratio lies: most windows of the
    // search are narrow and empty, and the map tells so without looking among the ratios.
    std::vector<uint64_t> FMap;
    uint64_t FMapBase = 0;
    uint64_t FMapTop = 0;

    // The first place whose ratio is at or above v (AtOrAbove), or above it.
    size_t FirstFrom(double v, bool AtOrAbove) const;
};
