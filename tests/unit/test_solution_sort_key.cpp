// The grid's sort keys, made from the train: two cells compare as their texts read, numbers by the value written
// (rounded as the text is), equal numbers by their texts, texts without a number after every number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/run/uCalcRun.h"
#include "calc/run/uSolutionSortKey.h"
#include "calc/text/uFormat.h"

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// How two texts of one number column read to a person: by the number written, then (only "-0.00" and "0.00" are
// equal numbers with different texts) by the text; the texts without a number after the numbers, alphabetically
// without case.
int ReadOrder(const std::string& a, const std::string& b) {
    const auto number = [](const std::string& text, long double& value) {
        const char* start = text.c_str();
        while (*start == ' ')
            ++start;
        if (!(*start == '-' || (*start >= '0' && *start <= '9')) || std::string(start).find('n') != std::string::npos)
            return false;
        value = std::strtold(start, nullptr);
        return true;
    };
    long double x = 0;
    long double y = 0;
    const bool xNumber = number(a, x);
    const bool yNumber = number(b, y);
    if (xNumber != yNumber)
        return xNumber ? -1 : 1;
    if (xNumber && x != y)
        return x < y ? -1 : 1;
    const auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (!s.empty() && s.front() == ' ')
            s.erase(s.begin());
        return s;
    };
    return Sign(lower(a).compare(lower(b)));
}

// Values a column shows: round and half-way ones at every column's decimals, binary ties, the neighbours of all of
// them, tiny, huge and not finite ones, both signs.
std::vector<long double> Values(int Decimals) {
    std::vector<long double> values;
    const long double unit = std::pow(10.0L, -Decimals);
    for (const long double v : {0.0L, 1.0L, 2.5L, 0.125L, 0.375L, 3.1415926535L, 25.4L / 3.0L, 1e-9L, 12.345L,
                                99999.99999999L, 0x1p62L, 0x1p63L - 0.5L, 0x1p63L, 0x1p64L, 1e25L, 1e300L})
        values.push_back(v);
    for (int k = 0; k < 40; ++k) {
        values.push_back((k + 0.5L) * unit); // a half-way decimal: seldom exact in binary
        values.push_back(std::ldexp(static_cast<long double>(2 * k + 1), -(Decimals + 3))); // exact binary values
    }
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> feed(1e-4, 300);
    for (int k = 0; k < 400; ++k) {
        const long double f = feed(random);
        for (const long double v : {f, 25.4L / f, f / 25.4L, 3.175L / f})
            values.push_back(v);
    }
    const size_t plain = values.size();
    for (size_t i = 0; i < plain; ++i) {
        values.push_back(std::nextafter(values[i], std::numeric_limits<long double>::infinity()));
        values.push_back(std::nextafter(values[i], -std::numeric_limits<long double>::infinity()));
    }
    const size_t positive = values.size();
    for (size_t i = 0; i < positive; ++i)
        values.push_back(-values[i]);
    for (const long double v :
         {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
          std::numeric_limits<long double>::quiet_NaN(), -std::numeric_limits<long double>::quiet_NaN()})
        values.push_back(v);
    return values;
}

TCalcParams Train(int32_t Setup, std::array<int32_t, 6> Teeth, double Feed = 1, double Twist = 0) {
    TCalcParams t;
    t.Driver = Teeth[0];
    t.Driven1 = Teeth[1];
    t.Driver1 = Teeth[2];
    t.Driven2 = Teeth[3];
    t.Driver2 = Teeth[4];
    t.Leadscrew = Teeth[5];
    t.Setup = Setup;
    t.Feed = Feed;
    t.Twist = Twist;
    return t;
}

} // namespace

// Every pair of values of a column compares as its two texts read, and equal keys are equal texts: the sort never
// tells apart cells that look alike, nor puts together cells that do not.
TEST(SolutionSortKey, NumbersCompareAsTheirTextsRead) {
    for (const int decimals : {2, 6, 7, 8}) {
        const std::vector<long double> values = Values(decimals);
        std::vector<std::string> texts;
        std::vector<TSolutionSortKey> keys;
        for (const long double v : values) {
            texts.push_back(FormatFixed(v, 11, decimals, "."));
            keys.push_back(FixedNumberSortKey(v, decimals));
        }
        // Neighbours in the list hold the close calls; a stride covers the rest.
        for (size_t i = 0; i < values.size(); ++i)
            for (size_t j = i; j < values.size(); j += (j < i + 8 ? 1 : 37)) {
                const int keyOrder = Sign(CompareSolutionSortKeys(keys[i], keys[j]));
                ASSERT_EQ(keyOrder, ReadOrder(texts[i], texts[j]))
                    << "\"" << texts[i] << "\" against \"" << texts[j] << "\", " << decimals << " decimals";
                ASSERT_EQ(keyOrder, -Sign(CompareSolutionSortKeys(keys[j], keys[i])));
                ASSERT_EQ(keyOrder == 0, texts[i] == texts[j]) << texts[i] << " / " << texts[j];
            }
    }
}

// The cells of whole rows, column by column, as the grid has always ordered their texts.
TEST(SolutionSortKey, CellsOfTrains) {
    struct TCase {
        const char* What;
        TSolutionColumn Column;
        TCalcParams A;
        TCalcParams B;
        int Sign;
    };
    const auto s1 = [](int driver, int idler, int spacer) { return Train(1, {driver, idler, spacer, 0, 0, 40}); };
    const auto s2 = [](int driven1, int idler) { return Train(2, {20, driven1, 30, idler, 0, 40}); };
    const auto s3 = [](int driven2) { return Train(3, {20, 30, 25, driven2, 45, 40}); };
    const auto twist = [](double t) { return Train(1, {20, 30, 25, 0, 0, 40}, 1, t); };
    const auto feed = [](double f) { return Train(1, {20, 30, 25, 0, 0, 40}, f); };
    const TCase cases[] = {
        {"9 before 10, not by the first digit", scDriver, s1(9, 30, 25), s1(10, 30, 25), -1},
        {"100 after 20", scDriver, s1(100, 30, 25), s1(20, 30, 25), 1},
        {"equal teeth", scDriver, s1(20, 30, 25), s2(50, 60), 0},
        {"idler by its teeth", scDriven1, s1(20, 30, 25), s1(20, 100, 25), -1},
        {"idler 30 before a plain 45", scDriven1, s1(20, 30, 25), s2(45, 60), -1},
        {"plain 30 before idler 30", scDriven1, s2(30, 60), s1(20, 30, 25), -1},
        {"spacer 25 after a plain 25", scDriver1, s1(20, 30, 25), s3(60), 1},
        {"spacer 20 before a plain 25", scDriver1, s1(20, 30, 20), s3(60), -1},
        {"idler 60 before a plain 61", scDriven2, s2(30, 60), s3(61), -1},
        {"a number before N/A", scDriven2, s3(20), s1(20, 30, 25), -1},
        {"N/A and N/A", scDriver2, s1(20, 30, 25), s2(30, 60), 0},
        {"TPI 8 before TPI 10", scTpi, feed(3.175), feed(2.54), -1},
        {"feeds that round alike", scFeedMm, feed(1.00000001), feed(1.00000002), 0},
        {"feeds that round apart", scFeedMm, feed(1.00000001), feed(1.0000002), -1},
        {"reduction by value", scReduction, feed(3.175), feed(0.3175), -1},
        {"-3.14 before 2.30", scTwist, twist(-3.14), twist(2.3), -1},
        {"-0.00 before 0.00", scTwist, twist(-0.001), twist(0.001), -1},
        {"0.00 and 0.00", scTwist, twist(0.004), twist(0.0), 0},
        {"a twist half-way rounds to even", scTwist, twist(0.125), twist(0.12), 0},
        {"setup 1 before 3", scSetup, s1(20, 30, 25), s3(60), -1},
    };
    for (const TCase& c : cases) {
        const TSolutionSortKey a = SolutionSortKey(c.A, 1, c.Column, 3.175);
        const TSolutionSortKey b = SolutionSortKey(c.B, 2, c.Column, 3.175);
        EXPECT_EQ(Sign(CompareSolutionSortKeys(a, b)), c.Sign) << c.What;
        EXPECT_EQ(Sign(CompareSolutionSortKeys(b, a)), -c.Sign) << c.What;
        // The texts agree: equal keys, equal texts.
        EXPECT_EQ(c.Sign == 0,
                  FormatSolutionCell(c.A, 1, c.Column, 3.175, ".") == FormatSolutionCell(c.B, 2, c.Column, 3.175, "."))
            << c.What;
    }
    // The row numbers are the rows' own.
    EXPECT_LT(CompareSolutionSortKeys(SolutionSortKey(s1(20, 30, 25), 9, scNo, 3.175),
                                      SolutionSortKey(s1(20, 30, 25), 10, scNo, 3.175)),
              0);
}
