#pragma once
// The (stud driver C, driven gear F, initial driver E) tooth triples of a gear set, by T(C) * T(E) / T(F).
//
// In Setups 2 and 3 the feed is T(C) * T(E) / T(F) times a share that the gears out to the horizontal-arm stud
// settle (the leadscrew feed, and in Setup 3 the ratio of B to K, over the leadscrew gear). With that share known,
// the band bounds the triple's value, and the index gives the few triples inside at once, instead of a look at
// every C and then at the (F, E) pairs that suit it. Only triples with T(F) > T(C) are held: F must have more teeth
// than C. The values are held to single precision, sorted, and bucketed, so that a window's ends are found with one
// look-up and a short search; a window is widened by far more than that precision, so it never loses a triple, and
// the caller's exact tests decide for each it gives. Like the pair index, it depends on the tooth counts alone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/fast/uBucketKeys.h"

class TFeedTripleIndex {
public:
    // Distinct: the tooth counts, ascending, each once, all positive.
    explicit TFeedTripleIndex(const std::vector<int32_t>& Distinct);

    // False when the set has too many tooth counts to hold every triple.
    bool Usable() const { return FUsable; }

    // The triples [First, Last) whose values lie in [Low, High], and perhaps a few just outside, in order of value.
    void Window(double Low, double High, size_t& First, size_t& Last) const;

    // The ids (places in Distinct) of the tooth counts of the triple at place k.
    void Triple(size_t k, int32_t& c, int32_t& f, int32_t& e) const {
        const uint32_t Ids = FTriples[k].Ids;
        c = static_cast<int32_t>(Ids & kIdMask);
        f = static_cast<int32_t>((Ids >> kIdBits) & kIdMask);
        e = static_cast<int32_t>(Ids >> (2 * kIdBits));
    }

private:
    static constexpr int kIdBits = 10;
    static constexpr uint32_t kIdMask = (uint32_t{1} << kIdBits) - 1;

    struct TTriple {
        float Value;  // T(C) * T(E) / T(F)
        uint32_t Ids; // the ids of C, F and E, kIdBits each from the lowest
    };

    // The first triple whose value is at or above v (AtOrAbove), or above it.
    size_t FirstFrom(double v, bool AtOrAbove) const;

    bool FUsable = false;
    std::vector<TTriple> FTriples; // ascending by value
    std::vector<uint32_t> FStart;  // the first triple of each bucket, and the end
    TBucketKeys FBuckets;
};
