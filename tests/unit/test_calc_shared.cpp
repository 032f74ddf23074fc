// The steps every quadrant setup shares: the solution list, progress positions, the feed and twist tests and the
// placing of the raised-arm stud.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "calc/fast/uCalc1.h"
#include "calc/fast/uCalc2.h"
#include "calc/fast/uCalc3.h"
#include "calc/model/uCalc.h"

namespace {

double PR(int32_t teeth) {
    return TGear(teeth, 0, 0).PitchRadiusMm();
}

} // namespace

TEST(CalcShared, AppendGrowsTheListByAHundred) {
    TACalcParams list;
    int32_t count = 0;
    for (int32_t n = 1; n <= 101; ++n) {
        TCalcParams s;
        s.Driver = n;
        AppendSolution(list, count, s);
        if (n == 100) {
            EXPECT_EQ(list.size(), 100u);
        }
    }
    EXPECT_EQ(count, 101);
    EXPECT_EQ(list.size(), 200u);
    EXPECT_EQ(list[0].Driver, 1);
    EXPECT_EQ(list[100].Driver, 101);

    // A count ahead of the list still lands inside it; a negative count is refused without writing.
    TACalcParams shortList(10);
    int32_t ahead = 250;
    AppendSolution(shortList, ahead, TCalcParams{});
    EXPECT_EQ(ahead, 251);
    EXPECT_GE(shortList.size(), 251u);
    int32_t negative = -1;
    EXPECT_THROW(AppendSolution(shortList, negative, TCalcParams{}), std::out_of_range);
    EXPECT_EQ(negative, -1);
}

TEST(CalcShared, ProgressPositionIsTruncatedFraction) {
    struct Case {
        int32_t i, j, n, from, to, expected;
    };
    const Case cases[] = {
        {2, 5, 10, 0, 333, 83},     // 0.25 * 333 = 83.25
        {0, 0, 10, 333, 666, 333},  // first pair sits at the start of the span
        {9, 9, 10, 666, 1000, 996}, // 0.99 * 334 + 666 = 996.66: never reaches the end
        {0, 1, 13, 0, 333, 1},      // 1/169 * 333 = 1.97
        {12, 12, 13, 0, 333, 331},  // 168/169 * 333 = 331.03
        {1, 0, 3, 0, 9, 3},         // exact thirds stay exact
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressPosition(c.i, c.j, c.n, c.from, c.to), c.expected)
            << c.i << "," << c.j << " of " << c.n << " on " << c.from << ".." << c.to;
}

TEST(CalcShared, FeedTestWidensBothBoundsByATenthOfANanometre) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double feed, lo, hi;
        bool passes;
    };
    const Case cases[] = {
        {1.5, 1.0, 2.0, true},
        {1.0, 1.0, 2.0, true}, // bounds are inside
        {2.0, 1.0, 2.0, true},
        {3.96875 + 0.9e-10, 3.96875, 3.96875, true}, // equal bounds: within 1e-10 passes
        {3.96875 - 0.9e-10, 3.96875, 3.96875, true},
        {3.96875 + 1e-9, 3.96875, 3.96875, false}, // 1e-9 away does not
        {3.96875 - 1e-9, 3.96875, 3.96875, false},
        {1.5, 1.5 + 1.5e-10, 1.5 - 1.5e-10, false}, // reversed by more than 2e-10: nothing passes
        {1.5, 1.5 + 0.5e-10, 1.5 - 0.5e-10, true},  // reversed by less still lets the middle through
        {nan, 0.0, 100.0, false},
        {1.0, nan, 100.0, false},
        {1.0, 0.0, nan, false},
        {inf, 0.0, 100.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FeedPasses(c.feed, c.lo, c.hi), c.passes) << c.feed << " in " << c.lo << ".." << c.hi;
}

TEST(CalcShared, TwistTestBounds) {
    const TWorkingParams def = DefaultWorkingParams();
    // The driver's direction follows the machine's offsets: 55.619655 degrees for the defaults.
    EXPECT_NEAR(DriverAxisAngle(def), 55.619655, 1e-6);

    // Setup 1's worked example: r = PR(70) + PR(20), m = PR(25) + PR(70).
    const double r = static_cast<double>(static_cast<long double>(PR(70)) + PR(20));
    const double m = static_cast<double>(static_cast<long double>(PR(25)) + PR(70));
    double twist = 0;
    ASSERT_TRUE(TwistTest(r, m, def, twist));
    EXPECT_NEAR(twist, 3.9730, 5e-5);

    // The rotation limits count as inside, one step beyond does not.
    TWorkingParams atMin = def;
    atMin.ROTATE_MIN = twist;
    TWorkingParams pastMin = def;
    pastMin.ROTATE_MIN = std::nextafter(twist, 100.0);
    TWorkingParams atMax = def;
    atMax.ROTATE_MAX = twist;
    TWorkingParams pastMax = def;
    pastMax.ROTATE_MAX = std::nextafter(twist, -100.0);
    double t = 0;
    EXPECT_TRUE(TwistTest(r, m, atMin, t));
    EXPECT_TRUE(TwistTest(r, m, atMax, t));
    EXPECT_FALSE(TwistTest(r, m, pastMin, t));
    EXPECT_FALSE(TwistTest(r, m, pastMax, t));

    // A stud in line with the origin and the driver axis (c exactly 1 or -1) fails; so do 0 and NaN distances.
    TWorkingParams line = def;
    line.DRIVER_TO_LEADSCREW = 4;
    line.ROTATE_MIN = -1000;
    line.ROTATE_MAX = 1000;
    EXPECT_FALSE(TwistTest(1, 3, line, t)); // c = 1
    EXPECT_FALSE(TwistTest(1, 5, line, t)); // c = -1
    EXPECT_TRUE(TwistTest(1, 4, line, t));  // c = 0.125
    EXPECT_FALSE(TwistTest(0, 4, line, t));
    EXPECT_FALSE(TwistTest(std::numeric_limits<double>::quiet_NaN(), 4, line, t));
    EXPECT_FALSE(TwistTest(1, std::numeric_limits<double>::quiet_NaN(), line, t));
}

TEST(CalcShared, TwistFollowsTheMachinesDriverAngle) {
    // Moving the driver axis to 45 degrees shifts every twist by exactly the change of angle.
    TWorkingParams m45 = DefaultWorkingParams();
    m45.XOFFSET = -80;
    m45.YOFFSET = 80;
    m45.DRIVER_TO_LEADSCREW = DriverToLeadscrew(m45.XOFFSET, m45.YOFFSET);
    m45.ROTATE_MIN = -1000;
    m45.ROTATE_MAX = 1000;
    double twist = 0;
    ASSERT_TRUE(TwistTest(80, 60, m45, twist));
    const double theta =
        std::acos(-(60.0 * 60 - 12800.0 - 6400.0) * 0.5 / std::sqrt(12800.0) / 80) * 180 / std::numbers::pi;
    EXPECT_NEAR(twist, 45.0 - theta - 30.0, 1e-9);
}

TEST(CalcShared, PlaceRaisedStud) {
    const TWorkingParams def = DefaultWorkingParams();
    double y = 0;
    // Setup 2's worked example: s1 = 50.8, s2 = 53.975.
    ASSERT_TRUE(PlaceRaisedStud(50.8, 53.975, def, y));
    EXPECT_NEAR(y, 91.6191, 5e-5);
    // s2 equal to half of s1 still places the stud, on the arm where it meets the circle's tangent.
    ASSERT_TRUE(PlaceRaisedStud(60.0, 30.0, def, y));
    EXPECT_NEAR(y, 60.0 * 0.8660254037844386, 1e-12);
    EXPECT_FALSE(PlaceRaisedStud(60.0, std::nextafter(30.0, 0.0), def, y));
    EXPECT_FALSE(PlaceRaisedStud(std::numeric_limits<double>::quiet_NaN(), 30.0, def, y));

    // The arm's ends count as inside.
    ASSERT_TRUE(PlaceRaisedStud(50.8, 53.975, def, y));
    const double exact = y;
    TWorkingParams m = def;
    m.ARMB_MAX = exact;
    EXPECT_TRUE(PlaceRaisedStud(50.8, 53.975, m, y));
    m.ARMB_MAX = std::nextafter(exact, 0.0);
    EXPECT_FALSE(PlaceRaisedStud(50.8, 53.975, m, y));
    m = def;
    m.ARMB_MIN = exact;
    EXPECT_TRUE(PlaceRaisedStud(50.8, 53.975, m, y));
    m.ARMB_MIN = std::nextafter(exact, 1000.0);
    EXPECT_FALSE(PlaceRaisedStud(50.8, 53.975, m, y));
}

TEST(CalcShared, SetupNames) {
    EXPECT_EQ(Calc1.SetupName(), "Setup 1");
    EXPECT_EQ(Calc2.SetupName(), "Setup 2");
    EXPECT_EQ(Calc3.SetupName(), "Setup 3");
}
