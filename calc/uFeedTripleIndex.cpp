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
    FValue.resize(Triples);
    FIds.resize(Triples);
    for (size_t k = 0; k < Triples; ++k) {
        const uint32_t At = Fill[Bucket[k]]++;
        FValue[At] = Value[k];
        FIds[At] = Packed[k];
    }
    FUsable = true;
}
