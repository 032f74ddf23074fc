// Inputs the fuzz targets under tests/fuzz turned up, each kept with the outcome it must have.
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "data/uNumbers.h"
#include "data/uRange.h"

// A leadscrew feed near the largest double makes the ratio of the smallest feed overflow a double. The Hi box of the
// Ratio unit shows the nearest value it accepts instead, so leaving it, whatever was typed, never stores a value it
// could not read and never writes one that is not a number.
TEST(FuzzRegressions, RatioBoxOfAnOverflowingLeadscrewFeed) {
    QLocale::setDefault(QLocale::c());
    const double hugeFeed = 1e308;
    TRange range;
    range.Unit = TUnit::Ratio;
    range.FillAllTexts(hugeFeed);
    EXPECT_EQ(range.HighText.toStdString(), "10000");

    struct TCase {
        const char* Typed;
        bool Accepted;
        bool Message;
    };
    // "0" is out of range and the display comes back; "inf" is no number, so the shown bound is taken back quietly.
    const TCase cases[] = {{"0", false, true}, {"inf", true, false}, {"5", true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TRange r = range;
        r.HighText = QString::fromLatin1(c.Typed);
        const TRangeExit exit = r.Exit(TRangeEdit::High, hugeFeed);
        EXPECT_EQ(exit.Accepted, c.Accepted);
        EXPECT_TRUE(exit.SettingsWritten);
        EXPECT_EQ(!exit.Message.isEmpty(), c.Message);
        EXPECT_TRUE(std::isfinite(r.LowFeed));
        EXPECT_EQ(r.HighFeed, range.HighFeed);
        if (!c.Accepted) {
            EXPECT_EQ(r.LowFeed, range.LowFeed);
        }
    }
}
