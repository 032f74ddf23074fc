// Inputs the fuzz targets under tests/fuzz turned up, each kept with the outcome it must have.
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

#include "uNumbers.h"
#include "uRange.h"

// A leadscrew feed near the largest double makes the ratio of the smallest feed overflow a double: the Hi box of the
// Ratio unit then shows a number beyond the double range, which no box accepts. Leaving that box must neither crash nor store anything, and must say what is wrong instead
// of writing the settings with a value it could not read.
TEST(FuzzRegressions, RatioBoxOfAnOverflowingLeadscrewFeed) {
    QLocale::setDefault(QLocale::c());
    const double hugeFeed = 1e308;
    TRange range;
    range.Unit = TUnit::Ratio;
    range.FillAllTexts(hugeFeed);
    double shown = 0;
    EXPECT_FALSE(TryStrToFloat(range.HighText, shown)) << range.HighText.toStdString();

    struct TCase {
        const char* Typed;
        bool Accepted;
        bool SettingsWritten;
    };
    // "0" is out of range and the display comes back; "inf" is no number, and the restored text cannot be read either.
    const TCase cases[] = {{"0", false, true}, {"inf", false, false}, {"5", true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TRange r = range;
        r.HighText = QString::fromLatin1(c.Typed);
        const TRangeExit exit = r.Exit(TRangeEdit::High, hugeFeed);
        EXPECT_EQ(exit.Accepted, c.Accepted);
        EXPECT_EQ(exit.SettingsWritten, c.SettingsWritten);
        EXPECT_EQ(exit.Message.isEmpty(), c.Accepted);
        EXPECT_FALSE(std::isnan(r.LowFeed));
        EXPECT_EQ(r.HighFeed, range.HighFeed);
        if (!c.Accepted)
            EXPECT_EQ(r.LowFeed, range.LowFeed);
    }
}
