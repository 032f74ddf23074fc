// When an answer is partial, the line that says so: a search stopped at MAX_CALCS names the setup it stopped in and
// the feeds the listed trains cover; a cancel says it was cancelled; Filter with the row cap tells how many feeds
// were left out; a whole answer says nothing.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "calc/run/uPartialAnswer.h"
#include "calc/run/uSetups.h"
#include "data/uPartialText.h"

namespace {

struct TCase {
    const char* Name;
    int32_t MaxCalcs;
    int32_t MaxSolutions;
    bool Filter;
    bool Cancel; // at the run's first progress call
    TPartialStop Stop;
    bool Capped;
};

} // namespace

TEST(PartialAnswer, SaysWhatTheAnswerLeavesOut) {
    const TCase Cases[] = {
        {"whole", 1000000, 1000000, false, false, TPartialStop::None, false},
        {"stopped at MAX_CALCS", 50, 1000000, false, false, TPartialStop::MaxCalcs, false},
        {"cancelled", 1000000, 1000000, false, true, TPartialStop::Cancelled, false},
        {"filtered and capped", 1000000, 5, true, false, TPartialStop::None, true},
        {"capped unfiltered", 1000000, 5, false, false, TPartialStop::None, true},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TWorkingParams Machine = DefaultWorkingParams();
        Machine.MAX_CALCS = c.MaxCalcs;
        Machine.MAX_SOLUTIONS = c.MaxSolutions;
        TTestGearset Gears(kStdTeeth, 2);
        TRunConfig Config;
        Config.LowFeed = 25.4 / 120; // 8 to 120 TPI
        Config.HighFeed = 25.4 / 8;
        std::atomic<bool> Cancel{false};
        const TSearchResult Result = RunSearch(Gears.Set, Config, Machine, c.Filter, &Cancel,
                                               [&](int32_t, int32_t) { Cancel.store(Cancel || c.Cancel); });
        const TPartialAnswer A = PartialAnswerOf(Result, Config, Machine, c.Filter);
        EXPECT_EQ(A.Stop, c.Stop);
        EXPECT_EQ(A.Capped, c.Capped);
        const QStringList Lines = PartialAnswerLines(A, TUnit::TPI, Machine.STD_FEED);
        if (c.Stop == TPartialStop::None && !c.Capped) {
            EXPECT_TRUE(Lines.isEmpty());
            continue;
        }
        ASSERT_EQ(Lines.size(), 1);
        const std::string Line = Lines.first().toStdString();

        // The feeds the rows shown cover, in TPI, the smaller number first.
        double Low = 1e300;
        double High = -1e300;
        for (size_t i = 0; i < ResultRowCount(Result); ++i) {
            Low = std::min(Low, 25.4 / Result.Solutions[i].Feed);
            High = std::max(High, 25.4 / Result.Solutions[i].Feed);
        }
        const std::string Covered = A.HasFeeds ? QStringLiteral("%1 TPI to %2 TPI")
                                                     .arg(SignificantText(Low, 6), SignificantText(High, 6))
                                                     .toStdString()
                                               : std::string();
        if (c.Stop == TPartialStop::MaxCalcs) {
            // Unfiltered, the last train found is the last in the list: it was found in the setup the run stopped in.
            const int32_t Setup = Result.Solutions[static_cast<size_t>(Result.SolutionCount - 1)].Setup;
            EXPECT_EQ(A.SetupReached, Setup);
            EXPECT_EQ(Line, "Partial answer: the search stopped in Setup " + std::to_string(Setup) +
                                " once it had found more than MAX_CALCS (50) trains; the trains listed cover " +
                                Covered +
                                ". Raise MAX_CALCS (Options > Machines) or narrow the band to find the rest.");
        } else if (c.Stop == TPartialStop::Cancelled) {
            EXPECT_EQ(Line.rfind("Partial answer: the search was cancelled in Setup 1", 0), 0u) << Line;
        } else if (c.Filter) {
            EXPECT_EQ(Line, "Only 5 of the " + std::to_string(Result.SolutionCount) +
                                " feeds found are listed, covering " + Covered + "; " +
                                std::to_string(Result.SolutionCount - 5) +
                                " more feeds were left out. Narrow the band to see them.");
        } else {
            EXPECT_EQ(Line, "Only the first 5 of the " + std::to_string(Result.SolutionCount) +
                                " trains found are listed, in the order the search found them, covering " + Covered +
                                ". Filter keeps one train per feed.");
        }
    }
}

// The setup a stop is told in is the chosen setup whose span of the progress holds the position it stopped at.
TEST(PartialAnswer, SetupReachedFollowsTheProgress) {
    TSearchResult Result;
    Result.Stopped = true;
    TRunConfig Config;
    std::vector<std::tuple<int32_t, TSetupSelection, int32_t>> Cases;
    // With every setup chosen, each span's first and last position.
    for (const TSetupInfo& Setup : SetupTable) {
        Cases.emplace_back(Setup.ProgressFrom, AllSetups(), Setup.Number);
        Cases.emplace_back(Setup.ProgressTo - 1, AllSetups(), Setup.Number);
    }
    // In the span of a setup not chosen: the chosen one before it; before any chosen one: the first chosen.
    Cases.emplace_back(500, TSetupSelection{true, false, true}, 1);
    Cases.emplace_back(0, TSetupSelection{false, false, true}, 3);
    for (const auto& [Position, Chosen, Setup] : Cases) {
        Result.LastPosition = Position;
        Config.Setups = Chosen;
        EXPECT_EQ(PartialAnswerOf(Result, Config, DefaultWorkingParams(), false).SetupReached, Setup) << Position;
    }
}

// Every stop and cap is told in a whole sentence, with rows over a range of feeds, rows of one feed, or none.
TEST(PartialAnswer, EachCaseIsAWholeSentence) {
    const auto Answer = [](TPartialStop Stop, bool Capped, bool Filtered, int Feeds) {
        TPartialAnswer A;
        A.Stop = Stop;
        A.MaxCalcs = 50;
        A.SetupReached = 2;
        A.Filtered = Filtered;
        A.Capped = Capped;
        A.Shown = 10;
        A.Listed = 25;
        A.HasFeeds = Feeds > 0;
        A.LowFeed = 25.4 / 20; // 20 TPI
        A.HighFeed = Feeds > 1 ? 25.4 / 10 : A.LowFeed;
        return A;
    };
    struct TCase {
        TPartialAnswer A;
        const char* Line;
    };
    const TCase Cases[] = {
        {Answer(TPartialStop::MaxCalcs, false, false, 0),
         "Partial answer: the search stopped in Setup 2 once it had found more than MAX_CALCS (50) trains. Raise "
         "MAX_CALCS (Options > Machines) or narrow the band to find the rest."},
        {Answer(TPartialStop::MaxCalcs, false, false, 1),
         "Partial answer: the search stopped in Setup 2 once it had found more than MAX_CALCS (50) trains; the trains "
         "listed are all at 20 TPI. Raise MAX_CALCS (Options > Machines) or narrow the band to find the rest."},
        {Answer(TPartialStop::Cancelled, false, false, 0),
         "Partial answer: the search was cancelled in Setup 2, before it found a train."},
        {Answer(TPartialStop::Cancelled, false, false, 1),
         "Partial answer: the search was cancelled in Setup 2; the trains listed are all at 20 TPI."},
        {Answer(TPartialStop::Cancelled, false, false, 2),
         "Partial answer: the search was cancelled in Setup 2; the trains listed cover 10 TPI to 20 TPI."},
        {Answer(TPartialStop::RunLimit, false, false, 0),
         "Partial answer: the search stopped in Setup 2 once it had met more distinct feeds than one filtered search "
         "keeps. Narrow the band to find the rest."},
        {Answer(TPartialStop::RunLimit, false, false, 2),
         "Partial answer: the search stopped in Setup 2 once it had met more distinct feeds than one filtered search "
         "keeps; the trains listed cover 10 TPI to 20 TPI. Narrow the band to find the rest."},
        {Answer(TPartialStop::None, true, true, 1),
         "Only 10 of the 25 feeds found are listed, at 20 TPI; 15 more feeds were left out. Narrow the band to see "
         "them."},
        {Answer(TPartialStop::None, true, false, 1),
         "Only the first 10 of the 25 trains found are listed, in the order the search found them, all at 20 TPI. "
         "Filter keeps one train per feed."},
    };
    for (const TCase& c : Cases) {
        const QStringList Lines = PartialAnswerLines(c.A, TUnit::TPI, 3.175);
        ASSERT_EQ(Lines.size(), 1) << c.Line;
        EXPECT_EQ(Lines.first().toStdString(), c.Line);
    }
    // A stop and a cap: two lines, the stop first.
    const QStringList Both = PartialAnswerLines(Answer(TPartialStop::MaxCalcs, true, true, 2), TUnit::TPI, 3.175);
    ASSERT_EQ(Both.size(), 2);
    EXPECT_TRUE(Both[0].startsWith(QLatin1String("Partial answer: the search stopped in Setup 2")));
    EXPECT_EQ(Both[1].toStdString(), "Only 10 of the 25 feeds found are listed, covering 10 TPI to 20 TPI; 15 more "
                                     "feeds were left out. Narrow the band to see them.");
}
