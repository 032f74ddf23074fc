// The calculation run: bounds, stop rule, display cap and status texts, feed sort, filter, row texts, and whole
// runs over a small gear set checked against an expected CSV file.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "calc/run/uCalcRun.h"
#include "calc/run/uSearchRun.h"
#include "calc/run/uSolutionStore.h"
#include "calc/text/uFormat.h"
#include "data/uRunStatusText.h"

namespace {

// The exact English texts RunStatusText gives for the calculating and filtering phases; every
// RunSearch status test compares against these, so a change to that wording must be made here as
// well.
const std::string StatusCalculating = "Calculating...";
const std::string StatusFiltering = "Filtering: please wait...";
// Appended after the done text when only the filter was cancelled; the cancelled-filter test
// expects it straight after the display-cap sentence, with no other separator.
const std::string FilterCancelledNote = " (filtering cancelled: the trains are shown unfiltered)";

// The run's statuses as the status bar shows them in English.
std::vector<std::string> StatusTexts(const TSearchResult& Result) {
    // Converts each recorded status through RunStatusText in the order stored, so the vector can
    // be compared with what a status listener heard during the same run.
    std::vector<std::string> Texts;
    for (const TRunStatus& Status : Result.Statuses)
        Texts.push_back(RunStatusText(Status).toStdString());
    return Texts;
}
// Takes the whole result rather than a count; for a default-constructed result, which holds no
// statuses, the tests expect an empty string.
std::string DoneText(const TSearchResult& Result) {
    return RunDoneText(Result).toStdString();
}
// Builds a Done-phase status from a bare count and cap, so the cap wording can be checked without
// running a search.
std::string DoneStatusText(int32_t Count, int32_t Max) {
    return RunStatusText({.Phase = TRunPhase::Done, .SolutionCount = Count, .MaxShown = Max}).toStdString();
}

// Sets only Driver, Leadscrew 40, Setup, Feed and Twist, and leaves the other gear fields at their
// defaults. Twist defaults to 0, so the filter's twist tiebreak is neutral unless a test gives
// one.
TCalcParams Train(int32_t Tag, int32_t Setup, double Feed, double Twist = 0) {
    TCalcParams s;
    s.Driver = Tag; // the tag tells entries of equal feed apart
    s.Leadscrew = 40;
    s.Setup = Setup;
    s.Feed = Feed;
    s.Twist = Twist;
    return s;
}

// Reads the Driver tag of the first n entries only. n may be less than List.size(), which lets
// tests check a sorted prefix or a few leading rows.
std::vector<int32_t> Tags(const TACalcParams& List, size_t n) {
    std::vector<int32_t> Out;
    for (size_t i = 0; i < n; ++i)
        Out.push_back(List[i].Driver);
    return Out;
}

// --- Bounds, stop rule, cap -----------------------------------------------------------------------------------

TEST(RunBounds, BandPassesThroughAndXOverYGivesOneFeed) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TRunConfig Config;
    Config.LowFeed = 1.25;
    Config.HighFeed = 2.5;
    Config.RedValue = 20;
    Config.OverValue = 32;
    double Min = 0, Max = 0;
    RunBounds(Config, Machine, Min, Max);
    // In band mode the configured low and high pass through unchanged, whatever RedValue and
    // OverValue hold.
    EXPECT_EQ(Min, 1.25);
    EXPECT_EQ(Max, 2.5);

    // With XOverYRun set, the band is ignored and both bounds take one value built from the
    // machine and RedValue/OverValue: 3.175 / 20 * 32 = 5.08.
    Config.XOverYRun = true;
    RunBounds(Config, Machine, Min, Max);
    EXPECT_EQ(Min, 5.08);
    EXPECT_EQ(Max, 5.08);
    // Divided first, then multiplied, in long double.
    Config.RedValue = 3;
    Config.OverValue = 7;
    RunBounds(Config, Machine, Min, Max);
    // 3 and 7 don't divide evenly, so the exact double depends on order and precision. The
    // expected value divides 3.175 by 3, multiplies by 7, all in long double, and rounds to double
    // once at the end.
    EXPECT_EQ(Min, static_cast<double>(3.175L / 3.0L * 7.0L));
}

TEST(ProgressGoOn, StopsPastMaxCalcsOrOnCancel) {
    // A count equal to the limit still goes on; only a count strictly above it stops. A set cancel
    // flag stops even at count 0.
    EXPECT_TRUE(ProgressGoOn(0, 50000, false));
    EXPECT_TRUE(ProgressGoOn(50000, 50000, false));
    EXPECT_FALSE(ProgressGoOn(50001, 50000, false));
    EXPECT_FALSE(ProgressGoOn(0, 50000, true));
}

// One row of the cap table: solutions found, the machine's display cap, rows expected to be shown,
// and the exact done text.
struct CapCase {
    int32_t Count;
    int32_t Max;
    int32_t Shown;
    std::string Text;
};

TEST(DisplayCap, ShownCountAndDoneText) {
    const std::string Only = " will be displayed.  Use range settings and filtering to reduce range of TPI/feed";
    const std::vector<CapCase> Cases = {
        {0, 1000, 0, "Done: 0 solutions found"},
        {1, 1000, 1, "Done: 1 solutions found"},
        {1000, 1000, 1000, "Done: 1000 solutions found"},
        {1001, 1000, 1000, "Done: Only the first 1000" + Only},
        {60000, 5, 5, "Done: Only the first 5" + Only},
        // A damaged machine file's negative cap shows no rows.
        {3, -1, 0, "Done: Only the first -1" + Only},
    };
    // Up to the cap, the text gives the count, with plural wording even for 0 and 1. Above the
    // cap, it names the cap instead of the count. A negative cap shows zero rows, but its value
    // still appears in the text.
    for (const auto& c : Cases) {
        EXPECT_EQ(ShownCount(c.Count, c.Max), c.Shown) << c.Count << " / " << c.Max;
        EXPECT_EQ(DoneStatusText(c.Count, c.Max), c.Text);
    }
}

TEST(DisplayCap, EmptyResultHasOnlyTheTitleRow) {
    // A default result has no statuses, so DoneText is empty, and ResultRows still returns the
    // title row alone.
    const TSearchResult Never;
    EXPECT_EQ(DoneText(Never), "");
    EXPECT_EQ(ResultRows(Never, 3.175, ".").size(), 1u);
}

TEST(DisplayCap, RowsStopAtTheCap) {
    // Both 1000 and 1001 found give 1000 data rows plus the title. The last row is numbered 1000
    // and holds the train tagged 999 in the driver column, so numbering starts at 1 and entries
    // past Shown are dropped.
    for (const int32_t Count : {1000, 1001}) {
        TSearchResult Result;
        for (int32_t i = 0; i < Count; ++i)
            Result.Solutions.push_back(Train(i, 1, 1.0 + i));
        Result.SolutionCount = Count;
        Result.Shown = ShownCount(Count, 1000);
        const auto Rows = ResultRows(Result, 3.175, ".");
        ASSERT_EQ(Rows.size(), 1001u) << Count;
        EXPECT_EQ(Rows.front(), SolutionTitles());
        EXPECT_EQ(Rows.back()[0], "1000");
        EXPECT_EQ(Rows.back()[5], "999");
    }
}

// --- Sort ------------------------------------------------------------------------------------------------------

// The quicksort exactly as written out step by step, recursion and all, for lists without NaN.
void LiteralSort(TACalcParams& a, int lo, int hi) {
    // A hole-filling quicksort. The middle entry becomes the pivot and a[lo] moves into its slot,
    // leaving a hole at lo. j scans down past entries not below the pivot and drops one into the
    // hole; i then scans up past smaller entries and moves one into the new hole at j. The pivot
    // fills the last hole, the left part recurses, and the loop carries on with the right part.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // Copied before its slot is overwritten, since a[mid] is reused at once.
        const TCalcParams Pivot = a[mid];
        a[mid] = a[lo];
        int i = lo, j = hi;
        do {
            // Entries equal to the pivot stay on the right, which is why the order of ties depends
            // on which entry was chosen as pivot.
            while (j > i && a[j].Feed >= Pivot.Feed)
                --j;
            if (i < j) {
                a[i] = a[j];
                while (i < j && a[i].Feed < Pivot.Feed)
                    ++i;
                if (i < j)
                    a[j] = a[i];
            }
        } while (i < j);
        // The pivot lands in the final hole; every entry left of i is below it, and every entry
        // right of i is not.
        a[i] = Pivot;
        LiteralSort(a, lo, i - 1);
        lo = i + 1;
    }
}

TACalcParams FromFeeds(const std::vector<double>& Feeds) {
    TACalcParams List;
    for (size_t i = 0; i < Feeds.size(); ++i)
        List.push_back(Train(static_cast<int32_t>(i), 1, Feeds[i]));
    return List;
}

TEST(SortSolutionsByFeed, HandTracedTies) {
    struct Case {
        std::vector<double> Feeds;
        std::vector<int32_t> Order;
    };
    // Worked case {1,1,1}: tag 1 is the middle pivot and j walks down past both equal entries to
    // the hole at 0. The pivot lands there, giving 1, 0, 2; the pair left on the right is already
    // in place because equal feeds stay right.
    const std::vector<Case> Cases = {
        {{}, {}},
        {{1}, {0}},
        {{2, 1}, {1, 0}},
        {{1, 1}, {0, 1}},
        {{1, 1, 1}, {1, 0, 2}}, // not stable: the middle entry is the first pivot
        {{2, 1, 2, 1}, {1, 3, 2, 0}},
        {{3, 2, 1}, {2, 1, 0}},
    };
    for (const auto& c : Cases) {
        TACalcParams List = FromFeeds(c.Feeds);
        SortSolutionsByFeed(List, static_cast<int32_t>(List.size()));
        EXPECT_EQ(Tags(List, List.size()), c.Order);
    }
}

// Sorts identical copies with the function under test and with LiteralSort, and requires the same
// tag order, not just the same feeds, so any change in how ties move is caught.
TEST(SortSolutionsByFeed, MatchesTheLiteralProcedureOnManyLists) {
    std::mt19937 Random(20240611);
    for (int Round = 0; Round < 400; ++Round) {
        // Every fourth round allows up to 399 entries, the others up to 59. n can be 0, so the
        // empty list is covered too.
        const int n = static_cast<int>(Random() % (Round % 4 == 0 ? 400 : 60));
        // Few distinct values so that ties are common, as when one band holds many trains of one feed; some lists
        // are mostly their smallest feed, the case where every pivot is the smallest left.
        const int Distinct = 1 + static_cast<int>(Random() % 8);
        // In these rounds about nine entries in ten take step 0, the smallest feed.
        const bool MostlySmallest = Round % 5 == 1;
        std::vector<double> Feeds;
        for (int i = 0; i < n; ++i) {
            const unsigned Step = MostlySmallest && Random() % 10 != 0 ? 0 : Random() % static_cast<unsigned>(Distinct);
            // Feeds of 0.5 plus multiples of 0.25 are exact in binary, so equal steps give exactly
            // equal doubles and real ties.
            Feeds.push_back(0.5 + Step * 0.25);
        }
        // Some rounds start sorted, some reversed, and rounds divisible by 21 do both, giving
        // descending input.
        if (Round % 3 == 0)
            std::sort(Feeds.begin(), Feeds.end());
        if (Round % 7 == 0)
            std::reverse(Feeds.begin(), Feeds.end());
        TACalcParams Mine = FromFeeds(Feeds);
        TACalcParams Reference = Mine;
        SortSolutionsByFeed(Mine, n);
        // LiteralSort takes inclusive bounds, hence n - 1; for n 0 the bounds 0 and -1 do nothing.
        LiteralSort(Reference, 0, n - 1);
        ASSERT_EQ(Tags(Mine, Mine.size()), Tags(Reference, Reference.size())) << "round " << Round;
        for (int i = 1; i < n; ++i)
            ASSERT_LE(Mine[i - 1].Feed, Mine[i].Feed);
    }
}

TEST(SortSolutionsByFeed, OnlyTheFirstNEntriesMove) {
    TACalcParams List = FromFeeds({3, 2, 1, 0.5, 0.25});
    // With a count of 3, only 3, 2, 1 are sorted, to tags 2, 1, 0. Entries 3 and 4 keep their
    // places although their feeds are smaller.
    SortSolutionsByFeed(List, 3);
    EXPECT_EQ(Tags(List, 5), (std::vector<int32_t>{2, 1, 0, 3, 4}));
}

TEST(SortSolutionsByFeed, NaNFeedsEndAndLoseNothing) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const auto& Feeds : std::vector<std::vector<double>>{
             {NaN, 1, 2}, {1, NaN, 2}, {2, 1, NaN}, {NaN, NaN}, {3, NaN, 1, NaN, 2, 0.5}}) {
        TACalcParams List = FromFeeds(Feeds);
        // Comparisons with NaN are false, so the order is not checked. The sort must only return a
        // permutation: every tag appears exactly once, with none lost or doubled.
        SortSolutionsByFeed(List, static_cast<int32_t>(List.size()));
        std::vector<int32_t> Seen = Tags(List, List.size());
        std::sort(Seen.begin(), Seen.end());
        std::vector<int32_t> All(Feeds.size());
        for (size_t i = 0; i < All.size(); ++i)
            All[i] = static_cast<int32_t>(i);
        EXPECT_EQ(Seen, All);
    }
}

// --- Filter ----------------------------------------------------------------------------------------------------

TEST(FilterSolutions, KeepsOneTrainPerFeed) {
    const double A = 1.5;
    // The next double above 1.5: a feed differing only in its last bit must count as its own feed
    // and keep its own train.
    const double LastBit = std::nextafter(A, 2.0);
    struct Case {
        const char* Name;
        TACalcParams In;
        std::vector<int32_t> Kept;
    };
    // A train's score is its Setup first, then its absolute Twist, lowest kept. The output is in
    // ascending feed. In AscendingFeedOut, feed 1 holds tag 2 (setup 2) and tag 4 (setup 1), so 4
    // stays, giving 4, 3, 1.
    const std::vector<Case> Cases = {
        {"SetupOutweighsTwist", {Train(1, 2, A, 0.5), Train(2, 1, A, -9.0)}, {2}},
        {"SmallestAbsoluteTwist", {Train(1, 1, A, 5), Train(2, 1, A, -1), Train(3, 1, A, 2)}, {2}},
        {"AllOneFeed",
         {Train(1, 3, A, 0), Train(2, 2, A, 7), Train(3, 2, A, -6.5), Train(4, 1, A, -4), Train(5, 1, A, 3)},
         {5}},
        {"LastBitDiffers", {Train(1, 1, LastBit), Train(2, 1, A)}, {2, 1}},
        {"AscendingFeedOut", {Train(1, 1, 3), Train(2, 2, 1), Train(3, 1, 2), Train(4, 1, 1)}, {4, 3, 1}},
        // Equal scores: the first in sorted order stays, and the sort puts the middle entry first.
        {"EqualScoresFollowTheSort", {Train(10, 1, A, 2), Train(11, 1, A, -2), Train(12, 1, A, 2)}, {11}},
        {"Single", {Train(7, 3, A, 1)}, {7}},
    };
    for (const auto& c : Cases) {
        TACalcParams List = c.In;
        // Spare slots past Count mimic the list's growth; the filter must cut the vector to
        // exactly the kept entries, which Count alone would not reveal.
        List.resize(List.size() + 100); // spare slots of the growing list
        auto Count = static_cast<int32_t>(c.In.size());
        FilterSolutions(List, Count);
        EXPECT_EQ(Count, static_cast<int32_t>(c.Kept.size())) << c.Name;
        EXPECT_EQ(List.size(), c.Kept.size()) << c.Name << ": the list is cut to exactly the output";
        EXPECT_EQ(Tags(List, List.size()), c.Kept) << c.Name;
    }
}

TEST(FilterSolutions, EmptyListIsLeftAlone) {
    TACalcParams List(200);
    int32_t Count = 0;
    // With Count 0, the list keeps all 200 slots: nothing is sorted or cut.
    FilterSolutions(List, Count);
    EXPECT_EQ(Count, 0);
    EXPECT_EQ(List.size(), 200u);
}

TEST(FilterSolutions, NaNFeedsAreEachTheirOwnFeed) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    TACalcParams List = {Train(1, 1, NaN), Train(2, 1, 1.0), Train(3, 1, NaN)};
    int32_t Count = 3;
    // NaN never compares equal, so the two NaN trains group neither with each other nor with 1.0,
    // and all three survive.
    FilterSolutions(List, Count);
    EXPECT_EQ(Count, 3);
}

// Past the trains held whole, the store keeps one train per feed: the lowest score, and of equal scores the first
// met, whatever comes after it.
TEST(SolutionStore, OfEqualScoresTheFirstMetStays) {
    // A local helper shadowing the file's Train, with no default for Twist.
    const auto Train = [](int32_t Driver, int32_t Setup, double Feed, double Twist) {
        TCalcParams t;
        t.Driver = Driver;
        t.Leadscrew = 40;
        t.Setup = Setup;
        t.Feed = Feed;
        t.Twist = Twist;
        return t;
    };
    const TCalcParams trains[] = {
        Train(20, 2, 1.5, 3.0),  Train(21, 2, 1.5, -3.0),                           // equal scores: 20 stays
        Train(22, 1, 0.75, 9.0), Train(23, 1, 0.75, 2.0), Train(24, 1, 0.75, -2.0), // 23 is lower; 24 only ties
        Train(25, 3, 2.0, 1.0),  Train(26, 1, 2.0, 5.0),  Train(27, 1, 2.0, 5.0),   // the lower setup wins, then ties
    };
    // Both values are below the eight trains given, so the store is never holding them whole, and
    // the kept trains must be the same either way.
    for (const int64_t whole : {0, 3}) {
        SCOPED_TRACE(whole);
        TSolutionStore store(whole, 100, true);
        store.Take(trains, std::size(trains));
        ASSERT_FALSE(store.HeldWhole());
        std::vector<int32_t> kept;
        for (const TCalcParams& t : store.FilteredFeeds())
            kept.push_back(t.Driver);
        // Ascending feed: 0.75 keeps 23, 1.5 keeps 20, the first of its equal pair, and 2.0 keeps
        // 26, whose setup 1 beats 25 and which comes before the tie 27.
        EXPECT_EQ(kept, (std::vector<int32_t>{23, 20, 26}));
    }
}

TEST(SortAndFilter, ACancelEndsThemAndLosesNoTrain) {
    // A list long enough that the cancel, set from another thread, lands inside a partition: the sort fills the
    // hole with its pivot and returns, the filter leaves the list as it was.
    std::mt19937 Random(99);
    // 2^19 = 524288 entries, with feeds from 0.5 to 10.4999 in 1e-4 steps, long enough that a 5 ms
    // delay usually lands mid-work.
    std::vector<double> Feeds(1 << 19);
    for (double& f : Feeds)
        f = 0.5 + static_cast<double>(Random() % 100000) * 1e-4;
    for (const bool Filter : {false, true}) {
        TACalcParams List = FromFeeds(Feeds);
        auto Count = static_cast<int32_t>(List.size());
        std::atomic<bool> Cancel{false};
        std::thread Canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Cancel.store(true);
        });
        const bool Done = Filter ? FilterSolutions(List, Count, &Cancel)
                                 : SortSolutionsByFeed(List, static_cast<int32_t>(List.size()), &Cancel);
        Canceller.join();
        SCOPED_TRACE(Filter ? "filter" : "sort");
        // Timing decides whether the cancel arrives in time; a run that finished first proves
        // nothing here and is skipped.
        if (Done)
            continue; // finished before the cancel: the other tests cover a whole sort
        if (Filter) {
            // A cancelled filter keeps Count and the original order; only the first 16 tags are
            // compared with the unsorted list.
            EXPECT_EQ(Count, static_cast<int32_t>(Feeds.size()));
            EXPECT_EQ(Tags(List, 16), Tags(FromFeeds(Feeds), 16)) << "the list is as it was";
        }
        // For both operations, the tags must still be a permutation of 0 to n-1: a cancel inside a
        // partition must put the pivot back into its hole rather than drop it.
        std::vector<int32_t> Seen = Tags(List, List.size());
        std::sort(Seen.begin(), Seen.end());
        for (size_t i = 0; i < Seen.size(); ++i)
            ASSERT_EQ(Seen[i], static_cast<int32_t>(i));
    }
    // Already set: nothing is done at all.
    TACalcParams List = FromFeeds({3, 1, 2});
    int32_t Count = 3;
    std::atomic<bool> Cancel{true};
    // With the flag already set, both return false and the list keeps its unsorted order 0, 1, 2.
    EXPECT_FALSE(FilterSolutions(List, Count, &Cancel));
    EXPECT_FALSE(SortSolutionsByFeed(List, 3, &Cancel));
    EXPECT_EQ(Tags(List, 3), (std::vector<int32_t>{0, 1, 2}));
}

// --- Row texts -------------------------------------------------------------------------------------------------

TEST(SolutionTitles, ThirteenTitlesWithTheInchSign) {
    const TSolutionRow& T = SolutionTitles();
    EXPECT_EQ(T[0], "No.");
    EXPECT_EQ(T[2], "Feed / rev \"");
    // 12 bytes pins the inch sign to a single plain double-quote character.
    EXPECT_EQ(T[2].size(), 12u);
    EXPECT_EQ(T[12], "Twist");
}

TEST(FormatSolutionRow, NumberColumns) {
    struct Case {
        double Feed;
        double Twist;
        std::string Separator;
        std::vector<std::string> Expected; // columns 1 to 4 and 12
    };
    // Column 1 is 25.4 / feed, column 2 is feed / 25.4, column 3 is the feed in mm, and column 4
    // is the passed 3.175 / feed. Column 12 is the twist to two decimals. For feed 1.27 these are
    // 20, 0.05, 1.27 and 2.5.
    const std::vector<Case> Cases = {
        {3.175, 0, ".", {"   8.000000", "0.12500000", "3.1750000", "   1.000000", "0.00"}},
        {1.27, -3.14159, ".", {"  20.000000", "0.05000000", "1.2700000", "   2.500000", "-3.14"}},
        {5.08, 12.346, ".", {"   5.000000", "0.20000000", "5.0800000", "   0.625000", "12.35"}},
        {0.0254, 0.5, ",", {"1000,000000", "0,00100000", "0,0254000", " 125,000000", "0,50"}},
        // A feed of 1 micron: the TPI text is wider than its minimum and is not cut.
        {0.001, 0, ".", {"25400.000000", "0.00003937", "0.0010000", "3175.000000", "0.00"}},
    };
    // The comma case shows the separator replacing the decimal point in every number column.
    for (const auto& c : Cases) {
        TCalcParams s = Train(20, 1, c.Feed, c.Twist);
        const TSolutionRow Row = FormatSolutionRow(s, 1, 3.175, c.Separator);
        EXPECT_EQ((std::vector<std::string>{Row[1], Row[2], Row[3], Row[4], Row[12]}), c.Expected) << c.Feed;
    }
}

TEST(FormatSolutionRow, ToothColumnsBySetup) {
    TCalcParams s;
    s.Driver = 35;
    s.Driven1 = 30;
    s.Driver1 = 25;
    s.Driven2 = 60;
    s.Driver2 = 45;
    s.Leadscrew = 20;
    s.Feed = 1;
    using Texts = std::vector<std::string>;
    // Setup 1 shows Driven1 as an idler and Driver1 as a spacer with both second-stage columns
    // N/A. Setup 2 marks Driven2 as an idler and leaves Driver2 N/A. Setup 3 shows all five gears.
    // The last column is the setup number.
    const std::map<int32_t, Texts> Expected = {
        {1, {"35", "idler 30", "spacer 25", "N/A", "N/A", "20", "1"}},
        {2, {"35", "30", "25", "idler 60", "N/A", "20", "2"}},
        {3, {"35", "30", "25", "60", "45", "20", "3"}},
    };
    for (const auto& [Setup, Want] : Expected) {
        s.Setup = Setup;
        const TSolutionRow Row = FormatSolutionRow(s, 42, 3.175, ".");
        // Column 0 is the number passed in, not anything taken from the train.
        EXPECT_EQ(Row[0], "42");
        EXPECT_EQ(Texts(Row.begin() + 5, Row.begin() + 12), Want) << "Setup " << Setup;
    }
}

// The grid makes a column's texts once per distinct key and one cell at a time: each cell must be its row's text,
// and cells of one column with the same key the same text, across setups, shared feeds and twists that round alike.
TEST(FormatSolutionCell, TheRowsTextAndOneTextPerKey) {
    std::vector<TCalcParams> Trains;
    // The feeds include a near-duplicate of 3.175 and the tiny 1e-300; among the twists, -3.14159
    // and -3.1449 both print -3.14, and 0.0 and 0.004 both print 0.00.
    const double Feeds[] = {3.175, 1.27, 0.0254, 3.175 * (1 + 1e-16), 1e-300};
    const double Twists[] = {0.0, -0.0, -3.14159, -3.1449, 12.346, 0.004};
    int k = 0;
    for (const TSetupInfo& Info : SetupTable)
        for (const double Feed : Feeds)
            for (const double Twist : Twists) {
                TCalcParams s = Train(20 + k % 7, Info.Number, Feed, Twist);
                s.Driven1 = 30 + k % 3;
                s.Driver1 = 25 + k % 4;
                // Second-stage teeth are set only where the setup places a gear; otherwise they
                // stay 0.
                s.Driven2 = Info.Places[scDriven2 - scDriver] == gpNone ? 0 : 60 + k % 2;
                s.Driver2 = Info.Places[scDriver2 - scDriver] == gpNone ? 0 : 45;
                Trains.push_back(s);
                ++k;
            }
    for (const char* Separator : {".", ","})
        for (size_t c = 0; c < SolutionColumnCount; ++c) {
            const auto Column = static_cast<TSolutionColumn>(c);
            std::map<uint64_t, std::string> TextOfKey;
            for (size_t i = 0; i < Trains.size(); ++i) {
                // The row number cycles 1 to 5, so the number column also varies between cells.
                const auto Number = static_cast<int32_t>(i % 5 + 1);
                const std::string Text = FormatSolutionCell(Trains[i], Number, Column, 3.175, Separator);
                EXPECT_EQ(Text, FormatSolutionRow(Trains[i], Number, 3.175, Separator)[c]);
                // try_emplace keeps the first text seen for each key. A later cell with the same
                // key must give the same text; a key built from too little of the train would show
                // up as a mismatch.
                const auto [It, Added] = TextOfKey.try_emplace(SolutionCellKey(Trains[i], Number, Column), Text);
                EXPECT_EQ(It->second, Text) << "column " << c << ", train " << i;
            }
        }
}

TEST(NumberTexts, FixedAndGeneralForms) {
    // FormatGeneral behaves like %.15g: 15 significant digits, trailing zeros dropped, and
    // exponent form for very small or large values.
    EXPECT_EQ(FormatGeneral(25.4 / 120, "."), "0.211666666666667");
    EXPECT_EQ(FormatGeneral(8, "."), "8");
    EXPECT_EQ(FormatGeneral(0.1, ","), "0,1");
    EXPECT_EQ(FormatGeneral(1e-5, "."), "1e-05");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, "."), "0.333333333333333");
    EXPECT_EQ(FormatGeneral(1e20, "."), "1e+20");
    EXPECT_EQ(FormatGeneral(-0.5, ","), "-0,5");
    // 1e30 prints 31 integer digits, the point and 2 decimals, 34 characters; the width is a
    // minimum, never a cut. Likewise 604 is 601 digits plus the point and 2 decimals.
    EXPECT_EQ(FormatFixed(1e30L, 4, 2, ".").size(), 34u);
    EXPECT_EQ(FormatFixed(1e300L * 1e300L, 4, 2, ".").size(), 604u);
    EXPECT_EQ(FormatFixed(0.125L, 4, 2, "."), "0.12"); // ties go to even, as printf rounds the exact binary value
    EXPECT_EQ(FormatFixed(-3.0L, 7, 0, "."), "     -3");
    // A separator longer than one byte replaces the point after padding: 2.5 is padded to six
    // characters, and the point then grows, giving seven bytes.
    EXPECT_EQ(FormatFixed(2.5L, 6, 1, "\xD9\xAB"), "   2\xD9\xAB"
                                                   "5");
}

// --- Whole runs over real setups -------------------------------------------------------------------------------

TRunConfig Band(double Low, double High) {
    // Only the band is set; every other field, including which setups run, keeps its default.
    TRunConfig Config;
    Config.LowFeed = Low;
    Config.HighFeed = High;
    return Config;
}

std::string CsvOf(const TSearchResult& Result, const TWorkingParams& Machine) {
    std::ostringstream Out;
    // Always uses the machine's STD_FEED and a point separator, so the CSV text does not depend on
    // the locale.
    WriteRowsCsv(Out, ResultRows(Result, Machine.STD_FEED, "."));
    return Out.str();
}

TEST(ExecuteSetups, EachEnabledSetupOnItsOwnSpanAlsoAfterAStop) {
    const TWorkingParams Machine = DefaultWorkingParams();
    // Every choice of setups: one call per chosen setup, each stopping at its first progress call, near the start
    // of its span.
    for (unsigned Mask = 0; Mask < 1U << SetupCount; ++Mask) {
        TTestGearset Gears(kStdTeeth);
        TRunConfig Config = Band(0.1, 100);
        std::vector<const TSetupInfo*> Chosen;
        for (size_t i = 0; i < SetupCount; ++i) {
            Config.Setups[i] = (Mask >> i & 1U) != 0;
            if (Config.Setups[i])
                Chosen.push_back(&SetupTable[i]);
        }
        SCOPED_TRACE(::testing::Message() << "setups " << ChosenSetupsText(Config.Setups));
        TACalcParams Solutions;
        int32_t Count = 0;
        std::vector<int32_t> Positions;
        // Answering false stops the setup at its first progress call; the next chosen setup is
        // still called, so one stop never skips the later setups.
        ExecuteSetups(Solutions, Count, Gears.Set, Config, Machine, [&](int32_t Position) {
            Positions.push_back(Position);
            return false;
        });
        ASSERT_EQ(Positions.size(), Chosen.size());
        for (size_t i = 0; i < Positions.size(); ++i) {
            // Each stop position must lie in the first tenth of that setup's own progress span, in
            // the order the setups were chosen.
            EXPECT_GE(Positions[i], Chosen[i]->ProgressFrom);
            EXPECT_LT(Positions[i],
                      Chosen[i]->ProgressFrom + (Chosen[i]->ProgressTo - Chosen[i]->ProgressFrom) / 10 + 1);
        }
        // Gear counts must be back to 1 after each stopped run, so taken gears are returned even
        // when a setup stops early.
        for (const auto& Item : Gears.Set)
            EXPECT_EQ(Item.Count, 1) << "counts whole after the stop";
    }
}

TEST(ExecuteSetups, ASetupAloneMovesAcrossItsOwnSpan) {
    const TWorkingParams Machine = DefaultWorkingParams();
    for (size_t Row = 0; Row < SetupCount; ++Row) {
        const TSetupInfo& Setup = SetupTable[Row];
        SCOPED_TRACE(Setup.Name);
        TTestGearset Gears(kStdTeeth);
        // A narrow band, so one setup alone yields some trains while still reporting progress
        // across its whole span.
        TRunConfig Config = Band(1.58, 1.59);
        Config.Setups = {};
        Config.Setups[Row] = true;
        TACalcParams Solutions;
        int32_t Count = 0;
        int32_t Low = 1000, High = 0;
        ExecuteSetups(Solutions, Count, Gears.Set, Config, Machine, [&](int32_t Position) {
            Low = std::min(Low, Position);
            High = std::max(High, Position);
            return true;
        });
        // Progress must start within the first tenth of the span and end within its last tenth,
        // below ProgressTo; every found train carries this setup's number.
        const int32_t Tenth = (Setup.ProgressTo - Setup.ProgressFrom) / 10;
        EXPECT_GE(Low, Setup.ProgressFrom);
        EXPECT_LT(Low, Setup.ProgressFrom + Tenth);
        EXPECT_LT(High, Setup.ProgressTo);
        EXPECT_GT(High, Setup.ProgressTo - Tenth);
        ASSERT_GT(Count, 0);
        for (int32_t i = 0; i < Count; ++i)
            EXPECT_EQ(Solutions[static_cast<size_t>(i)].Setup, Setup.Number);
    }
}

TEST(RunSearch, StatusTextsInOrder) {
    const TWorkingParams Machine = DefaultWorkingParams();
    const std::string Calc = StatusCalculating, Filt = StatusFiltering;
    struct Case {
        const char* Name;
        TRunConfig Config;
        bool Filter;
        std::vector<std::string> Texts;
    };
    // With every setup cleared, nothing is searched and the filtering status is never sent.
    TRunConfig NoSetup = Band(1.58, 1.59);
    NoSetup.Setups = {};
    // The filtering status appears only when filtering is on and trains were found; an empty band
    // or reversed bounds go straight to the done text.
    const std::vector<Case> Cases = {
        {"FilterOff", Band(1.58, 1.59), false, {Calc, "Done: 184 solutions found"}},
        {"FilterOn", Band(1.58, 1.59), true, {Calc, Filt, "Done: 11 solutions found"}},
        {"NothingInBand", Band(1000, 2000), true, {Calc, "Done: 0 solutions found"}},
        {"BoundsReversed", Band(1.59, 1.58), true, {Calc, "Done: 0 solutions found"}},
        {"NoSetup", NoSetup, true, {Calc, "Done: 0 solutions found"}},
    };
    for (const auto& c : Cases) {
        TTestGearset Gears(kStdTeeth);
        std::vector<std::string> Heard;
        // Arguments after the filter flag are the cancel flag, a progress callback (none here) and
        // a status listener.
        const TSearchResult Result =
            RunSearch(Gears.Set, c.Config, Machine, c.Filter, nullptr, {},
                      [&](const TRunStatus& Status) { Heard.push_back(RunStatusText(Status).toStdString()); });
        EXPECT_EQ(StatusTexts(Result), c.Texts) << c.Name;
        // The listener hears exactly the statuses stored in the result, in the same order.
        EXPECT_EQ(Heard, c.Texts) << c.Name;
        EXPECT_EQ(Result.Shown, Result.SolutionCount) << c.Name;
        EXPECT_FALSE(Result.Stopped) << c.Name;
        // Whenever nothing was stopped, the rows are every solution plus the title row.
        EXPECT_EQ(ResultRows(Result, Machine.STD_FEED, ".").size(), static_cast<size_t>(Result.Shown) + 1) << c.Name;
    }
}

TEST(RunSearch, ACancelBeforeTheSearchSearchesNothing) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Gears(kStdTeeth);
    std::atomic<bool> Cancel{true};
    std::vector<int32_t> Positions;
    const TSearchResult Result = RunSearch(Gears.Set, Band(0.1, 100), Machine, false, &Cancel,
                                           [&](int32_t Position, int32_t) { Positions.push_back(Position); });
    // A cancel set before the search counts as both cancelled and stopped, and leaves the done
    // text as if nothing was found.
    EXPECT_TRUE(Result.Cancelled);
    EXPECT_TRUE(Result.Stopped);
    // Every setup is called and returns before its first pair: no pair is started once the cancel is seen.
    EXPECT_TRUE(Positions.empty());
    EXPECT_EQ(Result.SolutionCount, 0);
    EXPECT_EQ(DoneText(Result), "Done: 0 solutions found");
    // Every gear count is back at 1, so a cancel leaves none taken.
    EXPECT_EQ(Gears.Counts(), std::vector<int32_t>(kStdTeeth.size(), 1));
}

TEST(RunSearch, ACancelKeepsThePairsSearchedBeforeItAndSearchesNoMore) {
    // The cancel comes with the k-th progress call, which answers stop: the list is the trains of the pairs up to
    // that call, whichever setup it falls in, and the setups after it add nothing.
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Gears(kStdTeeth, 2);
    // An unfiltered, uncancelled run on the same gear set, whose first trains are the reference
    // for each cancelled run.
    const TSearchResult Whole = RunSearch(Gears.Set, Band(0.1, 100), Machine, false);
    std::vector<int32_t> CountAt;
    RunSearch(Gears.Set, Band(0.1, 100), Machine, false, nullptr,
              [&](int32_t, int32_t Count) { CountAt.push_back(Count); });
    // Cancels at the first call, an early one, two near the middle, and one near the end.
    for (const size_t k : {size_t{1}, size_t{50}, CountAt.size() / 3 + 1, CountAt.size() / 2, CountAt.size() - 2}) {
        std::atomic<bool> Cancel{false};
        size_t Calls = 0;
        const TSearchResult Result =
            RunSearch(Gears.Set, Band(0.1, 100), Machine, true, &Cancel, [&](int32_t, int32_t) {
                if (++Calls == k)
                    Cancel.store(true);
            });
        SCOPED_TRACE("cancel at call " + std::to_string(k));
        // Exactly k progress calls: no call, and no pair, follows the one that saw the cancel.
        EXPECT_EQ(Calls, k);
        EXPECT_TRUE(Result.Cancelled);
        EXPECT_FALSE(Result.FilterCancelled) << "the filter still runs on what was found";
        // The count the k-th call saw.
        int32_t ExpectedCount = CountAt[k - 1];
        // The first CountAt[k-1] trains of the whole run, filtered the same way, must equal the
        // cancelled run's result. This holds only if the search adds trains in the same order each
        // time.
        TACalcParams Expected(Whole.Solutions.begin(), Whole.Solutions.begin() + ExpectedCount);
        FilterSolutions(Expected, ExpectedCount);
        ASSERT_EQ(Result.SolutionCount, ExpectedCount);
        for (int32_t i = 0; i < ExpectedCount; ++i)
            EXPECT_EQ(Result.Solutions[static_cast<size_t>(i)].Feed, Expected[static_cast<size_t>(i)].Feed);
    }
}

TEST(RunSearch, ACancelledFilterLeavesTheTrainsUnfilteredAndSaysSo) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Gears(kStdTeeth);
    const TSearchResult Unfiltered = RunSearch(Gears.Set, Band(0.1, 100), Machine, false);
    // Set beforehand and passed as the filter's own cancel flag, separate from the search's.
    std::atomic<bool> CancelFilter{true};
    const TSearchResult Result =
        RunSearch(Gears.Set, Band(0.1, 100), Machine, true, nullptr, {}, {}, {}, &CancelFilter);
    EXPECT_TRUE(Result.FilterCancelled);
    EXPECT_FALSE(Result.Cancelled);
    ASSERT_EQ(Result.SolutionCount, Unfiltered.SolutionCount);
    for (int32_t i = 0; i < Result.SolutionCount; ++i)
        EXPECT_EQ(Result.Solutions[static_cast<size_t>(i)].Feed, Unfiltered.Solutions[static_cast<size_t>(i)].Feed);
    // The done text still shows the display cap, because the wide band finds more than the 1000
    // shown, followed by the note that filtering was cancelled.
    EXPECT_EQ(StatusTexts(Result),
              (std::vector<std::string>{StatusCalculating, StatusFiltering,
                                        "Done: Only the first 1000 will be displayed.  Use range settings and "
                                        "filtering to reduce range of TPI/feed" +
                                            FilterCancelledNote}));
}

TEST(RunSearch, MaxCalcsStopsAtTheFirstCallPastTheLimit) {
    TWorkingParams Machine = DefaultWorkingParams();
    Machine.MAX_CALCS = 40;
    Machine.MAX_SOLUTIONS = 30;
    TTestGearset Gears(kStdTeeth);
    std::vector<int32_t> Counts;
    const TSearchResult Result = RunSearch(Gears.Set, Band(0.1, 100), Machine, false, nullptr,
                                           [&](int32_t, int32_t Count) { Counts.push_back(Count); });
    EXPECT_TRUE(Result.Stopped);
    EXPECT_FALSE(Result.Cancelled);
    ASSERT_GE(Counts.size(), 4u);
    // Setup 1 goes on while 40 or fewer are found; it and the two setups after it stop at the first count above.
    const size_t FirstStop = Counts.size() - 3;
    for (size_t i = 0; i < FirstStop; ++i)
        EXPECT_LE(Counts[i], 40);
    EXPECT_GT(Counts[FirstStop], 40);
    // Trains found after the last progress call still count, so the total can exceed the last
    // reported count.
    EXPECT_GE(Result.SolutionCount, Counts.back());
    // MAX_SOLUTIONS caps the rows shown at 30, independently of MAX_CALCS.
    EXPECT_EQ(Result.Shown, 30);
    EXPECT_EQ(DoneText(Result), "Done: Only the first 30 will be displayed.  Use range settings and filtering to "
                                "reduce range of TPI/feed");
    EXPECT_EQ(ResultRows(Result, Machine.STD_FEED, ".").size(), 31u);
}

TEST(RunSearch, XOverYFindsOnlyTheOneFeed) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Gears(kStdTeeth);
    TRunConfig Config;
    Config.XOverYRun = true;
    Config.RedValue = 20;
    Config.OverValue = 32;
    const TSearchResult Result = RunSearch(Gears.Set, Config, Machine, false);
    ASSERT_GT(Result.SolutionCount, 0);
    for (const auto& Row : ResultRows(Result, Machine.STD_FEED, ".")) {
        // Skips the title row; every data row must show TPI 5 and feed 5.08.
        if (Row[0] == "No.")
            continue;
        EXPECT_EQ(Row[1], "   5.000000");
        EXPECT_EQ(Row[3], "5.0800000");
    }
}

TEST(RunSearch, FilterKeepsTheBestOfEachFeedGroup) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Plain(kStdTeeth);
    TTestGearset Filtered(kStdTeeth);
    const TSearchResult All = RunSearch(Plain.Set, Band(2.5, 2.55), Machine, false);
    const TSearchResult Kept = RunSearch(Filtered.Set, Band(2.5, 2.55), Machine, true);
    // std::pair compares Setup first, then absolute Twist, the filter's own score. The map's
    // ascending keys also give the order the kept list must follow.
    std::map<double, std::pair<int32_t, double>> Best; // feed -> lowest (setup, |twist|)
    for (int32_t i = 0; i < All.SolutionCount; ++i) {
        const TCalcParams& s = All.Solutions[static_cast<size_t>(i)];
        const auto Key = std::make_pair(s.Setup, std::fabs(s.Twist));
        auto [It, New] = Best.emplace(s.Feed, Key);
        if (!New && Key < It->second)
            It->second = Key;
    }
    // One kept train per distinct feed, in ascending feed, each with the lowest score of its
    // group.
    ASSERT_EQ(Kept.SolutionCount, static_cast<int32_t>(Best.size()));
    auto It = Best.begin();
    for (int32_t i = 0; i < Kept.SolutionCount; ++i, ++It) {
        const TCalcParams& s = Kept.Solutions[static_cast<size_t>(i)];
        EXPECT_EQ(s.Feed, It->first);
        EXPECT_EQ(std::make_pair(s.Setup, std::fabs(s.Twist)), It->second);
    }
}

// Whole runs compared byte for byte with committed CSV files. Set KR9_UPDATE_FIXTURES=1 to rewrite them after a
// deliberate change, then check the difference by hand before committing.
TEST(RunSearch, ExpectedCsvFiles) {
    const TWorkingParams Machine = DefaultWorkingParams();
    struct Case {
        const char* File;
        double Low, High;
        bool Filter;
    };
    for (const Case& c : std::vector<Case>{{"run/standard_3.96_3.97.csv", 3.96, 3.97, false},
                                           {"run/standard_1.575_1.59_filtered.csv", 1.575, 1.59, true}}) {
        TTestGearset Gears(kStdTeeth);
        const std::string Actual = CsvOf(RunSearch(Gears.Set, Band(c.Low, c.High), Machine, c.Filter), Machine);
        const QString Path = FixturePath(QString::fromLatin1(c.File));
        // With the variable set, the fixture is rewritten and not compared, so that run checks
        // nothing.
        if (qEnvironmentVariableIsSet("KR9_UPDATE_FIXTURES")) {
            // Binary mode writes the text byte for byte, with no line-ending conversion.
            std::ofstream(Path.toStdString(), std::ios::binary) << Actual;
            continue;
        }
        QFile Expected(Path);
        ASSERT_TRUE(Expected.open(QIODevice::ReadOnly)) << Path.toStdString();
        // A byte-for-byte comparison: any change in number formatting, row order or filtering
        // shows up here.
        EXPECT_EQ(Actual, Expected.readAll().toStdString()) << c.File;
    }
}

TEST(NumberTexts, SameAsPrintfInTheCLocale) {
    std::mt19937_64 Random(7);
    std::uniform_real_distribution<double> Mantissa(-1.0, 1.0);
    char Buffer[512];
    for (int Round = 0; Round < 3000; ++Round) {
        // Magnitudes run from 1e-12 to 1e12 with either sign.
        const long double Value = static_cast<long double>(Mantissa(Random)) * std::pow(10.0L, Round % 25 - 12);
        // Widths of 0 to 12 and decimals of 0 to 9 cover both padded and unpadded output.
        const int Width = Round % 13;
        const int Decimals = Round % 10;
        std::snprintf(Buffer, sizeof Buffer, "%*.*Lf", Width, Decimals, Value);
        ASSERT_EQ(FormatFixed(Value, Width, Decimals, "."), Buffer) << static_cast<double>(Value);
        // FormatGeneral is checked against %.15g on the same value converted to double.
        std::snprintf(Buffer, sizeof Buffer, "%.15g", static_cast<double>(Value));
        ASSERT_EQ(FormatGeneral(static_cast<double>(Value), "."), Buffer);
    }
}

} // namespace
