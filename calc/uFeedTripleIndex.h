#pragma once
// The (stud driver C, driven gear F, initial driver E) tooth triples of a gear set, by T(C) * T(E) / T(F).
//
// In Setups 2 and 3 the feed is T(C) * T(E) / T(F) times a share that the gears out to the horizontal-arm stud
// settle (the leadscrew feed, and in Setup 3 the ratio of B to K, over the leadscrew gear). With that share known,
// the band bounds the triple's value, and the index gives the few triples inside at once, instead of a look at
// every C and then at the (F, E) pairs that suit it. Only triples with T(F) > T(C) are held: F must have more teeth
// than C. The triples are bucketed by value, unsorted within a bucket; the caller's exact tests decide for each.
// Like the pair index, it depends on the tooth counts alone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "uBucketKeys.h"

class TFeedTripleIndex {
public:
    // Distinct: the tooth counts, ascending, each once, all positive.
    explicit TFeedTripleIndex(const std::vector<int32_t>& Distinct);

    // False when the set has too many tooth counts to hold every triple.
    bool Usable() const { return FUsable; }

    // At least as many as the triples with Low <= value <= High: those of the buckets the window touches.
    size_t Estimate(double Low, double High) const {
        if (!(Low <= High) || !(High > 0))
            return 0;
        return FStart[Bucket(High) + 1] - FStart[Low > 0 ? Bucket(Low) : 0];
    }

    // Calls Fn(c, f, e) with the ids (places in Distinct) of every triple with Low <= value <= High, in no order.
    template <class TFn> void ForEach(double Low, double High, const TFn& Fn) const {
        if (!(Low <= High) || !(High > 0))
            return;
        const uint32_t Last = FStart[Bucket(High) + 1];
        for (uint32_t k = FStart[Low > 0 ? Bucket(Low) : 0]; k < Last; ++k) {
            const double v = FValue[k];
            if (v >= Low && v <= High) {
                const uint32_t Ids = FIds[k];
                Fn(static_cast<int32_t>(Ids & kIdMask), static_cast<int32_t>((Ids >> kIdBits) & kIdMask),
                   static_cast<int32_t>(Ids >> (2 * kIdBits)));
            }
        }
    }

private:
    static constexpr int kIdBits = 10;
    static constexpr uint32_t kIdMask = (uint32_t{1} << kIdBits) - 1;

    size_t Bucket(double v) const { return FBuckets.Of(v); }

    bool FUsable = false;
    std::vector<double> FValue;   // T(C) * T(E) / T(F), bucket after bucket
    std::vector<uint32_t> FIds;   // the ids of C, F and E, kIdBits each from the lowest
    std::vector<uint32_t> FStart; // the first triple of each bucket, and the end
    TBucketKeys FBuckets;
};
