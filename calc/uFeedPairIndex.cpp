#include "uFeedPairIndex.h"

#include <algorithm>
#include <cmath>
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
    FUsable = true;
}

bool TFeedPairIndex::RatioBounds(long double Scale, long double& Low, long double& High) const {
    Low = WidenDown(FLow / Scale);
    High = WidenUp(FHigh / Scale);
    // A band that is not a number, or upside down, lets no feed through.
    return Low <= High;
}

void TFeedPairIndex::Window(long double Scale, size_t& First, size_t& Last) const {
    long double Low = 0;
    long double High = 0;
    First = 0;
    Last = 0;
    if (!RatioBounds(Scale, Low, High))
        return;
    First =
        static_cast<size_t>(std::lower_bound(FRatio.begin(), FRatio.end(), Low,
                                             [](double r, long double v) { return static_cast<long double>(r) < v; }) -
                            FRatio.begin());
    Last =
        static_cast<size_t>(std::upper_bound(FRatio.begin(), FRatio.end(), High,
                                             [](long double v, double r) { return v < static_cast<long double>(r); }) -
                            FRatio.begin());
    if (Last < First)
        Last = First;
}
