// Numbers typed by the user or read from files follow the current locale's decimal separator.
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "data/uNumbers.h"

namespace {

// Each test hands one of these locales to a LocaleGuard for its body, so parsing and formatting
// see a dot (kDot) or a comma (kComma) as the decimal separator.
const QLocale kDot(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::German, QLocale::Germany);

// One row of a parse table: the text, whether parsing must succeed, and the value that is checked
// only when it does.
struct FloatCase {
    const char* Text;
    bool Ok;
    double Value;
};

} // namespace

TEST(TryStrToFloat, DotLocale) {
    LocaleGuard g(kDot);
    const FloatCase cases[] = {
        {"3.175", true, 3.175},  {"  -61.9125 ", true, -61.9125},
        {"+20", true, 20},       {"1e3", true, 1000},
        {"2.5E-2", true, 0.025}, {".5", true, 0.5},
        {"5.", true, 5},         {"\t7\t", true, 7},
        {"", false, 0},          {"   ", false, 0},
        {"abc", false, 0},       {"1,5", false, 0},
        {"50,000", false, 0},    {"1.2.3", false, 0},
        {"inf", false, 0},       {"nan", false, 0},
        {"0x10", false, 0},      {"1e400", false, 0},
        {"-1e400", false, 0},    {"1e", false, 0},
        {"1 000", false, 0},     {"+-1", false, 0},
        {".", false, 0},         {"12a", false, 0},
    };
    for (const auto& c : cases) {
        // -999 is a sentinel, since a failed parse must leave the output untouched, so any write
        // to v shows up.
        double v = -999;
        EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.Text), v), c.Ok) << c.Text;
        if (c.Ok)
            EXPECT_EQ(v, c.Value) << c.Text;
        else
            EXPECT_EQ(v, -999) << "value untouched on failure: " << c.Text;
    }
}

TEST(TryStrToFloat, CommaLocaleAcceptsOnlyComma) {
    LocaleGuard g(kComma);
    double v = 0;
    EXPECT_TRUE(TryStrToFloat("1,5", v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(TryStrToFloat("1.5", v));
    // The dot is refused even as a thousands separator, so "1.000,5" fails instead of reading
    // 1000.5.
    EXPECT_FALSE(TryStrToFloat("1.000,5", v)); // no digit grouping
    EXPECT_TRUE(TryStrToFloat("-2,5e1", v));
    EXPECT_EQ(v, -25);
}

// A value below the smallest double still parses, as 0, unlike "1e400" above, which overflows and
// fails.
TEST(TryStrToFloat, TinyValuesUnderflowQuietly) {
    LocaleGuard g(kDot);
    double v = 1;
    EXPECT_TRUE(TryStrToFloat("1e-400", v));
    EXPECT_EQ(v, 0.0);
}

TEST(TryStrToInt, Cases) {
    struct Case {
        const char* Text;
        bool Ok;
        int32_t Value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"50000", true, 50000},
        {"  -20", true, -20},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"50,000", false, 0},
        {"20 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" ", false, 0},
        {"1.0", false, 0},
        {"0x1F", false, 0},
        {"abc", false, 0},
    };
    for (const auto& c : cases) {
        int32_t v = -999;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.Text), v), c.Ok) << c.Text;
        // Both outcomes check v: the expected value on success, the sentinel on failure, as for
        // "2147483648", one past INT32_MAX.
        EXPECT_EQ(v, c.Ok ? c.Value : -999) << c.Text;
    }
}

// Up to fifteen significant digits with trailing zeros dropped: 8.0 gives "8", 1.0 / 120 gives 8
// and fourteen 3s after the leading zeros, and 1e20 switches to exponent form.
TEST(FloatToStrGeneral, ShortestFifteenDigits) {
    LocaleGuard g(kDot);
    EXPECT_EQ(FloatToStrGeneral(3.175), "3.175");
    EXPECT_EQ(FloatToStrGeneral(8.0), "8");
    EXPECT_EQ(FloatToStrGeneral(20), "20");
    EXPECT_EQ(FloatToStrGeneral(-61.9125), "-61.9125");
    EXPECT_EQ(FloatToStrGeneral(41.275), "41.275");
    EXPECT_EQ(FloatToStrGeneral(25.4 / 120), "0.211666666666667");
    EXPECT_EQ(FloatToStrGeneral(1.0 / 120), "0.00833333333333333");
    EXPECT_EQ(FloatToStrGeneral(1e20), "1e+20");
}

TEST(FloatToStrGeneral, CommaLocaleRoundTrips) {
    LocaleGuard g(kComma);
    EXPECT_EQ(FloatToStrGeneral(1.5), "1,5");
    EXPECT_EQ(FloatToStrGeneral(-61.9125), "-61,9125");
    for (double x : {0.21166666666666667, 123.825, -20.0, 1e-7}) {
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(FloatToStrGeneral(x), back)) << x;
        // Fifteen digits cannot hold every bit of a double, so the round trip is compared within
        // 1e-14 of x, relative, not exactly.
        EXPECT_NEAR(back, x, std::fabs(x) * 1e-14);
    }
}
