// Whatever the program offers can be built: on randomized inventories (with a 127 and other large gears) and
// machines (offsets, DP and CLEARANCE_G from 0.5 to 5 mm), every train the search lists, the chart prints (for a
// pitch or as the gear to buy) and the nearest-train search names checks "fits" with the search's own feed and
// twist, and every pair of its gears in one plane keeps more than CLEARANCE_G apart.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "TestGearset.h"
#include "TrainOutcome.h"
#include "calc/chart/uChart.h"
#include "calc/check/uTrainCheck.h"
#include "calc/fast/uPairRunner.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/run/uCalcRun.h"
#include "calc/run/uNearestTrains.h"

namespace {

std::string TrainText(const TCalcParams& t) {
    return "Setup " + std::to_string(t.Setup) + ": " + std::to_string(t.Driver) + " " + std::to_string(t.Driven1) +
           " " + std::to_string(t.Driver1) + " " + std::to_string(t.Driven2) + " " + std::to_string(t.Driver2) + " " +
           std::to_string(t.Leadscrew);
}

// A lathe near the shipped one, now and then far from it: other offsets, arms, swing, clearances and DP.
TWorkingParams RandomMachine(std::mt19937& Rng, bool Shipped) {
    TWorkingParams m = DefaultWorkingParams();
    if (Shipped)
        return m;
    auto Uniform = [&](double Lo, double Hi) { return std::uniform_real_distribution<double>(Lo, Hi)(Rng); };
    m.XOFFSET = Uniform(-80, -45);
    m.YOFFSET = Uniform(70, 110);
    m.DRIVER_TO_LEADSCREW = DriverToLeadscrew(m.XOFFSET, m.YOFFSET);
    m.ARMA_MIN = Uniform(25, 50);
    m.ARMA_MAX = Uniform(65, 110);
    m.ARMB_MIN = Uniform(25, 50);
    m.ARMB_MAX = Uniform(95, 140);
    m.ROTATE_MIN = Uniform(-35, -5);
    m.ROTATE_MAX = Uniform(3, 30);
    m.CLEARANCE = Uniform(2, 20);
    m.CLEARANCE_G = Uniform(0.5, 5);
    m.MAX_DRIVER = std::uniform_int_distribution<int32_t>(40, 127)(Rng);
    const double Dps[] = {20, 16, 24, 12, 32, 26.5};
    m.DP = Dps[std::uniform_int_distribution<size_t>(0, 5)(Rng)];
    return m;
}

// Some of the shipped tooth counts, a 127 and a few large gears, one to three copies each.
TTestGearset RandomInventory(std::mt19937& Rng, double Dp) {
    auto Int = [&](int32_t Lo, int32_t Hi) { return std::uniform_int_distribution<int32_t>(Lo, Hi)(Rng); };
    std::vector<int32_t> Teeth;
    for (const int32_t t : kStdTeeth)
        if (Int(0, 2) > 0)
            Teeth.push_back(t);
    Teeth.push_back(127);
    for (int32_t k = Int(1, 4); k > 0; --k)
        Teeth.push_back(Int(80, 126));
    for (int32_t k = Int(0, 2); k > 0; --k)
        Teeth.push_back(Int(12, 79));
    std::shuffle(Teeth.begin(), Teeth.end(), Rng);
    TTestGearset Set;
    for (const int32_t t : Teeth)
        Set.Add(t, Int(1, 3), Dp);
    return Set;
}

// What a train needs to count as close to its driver's clearances in Setup 3: within this of CLEARANCE_G, mm.
constexpr double kClose = 2.0;

// A train the program offered checks "fits" with the search's own feed and twist, and no gap of its falls short.
// Counts the Setup 3 trains whose driver comes close to L or B, the ground where those tests decide.
void ExpectBuildable(const TCalcParams& Train, const TWorkingParams& Machine, const std::string& Where,
                     int32_t& DriverClose) {
    const TTrainCheck c = CheckTrain(Train, Machine);
    const std::string What = Where + ", " + TrainText(Train) + ": " + TrainOutcome(c);
    ASSERT_EQ(TrainOutcome(c), "fits") << What;
    ASSERT_EQ(c.Feed, Train.Feed) << What;
    ASSERT_EQ(c.Twist, Train.Twist) << What;
    bool Close = false;
    for (const TTrainClearance& gap : c.Clearances) {
        ASSERT_TRUE(gap.Passed) << What << ": " << GapName(gap);
        Close = Close || (c.Gears[static_cast<size_t>(gap.GearA)].Slot == tsDriver && Train.Setup == 3 &&
                          gap.Value - gap.Limit < kClose);
    }
    DriverClose += Close ? 1 : 0;
}

} // namespace

TEST(ListedTrainsFit, EveryTrainTheSearchAndTheChartOffer) {
    std::mt19937 Rng(14);
    int32_t Listed = 0;
    int32_t Charted = 0;
    int32_t ToBuy = 0;
    int32_t Setup1WithLarge = 0;
    int32_t Nearest = 0;
    int32_t DriverClose = 0;
    for (int Round = 0; Round < 40; ++Round) {
        const TWorkingParams Machine = RandomMachine(Rng, Round % 4 == 0);
        TTestGearset Inventory = RandomInventory(Rng, Machine.DP);
        SCOPED_TRACE(::testing::Message() << "round " << Round << ", DP " << Machine.DP << ", CLEARANCE_G "
                                          << Machine.CLEARANCE_G << ", " << Inventory.Set.size() << " gears");

        // The search over a wide band, all three setups.
        TRunConfig Config;
        Config.LowFeed = 0.2;
        Config.HighFeed = 6;
        TACalcParams Solutions;
        int32_t Count = 0;
        ExecuteSetups(Solutions, Count, Inventory.Set, Config, Machine, [&Count](int32_t) { return Count <= 20000; });
        for (int32_t i = 0; i < Count; ++i) {
            const TCalcParams& s = Solutions[static_cast<size_t>(i)];
            ExpectBuildable(s, Machine, "search", DriverClose);
            ++Listed;
            Setup1WithLarge += s.Setup == 1 && std::max(s.Driver, s.Leadscrew) >= 80 ? 1 : 0;
        }

        // The chart of the usual pitches, with the gear to buy for its gaps.
        TChartConfig Chart;
        Chart.InchPitches = DefaultInchPitches();
        Chart.MetricPitches = DefaultMetricPitches();
        Chart.TolerancePercent = Round % 2 == 0 ? 0.5 : 0.05;
        const TChartResult r = BuildChart(Inventory.Set, Machine, Chart);
        for (const TChartRow& Row : r.Rows) {
            if (Row.Best.Found) {
                ExpectBuildable(Row.Best.Train, Machine, "chart", DriverClose);
                ++Charted;
            }
            if (Row.Buy.Found) {
                ExpectBuildable(Row.Buy.Train, Machine, "gear to buy " + std::to_string(Row.BuyTeeth), DriverClose);
                ++ToBuy;
            }
        }

        // The trains nearest to a hair-thin band at an odd pitch, which seldom holds one itself.
        TRunConfig Thin;
        Thin.LowFeed = Thin.HighFeed = 25.4 / std::uniform_real_distribution<double>(7.1, 63.9)(Rng);
        const TNearestTrains Near = FindNearestTrains(Inventory.Set, Thin, Machine);
        for (const TNearestTrain* t : {&Near.Below, &Near.Above})
            if (t->Found) {
                ExpectBuildable(t->Train, Machine, "nearest", DriverClose);
                ++Nearest;
            }
    }
    // The ground the property must cover: many trains, Setup 1 ones with large gears, Setup 3 ones whose driver
    // comes close to the gears it must clear, gears to buy and nearest trains.
    EXPECT_GT(Listed, 5000);
    EXPECT_GT(Setup1WithLarge, 50);
    EXPECT_GT(DriverClose, 100);
    EXPECT_GT(Charted, 300);
    EXPECT_GT(ToBuy, 10);
    EXPECT_GT(Nearest, 40);
}

TEST(ListedTrainsFit, ShippedGearsWithA127) {
    // The gears on hand of the shipped list with a 127 added, on the shipped machine.
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Inventory(kStdTeeth);
    Inventory.Add(127, 1);
    TRunConfig Config;
    Config.LowFeed = 0.05;
    Config.HighFeed = 20;

    TACalcParams Fast;
    int32_t FastCount = 0;
    ExecuteSetups(Fast, FastCount, Inventory.Set, Config, Machine, {});
    TACalcParams Ref;
    int32_t RefCount = 0;
    ExecuteReferenceSetups(Ref, RefCount, Inventory.Set, Config.LowFeed, Config.HighFeed, AllSetups(), {}, Machine);
    ASSERT_EQ(FastCount, RefCount);
    int32_t With127 = 0;
    for (int32_t i = 0; i < RefCount; ++i) {
        const TCalcParams& s = Ref[static_cast<size_t>(i)];
        ASSERT_EQ(TrainText(Fast[static_cast<size_t>(i)]), TrainText(s));
        ASSERT_EQ(TrainOutcome(CheckTrain(s, Machine)), "fits") << TrainText(s);
        With127 += s.Setup == 1 && s.Leadscrew == 127 ? 1 : 0;
    }
    EXPECT_GT(With127, 0) << "a small enough driver still drives the 127 in Setup 1";

    TChartConfig Chart;
    Chart.InchPitches = DefaultInchPitches();
    Chart.MetricPitches = DefaultMetricPitches();
    const TChartResult r = BuildChart(Inventory.Set, Machine, Chart);
    const auto Listed = [&](const TCalcParams& t) {
        for (int32_t i = 0; i < RefCount; ++i)
            if (TrainText(Ref[static_cast<size_t>(i)]) == TrainText(t) && Ref[static_cast<size_t>(i)].Feed == t.Feed)
                return true;
        return false;
    };
    int32_t MetricFound = 0;
    for (const TChartRow& Row : r.Rows) {
        for (const TChartTrain* t : {&Row.Best, &Row.Buy})
            if (t->Found) {
                EXPECT_EQ(TrainOutcome(CheckTrain(t->Train, Machine)), "fits") << TrainText(t->Train);
            }
        if (Row.Best.Found && Row.Best.Train.Feed >= Config.LowFeed) {
            EXPECT_TRUE(Listed(Row.Best.Train)) << "the search lists the chart's " << TrainText(Row.Best.Train);
        }
        if (Row.Pitch.Unit == TPitchUnit::Mm &&
            (Row.Pitch.Value == 1 || Row.Pitch.Value == 1.25 || Row.Pitch.Value == 1.5)) {
            EXPECT_TRUE(Row.Best.Found) << Row.Pitch.Value << " mm";
            ++MetricFound;
        }
    }
    EXPECT_EQ(MetricFound, 3);
}
