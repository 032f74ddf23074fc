// The nearest trains beside a band without any: compared with one search over every feed the gear set can make.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "TestGearset.h"
#include "calc/run/uNearestTrains.h"

namespace {

TRunConfig Band(double Low, double High, const char* Setups = "123") {
    TRunConfig Config;
    Config.LowFeed = Low;
    Config.HighFeed = High;
    const std::string s = Setups;
    for (size_t i = 0; i < SetupTable.size(); ++i)
        Config.Setups[i] = s.find(std::to_string(SetupTable[i].Number)) != std::string::npos;
    return Config;
}

// The reference: every train between 0 and a feed no set reaches, in one run that never stops, and the nearest of
// them on each side by the same ranking.
TNearestTrains Reference(TGearset& Set, const TRunConfig& Config, const TWorkingParams& Machine) {
    TWorkingParams Unlimited = Machine;
    Unlimited.MAX_CALCS = std::numeric_limits<int32_t>::max();
    TRunConfig All = Config;
    All.XOverYRun = false;
    All.LowFeed = 0;
    All.HighFeed = 1e9;
    const TSearchResult Result = RunSearch(Set, All, Unlimited, false);
    EXPECT_FALSE(Result.Stopped);
    double Lo = 0;
    double Hi = 0;
    RunBounds(Config, Machine, Lo, Hi);
    if (Lo > Hi)
        std::swap(Lo, Hi);
    TNearestTrains Nearest;
    for (int32_t i = 0; i < Result.SolutionCount; ++i) {
        const TCalcParams& t = Result.Solutions[static_cast<size_t>(i)];
        if (FeedPasses(t.Feed, Lo, Hi))
            continue;
        if (t.Feed < Lo && NearerTrain(t, Nearest.Below, true))
            Nearest.Below = {true, t};
        if (t.Feed > Hi && NearerTrain(t, Nearest.Above, false))
            Nearest.Above = {true, t};
    }
    return Nearest;
}

void ExpectSameTrain(const TNearestTrain& Got, const TNearestTrain& Want) {
    ASSERT_EQ(Got.Found, Want.Found);
    if (!Want.Found)
        return;
    const TCalcParams& a = Got.Train;
    const TCalcParams& b = Want.Train;
    EXPECT_EQ(a.Feed, b.Feed);
    EXPECT_EQ(a.Setup, b.Setup);
    EXPECT_EQ(a.Twist, b.Twist);
    EXPECT_EQ(std::vector<int32_t>({a.Driver, a.Driven1, a.Driver1, a.Driven2, a.Driver2, a.Leadscrew}),
              std::vector<int32_t>({b.Driver, b.Driven1, b.Driver1, b.Driven2, b.Driver2, b.Leadscrew}));
}

} // namespace

// Bands that hold no train, on the standard set and on a sparse one, with the run size that fits all of a slice and
// with one so small that most slices are halved many times: always the reference's trains.
TEST(FindNearestTrains, MatchesTheReferenceOnEverySide) {
    struct TCase {
        const char* Name;
        std::vector<int32_t> Teeth;
        double StdFeed;
        double Low, High;
        const char* Setups;
    };
    const std::vector<TCase> Cases = {
        {"1.25 mm, standard set", kStdTeeth, 3.175, 1.25, 1.25, "123"},
        {"20 TPI on a 1.5 mm leadscrew", kStdTeeth, 1.5, 1.27, 1.27, "123"},
        {"a narrow band, Setup 1 only", kStdTeeth, 3.175, 2.0, 2.0001, "1"},
        {"reversed ends", kStdTeeth, 3.175, 1.2501, 1.2499, "23"},
        {"sparse set, trains far apart", {20, 35, 60, 127}, 3.175, 5.0, 5.0, "123"},
        {"no train at all", {20, 127}, 3.175, 5.0, 5.0, "123"},
        {"below every feed", {30, 40, 50}, 3.175, 0.01, 0.02, "123"},
        {"above every feed", {30, 40, 50}, 3.175, 200, 250, "123"},
    };
    for (const TCase& c : Cases) {
        for (int32_t RunSolutions : {20'000, 3}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + std::to_string(RunSolutions) + " trains a run");
            TTestGearset Gears(c.Teeth, 2);
            TWorkingParams Machine = DefaultWorkingParams();
            Machine.STD_FEED = c.StdFeed;
            const TRunConfig Config = Band(c.Low, c.High, c.Setups);
            TNearestOptions Options;
            Options.RunSolutions = RunSolutions;
            Options.MaxRuns = 100'000;
            const TNearestTrains Got = FindNearestTrains(Gears.Set, Config, Machine, Options);
            const TNearestTrains Want = Reference(Gears.Set, Config, Machine);
            EXPECT_FALSE(Got.Cancelled);
            ExpectSameTrain(Got.Below, Want.Below);
            ExpectSameTrain(Got.Above, Want.Above);
            // The gear set is given back whole.
            EXPECT_EQ(Gears.Counts(), std::vector<int32_t>(c.Teeth.size(), 2));
        }
    }
}

// X / Y asks for one feed; the nearest trains lie on both sides of it, never on it.
// One line per gear finds the trains one line per tooth count with the same quantities finds.
TEST(FindNearestTrains, AnInventoryWrittenOneLinePerGearGivesTheSameTrains) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Grouped(kStdTeeth, 2);
    TTestGearset PerGear;
    for (int k = 0; k < 2; ++k)
        for (const int32_t t : kStdTeeth)
            PerGear.Add(t, 1);
    for (const TRunConfig& c : {Band(1.0, 1.0001), Band(3.3, 3.3001, "12"), Band(0.05, 0.0501, "3")}) {
        const TNearestTrains Want = FindNearestTrains(Grouped.Set, c, Machine);
        const TNearestTrains Got = FindNearestTrains(PerGear.Set, c, Machine);
        ASSERT_TRUE(Want.Below.Found || Want.Above.Found);
        ExpectSameTrain(Got.Below, Want.Below);
        ExpectSameTrain(Got.Above, Want.Above);
    }
}

TEST(FindNearestTrains, XOverYAndABandThatHoldsTrains) {
    TTestGearset Gears(kStdTeeth);
    const TWorkingParams Machine = DefaultWorkingParams();
    TRunConfig XOverY = Band(0, 0);
    XOverY.XOverYRun = true;
    XOverY.RedValue = 20;
    XOverY.OverValue = 33;
    const TNearestTrains Got = FindNearestTrains(Gears.Set, XOverY, Machine);
    const TNearestTrains Want = Reference(Gears.Set, XOverY, Machine);
    ExpectSameTrain(Got.Below, Want.Below);
    ExpectSameTrain(Got.Above, Want.Above);

    // 8 TPI, which the standard set cuts: what is kept lies outside the band.
    const TRunConfig Eight = Band(3.175, 3.175);
    const TNearestTrains Around = FindNearestTrains(Gears.Set, Eight, Machine);
    ASSERT_TRUE(Around.Below.Found && Around.Above.Found);
    EXPECT_LT(Around.Below.Train.Feed, 3.175 - 1e-10);
    EXPECT_GT(Around.Above.Train.Feed, 3.175 + 1e-10);
    ExpectSameTrain(Around.Below, Reference(Gears.Set, Eight, Machine).Below);
}

// Nothing to search with: no run at all. A cancel ends the search at once and says so.
TEST(FindNearestTrains, NothingToSearchAndCancel) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Empty;
    TTestGearset Toothless({0, -5}, 3);
    TTestGearset Standard(kStdTeeth);
    TWorkingParams NoFeed = Machine;
    NoFeed.STD_FEED = 0;
    struct TCase {
        const char* Name;
        TGearset* Set;
        TRunConfig Config;
        const TWorkingParams* Machine;
    };
    const TCase Cases[] = {
        {"empty gear set", &Empty.Set, Band(1.25, 1.25), &Machine},
        {"gears without teeth", &Toothless.Set, Band(1.25, 1.25), &Machine},
        {"no setup", &Standard.Set, Band(1.25, 1.25, ""), &Machine},
        {"no leadscrew feed", &Standard.Set, Band(1.25, 1.25), &NoFeed},
        {"a band that is not a number", &Standard.Set, Band(std::numeric_limits<double>::quiet_NaN(), 1), &Machine},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const TNearestTrains Got = FindNearestTrains(*c.Set, c.Config, *c.Machine);
        EXPECT_FALSE(Got.Below.Found);
        EXPECT_FALSE(Got.Above.Found);
        EXPECT_EQ(Got.Runs, 0);
    }

    std::atomic<bool> Cancel{true};
    TNearestOptions Options;
    Options.Cancel = &Cancel;
    const TNearestTrains Cancelled = FindNearestTrains(Standard.Set, Band(1.25, 1.25), Machine, Options);
    EXPECT_TRUE(Cancelled.Cancelled);
    EXPECT_LE(Cancelled.Runs, 2);

    // Out of runs: the search ends with what it has, and progress reaches its end.
    Options.Cancel = nullptr;
    Options.MaxRuns = 1;
    int32_t Last = -1;
    Options.OnProgress = [&Last](int32_t Permille) {
        EXPECT_GE(Permille, Last);
        Last = Permille;
    };
    const TNearestTrains Short = FindNearestTrains(Standard.Set, Band(5, 5), Machine, Options);
    EXPECT_EQ(Short.Runs, 1);
    EXPECT_EQ(Last, 1000);
}
