#include "uFeedTripleIndex.h"

#include <algorithm>

namespace {

// About 24 MB at most: beyond that the look at every C costs less than building the index.
constexpr size_t kMostTriples = size_t{1} << 21;
// Two triples to a bucket on average.
constexpr size_t kTriplesPerBucket = 2;

} // namespace

TFeedTripleIndex::TFeedTripleIndex(const std::vector<int32_t>& Distinct) {
    const size_t Ids = Distinct.size();
    if (Ids < 2 || Ids > kIdMask + 1 || Distinct.front() <= 0)
        return;
    const size_t Triples = Ids * (Ids - 1) / 2 * Ids;
    if (Triples > kMostTriples)
        return;

    std::vector<double> Value;
    std::vector<uint32_t> Packed;
    Value.reserve(Triples);
    Packed.reserve(Triples);
    double Least = 0;
    double Most = 0;
    for (uint32_t c = 0; c < Ids; ++c)
        for (uint32_t f = c + 1; f < Ids; ++f)
            for (uint32_t e = 0; e < Ids; ++e) {
                const double v = static_cast<double>(static_cast<long double>(Distinct[c]) * Distinct[e] / Distinct[f]);
                Least = Value.empty() ? v : std::min(Least, v);
                Most = std::max(Most, v);
                Value.push_back(v);
                Packed.push_back(c | (f << kIdBits) | (e << (2 * kIdBits)));
            }
    if (!FBuckets.Choose(Least, Most, Triples / kTriplesPerBucket))
        return;

    // A counting sort by bucket.
    std::vector<uint32_t> Bucket(Triples);
    FStart.assign(FBuckets.Count() + 1, 0);
    for (size_t k = 0; k < Triples; ++k) {
        Bucket[k] = static_cast<uint32_t>(FBuckets.Of(Value[k]));
        ++FStart[Bucket[k] + 1];
    }
    for (size_t b = 1; b < FStart.size(); ++b)
        FStart[b] += FStart[b - 1];
    std::vector<uint32_t> Fill(FStart.begin(), FStart.end() - 1);
    struct TTriple {
        double Value;
        uint32_t Ids;
    };
    std::vector<TTriple> Sorted(Triples);
    for (size_t k = 0; k < Triples; ++k)
        Sorted[Fill[Bucket[k]]++] = {Value[k], Packed[k]};
    // Then each bucket by value: the buckets are small, so this costs little next to a sort of the whole.
    for (size_t b = 0; b + 1 < FStart.size(); ++b)
        if (FStart[b + 1] - FStart[b] > 1)
            std::sort(Sorted.begin() + FStart[b], Sorted.begin() + FStart[b + 1],
                      [](const TTriple& x, const TTriple& y) { return x.Value < y.Value; });
    FValue.resize(Triples);
    FIds.resize(Triples);
    for (size_t k = 0; k < Triples; ++k) {
        FValue[k] = Sorted[k].Value;
        FIds[k] = Sorted[k].Ids;
    }
    FUsable = true;
}

size_t TFeedTripleIndex::FirstFrom(double v, bool AtOrAbove) const {
    // Every value is positive: a bound at or below 0 lies below them all.
    if (!(v > 0))
        return 0;
    const size_t b = FBuckets.Of(v);
    const auto From = FValue.begin() + FStart[b];
    const auto To = FValue.begin() + FStart[b + 1];
    const auto Found = AtOrAbove ? std::lower_bound(From, To, v) : std::upper_bound(From, To, v);
    return static_cast<size_t>(Found - FValue.begin());
}

void TFeedTripleIndex::Window(double Low, double High, size_t& First, size_t& Last) const {
    First = 0;
    Last = 0;
    if (!FUsable || !(Low <= High) || !(High > 0))
        return;
    First = FirstFrom(Low, true);
    Last = FirstFrom(High, false);
    if (Last < First)
        Last = First;
}
