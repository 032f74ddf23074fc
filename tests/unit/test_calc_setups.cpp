// The three quadrant setups and the steps they share, on the default machine.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TestGearset.h"
#include "TrainOutcome.h"
#include "calc/check/uTrainCheck.h"
#include "calc/model/uCalc.h"
#include "calc/reference/uSetupRefs.h"

namespace {

struct RunResult {
    std::vector<TCalcParams> Solutions;
    std::vector<int32_t> Positions; // every progress position reported
};

// Runs one setup; the callback answers stop once it has been called stopAfter times (0 = never stop).
RunResult RunSetup(const TCalc& calc, TGearset& set, const TWorkingParams& machine, double minFeed = 0,
                   double maxFeed = 100, int stopAfter = 0, int32_t from = 0, int32_t to = 333) {
    RunResult r;
    TACalcParams list;
    int32_t count = 0;
    calc.Calculate(
        list, count, set, minFeed, maxFeed, from, to,
        [&](int32_t pos) {
            r.Positions.push_back(pos);
            return stopAfter == 0 || static_cast<int>(r.Positions.size()) < stopAfter;
        },
        machine);
    r.Solutions.assign(list.begin(), list.begin() + count);
    return r;
}

using Train = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
Train TrainOf(const TCalcParams& s) {
    return {s.Driver, s.Driven1, s.Driver1, s.Driven2, s.Driver2, s.Leadscrew, s.Setup};
}

const TCalcParams* Find(const std::vector<TCalcParams>& list, const Train& t) {
    for (const TCalcParams& s : list)
        if (TrainOf(s) == t)
            return &s;
    return nullptr;
}

double PR(int32_t teeth) {
    return TGear(teeth, 0, 0).PitchRadiusMm();
}

} // namespace

// Every test runs on the fast search and on the straight reference search it must agree with.
class CalcSetups : public ::testing::TestWithParam<bool> {
protected:
    static const TCalc& SetupByNumber(int n) {
        const auto Row = static_cast<size_t>(SetupIndex(n));
        return GetParam() ? *SetupTable[Row].Calc : *SetupReferences[Row];
    }
};

INSTANTIATE_TEST_SUITE_P(FastAndReference, CalcSetups, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             return Info.param ? std::string("Fast") : std::string("Reference");
                         });

// ---- Worked examples ----

TEST_P(CalcSetups, Setup1FirstSolutionsOfTheStandardSet) {
    TTestGearset s(kStdTeeth);
    const RunResult r = RunSetup(SetupByNumber(1), s.Set, DefaultWorkingParams());
    ASSERT_GE(r.Solutions.size(), 2u);
    // D25 I70 L20, spacer 30 (20 and 25 are taken); then D25 I75 L20.
    EXPECT_EQ(TrainOf(r.Solutions[0]), Train(25, 70, 30, 0, 0, 20, 1));
    EXPECT_DOUBLE_EQ(r.Solutions[0].Feed, 3.96875);
    EXPECT_NEAR(r.Solutions[0].Twist, 3.9730, 5e-5);
    EXPECT_EQ(TrainOf(r.Solutions[1]), Train(25, 75, 30, 0, 0, 20, 1));
    EXPECT_NEAR(r.Solutions[1].Twist, -2.8545, 5e-5);
}

TEST_P(CalcSetups, WorkedExamplesOfSetups2And3) {
    struct Case {
        int setup;
        Train train;
        double feed, twist;
    };
    const Case cases[] = {
        {2, Train(35, 30, 25, 60, 0, 20, 2), 4.630208, 4.2688},
        {3, Train(40, 25, 20, 50, 35, 45, 3), 1.580444, 7.7341},
    };
    for (const Case& c : cases) {
        TTestGearset s(kStdTeeth);
        const RunResult r = RunSetup(SetupByNumber(c.setup), s.Set, DefaultWorkingParams());
        const TCalcParams* found = Find(r.Solutions, c.train);
        ASSERT_NE(found, nullptr) << "Setup " << c.setup;
        EXPECT_NEAR(found->Feed, c.feed, 5e-7);
        EXPECT_NEAR(found->Twist, c.twist, 5e-5);
    }
}

TEST_P(CalcSetups, Setup1PreTestDropsATrainTheTwistWouldKeep) {
    // D48 I75 L47: m = 78.105 lies above dist + ROTATE_MAX * sqrt(3) = 77.9917, yet its twist is -19.807.
    const TWorkingParams def = DefaultWorkingParams();
    const Train train(48, 75, 20, 0, 0, 47, 1);
    const double r = static_cast<double>(static_cast<long double>(PR(75)) + PR(47));
    const double m = static_cast<double>(static_cast<long double>(PR(48)) + PR(75));
    double twist = 0;
    ASSERT_TRUE(TwistTest(r, m, def, twist));
    EXPECT_NEAR(twist, -19.807, 5e-4);

    TTestGearset s({20, 47, 48, 75});
    EXPECT_EQ(Find(RunSetup(SetupByNumber(1), s.Set, def).Solutions, train), nullptr);

    // Widen the window just enough and the same train comes through, with its spacer and feed.
    TWorkingParams wider = def;
    wider.ROTATE_MAX = 15.1;
    const auto widerRun = RunSetup(SetupByNumber(1), s.Set, wider); // kept: found points into it
    const TCalcParams* found = Find(widerRun.Solutions, train);
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->Feed, 3.242553, 5e-7);
}

TEST_P(CalcSetups, Setup1DriverMustClearTheLeadscrewGear) {
    // The standard set and a 127: with 127 on the leadscrew, a 50 driver's pitch circle overlaps it by 2.754 mm and
    // a 40's keeps 3.596 mm, more than CLEARANCE_G 3. Idlers and spacers are as free as before.
    const TWorkingParams def = DefaultWorkingParams();
    EXPECT_NEAR(static_cast<double>((static_cast<long double>(def.DRIVER_TO_LEADSCREW) - PR(50)) - PR(127)), -2.754,
                5e-4);
    EXPECT_NEAR(static_cast<double>((static_cast<long double>(def.DRIVER_TO_LEADSCREW) - PR(40)) - PR(127)), 3.596,
                5e-4);
    TTestGearset s(kStdTeeth);
    s.Add(127, 1);
    const RunResult r = RunSetup(SetupByNumber(1), s.Set, def);
    EXPECT_EQ(Find(r.Solutions, Train(50, 25, 20, 0, 0, 127, 1)), nullptr);
    EXPECT_NE(Find(r.Solutions, Train(40, 35, 20, 0, 0, 127, 1)), nullptr);
    for (const TCalcParams& x : r.Solutions)
        EXPECT_GT((static_cast<long double>(def.DRIVER_TO_LEADSCREW) - PR(x.Driver)) - PR(x.Leadscrew), def.CLEARANCE_G)
            << x.Driver << " on " << x.Leadscrew;
    // Still one progress call per leadscrew gear and driver (10 drivers of at most 60 teeth, one copy each).
    EXPECT_EQ(r.Positions.size(), 9u * 10u + 4u * 10u);

    // With no clearance asked for, the overlapping train is the search's again: it was this test that dropped it.
    TWorkingParams none = def;
    none.CLEARANCE_G = -10;
    EXPECT_NE(Find(RunSetup(SetupByNumber(1), s.Set, none).Solutions, Train(50, 25, 20, 0, 0, 127, 1)), nullptr);
}

// ---- Search order and what each setup records ----

TEST_P(CalcSetups, SolutionsFollowGearSetOrderAndStudRules) {
    const TWorkingParams def = DefaultWorkingParams();
    auto index = [](int32_t teeth) {
        for (size_t i = 0; i < kStdTeeth.size(); ++i)
            if (kStdTeeth[i] == teeth)
                return static_cast<int>(i);
        return -1;
    };
    for (const TSetupInfo& Info : SetupTable) {
        const int n = Info.Number;
        TTestGearset s(kStdTeeth);
        const RunResult r = RunSetup(SetupByNumber(n), s.Set, def);
        ASSERT_FALSE(r.Solutions.empty());
        std::vector<int> previous;
        for (const TCalcParams& x : r.Solutions) {
            SCOPED_TRACE(::testing::Message()
                         << "Setup " << n << ": " << x.Driver << " " << x.Driven1 << " " << x.Driver1 << " "
                         << x.Driven2 << " " << x.Driver2 << " " << x.Leadscrew);
            EXPECT_EQ(x.Setup, n);
            EXPECT_TRUE(FeedPasses(x.Feed, 0, 100));
            EXPECT_TRUE(def.ROTATE_MIN <= x.Twist && x.Twist <= def.ROTATE_MAX);
            // Loop priority, outermost first.
            std::vector<int> key;
            if (n == 1) {
                key = {index(x.Leadscrew), index(x.Driver), index(x.Driven1)};
                EXPECT_TRUE(x.Driver > 0 && x.Driver <= def.MAX_DRIVER);
                EXPECT_EQ(x.Driven2, 0);
                EXPECT_EQ(x.Driver2, 0);
                // The spacer is the first gear with fewer teeth than the idler that the train leaves free.
                int32_t spacer = 0;
                for (int32_t t : kStdTeeth)
                    if (t < x.Driven1 && t != x.Driver && t != x.Leadscrew) {
                        spacer = t;
                        break;
                    }
                EXPECT_EQ(x.Driver1, spacer);
            } else if (n == 2) {
                key = {index(x.Leadscrew), index(x.Driven2), index(x.Driver1), index(x.Driven1), index(x.Driver)};
                EXPECT_GT(x.Driven1, x.Driver1);
                EXPECT_EQ(x.Driver2, 0);
            } else {
                key = {index(x.Leadscrew), index(x.Driver2), index(x.Driven2),
                       index(x.Driver1),   index(x.Driven1), index(x.Driver)};
                EXPECT_GT(x.Driven1, x.Driver1);
                EXPECT_GT(x.Driven2, x.Driver2);
            }
            // One copy of each gear: no gear fills two places.
            for (size_t a = 0; a < key.size(); ++a)
                for (size_t b = a + 1; b < key.size(); ++b)
                    EXPECT_NE(key[a], key[b]);
            EXPECT_LT(previous, key);
            previous = key;
        }
    }
}

TEST_P(CalcSetups, TwoCopiesFillTwoPlacesButNeverOneStudPair) {
    // With two copies of every gear a gear may appear twice in a train, yet the two gears on one stud always
    // differ: the driven one has strictly more teeth.
    for (int n = 2; n <= 3; ++n) {
        TTestGearset s(kStdTeeth, 2);
        const RunResult r = RunSetup(SetupByNumber(n), s.Set, DefaultWorkingParams());
        bool repeated = false;
        for (const TCalcParams& x : r.Solutions) {
            EXPECT_GT(x.Driven1, x.Driver1);
            if (n == 3) {
                EXPECT_GT(x.Driven2, x.Driver2);
            }
            repeated = repeated || x.Driver == x.Leadscrew || x.Driver == x.Driven1 || x.Driver1 == x.Leadscrew;
        }
        EXPECT_TRUE(repeated) << "Setup " << n;
        EXPECT_EQ(s.Counts(), std::vector<int32_t>(kStdTeeth.size(), 2));
    }
}

TEST_P(CalcSetups, DriverLimitAppliesToSetup1Only) {
    // A 0-tooth gear at the end of the set must never drive Setup 1; MAX_DRIVER caps Setup 1's driver only.
    std::vector<int32_t> teeth = kStdTeeth;
    teeth.push_back(0);
    const TWorkingParams def = DefaultWorkingParams();
    auto maxDriver = [](const RunResult& r) {
        int32_t most = 0;
        for (const TCalcParams& x : r.Solutions)
            most = std::max(most, x.Driver);
        return most;
    };
    TTestGearset s(teeth);
    const RunResult r1 = RunSetup(SetupByNumber(1), s.Set, def);
    ASSERT_FALSE(r1.Solutions.empty());
    for (const TCalcParams& x : r1.Solutions)
        EXPECT_TRUE(x.Driver > 0 && x.Driver <= 60) << x.Driver;
    EXPECT_EQ(maxDriver(r1), 60);

    TWorkingParams bigger = def;
    bigger.MAX_DRIVER = 75;
    EXPECT_GT(maxDriver(RunSetup(SetupByNumber(1), s.Set, bigger)), 60);
    EXPECT_GT(maxDriver(RunSetup(Calc2, s.Set, def)), 60);
    EXPECT_GT(maxDriver(RunSetup(Calc3, s.Set, def)), 60);
}

TEST_P(CalcSetups, EachPlaceNeedsItsOwnCopy) {
    struct Case {
        int setup;
        std::vector<int32_t> teeth;
        int32_t count;
        Train train;
        bool found;
    };
    const Case cases[] = {
        // Setup 1 needs a fourth copy for the spacer.
        {1, {20, 25, 70}, 1, Train(25, 70, 30, 0, 0, 20, 1), false},
        {1, {20, 25, 30, 70}, 1, Train(25, 70, 30, 0, 0, 20, 1), true},
        // Driver, leadscrew gear and spacer all 20 teeth: three copies are needed.
        {1, {20, 70}, 2, Train(20, 70, 20, 0, 0, 20, 1), false},
        {1, {20, 70}, 3, Train(20, 70, 20, 0, 0, 20, 1), true},
        {2, {20, 25, 30, 35}, 1, Train(35, 30, 25, 60, 0, 20, 2), false},
        {2, {20, 25, 30, 35, 60}, 1, Train(35, 30, 25, 60, 0, 20, 2), true},
        {3, {25, 35, 40, 45, 50}, 1, Train(40, 25, 20, 50, 35, 45, 3), false},
        {3, {20, 25, 35, 40, 45, 50}, 1, Train(40, 25, 20, 50, 35, 45, 3), true},
    };
    for (const Case& c : cases) {
        TTestGearset s(c.teeth, c.count);
        const RunResult r = RunSetup(SetupByNumber(c.setup), s.Set, DefaultWorkingParams());
        EXPECT_EQ(Find(r.Solutions, c.train) != nullptr, c.found)
            << "Setup " << c.setup << " with " << c.teeth.size() << " gears x" << c.count;
        if (static_cast<int32_t>(c.teeth.size()) * c.count < (c.setup == 1 ? 4 : c.setup + 3)) {
            EXPECT_TRUE(r.Solutions.empty()) << "Setup " << c.setup << " found a train with too few copies";
        }
        EXPECT_EQ(s.Counts(), std::vector<int32_t>(c.teeth.size(), c.count));
    }
}

TEST_P(CalcSetups, EmptyGearSetFindsNothingAndReportsNothing) {
    for (const TSetupInfo& Info : SetupTable) {
        const int n = Info.Number;
        TGearset empty;
        TACalcParams list(3);
        list[0].Driver = 99;
        int32_t count = 1;
        int calls = 0;
        SetupByNumber(n).Calculate(
            list, count, empty, 0, 100, 0, 333,
            [&](int32_t) {
                ++calls;
                return true;
            },
            DefaultWorkingParams());
        EXPECT_EQ(count, 1);
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].Driver, 99);
        EXPECT_EQ(calls, 0);
    }
}

TEST_P(CalcSetups, EqualFeedBoundsKeepOnlyThatFeed) {
    TTestGearset s(kStdTeeth);
    const TWorkingParams def = DefaultWorkingParams();
    const RunResult exact = RunSetup(SetupByNumber(1), s.Set, def, 3.96875, 3.96875);
    ASSERT_FALSE(exact.Solutions.empty());
    EXPECT_EQ(TrainOf(exact.Solutions[0]), Train(25, 70, 30, 0, 0, 20, 1));
    for (const TCalcParams& x : exact.Solutions)
        EXPECT_NEAR(x.Feed, 3.96875, 1e-10);
    EXPECT_TRUE(RunSetup(SetupByNumber(1), s.Set, def, 3.96875 + 1e-9, 3.96875 + 1e-9).Solutions.empty());
}

// ---- Bounds: arm ends and rotation limits are inside, clearances must be exceeded ----

namespace {

long double Sum(double a, double b) {
    return static_cast<long double>(a) + b;
}

// The largest double below v and the smallest double at or above it.
double Below(long double v) {
    const double d = static_cast<double>(v);
    return d < v ? d : std::nextafter(d, -1e300);
}
double AtOrAbove(long double v) {
    const double d = static_cast<double>(v);
    return d >= v ? d : std::nextafter(d, 1e300);
}

} // namespace

TEST_P(CalcSetups, BoundsOfTheWorkedExamples) {
    const TWorkingParams def = DefaultWorkingParams();
    const Train t1(25, 70, 30, 0, 0, 20, 1);
    const Train t2(35, 30, 25, 60, 0, 20, 2);
    const Train t3(40, 25, 20, 50, 35, 45, 3);

    // The exact values each example train produces.
    const double r1 = static_cast<double>(Sum(PR(70), PR(20)));
    const long double clearLead1 = (static_cast<long double>(def.DRIVER_TO_LEADSCREW) - PR(25)) - PR(20);
    const double s1of2 = static_cast<double>(Sum(PR(60), PR(20)));
    double y2 = 0, y3 = 0, twist2 = 0;
    ASSERT_TRUE(PlaceRaisedStud(s1of2, static_cast<double>(Sum(PR(25), PR(60))), def, y2));
    ASSERT_TRUE(TwistTest(y2, static_cast<double>(Sum(PR(35), PR(30))), def, twist2));
    const long double clearStud2 = Sum(PR(60), PR(25)) - PR(30);
    const long double clearLead2 = (static_cast<long double>(y2) - PR(30)) - PR(20);
    const double s1of3 = static_cast<double>(Sum(PR(35), PR(45)));
    const long double clearAxis3 = static_cast<long double>(s1of3) - PR(50);
    ASSERT_TRUE(PlaceRaisedStud(s1of3, static_cast<double>(Sum(PR(20), PR(50))), def, y3));
    const long double clearB3 = (Sum(PR(50), PR(20)) - PR(25)) - PR(35);
    const long double clearLead3 = (static_cast<long double>(y3) - PR(25)) - PR(45);
    // The leadscrew clearance of Setup 3 is exact in double, so it tests equality itself.
    ASSERT_EQ(static_cast<long double>(static_cast<double>(clearAxis3)), clearAxis3);
    EXPECT_NEAR(static_cast<double>(clearAxis3), 19.05, 1e-12);

    struct Case {
        const char* what;
        int setup;
        const Train* train;
        double TWorkingParams::*field;
        double value;
        bool found;
    };
    const Case cases[] = {
        {"ARMB_MIN = r", 1, &t1, &TWorkingParams::ARMB_MIN, r1, true},
        {"ARMB_MIN past r", 1, &t1, &TWorkingParams::ARMB_MIN, std::nextafter(r1, 1e3), false},
        {"ARMB_MAX = r", 1, &t1, &TWorkingParams::ARMB_MAX, r1, true},
        {"ARMB_MAX below r", 1, &t1, &TWorkingParams::ARMB_MAX, std::nextafter(r1, 0.0), false},
        {"CLEARANCE_G below driver clearance", 1, &t1, &TWorkingParams::CLEARANCE_G, Below(clearLead1), true},
        {"CLEARANCE_G at driver clearance", 1, &t1, &TWorkingParams::CLEARANCE_G, AtOrAbove(clearLead1), false},
        {"CLEARANCE_G not a number", 1, &t1, &TWorkingParams::CLEARANCE_G, std::nan(""), false},
        {"ARMA_MIN = s1", 2, &t2, &TWorkingParams::ARMA_MIN, s1of2, true},
        {"ARMA_MIN past s1", 2, &t2, &TWorkingParams::ARMA_MIN, std::nextafter(s1of2, 1e3), false},
        {"ARMA_MAX = s1", 2, &t2, &TWorkingParams::ARMA_MAX, s1of2, true},
        {"ARMA_MAX below s1", 2, &t2, &TWorkingParams::ARMA_MAX, std::nextafter(s1of2, 0.0), false},
        {"ARMB_MIN = y", 2, &t2, &TWorkingParams::ARMB_MIN, y2, true},
        {"ARMB_MAX below y", 2, &t2, &TWorkingParams::ARMB_MAX, std::nextafter(y2, 0.0), false},
        {"ROTATE_MIN = twist", 2, &t2, &TWorkingParams::ROTATE_MIN, twist2, true},
        {"ROTATE_MIN past twist", 2, &t2, &TWorkingParams::ROTATE_MIN, std::nextafter(twist2, 1e3), false},
        {"ROTATE_MAX = twist", 2, &t2, &TWorkingParams::ROTATE_MAX, twist2, true},
        {"ROTATE_MAX below twist", 2, &t2, &TWorkingParams::ROTATE_MAX, std::nextafter(twist2, -1e3), false},
        {"CLEARANCE below stud clearance", 2, &t2, &TWorkingParams::CLEARANCE, Below(clearStud2), true},
        {"CLEARANCE at stud clearance", 2, &t2, &TWorkingParams::CLEARANCE, AtOrAbove(clearStud2), false},
        {"CLEARANCE_G below lead clearance", 2, &t2, &TWorkingParams::CLEARANCE_G, Below(clearLead2), true},
        {"CLEARANCE_G at lead clearance", 2, &t2, &TWorkingParams::CLEARANCE_G, AtOrAbove(clearLead2), false},
        {"CLEARANCE below axis clearance", 3, &t3, &TWorkingParams::CLEARANCE, Below(clearAxis3), true},
        {"CLEARANCE equal to axis clearance", 3, &t3, &TWorkingParams::CLEARANCE, static_cast<double>(clearAxis3),
         false},
        {"CLEARANCE_G below B clearance", 3, &t3, &TWorkingParams::CLEARANCE_G, Below(clearB3), true},
        {"CLEARANCE_G at B clearance", 3, &t3, &TWorkingParams::CLEARANCE_G, AtOrAbove(clearB3), false},
        {"CLEARANCE_G below lead clearance", 3, &t3, &TWorkingParams::CLEARANCE_G,
         std::min(Below(clearLead3), Below(clearB3)), true},
        {"CLEARANCE_G at lead clearance", 3, &t3, &TWorkingParams::CLEARANCE_G, AtOrAbove(clearLead3), false},
    };
    for (const Case& c : cases) {
        TWorkingParams m = def;
        m.*c.field = c.value;
        TTestGearset s(kStdTeeth);
        const RunResult r = RunSetup(SetupByNumber(c.setup), s.Set, m);
        EXPECT_EQ(Find(r.Solutions, *c.train) != nullptr, c.found) << c.what;
    }
}

TEST_P(CalcSetups, Setup3DriverMustClearTheLeadscrewGearAndB) {
    // The initial driver turns in F's plane, with B and L. Trains that every other test keeps, on the shipped
    // machine: one whose driver comes within CLEARANCE_G of L alone, one within it of B alone (where B stands follows
    // from the twist), and a wider inventory's train whose driver 75 and leadscrew 94 nearly meet.
    const TWorkingParams def = DefaultWorkingParams();
    struct Case {
        const char* what;
        Train train;
        std::vector<int32_t> gears;
        bool toLead; // which of the two gaps is the smaller
        double gap;  // mm, for the reader
    };
    const Case cases[] = {
        {"48 driving, 120 on the leadscrew", Train(48, 25, 20, 60, 20, 120, 3), {20, 20, 25, 48, 60, 120}, true, 2.961},
        {"60 driving, 80 on the horizontal arm",
         Train(60, 25, 20, 90, 80, 35, 3),
         {20, 25, 35, 60, 80, 90},
         false,
         2.8428},
        {"75 driving, 94 on the leadscrew", Train(75, 48, 38, 38, 20, 94, 3), {20, 38, 38, 48, 75, 94}, true, 2.326},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [e, f, cc, k, b, l, setup] = c.train;
        TTestGearset s(c.gears);
        TWorkingParams open = def;
        open.CLEARANCE_G = -100;
        const RunResult all = RunSetup(SetupByNumber(3), s.Set, open);
        const TCalcParams* kept = Find(all.Solutions, c.train);
        ASSERT_NE(kept, nullptr);
        // The two gaps as the rule gives them, with the twist the train meshes at.
        const long double toLead = (static_cast<long double>(def.DRIVER_TO_LEADSCREW) - PR(e)) - PR(l);
        const double s1 = static_cast<double>(Sum(PR(b), PR(l)));
        const long double t = static_cast<long double>(kept->Twist) * std::numbers::pi_v<long double> / 180.0L;
        const long double dx = static_cast<long double>(def.XOFFSET) + s1 * std::cos(t);
        const long double dy = static_cast<long double>(def.YOFFSET) - s1 * std::sin(t);
        const long double toB = (std::sqrt(dx * dx + dy * dy) - PR(e)) - PR(b);
        const long double gap = c.toLead ? toLead : toB;
        ASSERT_LT(gap, c.toLead ? toB : toLead);
        EXPECT_NEAR(static_cast<double>(gap), c.gap, 5e-4);

        // Dropped on the shipped machine, with the same progress calls.
        const RunResult shipped = RunSetup(SetupByNumber(3), s.Set, def);
        EXPECT_EQ(Find(shipped.Solutions, c.train), nullptr);
        EXPECT_EQ(shipped.Positions, all.Positions);
        for (const TCalcParams& x : shipped.Solutions) {
            const TTrainCheck check = CheckTrain(x, def);
            EXPECT_TRUE(check.Fits) << TrainOutcome(check);
        }
        // Strictly more than CLEARANCE_G: the gap's own value fails, one double below it passes, a NaN fails.
        for (const auto& [limit, found] :
             {std::pair{Below(gap), true}, std::pair{AtOrAbove(gap), false}, std::pair{std::nan(""), false}}) {
            TWorkingParams m = def;
            m.CLEARANCE_G = limit;
            EXPECT_EQ(Find(RunSetup(SetupByNumber(3), s.Set, m).Solutions, c.train) != nullptr, found) << limit;
        }
    }
}

TEST_P(CalcSetups, ClearancesExactlyOnTheirLimitsFail) {
    // Trains whose clearance comes out exactly on a double, so that the machine's clearance can equal it: the search
    // and the check both want strictly more, and one double less lets the same train through. The Setup 2 stud row
    // sits on the default machine's own CLEARANCE, 15.24.
    const TWorkingParams def = DefaultWorkingParams();
    // From F on the raised-arm stud to the leadscrew gear L, with B and K on the horizontal-arm stud.
    const auto leadGap = [&def](int32_t b, int32_t k, int32_t c, int32_t f, int32_t l) {
        double y = 0;
        EXPECT_TRUE(
            PlaceRaisedStud(static_cast<double>(Sum(PR(b), PR(l))), static_cast<double>(Sum(PR(c), PR(k))), def, y));
        return (static_cast<long double>(y) - PR(f)) - PR(l);
    };
    struct Case {
        TTrainTestId test; // the check's test
        Train train;
        double TWorkingParams::*field;
        long double gap;
    };
    const Case cases[] = {
        {TTrainTestId::LeadscrewGearClearance, Train(30, 70, 25, 0, 0, 20, 1), &TWorkingParams::CLEARANCE_G,
         (static_cast<long double>(def.DRIVER_TO_LEADSCREW) - PR(30)) - PR(20)},
        {TTrainTestId::HorizontalStudClearance, Train(70, 20, 19, 25, 0, 40, 2), &TWorkingParams::CLEARANCE,
         Sum(PR(25), PR(19)) - PR(20)},
        {TTrainTestId::LeadscrewGearClearance, Train(35, 30, 25, 45, 0, 20, 2), &TWorkingParams::CLEARANCE_G,
         leadGap(45, 45, 25, 30, 20)},
        {TTrainTestId::LeadscrewAxisClearance, Train(40, 25, 20, 50, 35, 45, 3), &TWorkingParams::CLEARANCE,
         static_cast<double>(Sum(PR(35), PR(45))) - static_cast<long double>(PR(50))},
        {TTrainTestId::HorizontalDriverClearance, Train(20, 42, 40, 38, 35, 30, 3), &TWorkingParams::CLEARANCE_G,
         (Sum(PR(38), PR(40)) - PR(42)) - PR(35)},
        {TTrainTestId::LeadscrewGearClearance, Train(40, 32, 30, 25, 20, 75, 3), &TWorkingParams::CLEARANCE_G,
         leadGap(20, 25, 30, 32, 75)},
    };
    EXPECT_EQ(cases[1].gap, def.CLEARANCE);
    for (const Case& c : cases) {
        const auto [driver, driven1, driver1, driven2, driver2, lead, setup] = c.train;
        SCOPED_TRACE(::testing::Message() << "Setup " << setup << ", test " << static_cast<int>(c.test));
        const double gap = static_cast<double>(c.gap);
        ASSERT_EQ(static_cast<long double>(gap), c.gap) << "a clearance can equal only a gap that is a double";
        const TTrainTeeth teeth = {driver, driven1, driver1, driven2, driver2, lead};
        std::vector<int32_t> gears;
        for (const int32_t t : teeth)
            if (t > 0)
                gears.push_back(t);
        for (const double limit : {gap, std::nextafter(gap, -1e300)}) {
            const bool fits = limit < gap;
            TWorkingParams m = def;
            m.*c.field = limit;
            TTestGearset s(gears);
            EXPECT_EQ(Find(RunSetup(SetupByNumber(setup), s.Set, m).Solutions, c.train) != nullptr, fits);
            const TTrainCheck check = CheckTrain(setup, teeth, m);
            EXPECT_EQ(check.Fits, fits);
            EXPECT_EQ(check.FirstFailure, fits ? std::nullopt : std::optional(c.test));
        }
    }
}

TEST_P(CalcSetups, SmallFeedsOnTheBandEdges) {
    // Below 0.1 mm/rev the feed test's 1e-10 mm is more than a part in 1e9 of the feed: a bound that far from a
    // train's feed, on either side, still keeps it. Setup 3 gives the standard set's smallest feeds.
    TTestGearset s(kStdTeeth, 2);
    const TWorkingParams def = DefaultWorkingParams();
    const RunResult small = RunSetup(SetupByNumber(3), s.Set, def, 0, 0.1);
    ASSERT_GE(small.Solutions.size(), 5u);
    for (const TCalcParams& x : small.Solutions)
        for (const long double widening : {1e-10L, -1e-10L}) {
            // The bound 1e-10 above the feed (the low one) or below it, or the nearest double the feed still passes.
            double bound = static_cast<double>(x.Feed + widening);
            while (!FeedPasses(x.Feed, bound, bound))
                bound = std::nextafter(bound, x.Feed);
            // A band of one feed, and a wide one ending there: the fast search looks them up in different indexes.
            const double wideLow = widening > 0 ? bound : 0;
            const double wideHigh = widening > 0 ? 100 : bound;
            for (const auto& [low, high] : {std::pair{bound, bound}, std::pair{wideLow, wideHigh}})
                EXPECT_NE(Find(RunSetup(SetupByNumber(3), s.Set, def, low, high).Solutions, TrainOf(x)), nullptr)
                    << std::setprecision(17) << "feed " << x.Feed << ", band " << low << " to " << high;
        }
}

// ---- Progress, stopping and the gear counts ----

TEST_P(CalcSetups, ProgressOncePerOuterPairInRisingOrder) {
    // Setup 1 reports only pairs whose driver may drive (10 of the 13 gears have at most 60 teeth);
    // Setups 2 and 3 report every pair that could be taken, fitting or not.
    const std::array<size_t, SetupCount> expectedCalls = {10 * 9 + 3 * 10, 13 * 12, 13 * 12};
    for (const TSetupInfo& Info : SetupTable) {
        const int n = Info.Number;
        TTestGearset s(kStdTeeth);
        const RunResult r = RunSetup(SetupByNumber(n), s.Set, DefaultWorkingParams(), 0, 100, 0, 333, 666);
        EXPECT_EQ(r.Positions.size(), expectedCalls[static_cast<size_t>(SetupIndex(n))]) << "Setup " << n;
        for (size_t k = 0; k < r.Positions.size(); ++k) {
            EXPECT_GE(r.Positions[k], 333);
            EXPECT_LT(r.Positions[k], 666);
            if (k > 0) {
                EXPECT_LE(r.Positions[k - 1], r.Positions[k]);
            }
        }
    }
}

TEST_P(CalcSetups, StopKeepsWhatWasFoundAndGivesEveryGearBack) {
    // Uneven counts so that a gear left taken, or given back twice, shows.
    const std::vector<int32_t> counts = {1, 2, 1, 3, 1, 1, 2, 1, 1, 2, 1, 1, 1};
    const TWorkingParams def = DefaultWorkingParams();
    for (const TSetupInfo& Info : SetupTable) {
        const int n = Info.Number;
        TTestGearset full(kStdTeeth);
        for (size_t i = 0; i < counts.size(); ++i)
            full.Set[i].Count = counts[i];
        const RunResult all = RunSetup(SetupByNumber(n), full.Set, def);
        EXPECT_EQ(full.Counts(), counts) << "Setup " << n << " after a whole search";
        for (int stopAfter : {1, 2, 7, 40}) {
            SCOPED_TRACE(::testing::Message() << "Setup " << n << " stopped at call " << stopAfter);
            TTestGearset s(kStdTeeth);
            for (size_t i = 0; i < counts.size(); ++i)
                s.Set[i].Count = counts[i];
            const RunResult part = RunSetup(SetupByNumber(n), s.Set, def, 0, 100, stopAfter);
            EXPECT_EQ(part.Positions.size(), static_cast<size_t>(stopAfter));
            EXPECT_EQ(s.Counts(), counts);
            // What was found before the stop is exactly the start of the whole search.
            ASSERT_LE(part.Solutions.size(), all.Solutions.size());
            for (size_t k = 0; k < part.Solutions.size(); ++k) {
                EXPECT_EQ(TrainOf(part.Solutions[k]), TrainOf(all.Solutions[k]));
                EXPECT_EQ(part.Solutions[k].Feed, all.Solutions[k].Feed);
                EXPECT_EQ(part.Solutions[k].Twist, all.Solutions[k].Twist);
            }
        }
    }
}

TEST_P(CalcSetups, Setup1StoppedAtFirstCallKeepsTheFirstPairOnly) {
    TTestGearset s(kStdTeeth);
    const RunResult r = RunSetup(SetupByNumber(1), s.Set, DefaultWorkingParams(), 0, 100, 1);
    ASSERT_EQ(r.Solutions.size(), 2u);
    EXPECT_EQ(TrainOf(r.Solutions[0]), Train(25, 70, 30, 0, 0, 20, 1));
    EXPECT_EQ(TrainOf(r.Solutions[1]), Train(25, 75, 30, 0, 0, 20, 1));
    EXPECT_EQ(r.Positions, std::vector<int32_t>{1}); // pair (0, 1) of 13: 1/169 of 333
}
