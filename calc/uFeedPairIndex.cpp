#include "uFeedPairIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// The feed's own arithmetic (a handful of long double steps and one rounding to double) moves it by a few parts
// in 1e16; a window a part in 1e9 wider cannot miss a pair.
constexpr long double kSlack = 1e-9L;

// Leadscrew feeds outside this span could make the feed overflow or lose precision; such machines are searched
// pair by pair.
constexpr double kLeastStdFeed = 1e-30;
constexpr double kMostStdFeed = 1e30;

// More pairs than this and the index would cost more memory than it saves time.
constexpr size_t kMostPairs = size_t{1} << 22;

// Up to 2^12 buckets per doubling of the ratio, fewer where the ratios spread over many doublings, so that there
// are a few buckets per pair and a window's ends each fall among a pair or two.
constexpr int kMostBucketBits = 12;
constexpr size_t kBucketsPerPair = 4;
constexpr uint64_t kMostBuckets = uint64_t{1} << 22;

uint64_t BucketKey(double v, int Shift) {
    return std::bit_cast<uint64_t>(v) >> Shift;
}

long double WidenDown(long double x) {
    return std::isinf(x) ? x : x - std::fabs(x) * kSlack;
}

long double WidenUp(long double x) {
    return std::isinf(x) ? x : x + std::fabs(x) * kSlack;
}

} // namespace

TFeedPairIndex::TFeedPairIndex(const TSearchGears& Gears, double MinFeed, double MaxFeed, double StdFeed)
    : FLow(MinFeed - 1e-10L), FHigh(MaxFeed + 1e-10L) {
    if (!(std::isfinite(StdFeed) && StdFeed >= kLeastStdFeed && StdFeed <= kMostStdFeed))
        return;

    // Entries that can never be taken need no place in the index.
    std::vector<int32_t> Order;
    for (int32_t i = 0; i < Gears.N; ++i)
        if (Gears.Counts[static_cast<size_t>(i)] >= 1)
            Order.push_back(i);
    // Stable, so each tooth count's entries stay in gear-set order.
    std::stable_sort(Order.begin(), Order.end(), [&](int32_t x, int32_t y) {
        return Gears.Teeth[static_cast<size_t>(x)] < Gears.Teeth[static_cast<size_t>(y)];
    });
    for (int32_t i : Order) {
        const int32_t t = Gears.Teeth[static_cast<size_t>(i)];
        if (FDistinct.empty() || FDistinct.back() != t) {
            FDistinct.push_back(t);
            FStart.push_back(static_cast<int32_t>(FEntries.size()));
        }
        FEntries.push_back(i);
    }
    FStart.push_back(static_cast<int32_t>(FEntries.size()));

    // A driven gear with no teeth never follows a gear with teeth (F needs more teeth than C), so only positive
    // tooth counts are driven ones here; a node of the search with a toothless gear is searched pair by pair.
    const auto Ids = static_cast<int32_t>(FDistinct.size());
    int32_t FirstPositive = 0;
    while (FirstPositive < Ids && FDistinct[static_cast<size_t>(FirstPositive)] <= 0)
        ++FirstPositive;
    const size_t Pairs = static_cast<size_t>(Ids - FirstPositive) * static_cast<size_t>(Ids);
    if (Pairs > kMostPairs)
        return;

    std::vector<double> Ratio;
    std::vector<int32_t> Driven;
    std::vector<int32_t> Driver;
    Ratio.reserve(Pairs);
    Driven.reserve(Pairs);
    Driver.reserve(Pairs);
    for (int32_t f = FirstPositive; f < Ids; ++f)
        for (int32_t e = 0; e < Ids; ++e) {
            Ratio.push_back(static_cast<double>(static_cast<long double>(FDistinct[static_cast<size_t>(e)]) /
                                                FDistinct[static_cast<size_t>(f)]));
            Driven.push_back(f);
            Driver.push_back(e);
        }
    std::vector<size_t> Place(Pairs);
    std::iota(Place.begin(), Place.end(), size_t{0});
    std::sort(Place.begin(), Place.end(), [&](size_t x, size_t y) { return Ratio[x] < Ratio[y]; });
    FRatio.reserve(Pairs);
    FDriven.reserve(Pairs);
    FDriver.reserve(Pairs);
    for (size_t k : Place) {
        FRatio.push_back(Ratio[k]);
        FDriven.push_back(Driven[k]);
        FDriver.push_back(Driver[k]);
    }
    BuildBuckets();
    FUsable = true;
}

void TFeedPairIndex::BuildBuckets() {
    FPositiveStart = static_cast<size_t>(std::upper_bound(FRatio.begin(), FRatio.end(), 0.0) - FRatio.begin());
    if (FPositiveStart == FRatio.size() || FRatio.size() > UINT32_MAX)
        return;
    const size_t Wanted = std::max<size_t>(4096, kBucketsPerPair * (FRatio.size() - FPositiveStart));
    for (int Bits = kMostBucketBits; Bits >= 0; --Bits) {
        FShift = 52 - Bits;
        if (BucketKey(FRatio.back(), FShift) - BucketKey(FRatio[FPositiveStart], FShift) < Wanted)
            break;
    }
    FKeyBase = BucketKey(FRatio[FPositiveStart], FShift);
    FKeyTop = BucketKey(FRatio.back(), FShift);
    if (FKeyTop - FKeyBase >= kMostBuckets)
        return;
    FBucketStart.resize(static_cast<size_t>(FKeyTop - FKeyBase) + 1);
    size_t i = FPositiveStart;
    for (size_t b = 0; b < FBucketStart.size(); ++b) {
        while (i < FRatio.size() && BucketKey(FRatio[i], FShift) < FKeyBase + b)
            ++i;
        FBucketStart[b] = static_cast<uint32_t>(i);
    }
}

bool TFeedPairIndex::Numerators(long double Base, double& Low, double& High) const {
    Low = static_cast<double>(WidenDown(FLow / Base));
    High = static_cast<double>(WidenUp(FHigh / Base));
    // A band that is not a number, or upside down, lets no feed through.
    return Low <= High;
}

size_t TFeedPairIndex::FirstFrom(double v, bool AtOrAbove) const {
    if (!(v > 0) || FBucketStart.empty()) {
        const auto Found = AtOrAbove ? std::lower_bound(FRatio.begin(), FRatio.end(), v)
                                     : std::upper_bound(FRatio.begin(), FRatio.end(), v);
        return static_cast<size_t>(Found - FRatio.begin());
    }
    const uint64_t Key = BucketKey(v, FShift);
    if (Key < FKeyBase)
        return FPositiveStart;
    if (Key > FKeyTop)
        return FRatio.size();
    size_t i = FBucketStart[static_cast<size_t>(Key - FKeyBase)];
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
