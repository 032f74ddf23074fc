#include "calc/fast/uFeedPairIndex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "calc/model/uCalc.h"

namespace {

// The feed's own arithmetic (a handful of long double steps and one rounding to double) moves it by a few parts
// in 1e16; a window a part in 1e9 wider cannot miss a pair.
constexpr long double kSlack = 1e-9L;

// More pairs than this and the index would cost more memory than it saves time.
constexpr size_t kMostPairs = size_t{1} << 22;

// A few buckets per pair, so that a window's ends each fall among a pair or two.
constexpr size_t kBucketsPerPair = 4;

long double WidenDown(long double x) {
    return std::isinf(x) ? x : x - std::fabs(x) * kSlack;
}

long double WidenUp(long double x) {
    return std::isinf(x) ? x : x + std::fabs(x) * kSlack;
}

} // namespace

TFeedBand::TFeedBand(double MinFeed, double MaxFeed)
    : FLow(MinFeed - kFeedTolerance), FHigh(MaxFeed + kFeedTolerance) {}

bool TFeedBand::Bounds(long double Base, double& Low, double& High) const {
    Low = static_cast<double>(WidenDown(FLow / Base));
    High = static_cast<double>(WidenUp(FHigh / Base));
    // A band that is not a number, or upside down, lets no feed through.
    return Low <= High;
}

TFeedPairIndex::TFeedPairIndex(const std::vector<int32_t>& Distinct) {
    const auto Ids = static_cast<int32_t>(Distinct.size());
    const size_t Pairs = static_cast<size_t>(Ids) * static_cast<size_t>(Ids);
    if (Ids == 0 || Pairs > kMostPairs || Distinct.front() <= 0)
        return;

    std::vector<double> Ratio;
    Ratio.reserve(Pairs);
    for (int32_t f = 0; f < Ids; ++f)
        for (int32_t e = 0; e < Ids; ++e)
            Ratio.push_back(static_cast<double>(static_cast<long double>(Distinct[static_cast<size_t>(e)]) /
                                                Distinct[static_cast<size_t>(f)]));
    std::vector<uint32_t> Place(Pairs);
    std::iota(Place.begin(), Place.end(), uint32_t{0});
    std::sort(Place.begin(), Place.end(), [&](uint32_t x, uint32_t y) { return Ratio[x] < Ratio[y]; });
    FRatio.reserve(Pairs);
    FDriven.reserve(Pairs);
    FDriver.reserve(Pairs);
    for (const uint32_t k : Place) {
        FRatio.push_back(Ratio[k]);
        FDriven.push_back(static_cast<int32_t>(k / static_cast<uint32_t>(Ids)));
        FDriver.push_back(static_cast<int32_t>(k % static_cast<uint32_t>(Ids)));
    }
    if (FBuckets.Choose(FRatio.front(), FRatio.back(), kBucketsPerPair * Pairs)) {
        FBucketStart.resize(FBuckets.Count() + 1);
        size_t i = 0;
        for (size_t b = 0; b < FBuckets.Count(); ++b) {
            while (i < FRatio.size() && FBuckets.Of(FRatio[i]) < b)
                ++i;
            FBucketStart[b] = static_cast<uint32_t>(i);
        }
        FBucketStart.back() = static_cast<uint32_t>(FRatio.size());
    }
    FUsable = true;
}

size_t TFeedPairIndex::FirstFrom(double v, bool AtOrAbove) const {
    if (!(v > 0) || !FBuckets.Chosen()) {
        const auto Found = AtOrAbove ? std::lower_bound(FRatio.begin(), FRatio.end(), v)
                                     : std::upper_bound(FRatio.begin(), FRatio.end(), v);
        return static_cast<size_t>(Found - FRatio.begin());
    }
    size_t i = FBucketStart[FBuckets.Of(v)];
    while (i < FRatio.size() && (AtOrAbove ? FRatio[i] < v : FRatio[i] <= v))
        ++i;
    return i;
}

void TFeedPairIndex::Window(double Low, double High, size_t& First, size_t& Last) const {
    First = 0;
    Last = 0;
    if (!(Low <= High))
        return;
    First = FirstFrom(Low, true);
    Last = FirstFrom(High, false);
    if (Last < First)
        Last = First;
}
