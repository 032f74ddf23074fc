// The threading chart: its search against the straight search's trains ranked by hand, the ranking rule, exact
// pitches, the tolerance edge, a gap with its gear to buy, the sizes one can buy and the best pair, the pitch and
// size lists and the CSV bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RandomSearchCases.h"
#include "TestSupport.h"
#include "calc/chart/uChart.h"
#include "calc/model/uDistinctGears.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/text/uFormat.h"
#include "data/uChartText.h"
#include "data/uGears.h"

namespace {

std::vector<int32_t> Range(int32_t From, int32_t To, int32_t Step) {
    std::vector<int32_t> v;
    for (int32_t t = From; t <= To; t += Step)
        v.push_back(t);
    return v;
}

// The best train of a target, worked out from every train the straight search lists for the target's band: ranked by
// error, setup and |twist|, the first in list order winning a tie.
TChartCandidate Reference(TGearset& Set, const TWorkingParams& Machine, const TChartTarget& Target) {
    const double Low = Target.Feed - Target.Window;
    const double High = Target.Feed + Target.Window;
    TACalcParams List;
    int32_t Count = 0;
    // The straight loops, so the check does not lean on the fast search it could share a fault with.
    ExecuteReferenceSetups(List, Count, Set, Low, High, AllSetups(), {}, Machine);
    TChartCandidate Best;
    for (int32_t i = 0; i < Count; ++i) {
        TChartCandidate c;
        c.Found = true;
        c.Train = List[static_cast<size_t>(i)];
        c.ErrorKey = ChartErrorKey(c.Train.Feed, Target.Feed);
        if (c.ErrorKey > std::max<long double>(Target.Window, 1e-10L))
            continue;
        c.Order = {0, 0, 0, 0, 0, 0, i};
        if (ChartBetter(c, Best))
            Best = c;
    }
    return Best;
}

std::string Teeth(const TCalcParams& t) {
    std::ostringstream s;
    s << t.Driver << ' ' << t.Driven1 << ' ' << t.Driver1 << ' ' << t.Driven2 << ' ' << t.Driver2 << ' ' << t.Leadscrew
      << " s" << t.Setup;
    return s.str();
}

// The first of List's trains by the chart's ranking within the target's window, of those Keep accepts.
template <class TKeep>
TChartCandidate RankedFirst(const TACalcParams& List, int32_t Count, const TChartTarget& Target, const TKeep& Keep) {
    TChartCandidate Ref;
    for (int32_t i = 0; i < Count; ++i) {
        TChartCandidate x;
        x.Found = true;
        x.Train = List[static_cast<size_t>(i)];
        x.ErrorKey = ChartErrorKey(x.Train.Feed, Target.Feed);
        if (x.ErrorKey > std::max<long double>(Target.Window, 1e-10L) || !Keep(x.Train))
            continue;
        x.Order = {0, 0, 0, 0, 0, 0, i};
        if (ChartBetter(x, Ref))
            Ref = x;
    }
    return Ref;
}

// Feeds that the trains of List give, and feeds near them and anywhere, with windows from exact to half a per cent.
std::vector<TChartTarget> RandomTargets(const TACalcParams& List, int32_t Count, uint32_t Seed) {
    std::mt19937 Rng(Seed);
    std::vector<TChartTarget> Targets;
    const double Windows[] = {0, 1e-7, 1e-3, 5e-3};
    for (int k = 0; k < 8; ++k) {
        double Feed = std::uniform_real_distribution<double>(0.2, 8)(Rng);
        if (Count > 0 && k % 2 == 0)
            Feed = List[static_cast<size_t>(std::uniform_int_distribution<int32_t>(0, Count - 1)(Rng))].Feed *
                   (k % 4 == 0 ? 1.0 : 1.0005);
        if (!(Feed > 0 && Feed < 1e6))
            continue;
        Targets.push_back({Feed, Feed * Windows[k % 4]});
    }
    return Targets;
}

TChartConfig Config(std::vector<double> Inch, std::vector<double> Metric, double Tolerance) {
    TChartConfig c;
    c.InchPitches = std::move(Inch);
    c.MetricPitches = std::move(Metric);
    c.TolerancePercent = Tolerance;
    return c;
}

std::string BuyLine(const TChartResult& r) {
    return ChartBestBuyText(r, ".", TChartWords::English).toStdString();
}

std::string PairLine(const TChartResult& r) {
    return ChartBestPairText(r, TChartWords::English).toStdString();
}

// Every size from 15 to 127 teeth: the widest list.
std::vector<int32_t> EverySize() {
    return Range(15, 127, 1);
}

} // namespace

TEST(ChartSearch, GivesTheTrainTheStraightSearchRanksFirst) {
    const TWorkingParams Machine = DefaultWorkingParams();
    struct TCase {
        std::vector<int32_t> Teeth;
        int32_t Count;
        double Relative; // window as a share of the feed
    };
    const TCase Cases[] = {
        {kStdTeeth, 1, 0.0},
        {kStdTeeth, 1, 0.005},
        {Range(20, 60, 4), 2, 0.003},
        {Range(20, 80, 5), 1, 1e-3},
        {Range(18, 75, 3), 1, 0.0},
        {{20, 20, 30, 40, 40, 60}, 3, 0.02},
        // With a 127, whose Setup 1 trains need a driver small enough to clear it.
        {{20, 25, 30, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75, 127}, 1, 0.005},
        {{20, 30, 40, 50, 60, 100, 127}, 2, 0.0},
    };
    const double Feeds[] = {0.5, 1.0, 1.25, 1.5, 25.4 / 11.5, 2.5, 25.4 / 19, 25.4 / 27, 3.175, 4.0};
    for (const TCase& Case : Cases) {
        TTestGearset s(Case.Teeth, Case.Count);
        std::vector<TChartTarget> Targets;
        for (const double f : Feeds)
            Targets.push_back({f, f * Case.Relative});
        std::vector<TChartCandidate> Best;
        TChartSearchOptions Options;
        Options.Threads = 2;
        ASSERT_TRUE(ChartSearch(s.Set, Machine, Targets, Options, Best));
        for (size_t p = 0; p < Targets.size(); ++p) {
            const TChartCandidate Ref = Reference(s.Set, Machine, Targets[p]);
            SCOPED_TRACE("feed " + std::to_string(Targets[p].Feed) + ", window " + std::to_string(Case.Relative) +
                         ", " + std::to_string(Case.Teeth.size()) + " gears");
            ASSERT_EQ(Best[p].Found, Ref.Found);
            if (!Ref.Found)
                continue;
            EXPECT_EQ(Teeth(Best[p].Train), Teeth(Ref.Train));
            EXPECT_EQ(Best[p].Train.Feed, Ref.Train.Feed);
            EXPECT_EQ(Best[p].Train.Twist, Ref.Train.Twist);
        }
    }
}

TEST(ChartSearch, RandomizedCasesGiveTheTrainTheStraightSearchRanksFirst) {
    // The fast search's randomized gear sets, machines and setups: the chart's best train for a wanted feed is the
    // one the straight search's list ranks first within the window, with its feed and twist to the bit.
    int32_t Found = 0;
    for (uint32_t Seed = 1; Seed <= 100; ++Seed) {
        TRandomCase c = MakeRandomCase(Seed);
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        // Every train the straight setups list, whatever its feed.
        TACalcParams List;
        int32_t Count = 0;
        const double Inf = std::numeric_limits<double>::infinity();
        ExecuteReferenceSetups(List, Count, c.Inventory.Set, -Inf, Inf, c.Config.Setups, {}, c.Machine);

        const std::vector<TChartTarget> Targets = RandomTargets(List, Count, Seed);
        std::vector<TChartCandidate> Best;
        TChartSearchOptions Options;
        Options.Setups = c.Config.Setups;
        {
            const TRunnerGuard Guard(c.Threads, c.Limits);
            ASSERT_TRUE(ChartSearch(c.Inventory.Set, c.Machine, Targets, Options, Best));
        }
        for (size_t p = 0; p < Targets.size(); ++p) {
            const TChartCandidate Ref = RankedFirst(List, Count, Targets[p], [](const TCalcParams&) { return true; });
            SCOPED_TRACE("feed " + std::to_string(Targets[p].Feed) + ", window " + std::to_string(Targets[p].Window));
            ASSERT_EQ(Best[p].Found, Ref.Found);
            if (!Ref.Found)
                continue;
            ++Found;
            EXPECT_EQ(Teeth(Best[p].Train), Teeth(Ref.Train));
            EXPECT_EQ(Best[p].Train.Feed, Ref.Train.Feed);
            EXPECT_EQ(Best[p].Train.Twist, Ref.Train.Twist);
        }
    }
    EXPECT_GT(Found, 150);
}

TEST(ChartSearch, RandomizedCasesWithAGearToUseGiveTheBestTrainThatUsesIt) {
    // As the gear to buy is looked for: one entry per tooth count, and only the trains that have the chosen entry
    // among their gears (Setup 1's spacer counts) ranked, with their feed and twist to the bit.
    int32_t Found = 0;
    for (uint32_t Seed = 1; Seed <= 60; ++Seed) {
        TRandomCase c = MakeRandomCase(Seed);
        TGearset Set = DistinctToothCounts(c.Inventory.Set);
        if (Set.empty())
            continue;
        std::mt19937 Rng(Seed * 31u);
        const auto Must = std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(Set.size()) - 1)(Rng);
        const int32_t MustTeeth = Set[static_cast<size_t>(Must)].Gear->Teeth();
        if (MustTeeth <= 0)
            continue;
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary << ", must use " << MustTeeth);
        TACalcParams List;
        int32_t Count = 0;
        const double Inf = std::numeric_limits<double>::infinity();
        ExecuteReferenceSetups(List, Count, Set, -Inf, Inf, c.Config.Setups, {}, c.Machine);
        const auto Uses = [&](const TCalcParams& t) {
            for (const int32_t Teeth : {t.Driver, t.Driven1, t.Driver1, t.Driven2, t.Driver2, t.Leadscrew})
                if (Teeth == MustTeeth)
                    return true;
            return false;
        };
        TACalcParams Using;
        for (int32_t i = 0; i < Count; ++i)
            if (Uses(List[static_cast<size_t>(i)]))
                Using.push_back(List[static_cast<size_t>(i)]);
        // Feeds of trains that use the gear, so that some targets have exact ones, and of trains that do not.
        std::vector<TChartTarget> Targets = RandomTargets(Using, static_cast<int32_t>(Using.size()), Seed);
        for (const TChartTarget& t : RandomTargets(List, Count, Seed + 1000))
            Targets.push_back(t);

        std::vector<TChartCandidate> Best;
        TChartSearchOptions Options;
        Options.Setups = c.Config.Setups;
        Options.MustUse = Must;
        {
            const TRunnerGuard Guard(c.Threads, c.Limits);
            ASSERT_TRUE(ChartSearch(Set, c.Machine, Targets, Options, Best));
        }
        for (size_t p = 0; p < Targets.size(); ++p) {
            const TChartCandidate Ref = RankedFirst(List, Count, Targets[p], Uses);
            SCOPED_TRACE("feed " + std::to_string(Targets[p].Feed) + ", window " + std::to_string(Targets[p].Window));
            ASSERT_EQ(Best[p].Found, Ref.Found);
            if (!Ref.Found)
                continue;
            ++Found;
            EXPECT_EQ(Teeth(Best[p].Train), Teeth(Ref.Train));
            EXPECT_EQ(Best[p].Train.Feed, Ref.Train.Feed);
            EXPECT_EQ(Best[p].Train.Twist, Ref.Train.Twist);
        }
    }
    EXPECT_GT(Found, 60);
}

TEST(ChartSearch, ManyTargetsAreSearchedAFewThousandAtATime) {
    // 12 tooth counts and 16 000 targets: more entries than one table holds, so the targets are searched in parts,
    // each with its own walk; every target still gets the train the straight list ranks first.
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset s(Range(20, 64, 4), 2);
    TACalcParams List;
    int32_t Count = 0;
    const double Inf = std::numeric_limits<double>::infinity();
    ExecuteReferenceSetups(List, Count, s.Set, -Inf, Inf, AllSetups(), {}, Machine);
    ASSERT_GT(Count, 100);
    std::mt19937 Rng(5);
    std::vector<TChartTarget> Targets;
    for (int k = 0; k < 16000; ++k) {
        if (k % 3 == 0) {
            const double Feed =
                List[static_cast<size_t>(std::uniform_int_distribution<int32_t>(0, Count - 1)(Rng))].Feed;
            Targets.push_back({Feed, 0});
        } else {
            const double Feed = std::uniform_real_distribution<double>(0.2, 8)(Rng);
            Targets.push_back({Feed, Feed * 1e-6});
        }
    }
    std::vector<TChartCandidate> Best;
    TChartSearchOptions Options;
    Options.Threads = 2;
    ASSERT_TRUE(ChartSearch(s.Set, Machine, Targets, Options, Best));
    int32_t Checked = 0;
    for (size_t p = 0; p < Targets.size(); p += 47) {
        const TChartCandidate Ref = RankedFirst(List, Count, Targets[p], [](const TCalcParams&) { return true; });
        SCOPED_TRACE("target " + std::to_string(p) + ", feed " + std::to_string(Targets[p].Feed));
        ASSERT_EQ(Best[p].Found, Ref.Found);
        if (!Ref.Found)
            continue;
        ++Checked;
        EXPECT_EQ(Teeth(Best[p].Train), Teeth(Ref.Train));
        EXPECT_EQ(Best[p].Train.Feed, Ref.Train.Feed);
        EXPECT_EQ(Best[p].Train.Twist, Ref.Train.Twist);
    }
    EXPECT_GT(Checked, 60);
}

TEST(ChartSearch, RankingRule) {
    const auto Make = [](long double Error, int32_t Setup, double Twist, int32_t Order) {
        TChartCandidate c;
        c.Found = true;
        c.ErrorKey = Error;
        c.Train.Setup = Setup;
        c.Train.Twist = Twist;
        c.Order = {Setup, Order, 0, 0, 0, 0, 0};
        return c;
    };
    struct TCase {
        const char* Name;
        TChartCandidate Better;
        TChartCandidate Worse;
    };
    const TCase Cases[] = {
        {"smaller error beats lower setup", Make(1e-6L, 3, 0.1, 0), Make(2e-6L, 1, 0.1, 0)},
        {"exact beats anything", Make(0, 3, 19, 9), Make(1e-9L, 1, 0, 0)},
        {"lower setup beats smaller twist", Make(0, 1, -12, 5), Make(0, 2, 0.01, 0)},
        {"smaller |twist| of either sign", Make(0, 2, -1.5, 7), Make(0, 2, 2.0, 0)},
        {"first in search order", Make(0, 3, 1.5, 2), Make(0, 3, -1.5, 3)},
        {"found beats not found", Make(5, 3, 19, 9), TChartCandidate{}},
    };
    for (const TCase& c : Cases) {
        EXPECT_TRUE(ChartBetter(c.Better, c.Worse)) << c.Name;
        EXPECT_FALSE(ChartBetter(c.Worse, c.Better)) << c.Name;
    }
    EXPECT_EQ(ChartErrorKey(3.175, 3.175 + 0.9e-10), 0.0L);
    EXPECT_GT(ChartErrorKey(3.175, 3.175 + 1.1e-10), 0.0L);
}

TEST(Chart, ExactPitchesAreFoundExactly) {
    TTestGearset s(kStdTeeth, 1);
    const TChartResult r = BuildChart(s.Set, DefaultWorkingParams(), Config({8, 10, 20, 40}, {}, 0.5));
    ASSERT_EQ(r.Rows.size(), 4u);
    for (const TChartRow& Row : r.Rows) {
        SCOPED_TRACE(Row.Pitch.Value);
        ASSERT_TRUE(Row.Best.Found);
        EXPECT_TRUE(Row.Best.Exact);
        EXPECT_EQ(Row.Best.ErrorPercent, 0);
        EXPECT_EQ(Row.Best.ErrorPer25Mm, 0);
        EXPECT_NEAR(Row.Best.CutPitch, Row.Pitch.Value, 1e-9);
        EXPECT_NEAR(Row.Best.Train.Feed, 25.4 / Row.Pitch.Value, 1e-10);
    }
    EXPECT_EQ(r.Gaps, 0);
    EXPECT_EQ(BuyLine(r), "Every pitch has a train within 0.5 %.");
}

TEST(Chart, ToleranceEdge) {
    // The best train of 1.5 mm on the standard set is off by some e; a tolerance just above e keeps it, one just
    // below leaves the pitch without a train.
    TTestGearset s(kStdTeeth, 1);
    const TWorkingParams Machine = DefaultWorkingParams();
    const TChartResult Wide = BuildChart(s.Set, Machine, Config({}, {1.5}, 5));
    ASSERT_TRUE(Wide.Rows[0].Best.Found);
    ASSERT_FALSE(Wide.Rows[0].Best.Exact);
    const double e = std::fabs(Wide.Rows[0].Best.ErrorPercent);
    ASSERT_GT(e, 0.0);
    TChartConfig Above = Config({}, {1.5}, e * (1 + 1e-9));
    Above.GearToBuy = false;
    const TChartResult In = BuildChart(s.Set, Machine, Above);
    ASSERT_TRUE(In.Rows[0].Best.Found);
    EXPECT_EQ(Teeth(In.Rows[0].Best.Train), Teeth(Wide.Rows[0].Best.Train));
    TChartConfig Below = Config({}, {1.5}, e * (1 - 1e-6));
    Below.GearToBuy = false;
    const TChartResult Out = BuildChart(s.Set, Machine, Below);
    EXPECT_FALSE(Out.Rows[0].Best.Found);
    EXPECT_EQ(Out.Gaps, 1);
}

TEST(DistinctToothCounts, OneEntryPerToothCountInFirstOrderWithTheCopiesAdded) {
    TTestGearset s;
    for (const auto& [Teeth, Count] : std::vector<std::pair<int32_t, int32_t>>{
             {40, 1}, {20, 2}, {40, 3}, {30, 0}, {20, 1}, {25, 1}, {30, 2}, {99, 0}, {25, INT32_MAX}})
        s.Add(Teeth, Count);
    const TGearset d = DistinctToothCounts(s.Set);
    std::vector<std::pair<int32_t, int32_t>> Got;
    for (const TGearsetItem& Item : d)
        Got.emplace_back(Item.Gear->Teeth(), Item.Count);
    // A 30 with no copy does not place the tooth count: the 30 that has copies does. A sum past the count's range
    // stays at its largest value.
    EXPECT_EQ(Got, (std::vector<std::pair<int32_t, int32_t>>{{40, 4}, {20, 3}, {25, INT32_MAX}, {30, 2}}));
    EXPECT_EQ(d[0].Gear, s.Set[0].Gear);
}

// The same inventory written one line per gear, one line per tooth count, or in lines of a few: the chart and its
// gear to buy are the same.
TEST(Chart, AnInventoryWrittenOneLinePerGearGivesTheSameChart) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TTestGearset Grouped(kStdTeeth, 3);
    TTestGearset PerGear;
    TTestGearset Mixed;
    for (const int32_t t : kStdTeeth) {
        for (int k = 0; k < 3; ++k)
            PerGear.Add(t, 1);
        Mixed.Add(t, 2);
    }
    for (const int32_t t : kStdTeeth)
        Mixed.Add(t, 1);
    const TChartConfig c = Config({4, 8, 11.5, 13, 19, 27}, {0.7, 1.25, 2.5}, 0.00001);
    const TChartResult Want = BuildChart(Grouped.Set, Machine, c);
    ASSERT_GT(Want.Gaps, 0);
    for (TTestGearset* s : {&PerGear, &Mixed}) {
        const TChartResult Got = BuildChart(s->Set, Machine, c);
        ASSERT_EQ(Got.Rows.size(), Want.Rows.size());
        for (size_t r = 0; r < Got.Rows.size(); ++r) {
            SCOPED_TRACE(Got.Rows[r].Pitch.Value);
            EXPECT_EQ(Got.Rows[r].Best.Found, Want.Rows[r].Best.Found);
            EXPECT_EQ(Teeth(Got.Rows[r].Best.Train), Teeth(Want.Rows[r].Best.Train));
            EXPECT_EQ(Got.Rows[r].Best.Train.Twist, Want.Rows[r].Best.Train.Twist);
            EXPECT_EQ(Got.Rows[r].BuyTeeth, Want.Rows[r].BuyTeeth);
            EXPECT_EQ(Teeth(Got.Rows[r].Buy.Train), Teeth(Want.Rows[r].Buy.Train));
        }
        EXPECT_EQ(Got.BestBuyTeeth, Want.BestBuyTeeth);
        EXPECT_EQ(Got.Fills, Want.Fills);
    }
}

TEST(Chart, TheArticleFollowsHowTheNumberIsSaid) {
    // Eight, eleven, eighteen, eighty-anything and eight hundred-anything start with a vowel, in any group of three.
    for (const int64_t n : {8, 11, 18, 80, 89, 800, 8000, 11000, 18000, 80000})
        EXPECT_STREQ(ArticleForNumber(n), "An") << n;
    for (const int64_t n : {1, 7, 10, 12, 19, 79, 90, 108, 799, 900, 1800})
        EXPECT_STREQ(ArticleForNumber(n), "A") << n;
}

TEST(Chart, BestBuyTextCounts) {
    // The summary reads as a sentence for one gap, for every gap filled and for some of many.
    struct TCase {
        int32_t Gaps, Teeth, Fills;
        const char* Text;
    };
    const TCase Cases[] = {
        {1, 99, 1, "A 99-tooth gear fills the 1 gap."},
        {18, 67, 12, "A 67-tooth gear fills 12 of the 18 gaps."},
        {2, 40, 1, "A 40-tooth gear fills 1 of the 2 gaps."},
        {24, 127, 24, "A 127-tooth gear fills all 24 gaps."},
        // "an" where the number is said with a vowel first
        {2, 18, 2, "An 18-tooth gear fills all 2 gaps."},
        {5, 84, 3, "An 84-tooth gear fills 3 of the 5 gaps."},
        {1, 11, 1, "An 11-tooth gear fills the 1 gap."},
        {1, 8, 1, "An 8-tooth gear fills the 1 gap."},
        {1, 108, 1, "A 108-tooth gear fills the 1 gap."},
        {3, 0, 0, "No single gear you can buy fills a gap."},
    };
    for (const TCase& c : Cases) {
        TChartResult r;
        r.TolerancePercent = 0.5;
        r.Gaps = c.Gaps;
        r.GearToBuyDone = true;
        r.BestBuyTeeth = c.Teeth;
        r.BestBuyFills = c.Fills;
        EXPECT_EQ(BuyLine(r), c.Text);
    }
}

TEST(Chart, GapAndTheGearToBuy) {
    // 1 mm on a 1/8 inch leadscrew needs 127 teeth (5 x 25.4) to come out exact.
    TTestGearset s(kStdTeeth, 1);
    const TWorkingParams Machine = DefaultWorkingParams();
    const TChartResult r = BuildChart(s.Set, Machine, Config({8}, {1}, 0.001));
    ASSERT_EQ(r.Rows.size(), 2u);
    EXPECT_TRUE(r.Rows[0].Best.Found);
    const TChartRow& Gap = r.Rows[1];
    ASSERT_FALSE(Gap.Best.Found);
    EXPECT_EQ(r.Gaps, 1);
    ASSERT_TRUE(r.GearToBuyDone);
    EXPECT_EQ(Gap.BuyTeeth, 127);
    ASSERT_TRUE(Gap.Buy.Found);
    EXPECT_TRUE(Gap.Buy.Exact);
    EXPECT_EQ(r.BestBuyTeeth, 127);
    EXPECT_EQ(r.BestBuyFills, 1);
    ASSERT_EQ(r.Buyable, DefaultBuyableTeeth());
    EXPECT_EQ(r.Fills.back(), 1);
    EXPECT_EQ(BuyLine(r), "A 127-tooth gear fills the 1 gap.");

    // The train to buy is one the straight search finds once the gear is added, and it uses the gear.
    TTestGearset Bought(kStdTeeth, 1);
    Bought.Add(127, 1);
    const TChartCandidate Ref = Reference(Bought.Set, Machine, {1.0, 1e-10});
    ASSERT_TRUE(Ref.Found);
    EXPECT_EQ(Teeth(Gap.Buy.Train), Teeth(Ref.Train));
    const TCalcParams& t = Gap.Buy.Train;
    EXPECT_TRUE(t.Driver == 127 || t.Driven1 == 127 || t.Driver1 == 127 || t.Driven2 == 127 || t.Driver2 == 127 ||
                t.Leadscrew == 127);
}

// The shipped standard set at the tolerances of the cases, worked out once.
class ShippedStandardSet : public ::testing::Test {
protected:
    void SetUp() override {
        Gears.SetFilePath(ResourcePath(QStringLiteral("gears.txt")));
        Gears.Load();
        Gears.BuildGearset(gskStandard, Set);
        Gears.SetAllDP(20);
    }
    TChartResult Chart(std::vector<double> Inch, std::vector<double> Metric, double Tolerance,
                       std::vector<int32_t> Buyable) {
        TChartConfig c = Config(std::move(Inch), std::move(Metric), Tolerance);
        c.BuyableTeeth = std::move(Buyable);
        return BuildChart(Set, DefaultWorkingParams(), c);
    }
    TGears Gears;
    TGearset Set;
};

TEST_F(ShippedStandardSet, Summary) {
    // The chart's own pitches and tolerance leave one gap. On its own at 0.1 %, 0.25 mm is a gap that 81, 99, 108
    // and 117-tooth gears fill with the same error: the tie goes to the smallest the list holds.
    struct TCase {
        std::vector<double> Inch, Metric;
        double Tolerance;
        std::vector<int32_t> Buyable;
        const char* Text;
    };
    const TCase Cases[] = {
        {DefaultInchPitches(), DefaultMetricPitches(), DefaultChartTolerance, EverySize(),
         "A 99-tooth gear fills the 1 gap."},
        {DefaultInchPitches(), DefaultMetricPitches(), DefaultChartTolerance, DefaultBuyableTeeth(),
         "A 43-tooth gear fills the 1 gap."},
        {{}, {0.25}, 0.1, EverySize(), "An 81-tooth gear fills the 1 gap."},
        {{}, {0.25}, 0.1, {20, 40, 99, 108, 117}, "A 99-tooth gear fills the 1 gap."},
        {{}, {0.25}, 0.1, {}, "No single gear you can buy fills a gap."},
    };
    for (const TCase& c : Cases)
        EXPECT_EQ(BuyLine(Chart(c.Inch, c.Metric, c.Tolerance, c.Buyable)), c.Text);
}

TEST_F(ShippedStandardSet, OnlySizesOfTheListAreProposed) {
    // At 0.01 % the chart's own pitches leave 18 gaps; whatever the list, every gear named comes from it, and an empty
    // list names none.
    const std::vector<int32_t> Lists[] = {DefaultBuyableTeeth(), {24, 36, 44, 63, 66, 127}, {50, 51}, {}};
    for (const std::vector<int32_t>& List : Lists) {
        SCOPED_TRACE(FormatToothList(List));
        const TChartResult r = Chart(DefaultInchPitches(), DefaultMetricPitches(), 0.01, List);
        ASSERT_TRUE(r.GearToBuyDone);
        ASSERT_EQ(r.Gaps, 18);
        EXPECT_EQ(r.Buyable, List);
        const auto Listed = [&](int32_t Teeth) { return std::find(List.begin(), List.end(), Teeth) != List.end(); };
        for (const TChartRow& Row : r.Rows) {
            if (Row.BuyTeeth != 0) {
                EXPECT_TRUE(Listed(Row.BuyTeeth)) << Row.BuyTeeth;
            }
        }
        EXPECT_TRUE(r.BestBuyTeeth == 0 || Listed(r.BestBuyTeeth)) << r.BestBuyTeeth;
        EXPECT_TRUE(r.PairFirst == 0 || (Listed(r.PairFirst) && Listed(r.PairSecond)));
        if (List.empty()) {
            EXPECT_EQ(BuyLine(r), "No single gear you can buy fills a gap.");
        }
    }
}

TEST_F(ShippedStandardSet, TheBestPairIsTheOneThatFillsTheMostGaps) {
    // Short lists, so that every gear and every pair can be added to the set by hand and the plain chart run again:
    // a gap is filled when the chart of the larger set has a train for it. In the second the best pair is two
    // different sizes.
    struct TCase {
        std::vector<int32_t> List;
        double Tolerance;
        bool TwoSizes;
    };
    std::vector<int32_t> Thirties = Range(30, 40, 1);
    Thirties.push_back(127);
    const TCase Cases[] = {{{24, 36, 44, 63, 66, 127}, 0.01, false}, {Thirties, 0.05, true}};
    for (const TCase& c : Cases) {
        SCOPED_TRACE(FormatToothList(c.List));
        const TChartResult r = Chart(DefaultInchPitches(), DefaultMetricPitches(), c.Tolerance, c.List);
        ASSERT_TRUE(r.GearToBuyDone);
        const auto FilledWith = [&](std::vector<int32_t> Added) {
            TGearset Larger = Set;
            std::deque<TGear> Owned;
            for (const int32_t t : Added) {
                Owned.emplace_back(t, 0, 0);
                Owned.back().SetDP(20);
                Larger.push_back({&Owned.back(), 1});
            }
            TChartConfig Plain = Config(DefaultInchPitches(), DefaultMetricPitches(), c.Tolerance);
            Plain.GearToBuy = false;
            return r.Gaps - BuildChart(Larger, DefaultWorkingParams(), Plain).Gaps;
        };
        int32_t MostOne = 0;
        for (size_t i = 0; i < c.List.size(); ++i) {
            EXPECT_EQ(r.Fills[i], FilledWith({c.List[i]})) << c.List[i];
            MostOne = std::max(MostOne, r.Fills[i]);
        }
        EXPECT_EQ(r.BestBuyFills, MostOne);
        int32_t MostTwo = 0;
        std::set<std::pair<int32_t, int32_t>> BestPairs;
        for (size_t i = 0; i < c.List.size(); ++i)
            for (size_t j = i; j < c.List.size(); ++j) {
                const int32_t Fills = FilledWith({c.List[i], c.List[j]});
                if (Fills > MostTwo)
                    BestPairs.clear();
                if (Fills >= MostTwo)
                    BestPairs.insert({c.List[i], c.List[j]});
                MostTwo = std::max(MostTwo, Fills);
            }
        // Here two gears fill more gaps than one can, so the pair is named: one that fills the most.
        ASSERT_GT(MostTwo, MostOne);
        EXPECT_EQ(r.PairFills, MostTwo);
        EXPECT_EQ(BestPairs.count({r.PairFirst, r.PairSecond}), 1u) << r.PairFirst << " and " << r.PairSecond;
        EXPECT_EQ(r.PairFirst != r.PairSecond, c.TwoSizes) << ::testing::PrintToString(BestPairs);
    }
    const TChartResult Sixties = Chart(DefaultInchPitches(), DefaultMetricPitches(), 0.01, {24, 36, 44, 63, 66, 127});
    EXPECT_EQ(PairLine(Sixties), "Buy 2: a 63 and a 63 fill 13 of the 18 gaps.");

    // With a pair that fills no more than the best one gear, no pair is named.
    const TChartResult One = Chart({}, {0.25}, 0.1, EverySize());
    EXPECT_EQ(One.PairFirst, 0);
    EXPECT_EQ(PairLine(One), "");
}

// A gear on hand in the largest count a file can give still takes one more copy to buy: the count stays where it
// is (under the sanitizer build an overflow would abort), and the gears to buy are those of an ordinary count.
TEST(Chart, AGearOfTheLargestCountTakesOneMoreToBuy) {
    TChartConfig c = Config(DefaultInchPitches(), DefaultMetricPitches(), 0.01);
    c.BuyableTeeth = {20, 25, 30, 40, 127};
    std::vector<std::vector<int32_t>> Fills;
    for (const int32_t Count : {6, std::numeric_limits<int32_t>::max()}) {
        TTestGearset s({20, 25, 30, 40, 50, 60}, Count);
        const TChartResult r = BuildChart(s.Set, DefaultWorkingParams(), c);
        ASSERT_TRUE(r.GearToBuyDone);
        EXPECT_EQ(s.Counts(), std::vector<int32_t>(6, Count)) << "the gear set is not the buyer's to change";
        Fills.push_back(r.Fills);
    }
    EXPECT_EQ(Fills[0], Fills[1]);
}

TEST(Chart, PairTextForms) {
    // The pair's line reads as a sentence for one gap, for every gap and for some, with "an" where the number is said
    // with a vowel first.
    struct TCase {
        int32_t Gaps, OneFills, First, Second, Fills;
        const char* Text;
    };
    const TCase Cases[] = {
        {6, 3, 42, 63, 5, "Buy 2: a 42 and a 63 fill 5 of the 6 gaps."},
        {6, 3, 80, 80, 6, "Buy 2: an 80 and an 80 fill all 6 gaps."},
        {2, 0, 20, 81, 2, "Buy 2: a 20 and an 81 fill all 2 gaps."},
        {1, 0, 18, 40, 1, "Buy 2: an 18 and a 40 fill the 1 gap."},
        {6, 5, 42, 63, 5, ""},
        {6, 0, 0, 0, 0, ""},
    };
    for (const TCase& c : Cases) {
        TChartResult r;
        r.Gaps = c.Gaps;
        r.GearToBuyDone = true;
        r.BestBuyTeeth = c.OneFills > 0 ? 40 : 0;
        r.BestBuyFills = c.OneFills;
        r.PairFirst = c.First;
        r.PairSecond = c.Second;
        r.PairFills = c.Fills;
        EXPECT_EQ(PairLine(r), c.Text);
    }
}

TEST(Chart, ToothLists) {
    struct TCase {
        const char* Text;
        bool Ok;
        std::vector<int32_t> Sizes;
        const char* Bad;
    };
    const TCase Cases[] = {
        {"20-24; 127", true, {20, 21, 22, 23, 24, 127}, ""},
        {"20-20", true, {20}, ""},
        {"80-20", false, {}, "80-20"},
        {"127, 30 30\t40;;", true, {30, 40, 127}, ""},
        {"", true, {}, ""},
        {"10-12 200", true, {10, 11, 12, 200}, ""},
        {"9", false, {}, "9"},
        {"20 201", false, {}, "201"},
        {"30-20", false, {}, "30-20"},
        {"20-", false, {}, "20-"},
        {"-5", false, {}, "-5"},
        {"40.5", false, {}, "40.5"},
        {"x", false, {}, "x"},
        {"99999999999", false, {}, "99999999999"},
    };
    for (const TCase& c : Cases) {
        std::vector<int32_t> Sizes;
        std::string Bad;
        EXPECT_EQ(ParseToothList(c.Text, Sizes, Bad), c.Ok) << c.Text;
        if (c.Ok)
            EXPECT_EQ(Sizes, c.Sizes) << c.Text;
        else
            EXPECT_EQ(Bad, c.Bad) << c.Text;
    }
    EXPECT_EQ(FormatToothList(DefaultBuyableTeeth()), "20-80; 127");
    EXPECT_EQ(FormatToothList({20, 21, 23, 24, 25, 40}), "20; 21; 23-25; 40");
    std::vector<int32_t> Back;
    std::string Bad;
    ASSERT_TRUE(ParseToothList(FormatToothList(DefaultBuyableTeeth()), Back, Bad));
    EXPECT_EQ(Back, DefaultBuyableTeeth());
}

TEST(Chart, Cancelled) {
    TTestGearset s(Range(20, 80, 1), 1);
    std::atomic<bool> Cancel{true};
    const TChartResult r = BuildChart(s.Set, DefaultWorkingParams(), Config({8}, {1}, 0.5), &Cancel);
    EXPECT_TRUE(r.Cancelled);
    EXPECT_FALSE(r.GearToBuyDone);
}

TEST(Chart, PitchLists) {
    struct TCase {
        const char* Text;
        const char* Dec;
        bool Ok;
        std::vector<double> Values;
    };
    const TCase Cases[] = {
        {"4; 4.5 5,6", ".", true, {4, 4.5, 5, 6}},
        {"  0,75; 1,25 ", ",", true, {0.75, 1.25}},
        {"", ".", true, {}},
        {"8;;10", ".", true, {8, 10}},
        {"8 ten", ".", false, {}},
        {"0", ".", false, {}},
        {"-1", ".", false, {}},
        {"1e400", ".", false, {}},
        {"1.5.2", ".", false, {}},
    };
    for (const TCase& c : Cases) {
        std::vector<double> v;
        std::string Error;
        EXPECT_EQ(ParsePitchList(c.Text, c.Dec, v, Error), c.Ok) << c.Text;
        if (c.Ok)
            EXPECT_EQ(v, c.Values) << c.Text;
        else
            EXPECT_FALSE(Error.empty()) << c.Text;
    }
    EXPECT_EQ(FormatPitchList({4, 11.5, 0.75}, ","), "4; 11,5; 0,75");
    std::vector<double> Back;
    std::string Error;
    ASSERT_TRUE(ParsePitchList(FormatPitchList(DefaultMetricPitches(), "."), ".", Back, Error));
    EXPECT_EQ(Back, DefaultMetricPitches());
}

TEST(Chart, CsvBytes) {
    TChartResult r;
    r.TolerancePercent = 0.5;
    TChartRow Exact;
    Exact.Pitch = {8, TPitchUnit::Tpi};
    Exact.Best.Found = true;
    Exact.Best.Exact = true;
    Exact.Best.Train = {50, 25, 20, 60, 0, 40, 2, 3.175, -0.0213};
    Exact.Best.CutPitch = 8;
    TChartRow Gap;
    Gap.Pitch = {0.75, TPitchUnit::Mm};
    Gap.BuyTeeth = 127;
    Gap.Buy.Found = true;
    Gap.Buy.Train = {20, 60, 25, 0, 0, 127, 1, 0.7504, 1.5};
    Gap.Buy.CutPitch = 0.7504;
    Gap.Buy.ErrorPercent = 0.0533333;
    Gap.Buy.ErrorPer25Mm = 0.0133333;
    r.Rows = {Exact, Gap};
    r.Gaps = 1;
    r.GearToBuyDone = true;
    r.BestBuyTeeth = 127;
    r.BestBuyFills = 1;
    std::ostringstream Out(std::ios::out | std::ios::binary);
    WriteChartCsv(Out, r, 3.175, ",");
    const std::string Expected =
        "Pitch,Unit,Driver,\"Driven 1\",\"Driver 1\",\"Driven 2\",\"Driver 2\",Leadscrew,Setup,Twist,Cuts,"
        "\"Error %\",\"Error mm / 25 mm\",Note\r\n"
        "8,TPI,50,25,20,\"idler 60\",N/A,40,2,\"-0,02\",\"8,00000\",0,0,exact\r\n"
        "\"0,75\",mm,,,,,,,,,,,,\"no train within 0,5 %\"\r\n"
        "\r\n"
        "Pitch,Unit,\"Gear to buy\",Driver,\"Driven 1\",\"Driver 1\",\"Driven 2\",\"Driver 2\",Leadscrew,Setup,Twist,"
        "Cuts,\"Error %\",\"Error mm / 25 mm\"\r\n"
        "\"0,75\",mm,127,20,\"idler 60\",\"spacer 25\",N/A,N/A,127,1,\"1,50\",\"0,75040\",\"+0,0533\",\"+0,0133\"\r\n"
        "\"A 127-tooth gear fills the 1 gap.\"\r\n";
    EXPECT_EQ(Out.str(), Expected);
}
