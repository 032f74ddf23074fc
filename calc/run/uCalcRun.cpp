#include "calc/run/uCalcRun.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "calc/run/uSetups.h"
#include "calc/text/uFormat.h"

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
                   const TWorkingParams& Machine, const TCalcProgress& OnProgress, const TStopRule& Rule) {
    double MinFeed = 0;
    double MaxFeed = 0;
    RunBounds(Config, Machine, MinFeed, MaxFeed);
    // Every chosen setup is called even after a stop; each then winds down at its first progress call.
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        const TSetupInfo& Setup = SetupTable[i];
        if (Config.Setups[i])
            Setup.Calc->CalculateWithRule(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, Setup.ProgressFrom,
                                          Setup.ProgressTo, OnProgress, Machine, Rule);
    }
}

namespace {

// Looks at a cancel flag every few thousand steps of a long loop, so that the look costs nothing next to the steps.
class TCancelPoll {
public:
    explicit TCancelPoll(const std::atomic<bool>* Flag) : FFlag(Flag) {}

    // True once the flag has been seen set.
    bool Seen() {
        if (FSeen || FFlag == nullptr)
            return FSeen;
        if (--FLeft > 0)
            return false;
        FLeft = kEvery;
        FSeen = FFlag->load(std::memory_order_relaxed);
        return FSeen;
    }

private:
    static constexpr int32_t kEvery = 1 << 14;
    const std::atomic<bool>* FFlag;
    int32_t FLeft = 1;
    bool FSeen = false;
};

// One partition step of the sort: the pivot is taken from the middle and the entry at lo fills its place, then
// entries are moved across a hole from both ends. Returns the pivot's final index, or -1 when cancelled (the pivot
// then fills the hole, so no entry is lost).
template <class TList> int32_t Partition(TList& a, int32_t lo, int32_t hi, TCancelPoll& Poll) {
    const int32_t mid = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
    const auto Pivot = a[static_cast<size_t>(mid)];
    a[static_cast<size_t>(mid)] = a[static_cast<size_t>(lo)];
    int32_t i = lo;
    int32_t j = hi;
    do {
        // A NaN feed ends either scan: the comparisons are false for it.
        while (j > i && a[static_cast<size_t>(j)].Feed >= Pivot.Feed) {
            --j;
            if (Poll.Seen()) {
                a[static_cast<size_t>(i)] = Pivot; // the hole is at i while j scans
                return -1;
            }
        }
        if (i < j) {
            a[static_cast<size_t>(i)] = a[static_cast<size_t>(j)];
            // The entry just moved is below the pivot whenever the feeds are ordered, so the scan always steps past
            // it; stepping unconditionally keeps a NaN feed from stalling the loop for ever.
            ++i;
            while (i < j && a[static_cast<size_t>(i)].Feed < Pivot.Feed) {
                ++i;
                if (Poll.Seen()) {
                    a[static_cast<size_t>(j)] = Pivot; // and at j while i scans
                    return -1;
                }
            }
            if (i < j)
                a[static_cast<size_t>(j)] = a[static_cast<size_t>(i)];
        }
    } while (i < j);
    a[static_cast<size_t>(i)] = Pivot;
    return i;
}

// Whether every feed of a[lo..hi] is a number; if so, the smallest of them and how many entries hold it. False too
// when cancelled.
template <class TList>
bool RangeMinimum(const TList& a, int32_t lo, int32_t hi, double& Min, int32_t& MinCount, TCancelPoll& Poll) {
    Min = a[static_cast<size_t>(lo)].Feed;
    MinCount = 0;
    for (int32_t k = lo; k <= hi; ++k) {
        const double Feed = a[static_cast<size_t>(k)].Feed;
        if (std::isnan(Feed) || Poll.Seen())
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

template <class TList> bool SortWithPoll(TList& Solutions, int32_t n, TCancelPoll& Poll) {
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
            if (Poll.Seen())
                return false;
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
            const int32_t i = Partition(Solutions, lo, hi, Poll);
            if (i < 0)
                return false;
            if (i == lo) {
                // The pivot was the smallest feed of the range: more of it may follow, so learn the smallest of the
                // rest once, for the short cut above. Only here: a scan after every step would double the sort.
                lo = i + 1;
                MinKnown = lo < hi && RangeMinimum(Solutions, lo, hi, Min, MinCount, Poll);
                continue;
            }
            Pending.emplace_back(lo, i - 1);
            lo = i + 1;
            MinKnown = false;
        }
    }
    return true;
}

// What the sort moves: a feed and the place of its train. The sort looks at nothing but the feeds, so sorting these
// moves the trains' places exactly as sorting the trains would move the trains, at a third of the memory traffic.
struct TFeedKey {
    double Feed;
    int32_t Place;
};

// The keys of the first n trains, or false when cancelled.
bool FeedKeys(const TACalcParams& Solutions, int32_t n, std::vector<TFeedKey>& Keys, TCancelPoll& Poll) {
    // Filled as they are made, not cleared first: the first touch of fresh memory is slow, and a cancel must be
    // seen during it too.
    Keys.clear();
    Keys.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) {
        if (Poll.Seen())
            return false;
        Keys.push_back({Solutions[static_cast<size_t>(i)].Feed, i});
    }
    return true;
}

} // namespace

double FilterScore(const TCalcParams& s) {
    const int64_t SetupPart = static_cast<int64_t>(s.Setup) * 1000;
    return static_cast<double>(static_cast<long double>(SetupPart) + std::fabs(static_cast<long double>(s.Twist)));
}

bool SortSolutionsByFeed(TACalcParams& Solutions, int32_t n, const std::atomic<bool>* Cancel) {
    if (n > static_cast<int32_t>(Solutions.size()))
        n = static_cast<int32_t>(Solutions.size());
    TCancelPoll Poll(Cancel);
    std::vector<TFeedKey> Keys;
    if (!FeedKeys(Solutions, n, Keys, Poll) || !SortWithPoll(Keys, n, Poll))
        return false;
    const TACalcParams Before(Solutions.begin(), Solutions.begin() + std::max(n, 0));
    for (int32_t i = 0; i < n; ++i)
        Solutions[static_cast<size_t>(i)] = Before[static_cast<size_t>(Keys[static_cast<size_t>(i)].Place)];
    return true;
}

bool FilterSolutions(TACalcParams& Solutions, int32_t& SolutionCount, const std::atomic<bool>* Cancel) {
    if (SolutionCount <= 0)
        return true;
    TCancelPoll Poll(Cancel);
    const auto n = static_cast<int32_t>(std::min<int64_t>(SolutionCount, static_cast<int64_t>(Solutions.size())));
    if (n <= 0)
        return true;
    // The trains stay where they are until the end: a cancel leaves the list as it was.
    std::vector<TFeedKey> Work;
    if (!FeedKeys(Solutions, n, Work, Poll) || !SortWithPoll(Work, n, Poll))
        return false;
    const auto Train = [&](size_t i) -> const TCalcParams& { return Solutions[static_cast<size_t>(Work[i].Place)]; };

    TACalcParams Output;
    size_t Best = 0;
    double BestScore = FilterScore(Train(0));
    double CurrentFeed = Work[0].Feed;
    for (size_t i = 1; i < static_cast<size_t>(n); ++i) {
        if (Poll.Seen())
            return false;
        const double ThisScore = FilterScore(Train(i));
        // Exact comparison of the doubles; an unordered pair counts as different feeds.
        if (!(Work[i].Feed == CurrentFeed)) {
            Output.push_back(Train(Best));
            Best = i;
            BestScore = ThisScore;
            CurrentFeed = Work[i].Feed;
        } else if (ThisScore < BestScore) {
            Best = i;
            BestScore = ThisScore;
        }
    }
    Output.push_back(Train(Best));

    Solutions = std::move(Output);
    SolutionCount = static_cast<int32_t>(Solutions.size());
    return true;
}

int32_t ShownCount(int32_t SolutionCount, int32_t MaxSolutions) {
    int32_t Shown = SolutionCount;
    if (MaxSolutions < SolutionCount)
        Shown = MaxSolutions;
    // A negative cap from a damaged machine file shows nothing rather than a negative number of rows.
    return Shown < 0 ? 0 : Shown;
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

namespace {

// A tooth column's text: the teeth, with the part the gear plays in the train's setup ("idler 30", "spacer 25"), or
// "N/A" where the setup has no gear. The CSV's cell, the same in every language.
std::string ToothText(int32_t Setup, size_t Slot, int32_t Teeth) {
    switch (GearPlaceOf(Setup, Slot)) {
    case gpNone:
        return "N/A";
    case gpIdler:
        return "idler " + std::to_string(Teeth);
    case gpSpacer:
        return "spacer " + std::to_string(Teeth);
    case gpGear:
        break;
    }
    return std::to_string(Teeth);
}

} // namespace

TSolutionRow FormatSolutionRow(const TCalcParams& Solution, int32_t Number, double StdFeed,
                               const std::string& DecimalSeparator) {
    TSolutionRow Row;
    for (size_t c = 0; c < SolutionColumnCount; ++c)
        Row[c] = FormatSolutionCell(Solution, Number, static_cast<TSolutionColumn>(c), StdFeed, DecimalSeparator);
    return Row;
}

long double SolutionCellValue(const TCalcParams& Solution, TSolutionColumn Column, double StdFeed) {
    const long double Feed = Solution.Feed;
    switch (Column) {
    case scNo:
        return 0;
    case scTpi:
        return 25.4L / Feed;
    case scFeedInch:
        return Feed / 25.4L;
    case scFeedMm:
        return Feed;
    case scReduction:
        return static_cast<long double>(StdFeed) / Feed;
    case scDriver:
    case scDriven1:
    case scDriver1:
    case scDriven2:
    case scDriver2:
    case scLeadscrew:
        return TrainTeeth(Solution)[Column - scDriver];
    case scSetup:
        return Solution.Setup;
    case scTwist:
        return Solution.Twist;
    }
    return 0;
}

std::string FormatSolutionCell(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed,
                               const std::string& DecimalSeparator) {
    const auto Fixed = [&](int Width) {
        return FormatFixed(SolutionCellValue(Solution, Column, StdFeed), Width, SolutionColumnDecimals(Column),
                           DecimalSeparator);
    };
    switch (Column) {
    case scNo:
        return std::to_string(Number);
    case scTpi:
        return Fixed(11);
    case scFeedInch:
        return Fixed(10);
    case scFeedMm:
        return Fixed(9);
    case scReduction:
        return Fixed(11);
    case scDriver:
    case scDriven1:
    case scDriver1:
    case scDriven2:
    case scDriver2:
    case scLeadscrew: {
        const size_t Slot = Column - scDriver;
        return ToothText(Solution.Setup, Slot, TrainTeeth(Solution)[Slot]);
    }
    case scSetup:
        return std::to_string(Solution.Setup);
    case scTwist:
        return Fixed(4);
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
    case scDriven1:
    case scDriver1:
    case scDriven2:
    case scDriver2:
    case scLeadscrew:
        return WithSetup(TrainTeeth(Solution)[Column - scDriver]);
    case scSetup:
        return static_cast<uint32_t>(Solution.Setup);
    case scTwist:
        return std::bit_cast<uint64_t>(Solution.Twist);
    }
    return 0;
}
