#include "calc/fast/uFeedTripleIndex.h"

#include <algorithm>
#include <cmath>

namespace {

// About 16 MB at most: beyond that the look at every C costs less than building the index.
constexpr size_t kMostTriples = size_t{1} << 21;
// Eight triples to a bucket on average: a short search within it, and few bucket starts to hold.
constexpr size_t kTriplesPerBucket = 8;
// A window is widened by this share of its bounds: far more than the rounding of a value to single precision.
constexpr double kSlack = 1.0 / (1 << 20);

} // namespace

TFeedTripleIndex::TFeedTripleIndex(const std::vector<int32_t>& Distinct) {
    const size_t Ids = Distinct.size();
    if (Ids < 2 || Ids > kIdMask + 1 || Distinct.front() <= 0)
        return;
    const size_t Triples = Ids * (Ids - 1) / 2 * Ids;
    if (Triples > kMostTriples)
        return;
    // Every triple, in a fixed order; the value is worked out twice (to count the buckets, then to fill them)
    // rather than held: fresh memory is slow to touch.
    const auto ForEach = [&](const auto& Fn) {
        for (uint32_t c = 0; c < Ids; ++c)
            for (uint32_t f = c + 1; f < Ids; ++f) {
                const double Share = static_cast<double>(Distinct[c]) / Distinct[f];
                for (uint32_t e = 0; e < Ids; ++e)
                    Fn(static_cast<float>(Share * Distinct[e]), c | (f << kIdBits) | (e << (2 * kIdBits)));
            }
    };
    // The least and the most value without a pass over them all: the share T(C) / T(F) is least for the smallest C
    // and the largest F, most for F just above C, and a value rises with T(E).
    const auto ValueOf = [&](size_t c, size_t f, size_t e) {
        return static_cast<float>(static_cast<double>(Distinct[c]) / Distinct[f] * Distinct[e]);
    };
    const float Least = ValueOf(0, Ids - 1, 0);
    float Most = 0;
    for (size_t c = 0; c + 1 < Ids; ++c)
        Most = std::max(Most, ValueOf(c, c + 1, Ids - 1));
    if (!(Least > 0) || !std::isfinite(Most) || !FBuckets.Choose(Least, Most, Triples / kTriplesPerBucket))
        return;

    // A counting sort by bucket, then each (small) bucket by value. FStart first holds each bucket's end, and is
    // moved back to its start as the bucket is filled from the back.
    FStart.assign(FBuckets.Count() + 1, 0);
    ForEach([&](float v, uint32_t) { ++FStart[FBuckets.Of(v)]; });
    for (size_t b = 1; b < FStart.size(); ++b)
        FStart[b] += FStart[b - 1];
    FTriples.resize(Triples);
    ForEach([&](float v, uint32_t Packed) { FTriples[--FStart[FBuckets.Of(v)]] = {v, Packed}; });
    // The buckets are small: an insertion sort each.
    for (size_t b = 0; b + 1 < FStart.size(); ++b)
        for (uint32_t i = FStart[b] + 1; i < FStart[b + 1]; ++i) {
            const TTriple t = FTriples[i];
            uint32_t j = i;
            for (; j > FStart[b] && t.Value < FTriples[j - 1].Value; --j)
                FTriples[j] = FTriples[j - 1];
            FTriples[j] = t;
        }
    FUsable = true;
}

size_t TFeedTripleIndex::FirstFrom(double v, bool AtOrAbove) const {
    // Every value is positive: a bound at or below 0 lies below them all.
    if (!(v > 0))
        return 0;
    const size_t b = FBuckets.Of(v);
    const auto From = FTriples.begin() + FStart[b];
    const auto To = FTriples.begin() + FStart[b + 1];
    const auto Found = AtOrAbove
                           ? std::lower_bound(From, To, v, [](const TTriple& t, double x) { return t.Value < x; })
                           : std::upper_bound(From, To, v, [](double x, const TTriple& t) { return x < t.Value; });
    return static_cast<size_t>(Found - FTriples.begin());
}

void TFeedTripleIndex::Window(double Low, double High, size_t& First, size_t& Last) const {
    First = 0;
    Last = 0;
    if (!FUsable || !(Low <= High) || !(High > 0))
        return;
    First = FirstFrom(Low - std::fabs(Low) * kSlack, true);
    Last = FirstFrom(std::isinf(High) ? High : High + High * kSlack, false);
    if (Last < First)
        Last = First;
}
