// Checking one train against the quadrant: the same verdicts and numbers as the search, and a layout whose meshing
// gears really touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "RandomSearchCases.h"
#include "TestGearset.h"
#include "calc/check/uTrainCheck.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/run/uSetups.h"
#include "data/uTrainReportText.h"

namespace {

// The check's words, as the report gives them in English.
std::string Verdict(const TTrainCheck& c) {
    // Turns the check's verdict into a standard string, so tests can compare it with literal
    // English text and stream it into failure messages.
    return TrainVerdictText(c).toStdString();
}
std::string ErrorText(const TTrainCheck& c) {
    return TrainCheckErrorText(c).toStdString();
}
std::string Name(const TTrainTest& t) {
    return TrainTestName(t.Id).toStdString();
}
// Passes "." as the decimal separator, so the numbers in a test's detail line print as "25.4000"
// and not "25,4000".
std::string Detail(const TTrainCheck& c, const TTrainTest& t) {
    return TrainTestDetail(c, t, QStringLiteral(".")).toStdString();
}
std::string GapText(const TTrainCheck& c, const TTrainClearance& gap) {
    return TrainClearanceText(c, gap).toStdString();
}
std::string Role(TGearRole role) {
    return TrainRoleText(role).toStdString();
}
// Collects the whole report as standard strings. The separator given here is the decimal mark used
// in the numbers, as the "," reports in the tests below show.
std::vector<std::string> ReportLines(const TTrainCheck& c, const TWorkingParams& machine, const char* sep) {
    std::vector<std::string> lines;
    for (const QString& line : TrainReportLines(c, machine, QString::fromLatin1(sep)))
        lines.push_back(line.toStdString());
    return lines;
}

// A gear set with one entry per distinct tooth count, as many copies as the count is given.
TTestGearset GroupedSet(const std::vector<int32_t>& teeth, double dp = 20.0) {
    // Merges repeated tooth counts into one item with a larger Count. For example, {20, 25, 20}
    // gives an item of 20 teeth with Count 2 and an item of 25 teeth with Count 1. A new count is
    // added once, at the given DP.
    TTestGearset set;
    for (const int32_t t : teeth) {
        // Matches by tooth count alone. The DP of an item already in the set is not compared, so
        // every copy of a count shares the DP of the first one added.
        const auto same = std::find_if(set.Set.begin(), set.Set.end(),
                                       [t](const TGearsetItem& item) { return item.Gear->Teeth() == t; });
        if (same != set.Set.end())
            ++same->Count;
        else
            set.Add(t, 1, dp);
    }
    return set;
}

const TCalc& Setup(int n) {
    // Maps the setup number to its row through SetupIndex, then uses that row's calculator.
    return *SetupTable[static_cast<size_t>(SetupIndex(n))].Calc;
}

std::vector<TCalcParams> Search(int setup, TGearset& set, const TWorkingParams& machine, double maxFeed) {
    TACalcParams list;
    int32_t count = 0;
    // The fourth and fifth arguments are the feed band, as the randomized test's call shows. A
    // minimum of 0 and the caller's maximum let the band drop only trains above maxFeed.
    Setup(setup).Calculate(list, count, set, 0, maxFeed, 0, 333, {}, machine);
    // Calculate fills a fixed list and reports how many entries are valid. Only the first count
    // entries are copied out.
    return {list.begin(), list.begin() + count};
}

TTrainTeeth TeethOf(const TCalcParams& s) {
    // Puts the search result's fields in slot order, so it compares directly with a TTrainTeeth
    // written as {driver, driven1, driver1, driven2, driver2, leadscrew}.
    return {s.Driver, s.Driven1, s.Driver1, s.Driven2, s.Driver2, s.Leadscrew};
}

double Dist(const TPoint2& a, const TPoint2& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Every pair of gears that should mesh stands exactly its pitch radii apart; the driver axis stands m from the stud.
void ExpectMeshes(const TTrainCheck& c) {
    // Finds the gear placed in a slot. If none is there, it records a failure and returns the
    // first gear so the caller can still carry on and finish the test.
    const auto gear = [&c](TTrainSlot slot) -> const TTrainGear& {
        for (const TTrainGear& g : c.Gears)
            if (g.Slot == slot)
                return g;
        ADD_FAILURE() << "no gear in slot " << slot;
        return c.Gears.front();
    };
    std::vector<std::pair<TTrainSlot, TTrainSlot>> meshes;
    // In Setup 1, driven1 meshes with both the driver and the leadscrew gear. In Setup 2, driven2
    // takes the leadscrew. Any other setup uses three separate meshing pairs.
    if (c.Setup == 1)
        meshes = {{tsDriver, tsDriven1}, {tsDriven1, tsLeadscrew}};
    else if (c.Setup == 2)
        meshes = {{tsDriver, tsDriven1}, {tsDriver1, tsDriven2}, {tsDriven2, tsLeadscrew}};
    else
        meshes = {{tsDriver, tsDriven1}, {tsDriver1, tsDriven2}, {tsDriver2, tsLeadscrew}};
    for (const auto& [a, b] : meshes)
        EXPECT_NEAR(Dist(gear(a).Centre, gear(b).Centre), gear(a).PitchRadius + gear(b).PitchRadius, 1e-9)
            << "slots " << a << " and " << b;
    // The driver axis must lie exactly at distance M from the raised stud, and the stud exactly
    // Rho from the origin. This ties the drawn layout to the numbers the check reports.
    EXPECT_NEAR(Dist(c.DriverAxis, c.RaisedStud), c.M, 1e-9);
    EXPECT_NEAR(Dist({0, 0}, c.RaisedStud), c.Rho, 1e-9);
    // The raised arm stands 30 degrees above the horizontal arm, both turned by the twist.
    const double tau = c.Twist * M_PI / 180;
    // The X is negated, so the stud lies to the negative-X side. With twist 0 and Rho 57.15, this
    // gives X of about -49.4934 and Y of 28.575.
    EXPECT_NEAR(c.RaisedStud.X, -c.Rho * std::cos(M_PI / 6 + tau), 1e-9);
    EXPECT_NEAR(c.RaisedStud.Y, c.Rho * std::sin(M_PI / 6 + tau), 1e-9);
    if (c.HasHorizontalStud) {
        // The horizontal stud lies along the same mirrored direction at angle tau alone, S1 out
        // from the origin. It is checked only when the layout has such a stud.
        EXPECT_NEAR(c.HorizontalStud.X, -c.S1 * std::cos(tau), 1e-9);
        EXPECT_NEAR(c.HorizontalStud.Y, c.S1 * std::sin(tau), 1e-9);
    }
}

double ClearanceValue(const TTrainCheck& c, const std::string& text) {
    // Finds a clearance by the exact text the report prints for it. This keeps the expected values
    // in the cases readable.
    for (const TTrainClearance& gap : c.Clearances)
        if (GapText(c, gap) == text)
            return gap.Value;
    ADD_FAILURE() << "no clearance " << text;
    // Returning NaN makes the caller's EXPECT_NEAR fail as well, so a clearance that is missing
    // cannot pass by accident.
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

TEST(TrainCheck, WorkedExamplesLieWhereTheSearchPutThem) {
    struct Case {
        int setup;
        TTrainTeeth teeth;
        double s1, rho, m, twist, feed;
        std::map<std::string, double> clearances;
    };
    // Expected values are rounded to four decimals, and six for feed. The tolerances 5e-5 and 5e-7
    // are half a unit in that last place.
    const Case cases[] = {
        {1, {25, 70, 30, 0, 0, 20}, 0, 57.15, 60.325, 3.9730, 3.96875, {}},
        {2,
         {35, 30, 25, 60, 0, 20},
         50.8,
         91.6191,
         41.275,
         4.2688,
         4.630208,
         {{"driven 30 to the horizontal-arm stud axis", 34.925},
          {"driven 30 to leadscrew 20", 59.8691},
          {"driver 25 on the raised arm to leadscrew 20", 63.0441}}},
        {3,
         {40, 25, 20, 50, 35, 45},
         50.8,
         80.4721,
         41.275,
         7.7341,
         1.580444,
         {{"driven 50 on the horizontal arm to the leadscrew axis", 19.05},
          {"driven 25 on the raised arm to driver 35 on the horizontal arm", 6.35},
          {"driven 25 on the raised arm to leadscrew 45", 36.0221},
          {"driver 40 to leadscrew 45", 55.6660},
          {"driver 40 to driver 35 on the horizontal arm", 36.8230}}},
    };
    const TWorkingParams machine = DefaultWorkingParams();
    for (const Case& k : cases) {
        SCOPED_TRACE("Setup " + std::to_string(k.setup));
        // The train is checked from its tooth counts alone, with no search result to copy numbers
        // from.
        const TTrainCheck c = CheckTrain(k.setup, k.teeth, machine);
        ASSERT_TRUE(c.Valid) << ErrorText(c);
        EXPECT_TRUE(c.Fits) << Verdict(c);
        EXPECT_TRUE(c.TwistFound);
        EXPECT_NEAR(c.S1, k.s1, 5e-5);
        EXPECT_NEAR(c.Rho, k.rho, 5e-5);
        EXPECT_NEAR(c.M, k.m, 5e-5);
        EXPECT_NEAR(c.Twist, k.twist, 5e-5);
        EXPECT_NEAR(c.Feed, k.feed, 5e-7);
        for (const auto& [text, value] : k.clearances)
            EXPECT_NEAR(ClearanceValue(c, text), value, 5e-5) << text;
        ExpectMeshes(c);
        // The driver axis must sit exactly at the machine's offsets. The test compares it to the
        // double, not within a tolerance.
        EXPECT_DOUBLE_EQ(c.DriverAxis.X, machine.XOFFSET);
        EXPECT_DOUBLE_EQ(c.DriverAxis.Y, machine.YOFFSET);

        // The search on the standard set finds the same train with the very same twist and feed.
        TTestGearset set(kStdTeeth);
        bool found = false;
        // A maximum feed of 100 serves as a wide upper bound for the standard-set search. The
        // train must still appear among the results.
        for (const TCalcParams& s : Search(k.setup, set.Set, machine, 100))
            if (TeethOf(s) == k.teeth) {
                found = true;
                // EXPECT_EQ on doubles asks for identical values, so the check must work out twist
                // and feed exactly as the search does.
                EXPECT_EQ(s.Twist, c.Twist);
                EXPECT_EQ(s.Feed, c.Feed);
            }
        EXPECT_TRUE(found);
    }
}

TEST(TrainCheck, EveryTrainTheSearchFindsFitsWithTheSameNumbers) {
    TWorkingParams machine = DefaultWorkingParams();
    // Offsets of another lathe as well, so the driver's own angle is the one used everywhere.
    TWorkingParams other = machine;
    // A second machine with different offsets. DRIVER_TO_LEADSCREW is worked out again from them
    // so it stays in step with the new XOFFSET and YOFFSET.
    other.XOFFSET = -70;
    other.YOFFSET = 80;
    other.DRIVER_TO_LEADSCREW = DriverToLeadscrew(other.XOFFSET, other.YOFFSET);
    for (const TWorkingParams& m : {machine, other})
        for (const TSetupInfo& Info : SetupTable) {
            const int setup = Info.Number;
            TTestGearset set(kStdTeeth);
            const std::vector<TCalcParams> found = Search(setup, set.Set, m, 100);
            // Asserting a non-empty result keeps the loop below from passing with nothing to
            // check.
            ASSERT_FALSE(found.empty()) << "Setup " << setup;
            int checked = 0;
            for (const TCalcParams& s : found) {
                const TTrainCheck c = CheckTrain(s, m);
                // ASSERT stops at the first train the check rejects, so one failure is reported
                // and not hundreds.
                ASSERT_TRUE(c.Fits) << "Setup " << setup << ": " << Verdict(c);
                ASSERT_EQ(c.Twist, s.Twist);
                ASSERT_EQ(c.Feed, s.Feed);
                // Drawing every train is slow to assert on; a sample shows the layout follows the numbers.
                if (++checked % 97 == 1)
                    ExpectMeshes(c);
            }
        }
}

// Trains that fail each test in turn: the check names the test, and the search, given exactly these gears, does not
// keep the train; the fitting ones it keeps.
TEST(TrainCheck, VerdictsAgreeWithTheSearch) {
    struct Case {
        int setup;
        TTrainTeeth teeth;
        std::string verdict;
    };
    const Case cases[] = {
        {1, {20, 25, 20, 0, 0, 120}, "fits"},
        {1, {25, 70, 30, 0, 0, 20}, "fits"},
        {1, {65, 20, 20, 0, 0, 20}, "does not fit: driver size"},
        {1, {20, 20, 20, 0, 0, 20}, "does not fit: raised arm"},
        {1, {20, 20, 20, 0, 0, 45}, "does not fit: rotation pre-test"},
        {1, {48, 75, 20, 0, 0, 47}, "does not fit: rotation pre-test"}, // its twist alone would pass
        {1, {20, 20, 20, 0, 0, 80}, "does not fit: spacer"},
        {1, {20, 25, 20, 0, 0, 65}, "does not fit: driver reach"},
        {1, {20, 30, 20, 0, 0, 100}, "does not fit: twist"},
        {1, {50, 25, 20, 0, 0, 127}, "does not fit: clearance to leadscrew gear"},
        {1, {40, 35, 20, 0, 0, 127}, "fits"},
        {2, {20, 25, 20, 50, 0, 60}, "fits"},
        {2, {35, 30, 25, 60, 0, 20}, "fits"},
        {2, {20, 20, 20, 20, 0, 20}, "does not fit: horizontal arm"},
        {2, {20, 20, 20, 20, 0, 65}, "does not fit: raised-arm stud placing"},
        {2, {20, 20, 20, 90, 0, 30}, "does not fit: raised arm"},
        {2, {20, 20, 20, 20, 0, 45}, "does not fit: raised-arm pair"},
        {2, {20, 25, 20, 20, 0, 45}, "does not fit: clearance to horizontal-arm stud"},
        {2, {20, 25, 20, 30, 0, 70}, "does not fit: clearance to leadscrew gear"},
        {2, {20, 25, 20, 30, 0, 35}, "does not fit: driver reach"},
        {2, {20, 25, 20, 45, 0, 55}, "does not fit: twist"},
        {3, {20, 25, 20, 50, 20, 90}, "fits"},
        {3, {40, 25, 20, 50, 35, 45}, "fits"},
        {3, {20, 20, 20, 20, 20, 20}, "does not fit: horizontal-arm pair"},
        {3, {20, 20, 20, 25, 20, 20}, "does not fit: horizontal arm"},
        {3, {20, 20, 20, 45, 20, 45}, "does not fit: clearance to leadscrew axis"},
        {3, {20, 20, 20, 25, 20, 70}, "does not fit: raised-arm stud placing"},
        {3, {20, 20, 20, 90, 20, 100}, "does not fit: raised arm"},
        {3, {20, 20, 20, 25, 20, 45}, "does not fit: raised-arm pair"},
        {3, {20, 25, 20, 25, 20, 45}, "does not fit: clearance to horizontal-arm driver"},
        {3, {20, 25, 20, 30, 20, 75}, "does not fit: clearance to leadscrew gear"},
        {3, {20, 25, 20, 30, 20, 45}, "does not fit: driver reach"},
        {3, {20, 25, 20, 45, 20, 80}, "does not fit: twist"},
        {3, {75, 48, 38, 38, 20, 94}, "does not fit: driver clearance to leadscrew gear"},
        {3, {48, 25, 20, 60, 20, 120}, "does not fit: driver clearance to leadscrew gear"},
        {3, {60, 25, 20, 90, 80, 35}, "does not fit: driver clearance to horizontal-arm driver"},
        {3, {75, 25, 20, 90, 80, 35}, "does not fit: driver clearance to horizontal-arm driver"},
    };
    const TWorkingParams machine = DefaultWorkingParams();
    for (const Case& k : cases) {
        SCOPED_TRACE("Setup " + std::to_string(k.setup) + " expecting " + k.verdict);
        const TTrainCheck c = CheckTrain(k.setup, k.teeth, machine);
        ASSERT_TRUE(c.Valid) << ErrorText(c);
        // The case's verdict text must match the check's verdict exactly, including the name of
        // the first failing test.
        EXPECT_EQ(Verdict(c), k.verdict);
        // A failing line says what was found against what is needed, never the rule alone as if it held.
        for (const TTrainTest& t : c.Tests)
            if (t.State == TTestState::Fail) {
                // The detail is built again for each use. Either word passes, since the lines read
                // as "(must ...)" or "... needed".
                EXPECT_TRUE(Detail(c, t).find("must") != std::string::npos ||
                            Detail(c, t).find("needed") != std::string::npos)
                    << Name(t) << ": " << Detail(c, t);
            }

        std::vector<int32_t> gears;
        // Zero slots are unused and are dropped, so only real gears go into the set.
        for (int32_t t : k.teeth)
            if (t > 0)
                gears.push_back(t);
        // Repeated counts are merged. For example, {20, 20, 20, 0, 0, 20} becomes one item of 20
        // teeth with Count 4.
        TTestGearset set = GroupedSet(gears);
        bool found = false;
        // A maximum feed of 1e6 keeps the feed band from rejecting any of these trains. Whether
        // the train is found then depends on the layout rules alone.
        for (const TCalcParams& s : Search(k.setup, set.Set, machine, 1e6))
            found = found || TeethOf(s) == k.teeth;
        // Found and Fits must agree in both directions: the search keeps every train that fits and
        // drops every train that does not.
        EXPECT_EQ(found, c.Fits);
    }
}

TEST(TrainCheck, RandomizedCasesAgreeWithTheStraightSearch) {
    // The fast search's randomized gear sets and machines. Every train the straight search lists in the case's band
    // fits, with the search's feed and twist to the bit; and a train made of the set's tooth counts fits exactly
    // when the straight search, given just those gears and the train's own feed, lists it.
    int32_t Listed = 0;
    int32_t Fitting = 0;
    int32_t NotFitting = 0;
    // Seeds 1 to 150 each build a separate random inventory and machine, so any failure can be
    // reproduced from the seed shown in the trace.
    for (uint32_t Seed = 1; Seed <= 150; ++Seed) {
        TRandomCase c = MakeRandomCase(Seed);
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        double MinFeed = 0;
        double MaxFeed = 0;
        // Works out the case's feed band from its configuration and machine. The reference search
        // below is limited to that band.
        RunBounds(c.Config, c.Machine, MinFeed, MaxFeed);
        for (size_t Row = 0; Row < SetupTable.size(); ++Row) {
            const TSetupInfo& Info = SetupTable[Row];
            TACalcParams List;
            int32_t Count = 0;
            // The reference calculator for each setup row is run over the whole random inventory.
            SetupReferences[Row]->Calculate(List, Count, c.Inventory.Set, MinFeed, MaxFeed, 0, 1000, {}, c.Machine);
            for (int32_t i = 0; i < Count; ++i) {
                const TCalcParams& s = List[static_cast<size_t>(i)];
                const TTrainTeeth Teeth = TeethOf(s);
                // A gear without teeth is refused by the check before any test; the search may list one.
                bool Toothless = false;
                for (size_t Slot = 0; Slot < Teeth.size(); ++Slot)
                    Toothless = Toothless || Teeth[Slot] < 0 || (Info.Places[Slot] != gpNone && Teeth[Slot] == 0);
                if (Toothless)
                    continue;
                const TTrainCheck Check = CheckTrain(s, c.Machine);
                ASSERT_TRUE(Check.Fits) << Info.Name << ": " << Verdict(Check);
                // memcmp compares the stored bits. Unlike ==, it tells -0.0 from 0.0, so the check
                // must reproduce the search's rounding exactly.
                ASSERT_EQ(std::memcmp(&Check.Feed, &s.Feed, sizeof s.Feed), 0);
                ASSERT_EQ(std::memcmp(&Check.Twist, &s.Twist, sizeof s.Twist), 0);
                ++Listed;
            }
        }

        std::vector<int32_t> Teeth;
        // One entry per inventory item with teeth, whatever its Count. Each item is then equally
        // likely to be drawn below.
        for (const TGearsetItem& Item : c.Inventory.Set)
            if (Item.Gear->Teeth() > 0)
                Teeth.push_back(Item.Gear->Teeth());
        // The negated comparison also skips a NaN DP, not just zero or a negative value.
        if (Teeth.empty() || !(c.Machine.DP > 0))
            continue;
        // The generator is seeded with the case's own seed, so the trains drawn for a seed are the
        // same on every run.
        std::mt19937 Rng(Seed);
        const auto Any = [&] { return Teeth[std::uniform_int_distribution<size_t>(0, Teeth.size() - 1)(Rng)]; };
        for (int k = 0; k < 30; ++k) {
            const size_t Row = static_cast<size_t>(k) % SetupTable.size();
            const TSetupInfo& Info = SetupTable[Row];
            TTrainTeeth Train{};
            for (size_t Slot = 0; Slot < Train.size(); ++Slot)
                Train[Slot] = Info.Places[Slot] == gpNone ? 0 : Any();
            const TTrainCheck Check = CheckTrain(Info.Number, Train, c.Machine);
            ASSERT_TRUE(Check.Valid) << ErrorText(Check);
            // A NaN feed cannot form a search band, so such trains count towards neither tally.
            if (std::isnan(Check.Feed))
                continue;
            std::vector<int32_t> Gears;
            for (const int32_t t : Train)
                if (t > 0)
                    Gears.push_back(t);
            // The set has exactly the train's gears at the machine's DP, so the search can list
            // nothing else with these counts.
            TTestGearset Just = GroupedSet(Gears, c.Machine.DP);
            TACalcParams List;
            int32_t Count = 0;
            // The feed band is the single point Check.Feed. The search can list the train only if
            // it also arrives at exactly that feed.
            SetupReferences[Row]->Calculate(List, Count, Just.Set, Check.Feed, Check.Feed, 0, 1000, {}, c.Machine);
            bool Found = false;
            for (int32_t i = 0; i < Count; ++i)
                Found = Found || TeethOf(List[static_cast<size_t>(i)]) == Train;
            EXPECT_EQ(Found, Check.Fits) << Info.Name << ": " << Verdict(Check);
            (Check.Fits ? Fitting : NotFitting) += 1;
        }
    }
    // The minimum totals make sure the random cases really exercised listed, fitting and
    // non-fitting trains, rather than passing with nothing checked.
    EXPECT_GT(Listed, 1000);
    EXPECT_GT(Fitting, 30);
    EXPECT_GT(NotFitting, 300);
}

TEST(TrainCheck, AFailedTwistIsDrawnWhereTheDriverWouldMesh) {
    const TWorkingParams machine = DefaultWorkingParams();
    // Meshes only with the quadrant turned past its swing: drawn there, meshing, and reported as failing.
    const TTrainCheck outside = CheckTrain(1, {20, 30, 20, 0, 0, 100}, machine);
    EXPECT_TRUE(outside.TwistMeshes);
    EXPECT_FALSE(outside.TwistFound);
    EXPECT_TRUE(outside.Twist < machine.ROTATE_MIN || outside.Twist > machine.ROTATE_MAX);
    ExpectMeshes(outside);
    // The driver cannot reach at any twist: the quadrant is drawn at rest and the driver stands off.
    const TTrainCheck apart = CheckTrain(1, {20, 25, 20, 0, 0, 65}, machine);
    EXPECT_FALSE(apart.TwistMeshes);
    // With no meshing twist the quadrant is drawn at rest, with twist exactly 0.
    EXPECT_EQ(apart.Twist, 0.0);
    // The driver must stand clearly off its mesh distance, by more than 1e-3, not just miss it by
    // rounding.
    EXPECT_GT(std::abs(Dist(apart.DriverAxis, apart.RaisedStud) - apart.M), 1e-3);
}

TEST(TrainCheck, BadInputIsRefusedWithAReason) {
    struct Case {
        int setup;
        TTrainTeeth teeth;
        double dp;
        std::string verdict;
    };
    const Case cases[] = {
        {0, {25, 70, 30, 0, 0, 20}, 20, "cannot check: the setup must be 1, 2 or 3"},
        {4, {25, 70, 30, 0, 0, 20}, 20, "cannot check: the setup must be 1, 2 or 3"},
        {1, {25, 70, 0, 0, 0, 20}, 20, "cannot check: Driver 1 needs a gear of at least 1 tooth in Setup 1"},
        {1, {25, 70, 30, 40, 0, 20}, 20, "cannot check: Driven 2 has no gear in Setup 1; give 0"},
        {2, {35, 30, 25, 60, 10, 20}, 20, "cannot check: Driver 2 has no gear in Setup 2; give 0"},
        {3, {40, 25, 20, 50, -35, 45}, 20, "cannot check: Driver 2 needs a gear of at least 1 tooth in Setup 3"},
        {2, {35, 30, 25, 60, 0, 20}, 0, "cannot check: the machine's DP must be a number greater than 0"},
        {2,
         {35, 30, 25, 60, 0, 20},
         std::numeric_limits<double>::quiet_NaN(),
         "cannot check: the machine's DP must be a number greater than 0"},
    };
    for (const Case& k : cases) {
        TWorkingParams machine = DefaultWorkingParams();
        // Only DP changes between cases. 0 and NaN both give the same refusal, since the rule asks
        // for a number greater than 0.
        machine.DP = k.dp;
        const TTrainCheck c = CheckTrain(k.setup, k.teeth, machine);
        EXPECT_FALSE(c.Valid);
        EXPECT_EQ(Verdict(c), k.verdict);
        // Even a refused train gets a report, and its last line is the verdict.
        EXPECT_EQ(ReportLines(c, machine, ".").back(), "Verdict: " + k.verdict);
    }
}

TEST(TrainCheck, AMachineWithoutNumbersFailsEveryTestInsteadOfFitting) {
    TWorkingParams machine = DefaultWorkingParams();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every limit below is NaN. Each comparison against NaN is false, and the check must treat
    // that as a failure rather than a pass.
    machine.ARMA_MIN = machine.ARMB_MIN = machine.ROTATE_MIN = machine.CLEARANCE = machine.CLEARANCE_G = nan;
    machine.XOFFSET = machine.DRIVER_TO_LEADSCREW = nan;
    // A train of each setup, row by row.
    const std::array<TTrainTeeth, SetupCount> Trains = {
        {{25, 70, 30, 0, 0, 20}, {35, 30, 25, 60, 0, 20}, {40, 25, 20, 50, 35, 45}}};
    for (size_t Row = 0; Row < SetupCount; ++Row) {
        const TTrainCheck c = CheckTrain(SetupTable[Row].Number, Trains[Row], machine);
        // DP and the teeth are untouched, so the input is still valid. The failure must come from
        // the tests, not from a refusal.
        EXPECT_TRUE(c.Valid);
        EXPECT_FALSE(c.Fits);
        EXPECT_FALSE(ReportLines(c, machine, ".").empty());
    }
}

TEST(TrainCheck, ReportListsFeedTestsClearancesAndVerdict) {
    TWorkingParams machine = DefaultWorkingParams();
    // The machine name appears in the report's first line, as the expectation below shows.
    machine.NAME = "Corvane KR9";
    const TTrainCheck c = CheckTrain(2, {35, 30, 25, 60, 0, 20}, machine);
    // With "," as the separator, every number in the report uses a decimal comma, as in
    // "4,6302083".
    const std::vector<std::string> lines = ReportLines(c, machine, ",");
    const auto has = [&lines](const std::string& line) {
        for (const std::string& l : lines)
            if (l == line)
                return true;
        return false;
    };
    EXPECT_EQ(lines.front(), "Setup 2 on Corvane KR9 (DP 20): driver 35, driven 30, driver 25, idler 60, leadscrew 20");
    EXPECT_EQ(lines[1], "Feed: 4,6302083 mm/rev, 0,18229167 inch/rev, 5,485714 TPI, reduction 0,685714");
    EXPECT_TRUE(has("  PASS  horizontal arm: s1 = 50,8000 mm, within 41,275 to 88,9"));
    EXPECT_TRUE(has("  PASS  raised-arm stud placing: s2 = 53,9750 mm, at least h = 25,4000 mm"));
    // Feed is listed as "n/a", since a single checked train has no wanted feed band to compare
    // with.
    EXPECT_TRUE(has("  n/a   feed: 4,6302083 mm/rev; a check has no wanted band"));
    EXPECT_TRUE(has("  PASS  twist: 4,2688 deg, within -20 to 15"));
    EXPECT_TRUE(has("  34,9250 mm   driven 30 to the horizontal-arm stud axis (more than 15,24 needed)"));
    EXPECT_EQ(lines.back(), "Verdict: fits");

    // A failing train keeps going through every test, and the verdict names the first failure.
    const TTrainCheck bad = CheckTrain(3, {20, 20, 20, 25, 20, 70}, DefaultWorkingParams());
    const std::vector<std::string> badLines = ReportLines(bad, DefaultWorkingParams(), ".");
    EXPECT_EQ(badLines.back(), "Verdict: does not fit: raised-arm stud placing");
    int fails = 0;
    for (const TTrainTest& t : bad.Tests)
        fails += t.State == TTestState::Fail || t.State == TTestState::NotReached;
    EXPECT_GE(fails, 2);
}

TEST(TrainCheck, GridTextsGiveTheirTeeth) {
    struct Case {
        std::string text;
        bool ok;
        int32_t teeth;
    };
    // Counts may follow a role word ("idler", "spacer") and surrounding spaces. "N/A" reads as 0.
    // A bare word, a sign, a fraction, a trailing non-number, or eleven digits (beyond int32) are
    // refused.
    const Case cases[] = {{"35", true, 35},          {"idler 60", true, 60}, {"spacer 30", true, 30},
                          {"N/A", true, 0},          {" 127 ", true, 127},   {"", false, 0},
                          {"idler", false, 0},       {"-5", false, 0},       {"3.5", false, 0},
                          {"12345678901", false, 0}, {"idler x", false, 0}};
    for (const Case& k : cases) {
        // Starting at -1 shows whether a successful parse really wrote the expected count,
        // including 0.
        int32_t teeth = -1;
        EXPECT_EQ(ParseTeethText(k.text, teeth), k.ok) << k.text;
        if (k.ok) {
            // On a refusal the value is not checked, so what the parser leaves in teeth does not
            // matter.
            EXPECT_EQ(teeth, k.teeth) << k.text;
        }
    }
}

// Each test's line in both outcomes: what was found, and on a failure what is wrong with it.
TEST(TrainCheck, TestLinesSayWhatWasFound) {
    struct Case {
        int setup;
        TTrainTeeth teeth;
        std::string line;
    };
    // The same failing Setup 3 train appears several times, one case per test line it must
    // produce.
    const Case cases[] = {
        {3,
         {75, 20, 75, 20, 75, 20},
         "FAIL horizontal-arm pair: driven 20 has fewer teeth than driver 75 (must have more)"},
        {3,
         {75, 20, 75, 20, 75, 20},
         "FAIL raised-arm pair: driven 20 has fewer teeth than driver 75 (must have more)"},
        {3, {75, 20, 75, 20, 75, 20}, "FAIL clearance to horizontal-arm driver: 0.0000 mm, less than the 3 needed"},
        {3, {40, 25, 20, 50, 35, 45}, "PASS horizontal-arm pair: driven 50 has more teeth than driver 35"},
        {1, {20, 20, 75, 0, 0, 20}, "FAIL spacer: spacer 75 has more teeth than idler 20 (must have fewer)"},
        {1, {20, 20, 20, 0, 0, 80}, "FAIL spacer: spacer 20 has as many teeth as idler 20 (must have fewer)"},
        {1, {25, 70, 30, 0, 0, 20}, "PASS spacer: spacer 30 has fewer teeth than idler 70"},
        {1, {65, 20, 20, 0, 0, 20}, "FAIL driver size: driver 65 teeth, more than MAX_DRIVER 60 (must be 1 to 60)"},
        {1, {25, 70, 30, 0, 0, 20}, "PASS driver size: driver 25 teeth, at most MAX_DRIVER 60"},
        {1, {20, 20, 20, 0, 0, 20}, "FAIL raised arm: r = 25.4000 mm, less than 41.275 (must be 41.275 to 123.825)"},
        {1,
         {50, 25, 20, 0, 0, 127},
         "FAIL clearance to leadscrew gear: -2.7540 mm (the circles overlap), less than the 3 needed"},
        {1, {40, 35, 20, 0, 0, 127}, "PASS clearance to leadscrew gear: 3.5960 mm, more than the 3 needed"},
        {3, {48, 25, 20, 60, 20, 120}, "FAIL driver clearance to leadscrew gear: 2.9610 mm, less than the 3 needed"},
        {3,
         {48, 25, 20, 60, 20, 120},
         "PASS driver clearance to horizontal-arm driver: 50.2950 mm, more than the 3 needed"},
        {3,
         {75, 25, 20, 90, 80, 35},
         "FAIL driver clearance to horizontal-arm driver: -0.4239 mm (the circles overlap), less than the 3 needed"},
        {3,
         {20, 25, 20, 25, 20, 70},
         "FAIL driver clearance to horizontal-arm driver: the raised-arm stud has no place"},
        {3, {20, 25, 20, 30, 20, 45}, "FAIL driver clearance to horizontal-arm driver: no twist meshes the driver"},
        {2, {60, 70, 20, 40, 0, 20}, "FAIL horizontal arm: s1 = 38.1000 mm, less than 41.275 (must be 41.275 to 88.9)"},
        {2, {60, 70, 20, 40, 0, 20}, "PASS raised arm: y = 65.9911 mm, within 41.275 to 123.825"},
        {2,
         {60, 70, 20, 40, 0, 20},
         "FAIL clearance to horizontal-arm stud: -6.3500 mm (the circles overlap), less than the 15.24 needed"},
        {2, {60, 70, 20, 40, 0, 20}, "PASS clearance to leadscrew gear: 8.8411 mm, more than the 3 needed"},
        {2, {60, 70, 20, 40, 0, 20}, "FAIL twist: -23.0234 deg, less than -20 (must be -20 to 15)"},
        {2,
         {20, 20, 20, 20, 0, 65},
         "FAIL raised-arm stud placing: s2 = 25.4000 mm, less than h = 26.9875 mm (must be at least h)"},
        {1,
         {20, 20, 20, 0, 0, 45},
         "FAIL rotation pre-test: m = 25.4000 mm (dist = 74.5906 mm), less than 39.9495 (must be 39.9495 to 100.5713)"},
        {1,
         {20, 25, 20, 0, 0, 65},
         "FAIL driver reach: m = 28.5750 mm, c = 1.154706, 1 or more (must be strictly between -1 and 1): m is too "
         "short, the driver shaft never comes that near"},
    };
    const TWorkingParams machine = DefaultWorkingParams();
    for (const Case& k : cases) {
        const TTrainCheck c = CheckTrain(k.setup, k.teeth, machine);
        std::vector<std::string> lines;
        for (const TTrainTest& t : c.Tests)
            lines.push_back((t.State == TTestState::Pass ? "PASS " : "FAIL ") + Name(t) + ": " + Detail(c, t));
        // The whole list is printed on failure, so a near-miss in wording is easy to spot.
        EXPECT_NE(std::find(lines.begin(), lines.end(), k.line), lines.end()) << k.line << "\nnot among:\n"
                                                                              << ::testing::PrintToString(lines);
    }
}

TEST(TrainCheck, Setup1DriverClearanceIsATestOfItsOwn) {
    TWorkingParams machine = DefaultWorkingParams();
    // In the search's order: after the raised arm, before the rotation pre-test and the spacer.
    const TTrainCheck c = CheckTrain(1, {50, 25, 20, 0, 0, 127}, machine);
    std::vector<std::string> names;
    for (const TTrainTest& t : c.Tests)
        names.push_back(Name(t));
    // In Setup 1 the driver-to-leadscrew clearance is a named test of its own, placed third.
    EXPECT_EQ(names, (std::vector<std::string>{"driver size", "raised arm", "clearance to leadscrew gear",
                                               "rotation pre-test", "spacer", "feed", "driver reach", "twist"}));
    EXPECT_FALSE(c.Fits);
    // Setup 1 has a single clearance, and it is tested rather than just reported.
    ASSERT_EQ(c.Clearances.size(), 1u);
    EXPECT_TRUE(c.Clearances[0].Tested);
    const std::vector<std::string> lines = ReportLines(c, machine, ",");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  -2,7540 mm   driver 50 to leadscrew 127 (more than 3 needed)"),
              lines.end());
    EXPECT_EQ(lines.back(), "Verdict: does not fit: clearance to leadscrew gear");

    // Strictly more than CLEARANCE_G; a gap equal to it, or a limit that is not a number, fails.
    const long double gap =
        (static_cast<long double>(machine.DRIVER_TO_LEADSCREW) - c.Gears[0].PitchRadius) - c.Gears[3].PitchRadius;
    // A limit 1 mm below the gap leaves the gap strictly larger, so the train fits.
    machine.CLEARANCE_G = static_cast<double>(gap) - 1.0;
    EXPECT_EQ(Verdict(CheckTrain(1, {50, 25, 20, 0, 0, 127}, machine)), "fits");
    // The next double above the gap makes the limit just exceed it. The gap is no longer strictly
    // more, so the train fails.
    machine.CLEARANCE_G = std::nextafter(static_cast<double>(gap), 1e300);
    EXPECT_EQ(Verdict(CheckTrain(1, {50, 25, 20, 0, 0, 127}, machine)), "does not fit: clearance to leadscrew gear");
    machine.CLEARANCE_G = std::numeric_limits<double>::quiet_NaN();
    // A NaN limit fails even the first worked example, which fits with normal numbers.
    EXPECT_EQ(Verdict(CheckTrain(1, {25, 70, 30, 0, 0, 20}, machine)), "does not fit: clearance to leadscrew gear");
}

TEST(TrainCheck, Setup3DriverClearancesAreTestsOfTheirOwn) {
    TWorkingParams machine = DefaultWorkingParams();
    // In the search's order: after the twist.
    const TTrainCheck c = CheckTrain(3, {60, 25, 20, 90, 80, 35}, machine);
    std::vector<std::string> names;
    for (const TTrainTest& t : c.Tests)
        names.push_back(Name(t));
    // The two driver-clearance tests come last in Setup 3, after twist, at positions 11 and 12.
    EXPECT_EQ(names, (std::vector<std::string>{"horizontal-arm pair", "horizontal arm", "clearance to leadscrew axis",
                                               "raised-arm stud placing", "raised arm", "raised-arm pair",
                                               "clearance to horizontal-arm driver", "clearance to leadscrew gear",
                                               "feed", "driver reach", "twist", "driver clearance to leadscrew gear",
                                               "driver clearance to horizontal-arm driver"}));
    EXPECT_FALSE(c.Fits);
    const std::vector<std::string> lines = ReportLines(c, machine, ",");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  2,8428 mm    driver 60 to driver 80 on the horizontal arm (more than 3 needed)"),
              lines.end())
        << ::testing::PrintToString(lines);
    // All earlier tests pass for this train. Only the driver clearance to driver 80, at about 2.84
    // mm against 3, fails.
    EXPECT_EQ(lines.back(), "Verdict: does not fit: driver clearance to horizontal-arm driver");

    // The gap to B is the search's own: at the twist the train meshes at, with B's stud s1 out on the horizontal arm.
    const TTrainClearance& toB = c.Clearances.back();
    const long double t = static_cast<long double>(c.Twist) * std::numbers::pi_v<long double> / 180.0L;
    // The horizontal stud lies at (-S1 cos t, S1 sin t) and the driver axis at the offsets. dx and
    // dy are therefore the driver axis minus the stud.
    const long double dx = static_cast<long double>(machine.XOFFSET) + c.S1 * std::cos(t);
    const long double dy = static_cast<long double>(machine.YOFFSET) - c.S1 * std::sin(t);
    // Centre distance minus the pitch radii of the first and fifth gears, subtracted in the same
    // order and precision the check uses, so the two can be compared exactly.
    const long double gap = (std::sqrt(dx * dx + dy * dy) - c.Gears[0].PitchRadius) - c.Gears[4].PitchRadius;
    EXPECT_EQ(toB.Value, static_cast<double>(gap));
    EXPECT_TRUE(toB.Tested);
    // The check must use the machine's CLEARANCE_G as the limit, not some other clearance.
    EXPECT_EQ(toB.Limit, machine.CLEARANCE_G);

    // Strictly more than CLEARANCE_G; a limit that is not a number fails both.
    machine.CLEARANCE_G = static_cast<double>(gap) - 0.001;
    EXPECT_EQ(Verdict(CheckTrain(3, {60, 25, 20, 90, 80, 35}, machine)), "fits");
    machine.CLEARANCE_G = std::nextafter(static_cast<double>(gap), 1e300);
    EXPECT_EQ(Verdict(CheckTrain(3, {60, 25, 20, 90, 80, 35}, machine)),
              "does not fit: driver clearance to horizontal-arm driver");
    machine.CLEARANCE_G = std::numeric_limits<double>::quiet_NaN();
    const TTrainCheck nan = CheckTrain(3, {40, 25, 20, 50, 35, 45}, machine);
    // A train that fits at normal numbers: with a NaN limit, both driver clearances, Tests[11] and
    // Tests[12], fail.
    EXPECT_EQ(nan.Tests[11].State, TTestState::Fail);
    EXPECT_EQ(nan.Tests[12].State, TTestState::Fail);
}

// Every pair of gears in one plane that neither mesh nor share a stud keeps more than CLEARANCE_G between pitch
// circles, the rule the search holds them to: none is left to a warning. Setup 2's raised-arm driver C and the
// leadscrew gear have no test of their own; F, larger on the same stud, is tested against L, so C's gap is the wider.
TEST(TrainCheck, EveryPairInOnePlaneIsHeldToTheSearchsRule) {
    const TWorkingParams machine = DefaultWorkingParams();
    const std::vector<std::pair<int, TTrainTeeth>> trains = {
        {1, {25, 70, 30, 0, 0, 20}},
        {1, {50, 25, 20, 0, 0, 127}},
        {2, {35, 30, 25, 60, 0, 20}},
        {2, {20, 25, 20, 30, 0, 70}},
        {2, {60, 70, 20, 40, 0, 20}},
        {3, {40, 25, 20, 50, 35, 45}},
        {3, {60, 25, 20, 90, 80, 35}},
        {3, {75, 48, 38, 38, 20, 94}},
        // C larger than F (the raised-arm pair fails): C's own gap to L is below the limit and fails with it.
        {2, {20, 20, 30, 20, 0, 70}},
    };
    int covered = 0;
    for (const auto& [setup, teeth] : trains) {
        const TTrainCheck c = CheckTrain(setup, teeth, machine);
        SCOPED_TRACE("Setup " + std::to_string(setup) + ": " + Verdict(c));
        // Returns the position of the first element whose two ends match a and b in either order,
        // or -1. The index is taken from data(), so the list must be stored contiguously.
        const auto has = [](const auto& list, int a, int b, const auto& ends) {
            for (const auto& x : list) {
                const auto [p, q] = ends(x);
                if ((p == a && q == b) || (p == b && q == a))
                    return &x - list.data();
            }
            return static_cast<ptrdiff_t>(-1);
        };
        for (int a = 0; a < static_cast<int>(c.Gears.size()); ++a)
            for (int b = a + 1; b < static_cast<int>(c.Gears.size()); ++b) {
                const TTrainGear& ga = c.Gears[static_cast<size_t>(a)];
                const TTrainGear& gb = c.Gears[static_cast<size_t>(b)];
                // Pairs in different planes, on the same mount, or meshing are not held to a
                // clearance, so they are skipped.
                if (ga.Plane != gb.Plane || ga.Mount == gb.Mount ||
                    has(c.Meshes, a, b, [](const std::pair<int, int>& m) { return m; }) >= 0)
                    continue;
                const ptrdiff_t at = has(c.Clearances, a, b, [](const TTrainClearance& g) {
                    return std::pair<int, int>{g.GearA, g.GearB};
                });
                // Every remaining pair must have a clearance entry. ASSERT stops this train's loop
                // at the first pair without one.
                ASSERT_GE(at, 0) << Role(ga.Role) << " " << ga.Teeth << " and " << Role(gb.Role) << " " << gb.Teeth
                                 << " have no clearance";
                const TTrainClearance& gap = c.Clearances[static_cast<size_t>(at)];
                EXPECT_EQ(gap.Limit, machine.CLEARANCE_G) << GapText(c, gap);
                // Passed must mean strictly greater than the limit. A gap equal to CLEARANCE_G
                // fails.
                EXPECT_EQ(gap.Passed, gap.Value > gap.Limit) << GapText(c, gap);
                ++covered;
            }
        for (const TTrainClearance& gap : c.Clearances)
            if (!gap.Tested) {
                // Only Setup 2's C to L, and it never fails where F's test passes.
                EXPECT_EQ(setup, 2);
                EXPECT_EQ(c.Gears[static_cast<size_t>(gap.GearA)].Slot, tsDriver1);
                EXPECT_EQ(c.Gears[static_cast<size_t>(gap.GearB)].Slot, tsLeadscrew);
                EXPECT_EQ(TrainGearText(c, gap.CoveredBy).toStdString(), "driven " + std::to_string(teeth[tsDriven1]));
                // Only when F has more teeth than C, and so a larger pitch radius on the shared
                // stud, must C's gap be at least F's.
                if (teeth[tsDriven1] > teeth[tsDriver1]) {
                    EXPECT_GE(gap.Value, ClearanceValue(c, "driven " + std::to_string(teeth[tsDriven1]) +
                                                               " to leadscrew " + std::to_string(teeth[tsLeadscrew])));
                }
            }
        // For a fitting train, every clearance must pass, including the untested one.
        if (c.Fits) {
            for (const TTrainClearance& gap : c.Clearances)
                EXPECT_TRUE(gap.Passed) << GapText(c, gap);
        }
    }
    // At least 16 qualifying pairs are counted across these trains, so the loop cannot pass empty.
    EXPECT_GE(covered, 16);

    // Judged by C's own radius, not F's: -0.1671 mm fails.
    const TTrainCheck larger = CheckTrain(2, {20, 20, 30, 20, 0, 70}, machine);
    // The first untested clearance is C's gap to L.
    const auto cl = std::find_if(larger.Clearances.begin(), larger.Clearances.end(),
                                 [](const TTrainClearance& g) { return !g.Tested; });
    ASSERT_NE(cl, larger.Clearances.end());
    // C, with 30 teeth, is larger than F, with 20, so its own gap is negative and must fail. F's
    // passing test does not cover it.
    EXPECT_NEAR(cl->Value, -0.1671, 5e-5);
    EXPECT_FALSE(cl->Passed);

    const TTrainCheck two = CheckTrain(2, {35, 30, 25, 60, 0, 20}, machine);
    const std::vector<std::string> lines = ReportLines(two, machine, ",");
    // An untested gap is printed with a note naming the test it follows from.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  63,0441 mm   driver 25 on the raised arm to leadscrew 20 (more than 3 needed; follows from "
                        "driven 30's test)"),
              lines.end())
        << ::testing::PrintToString(lines);
}
