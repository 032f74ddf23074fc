#include "calc/fast/uFeedPairIndex.h"

#include <algorithm>
#include <bit>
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

// The map's cells: 2^18 per doubling of the ratio (the bits below these are dropped), at most 2^24 of them (2 MB).
constexpr int kMapShift = 52 - 18;
constexpr uint64_t kMostMapCells = uint64_t{1} << 24;
// A window over more cells than this is looked up without the map.
constexpr uint64_t kMostMapLook = 256;

uint64_t MapKey(double v) {
    return std::bit_cast<uint64_t>(v) >> kMapShift;
}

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
    if (FRatio.front() > 0 && std::isfinite(FRatio.back()) &&
        MapKey(FRatio.back()) - MapKey(FRatio.front()) < kMostMapCells) {
        FMapBase = MapKey(FRatio.front());
        FMapTop = MapKey(FRatio.back());
        FMap.assign(static_cast<size_t>((FMapTop - FMapBase) / 64 + 1), 0);
        for (const double r : FRatio) {
            const uint64_t k = MapKey(r) - FMapBase;
            FMap[static_cast<size_t>(k / 64)] |= uint64_t{1} << (k % 64);
        }
    }
    FUsable = true;
}

size_t TFeedPairIndex::FirstFrom(double v, bool AtOrAbove) const {
    if (!(v > 0) || !FBuckets.Chosen()) {
        const auto Found = AtOrAbove ? std::lower_bound(FRatio.begin(), FRatio.end(), v)
                                     : std::upper_bound(FRatio.begin(), FRatio.end(), v);
        return static_cast<size_t>(Found - FRatio.begin());
    }
    // The values below v all lie before the end of v's bucket. Halved, not walked: many pairs share one ratio (every
    // F with E of its own teeth gives 1), and they crowd a bucket.
    const size_t b = FBuckets.Of(v);
    const auto From = FRatio.begin() + FBucketStart[b];
    const auto To = FRatio.begin() + FBucketStart[b + 1];
    const auto Found = AtOrAbove ? std::lower_bound(From, To, v) : std::upper_bound(From, To, v);
    return static_cast<size_t>(Found - FRatio.begin());
}

bool TFeedPairIndex::MayHold(double Low, double High) const {
    if (!(Low <= High))
        return false;
    if (FMap.empty() || !(Low > 0) || !std::isfinite(High))
        return true;
    if (High < FRatio.front() || Low > FRatio.back())
        return false;
    // The cells of Low and High hold every value between them.
    const uint64_t From = std::max(MapKey(Low), FMapBase) - FMapBase;
    const uint64_t To = std::min(MapKey(High), FMapTop) - FMapBase;
    if (To - From > kMostMapLook)
        return true;
    for (uint64_t k = From; k <= To; ++k)
        if (((FMap[static_cast<size_t>(k / 64)] >> (k % 64)) & 1) != 0)
            return true;
    return false;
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
