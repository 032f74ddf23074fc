// The nearest trains in the unit the user typed: which is below and which above, their distance, the texts and the
// box texts that search for them.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "data/uNearestText.h"
#include "data/uUnits.h"

namespace {

TCalcParams Setup1(int32_t Driver, int32_t Idler, int32_t Spacer, int32_t Lead, double Feed) {
    return {.Driver = Driver, .Driven1 = Idler, .Driver1 = Spacer, .Leadscrew = Lead, .Setup = 1, .Feed = Feed};
}

TNearestTrains Trains(const TCalcParams& Below, const TCalcParams& Above) {
    TNearestTrains t;
    t.Below = {true, Below};
    t.Above = {true, Above};
    return t;
}

TRunConfig Band(double Low, double High) {
    TRunConfig c;
    c.LowFeed = Low;
    c.HighFeed = High;
    return c;
}

std::string S(const QString& s) {
    return s.toStdString();
}

} // namespace

// In mm/rev and inch/rev below is the smaller feed; in TPI and Ratio it is the larger one, whose number is smaller.
TEST(NearestReport, BelowAndAboveRunAsTheUnit) {
    TWorkingParams Machine = DefaultWorkingParams();
    Machine.STD_FEED = 2.54;
    const TCalcParams Fine = Setup1(20, 30, 25, 40, 1.0);
    const TCalcParams Coarse = Setup1(40, 30, 25, 20, 2.0);
    const TNearestTrains Found = Trains(Fine, Coarse);
    const TRunConfig Band12 = Band(1.2, 1.5);
    struct TCase {
        TUnit Unit;
        double BelowFeed;
        long double BelowValue, BelowPercent;
        long double AboveValue, AbovePercent;
    };
    const TCase Cases[] = {
        {TUnit::Mm, 1.0, 1.0L, 100 * (1.2L - 1.0L) / 1.2L, 2.0L, 100 * (2.0L - 1.5L) / 1.5L},
        {TUnit::Inch, 1.0, 1.0L / 25.4L, 100 * (1.2L - 1.0L) / 1.2L, 2.0L / 25.4L, 100 * (2.0L - 1.5L) / 1.5L},
        {TUnit::TPI, 2.0, 12.7L, 100 * (25.4L / 1.5L - 12.7L) / (25.4L / 1.5L), 25.4L,
         100 * (25.4L - 25.4L / 1.2L) / (25.4L / 1.2L)},
        {TUnit::Ratio, 2.0, 1.27L, 100 * (2.54L / 1.5L - 1.27L) / (2.54L / 1.5L), 2.54L,
         100 * (2.54L - 2.54L / 1.2L) / (2.54L / 1.2L)},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(S(UnitCaption(c.Unit)));
        const TNearestReport r = NearestReport(Found, Band12, c.Unit, Machine);
        ASSERT_TRUE(r.Below.Found && r.Above.Found);
        EXPECT_FALSE(r.Reversed);
        EXPECT_EQ(r.Below.Train.Feed, c.BelowFeed);
        EXPECT_NEAR(static_cast<double>(r.Below.Value), static_cast<double>(c.BelowValue), 1e-12);
        EXPECT_NEAR(static_cast<double>(r.Above.Value), static_cast<double>(c.AboveValue), 1e-12);
        EXPECT_NEAR(static_cast<double>(r.Below.Percent), static_cast<double>(c.BelowPercent), 1e-9);
        EXPECT_NEAR(static_cast<double>(r.Above.Percent), static_cast<double>(c.AbovePercent), 1e-9);
        EXPECT_LT(r.Below.Value, r.Above.Value);
        // Lo and Hi both take the value, so a search on it finds the train.
        EXPECT_EQ(r.Below.LowText, r.Below.HighText);
        EXPECT_TRUE(NearestSearchable(r.Below, c.Unit, Machine.STD_FEED));
    }

    // The ends the wrong way round read as the band between them, and say so.
    const TNearestReport Reversed = NearestReport(Found, Band(1.5, 1.2), TUnit::Mm, Machine);
    EXPECT_TRUE(Reversed.Reversed);
    EXPECT_EQ(Reversed.Below.Train.Feed, 1.0);
    EXPECT_NEAR(static_cast<double>(Reversed.Below.Percent), static_cast<double>(100 * (1.2L - 1.0L) / 1.2L), 1e-9);

    // A band that starts at 0 has no distance in per cent on that side.
    TNearestTrains OnlyAbove;
    OnlyAbove.Above = {true, Coarse};
    const TNearestReport FromZero = NearestReport(OnlyAbove, Band(0, 0), TUnit::Mm, Machine);
    EXPECT_FALSE(FromZero.Below.Found);
    EXPECT_FALSE(FromZero.Above.HasPercent);
    EXPECT_EQ(S(NearestDistanceText(FromZero.Above, false)), "above the band");
    EXPECT_EQ(S(NearestLine(FromZero.Below, true, TUnit::Mm)), "Nearest below: none");
}

// The command line's lines and the texts of the window's line, with the locale's decimal separator.
TEST(NearestReport, Texts) {
    TWorkingParams Machine = DefaultWorkingParams();
    const TCalcParams Below = Setup1(20, 30, 25, 40, 1.5875);
    TCalcParams Setup3 = {.Driver = 20,
                          .Driven1 = 40,
                          .Driver1 = 30,
                          .Driven2 = 60,
                          .Driver2 = 25,
                          .Leadscrew = 50,
                          .Setup = 3,
                          .Feed = 0.396875};
    const TNearestReport r = NearestReport(Trains(Setup3, Below), Band(1.2, 1.2), TUnit::Mm, Machine);
    EXPECT_EQ(S(NearestLine(r.Below, true, TUnit::Mm)),
              "Nearest below: 0.396875 mm/rev (66.9 % below the band) with Setup 3: Driver = 20, Driven 1 = 40, Driver "
              "1 = 30, Driven 2 = 60, Driver 2 = 25, Leadscrew = 50");
    EXPECT_EQ(S(NearestLine(r.Above, false, TUnit::Mm)),
              "Nearest above: 1.5875 mm/rev (32.3 % above the band) with Setup 1: Driver = 20, Driven 1 = idler 30, "
              "Driver 1 = spacer 25, Leadscrew = 40");
    EXPECT_EQ(S(NearestValueText(r.Below, TUnit::Mm, 3)), "0.397 mm/rev");
    EXPECT_EQ(S(r.Above.LowText), "1.5875");

    LocaleGuard German(QLocale(QLocale::German, QLocale::Germany));
    const TNearestReport t = NearestReport(Trains(Setup3, Below), Band(1.2, 1.2), TUnit::TPI, Machine);
    EXPECT_EQ(S(NearestLine(t.Below, true, TUnit::TPI)),
              "Nearest below: 16 TPI (24,4 % below the band) with Setup 1: Driver = 20, Driven 1 = idler 30, Driver 1 "
              "= spacer 25, Leadscrew = 40");
    EXPECT_EQ(S(NearestValueText(t.Above, TUnit::TPI, 6)), "64 TPI");
    EXPECT_EQ(S(NearestDistanceText(t.Above, false)), "202 % above the band");
}

// X / Y: the ratio, and the train's own fraction in lowest terms for X and Over when the boxes take it.
TEST(NearestReport, XOverYGivesTheTrainsFraction) {
    const TWorkingParams Machine = DefaultWorkingParams();
    // Setup 2: 40 drives 60, 30 drives the idler, which drives 50: 60 x 50 / (40 x 30) = 5 / 2.
    const TCalcParams Two = {.Driver = 40,
                             .Driven1 = 60,
                             .Driver1 = 30,
                             .Driven2 = 35,
                             .Leadscrew = 50,
                             .Setup = 2,
                             .Feed = static_cast<double>(3.175L * 40 / 60 * 30 / 50)};
    // Setup 3 with a fraction too large for the boxes: the ratio itself over 1.
    const TCalcParams Three = {.Driver = 20,
                               .Driven1 = 127,
                               .Driver1 = 21,
                               .Driven2 = 127,
                               .Driver2 = 23,
                               .Leadscrew = 127,
                               .Setup = 3,
                               .Feed = static_cast<double>(3.175L * 20 / 127 * 21 / 127 * 23 / 127)};
    TRunConfig XOverY;
    XOverY.XOverYRun = true;
    XOverY.RedValue = 20;
    XOverY.OverValue = 32; // ratio 0.625: both trains lie above it
    TNearestTrains Found;
    Found.Below = {true, Two}; // the larger feed of the two, so the smaller ratio
    const TNearestReport r = NearestReport(Found, XOverY, TUnit::XoverY, Machine);
    EXPECT_FALSE(r.Reversed);
    ASSERT_TRUE(r.Above.Found);
    EXPECT_EQ(S(r.Above.LowText), "5");
    EXPECT_EQ(S(r.Above.HighText), "2");
    EXPECT_EQ(S(NearestValueText(r.Above, TUnit::XoverY, 6)), "ratio 2.5 (X / Y = 5 / 2)");
    EXPECT_NEAR(static_cast<double>(r.Above.Percent), 300.0, 1e-9);
    EXPECT_TRUE(NearestSearchable(r.Above, TUnit::XoverY, Machine.STD_FEED));

    // X past Over's limit but within its own: each number is held to its own box's limit.
    const TCalcParams Wide = {.Driver = 19,
                              .Driven1 = 60,
                              .Driver1 = 19,
                              .Driven2 = 60,
                              .Driver2 = 20,
                              .Leadscrew = 20,
                              .Setup = 3,
                              .Feed = static_cast<double>(3.175L * 19 / 60 * 19 / 60)};
    Found.Below = {true, Wide};
    const TNearestReport W = NearestReport(Found, XOverY, TUnit::XoverY, Machine);
    EXPECT_EQ(S(W.Above.LowText), "3600");
    EXPECT_EQ(S(W.Above.HighText), "361");

    Found.Below = {true, Three};
    const TNearestReport Big = NearestReport(Found, XOverY, TUnit::XoverY, Machine);
    EXPECT_EQ(S(Big.Above.HighText), "1");
    EXPECT_NEAR(Big.Above.LowText.toDouble(), static_cast<double>(3.175L / Three.Feed), 1e-9);
    // Over 10000 spindle turns per leadscrew turn the X box refuses it: no search on that one.
    TCalcParams Far = Three;
    Far.Feed = 3.175 / 20000;
    Found.Below = {true, Far};
    EXPECT_FALSE(NearestSearchable(NearestReport(Found, XOverY, TUnit::XoverY, Machine).Above, TUnit::XoverY, 3.175));
}

// A click on a nearest train leaves Lo and Hi holding short texts, at most the grid's decimals for the unit, from
// the train to the user's own end of the band; the band they make holds the train.
TEST(NearestBandTexts, ShortTextsThatHoldTheTrain) {
    TWorkingParams Machine = DefaultWorkingParams();
    struct TCase {
        TUnit Unit;
        double Feed;
        bool Below;
        const char* Edge;
        const char* Low;
        const char* High;
    };
    const TCase Cases[] = {
        // 1.24971885480466 mm/rev, just under a band of 1.25: rounded down to the grid's 7 decimals.
        {TUnit::Mm, 1.24971885480466, true, "1.25", "1.2497188", "1.25"},
        {TUnit::Mm, 1.2502, false, "1.25", "1.25", "1.2502"},
        // 19.2 TPI is the larger number: Hi, rounded up to 6 decimals, which it already has.
        {TUnit::TPI, 25.4 / 19.2, false, "19", "19", "19.2"},
        {TUnit::TPI, 25.4 / 18.9836065573770, true, "19", "18.983606", "19"},
        {TUnit::Inch, 0.0492125984 * 25.4, true, "0.05", "0.04921259", "0.05"},
        {TUnit::Ratio, 3.175 / 1.57480314960630, true, "1.6", "1.574803", "1.6"},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(S(UnitCaption(c.Unit)) + " " + c.Low);
        TNearestTrain Found{true, Setup1(20, 30, 25, 40, c.Feed)};
        const TNearestSide Side = NearestSide(Found, 0, c.Unit, Machine);
        const TNearestBandTexts Texts = NearestBandTexts(Side, c.Below, c.Edge, c.Unit, Machine.STD_FEED);
        EXPECT_EQ(S(Texts.Low), c.Low);
        EXPECT_EQ(S(Texts.High), c.High);
        TRange Range;
        Range.Unit = c.Unit;
        Range.Text(TRangeEdit::Low) = Texts.Low;
        Range.Text(TRangeEdit::High) = Texts.High;
        ASSERT_TRUE(Range.Exit(TRangeEdit::Low, Machine.STD_FEED).Accepted);
        ASSERT_TRUE(Range.Exit(TRangeEdit::High, Machine.STD_FEED).Accepted);
        EXPECT_TRUE(
            FeedPasses(c.Feed, std::min(Range.LowFeed, Range.HighFeed), std::max(Range.LowFeed, Range.HighFeed)));
    }
}
