#include "uCalcRun.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "uCalc1.h"
#include "uCalc2.h"
#include "uCalc3.h"
#include "uFormat.h"

void RunBounds(const TRunConfig& Config, const TWorkingParams& Machine, double& MinFeed, double& MaxFeed) {
    MinFeed = Config.LowFeed;
    MaxFeed = Config.HighFeed;
    if (Config.XOverYRun) {
        // Divide first, then multiply, as the user reads X over Y.
        const double Target =
            static_cast<double>(static_cast<long double>(Machine.STD_FEED) / static_cast<long double>(Config.RedValue) *
                                static_cast<long double>(Config.OverValue));
        MinFeed = Target;
        MaxFeed = Target;
    }
}

void ExecuteSetups(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, const TRunConfig& Config,
                   const TWorkingParams& Machine, const TCalcProgress& OnProgress) {
    double MinFeed = 0;
    double MaxFeed = 0;
    RunBounds(Config, Machine, MinFeed, MaxFeed);
    // Every enabled setup is called even after a stop; each then winds down at its first progress call.
    if (Config.Setup1)
        Calc1.Calculate(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, 0, 333, OnProgress, Machine);
    if (Config.Setup2)
        Calc2.Calculate(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, 333, 666, OnProgress, Machine);
    if (Config.Setup3)
        Calc3.Calculate(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, 666, 1000, OnProgress, Machine);
}

namespace {

// One partition step of the sort: the pivot is taken from the middle and the entry at lo fills its place, then
// entries are moved across a hole from both ends. Returns the pivot's final index.
int32_t Partition(TACalcParams& a, int32_t lo, int32_t hi) {
    const int32_t mid = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
    const TCalcParams Pivot = a[static_cast<size_t>(mid)];
    a[static_cast<size_t>(mid)] = a[static_cast<size_t>(lo)];
    int32_t i = lo;
    int32_t j = hi;
    do {
        // A NaN feed ends either scan: the comparisons are false for it.
        while (j > i && a[static_cast<size_t>(j)].Feed >= Pivot.Feed)
            --j;
        if (i < j) {
            a[static_cast<size_t>(i)] = a[static_cast<size_t>(j)];
            // The entry just moved is below the pivot whenever the feeds are ordered, so the scan always steps past
            // it; stepping unconditionally keeps a NaN feed from stalling the loop for ever.
            ++i;
            while (i < j && a[static_cast<size_t>(i)].Feed < Pivot.Feed)
                ++i;
            if (i < j)
                a[static_cast<size_t>(j)] = a[static_cast<size_t>(i)];
        }
    } while (i < j);
    a[static_cast<size_t>(i)] = Pivot;
    return i;
}

// Whether every feed of a[lo..hi] is a number; if so, the smallest of them and how many entries hold it.
bool RangeMinimum(const TACalcParams& a, int32_t lo, int32_t hi, double& Min, int32_t& MinCount) {
    Min = a[static_cast<size_t>(lo)].Feed;
    MinCount = 0;
    for (int32_t k = lo; k <= hi; ++k) {
        const double Feed = a[static_cast<size_t>(k)].Feed;
        if (std::isnan(Feed))
            return false;
        if (Feed < Min) {
            Min = Feed;
            MinCount = 1;
        } else if (Feed == Min) {
            ++MinCount;
        }
    }
    return true;
}

} // namespace

void SortSolutionsByFeed(TACalcParams& Solutions, int32_t n) {
    if (n > static_cast<int32_t>(Solutions.size()))
        n = static_cast<int32_t>(Solutions.size());
    // The ranges left to sort are disjoint, so the order in which they are taken does not change the result; an
    // explicit stack instead of recursion keeps deep partitions off the call stack (worker threads have small ones).
    std::vector<std::pair<int32_t, int32_t>> Pending;
    Pending.emplace_back(0, n - 1);
    while (!Pending.empty()) {
        auto [lo, hi] = Pending.back();
        Pending.pop_back();
        bool MinKnown = false;
        double Min = 0;
        int32_t MinCount = 0;
        while (lo < hi) {
            if (!MinKnown)
                MinKnown = RangeMinimum(Solutions, lo, hi, Min, MinCount);
            const int32_t mid = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
            if (MinKnown && Solutions[static_cast<size_t>(mid)].Feed == Min) {
                // A pivot holding the smallest feed left finds nothing below it, so its partition step only
                // exchanges the entries at lo and mid. Taking that short cut keeps a long run of equal feeds (one
                // exact feed asked for) from costing a scan of the whole range per entry.
                std::swap(Solutions[static_cast<size_t>(lo)], Solutions[static_cast<size_t>(mid)]);
                if (--MinCount == 0)
                    MinKnown = false;
                ++lo;
                continue;
            }
            const int32_t i = Partition(Solutions, lo, hi);
            Pending.emplace_back(lo, i - 1);
            lo = i + 1;
            MinKnown = false;
        }
    }
}

namespace {

// Lower is better: the setup number outweighs any twist the rotation limits allow.
double Score(const TCalcParams& s) {
    const int64_t SetupPart = static_cast<int64_t>(s.Setup) * 1000;
    return static_cast<double>(static_cast<long double>(SetupPart) + std::fabs(static_cast<long double>(s.Twist)));
}

} // namespace

void FilterSolutions(TACalcParams& Solutions, int32_t& SolutionCount) {
    if (SolutionCount <= 0)
        return;
    const auto n = static_cast<size_t>(std::min<int64_t>(SolutionCount, static_cast<int64_t>(Solutions.size())));
    TACalcParams Work(Solutions.begin(), Solutions.begin() + static_cast<std::ptrdiff_t>(n));
    SortSolutionsByFeed(Work, static_cast<int32_t>(n));

    TACalcParams Output;
    TCalcParams Best = Work[0];
    double BestScore = Score(Best);
    double CurrentFeed = Best.Feed;
    for (size_t i = 1; i < n; ++i) {
        const double ThisScore = Score(Work[i]);
        // Exact comparison of the doubles; an unordered pair counts as different feeds.
        if (!(Work[i].Feed == CurrentFeed)) {
            Output.push_back(Best);
            Best = Work[i];
            BestScore = ThisScore;
            CurrentFeed = Work[i].Feed;
        } else if (ThisScore < BestScore) {
            Best = Work[i];
            BestScore = ThisScore;
        }
    }
    Output.push_back(Best);

    Solutions = std::move(Output);
    SolutionCount = static_cast<int32_t>(Solutions.size());
}

int32_t ShownCount(int32_t SolutionCount, int32_t MaxSolutions) {
    int32_t Shown = SolutionCount;
    if (MaxSolutions < SolutionCount)
        Shown = MaxSolutions;
    // A negative cap from a damaged machine file shows nothing rather than a negative number of rows.
    return Shown < 0 ? 0 : Shown;
}

std::string DoneStatusText(int32_t SolutionCount, int32_t MaxSolutions) {
    if (MaxSolutions < SolutionCount)
        return "Done: Only the first " + std::to_string(MaxSolutions) +
               " will be displayed.  Use range settings and filtering to reduce range of TPI/feed";
    return "Done: " + std::to_string(SolutionCount) + " solutions found";
}

const TSolutionRow& SolutionTitles() {
    static const TSolutionRow Titles = [] {
        TSolutionRow Row;
        for (size_t c = 0; c < SolutionColumnCount; ++c)
            Row[c] = SolutionColumnTitles[c];
        return Row;
    }();
    return Titles;
}

TSolutionRow FormatSolutionRow(const TCalcParams& Solution, int32_t Number, double StdFeed,
                               const std::string& DecimalSeparator) {
    TSolutionRow Row;
    for (size_t c = 0; c < SolutionColumnCount; ++c)
        Row[c] = FormatSolutionCell(Solution, Number, static_cast<TSolutionColumn>(c), StdFeed, DecimalSeparator);
    return Row;
}

std::string FormatSolutionCell(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed,
                               const std::string& DecimalSeparator) {
    const long double Feed = Solution.Feed;
    const bool Setup1 = Solution.Setup == 1;
    const bool Setup2 = Solution.Setup == 2;
    switch (Column) {
    case scNo:
        return std::to_string(Number);
    case scTpi:
        return FormatFixed(25.4L / Feed, 11, 6, DecimalSeparator);
    case scFeedInch:
        return FormatFixed(Feed / 25.4L, 10, 8, DecimalSeparator);
    case scFeedMm:
        return FormatFixed(Feed, 9, 7, DecimalSeparator);
    case scReduction:
        return FormatFixed(static_cast<long double>(StdFeed) / Feed, 11, 6, DecimalSeparator);
    case scDriver:
        return std::to_string(Solution.Driver);
    case scDriven1:
        return Setup1 ? "idler " + std::to_string(Solution.Driven1) : std::to_string(Solution.Driven1);
    case scDriver1:
        return Setup1 ? "spacer " + std::to_string(Solution.Driver1) : std::to_string(Solution.Driver1);
    case scDriven2:
        if (Setup1)
            return "N/A";
        return Setup2 ? "idler " + std::to_string(Solution.Driven2) : std::to_string(Solution.Driven2);
    case scDriver2:
        return (Setup1 || Setup2) ? "N/A" : std::to_string(Solution.Driver2);
    case scLeadscrew:
        return std::to_string(Solution.Leadscrew);
    case scSetup:
        return std::to_string(Solution.Setup);
    case scTwist:
        return FormatFixed(Solution.Twist, 4, 2, DecimalSeparator);
    }
    return {};
}

uint64_t SolutionCellKey(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column) {
    // A tooth column's text also depends on the setup ("idler ", "spacer ", "N/A").
    const auto WithSetup = [&Solution](int32_t Value) {
        return (uint64_t{static_cast<uint32_t>(Solution.Setup)} << 32) | static_cast<uint32_t>(Value);
    };
    switch (Column) {
    case scNo:
        return static_cast<uint32_t>(Number);
    case scTpi:
    case scFeedInch:
    case scFeedMm:
    case scReduction:
        return std::bit_cast<uint64_t>(Solution.Feed);
    case scDriver:
        return WithSetup(Solution.Driver);
    case scDriven1:
        return WithSetup(Solution.Driven1);
    case scDriver1:
        return WithSetup(Solution.Driver1);
    case scDriven2:
        return WithSetup(Solution.Driven2);
    case scDriver2:
        return WithSetup(Solution.Driver2);
    case scLeadscrew:
        return WithSetup(Solution.Leadscrew);
    case scSetup:
        return static_cast<uint32_t>(Solution.Setup);
    case scTwist:
        return std::bit_cast<uint64_t>(Solution.Twist);
    }
    return 0;
}
