// The range model behind the main window's unit buttons and range boxes.
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "data/uRange.h"
#include "data/uRegInfo.h"

namespace {

// Passed as the leadscrew feed to every FillAllTexts, UpdateRangeDisplay and Exit call below. It
// equals the default HighFeed the tests expect, so the Mm display reads 3.175 for High.
constexpr double KR9Feed = 3.175;

// Builds a range on the default stored values for the given unit and fills every box's text from
// them, so each test starts from texts that Exit can read back.
TRange DefaultRange(TUnit unit) {
    TRange range;
    range.Unit = unit;
    range.FillAllTexts(KR9Feed);
    return range;
}

// Names which stored number a table row checks. None is never used by BoxRows.
enum class TField { None, LowFeed, HighFeed, RedValue, OverValue };

// Maps a TField to the matching member so a table row can name the number it checks; None and any
// unlisted value fall through to 0.
double FieldValue(const TRange& range, TField field) {
    switch (field) {
    case TField::LowFeed:
        return range.LowFeed;
    case TField::HighFeed:
        return range.HighFeed;
    case TField::RedValue:
        return range.RedValue;
    case TField::OverValue:
        return range.OverValue;
    case TField::None:
        break;
    }
    return 0;
}

// One row per unit and box: both bound texts must be accepted, both outside texts refused with
// Message, and Stored with Expected say which member an accepted value lands in and how it is
// converted.
struct TBoxRow {
    TUnit Unit;
    TRangeEdit Edit;
    const char* LowBound;
    const char* HighBound;
    const char* BelowLow;
    const char* AboveHigh;
    TField Stored;
    long double (*Expected)(long double v); // what is stored for an accepted v
    const char* Message;
};

// Threads per inch to feed per revolution in mm: 10 TPI gives 25.4 / 10 = 2.54, which
// TypicalEntries expects in HighFeed. A larger TPI is a finer feed, so the TPI rows store the Low
// box in HighFeed and the High box in LowFeed.
long double TpiFeed(long double v) {
    return 25.4L / v;
}
// Inch per revolution to mm: 0.125 gives 3.175.
long double InchFeed(long double v) {
    return v * 25.4L;
}
long double Same(long double v) {
    return v;
}
// A ratio divides the leadscrew feed: 15 gives 3.175 / 15 ≈ 0.2117. A bigger ratio is a smaller
// feed, so the Ratio rows swap the fields as the TPI rows do.
long double RatioFeed(long double v) {
    return static_cast<long double>(KR9Feed) / v;
}

// Ratio's Low and High bounds differ (1000 against 10000), and only the X over Y rows use Red and
// Over. The outside texts sit just past a bound, such as 250.001 for Mm or -1e-9 for Inch, so the
// rows show that each bound itself is inside.
const TBoxRow BoxRows[] = {
    {TUnit::TPI, TRangeEdit::Low, "0.1", "10000", "0.05", "10000.5", TField::HighFeed, TpiFeed,
     "Range error: TPI must be in the range 0.1 to 10000"},
    {TUnit::Inch, TRangeEdit::Low, "0", "10", "-0.001", "10.01", TField::LowFeed, InchFeed,
     "Range error: Feed inch/rev must be in the range 0 to 10"},
    {TUnit::Mm, TRangeEdit::Low, "0", "250", "-1", "250.001", TField::LowFeed, Same,
     "Range error: Feed mm/rev must be in the range 0 to 250"},
    {TUnit::Ratio, TRangeEdit::Low, "0.1", "1000", "0.09", "5000", TField::HighFeed, RatioFeed,
     "Range error: Ratio must be in the range 0.1 to 1000"},
    {TUnit::TPI, TRangeEdit::High, "0.1", "10000", "0.05", "10001", TField::LowFeed, TpiFeed,
     "Range error: TPI must be in the range 0.1 to 10000"},
    {TUnit::Inch, TRangeEdit::High, "0", "10", "-1e-9", "11", TField::HighFeed, InchFeed,
     "Range error: Feed inch/rev must be in the range 0 to 10"},
    {TUnit::Mm, TRangeEdit::High, "0", "250", "-0.5", "251", TField::HighFeed, Same,
     "Range error: Feed mm/rev must be in the range 0 to 250"},
    {TUnit::Ratio, TRangeEdit::High, "0.1", "10000", "0.0999", "10000.1", TField::LowFeed, RatioFeed,
     "Range error: Ratio must be in the range 0.1 to 10000"},
    {TUnit::XoverY, TRangeEdit::Red, "0.1", "10000", "0.01", "20000", TField::RedValue, Same,
     "Range error: Reduction must be in the range 0.1 to 10000"},
    {TUnit::XoverY, TRangeEdit::Over, "1", "1000", "0.5", "1001", TField::OverValue, Same,
     "Range error: Over must be in the range 1 to 1000"},
};

// Builds a trace label such as the unit's name, a slash and the box name. edits is indexed by the
// enum's integer value, so its order must follow TRangeEdit.
std::string RowName(const TBoxRow& row) {
    static const char* edits[] = {"Low", "High", "Red", "Over"};
    return UnitSettingName(row.Unit).toStdString() + "/" + edits[static_cast<int>(row.Edit)];
}

} // namespace

// Every unit's setting name reads back as that unit. Any text that matches no name exactly,
// including another case, a trailing space or an empty string, falls back to TPI.
TEST(Range, UnitNamesRoundTripAndUnknownTextsGiveTpi) {
    for (TUnit unit : {TUnit::TPI, TUnit::Inch, TUnit::Mm, TUnit::XoverY, TUnit::Ratio})
        EXPECT_EQ(UnitFromSettingName(UnitSettingName(unit)), unit);
    EXPECT_EQ(UnitSettingName(TUnit::XoverY), QStringLiteral("X over Y"));
    for (const char* text : {"", "tpi", "mm", "X/Y", "Ratio ", "Metric"})
        EXPECT_EQ(UnitFromSettingName(QString::fromLatin1(text)), TUnit::TPI) << text;
}

// Each row's two bounds are typed into a freshly filled range. Exit must accept both, keep the
// typed text, report settings written and store Expected of the value in the row's field.
TEST(Range, BothBoundsAcceptedAndStoredAsTheTableSays) {
    for (const TBoxRow& row : BoxRows) {
        for (const char* text : {row.LowBound, row.HighBound}) {
            SCOPED_TRACE(RowName(row) + " " + text);
            TRange range = DefaultRange(row.Unit);
            range.Text(row.Edit) = QString::fromLatin1(text);
            const TRangeExit exit = range.Exit(row.Edit, KR9Feed);
            EXPECT_TRUE(exit.Accepted);
            EXPECT_TRUE(exit.Message.isEmpty());
            EXPECT_FALSE(exit.DisplayRestored);
            EXPECT_TRUE(exit.SettingsWritten);
            EXPECT_EQ(range.Text(row.Edit), QString::fromLatin1(text)); // the typed text stays
            // The table's texts use a full stop, which std::stold reads.
            const long double v = std::stold(text);
            // The expected value is worked out in long double from the parsed double and then
            // narrowed, and EXPECT_EQ demands exact equality, so the stored number must be rounded
            // the same way, not just come close.
            EXPECT_EQ(FieldValue(range, row.Stored), static_cast<double>(row.Expected(static_cast<double>(v))));
        }
    }
}

// A value just outside either bound is refused with the row's message. The box shows its previous
// text again, settings still count as written, and none of the four stored numbers moves.
TEST(Range, OutOfRangeGivesTheMessageRestoresTheDisplayAndKeepsTheValues) {
    for (const TBoxRow& row : BoxRows) {
        for (const char* text : {row.BelowLow, row.AboveHigh}) {
            SCOPED_TRACE(RowName(row) + " " + text);
            TRange range = DefaultRange(row.Unit);
            const TRange before = range;
            range.Text(row.Edit) = QString::fromLatin1(text);
            const TRangeExit exit = range.Exit(row.Edit, KR9Feed);
            EXPECT_FALSE(exit.Accepted);
            EXPECT_EQ(exit.Message, QString::fromLatin1(row.Message));
            EXPECT_TRUE(exit.DisplayRestored);
            EXPECT_TRUE(exit.SettingsWritten);
            EXPECT_EQ(range.Text(row.Edit), before.Text(row.Edit));
            EXPECT_EQ(range.LowFeed, before.LowFeed);
            EXPECT_EQ(range.HighFeed, before.HighFeed);
            EXPECT_EQ(range.RedValue, before.RedValue);
            EXPECT_EQ(range.OverValue, before.OverValue);
        }
    }
}

TEST(Range, NotANumberRestoresTheTextWithoutAMessage) {
    for (const TBoxRow& row : BoxRows) {
        // Texts that do not parse: a word, an empty box, a comma with a second point, and a number
        // followed by a letter.
        for (const char* text : {"abc", "", "1,5.2", "8x"}) {
            SCOPED_TRACE(RowName(row) + " '" + text + "'");
            TRange range = DefaultRange(row.Unit);
            const TRange before = range;
            range.Text(row.Edit) = QString::fromLatin1(text);
            const TRangeExit exit = range.Exit(row.Edit, KR9Feed);
            EXPECT_TRUE(exit.Message.isEmpty());
            EXPECT_TRUE(exit.DisplayRestored);
            EXPECT_TRUE(exit.SettingsWritten);
            EXPECT_EQ(range.Text(row.Edit), before.Text(row.Edit));
            // The restored text is read again and stored: the value is the same as before, to the display's digits.
            EXPECT_NEAR(FieldValue(range, row.Stored), FieldValue(before, row.Stored),
                        1e-13 * std::abs(FieldValue(before, row.Stored)));
        }
    }
}

// What a box is marked with while the user types is what leaving it would do, and asking changes nothing: no
// problem exactly when leaving takes the text as typed; the range error when leaving reports one; the not-a-number text
// when leaving puts the last value back silently. A box of another unit never has a problem.
TEST(Range, TextProblemForeseesLeavingTheBox) {
    for (const TBoxRow& row : BoxRows) {
        // Besides the bounds and the outside values, the list has texts such as "1.", " 2 " and
        // "1e5" whose reading depends on the parser, so TextProblem must agree with whatever Exit
        // decides.
        for (const char* text :
             {row.LowBound, row.HighBound, row.BelowLow, row.AboveHigh, "abc", "", "-", "1.", " 2 ", "8x", "1e5"}) {
            SCOPED_TRACE(RowName(row) + " '" + text + "'");
            TRange range = DefaultRange(row.Unit);
            range.Text(row.Edit) = QString::fromLatin1(text);
            // Snapshot taken after typing, so the checks below show that TextProblem leaves the
            // text and the feeds untouched.
            const TRange asked = range;
            const QString problem = range.TextProblem(row.Edit);
            EXPECT_EQ(range.Text(row.Edit), asked.Text(row.Edit));
            EXPECT_EQ(range.LowFeed, asked.LowFeed);
            EXPECT_EQ(range.HighFeed, asked.HighFeed);

            // Exit runs on the same range after the question, so its outcome is the reference that
            // TextProblem is held to.
            const TRangeExit exit = range.Exit(row.Edit, KR9Feed);
            // A text that is not a number gives the last value back, which is then taken.
            EXPECT_EQ(problem.isEmpty(), exit.Accepted && !exit.DisplayRestored);
            if (!exit.Message.isEmpty()) {
                EXPECT_EQ(problem, exit.Message);
            } else if (exit.DisplayRestored) {
                // When Exit restored the text silently, the problem quotes the typed text: abc
                // gives "abc" is not a valid number.
                EXPECT_EQ(problem, QStringLiteral("\"%1\" is not a valid number").arg(QString::fromLatin1(text)));
            }
        }
        // The other unit's pair of boxes is hidden: whatever it holds, nothing to mark.
        TRange other = DefaultRange(row.Unit == TUnit::XoverY ? TUnit::TPI : TUnit::XoverY);
        other.Text(row.Edit) = QStringLiteral("abc");
        EXPECT_TRUE(other.TextProblem(row.Edit).isEmpty());
    }
}

// In TPI, 10 in Low stores 2.54 as HighFeed while LowFeed keeps its default. In Ratio, 5000 in
// High stores 3.175 / 5000 as LowFeed, but 5000 in Low is refused because Low's Ratio bound is
// 1000.
TEST(Range, TypicalEntries) {
    TRange range = DefaultRange(TUnit::TPI);
    range.LowText = QStringLiteral("10");
    EXPECT_TRUE(range.Exit(TRangeEdit::Low, KR9Feed).Accepted);
    EXPECT_EQ(range.HighFeed, 2.54);
    EXPECT_EQ(range.LowFeed, 0.21166666666666667);

    range.Unit = TUnit::Ratio;
    // Unit is set first and then UpdateRangeDisplay rewrites the texts in the new unit; the test
    // keeps that order before typing into a box.
    range.UpdateRangeDisplay(KR9Feed);
    range.HighText = QStringLiteral("5000");
    EXPECT_TRUE(range.Exit(TRangeEdit::High, KR9Feed).Accepted);
    EXPECT_EQ(range.LowFeed, static_cast<double>(static_cast<long double>(KR9Feed) / 5000.0L));
    range.LowText = QStringLiteral("5000");
    EXPECT_EQ(range.Exit(TRangeEdit::Low, KR9Feed).Message,
              QStringLiteral("Range error: Ratio must be in the range 0.1 to 1000"));
}

TEST(Range, QuotientsAreShownAsWorkedOutNotRoundedToADoubleFirst) {
    TRange range = DefaultRange(TUnit::TPI);
    range.HighText = QStringLiteral("180");
    // ASSERT stops the test if 180 is refused, because the display check below depends on the
    // stored 25.4 / 180.
    ASSERT_TRUE(range.Exit(TRangeEdit::High, KR9Feed).Accepted);
    range.Unit = TUnit::Inch;
    range.UpdateRangeDisplay(KR9Feed);
    // 25.4 / 180 held as a double, divided by 25.4 in long double: ...5556 to 15 digits (a double gives ...5555).
    EXPECT_EQ(range.LowText, QStringLiteral("0.00555555555555556"));
}

// A box of another unit is still read on exit but its value never reaches the stored field. Here
// 0.001 in Red under TPI is not accepted and gives no message, settings still count as written,
// and RedValue keeps its default of 20.
TEST(Range, BoxesOfAnotherUnitAreReadButNotStored) {
    TRange range = DefaultRange(TUnit::TPI);
    range.RedText = QStringLiteral("0.001"); // out of the X range, but X / Y is not the unit
    const TRangeExit red = range.Exit(TRangeEdit::Red, KR9Feed);
    EXPECT_FALSE(red.Accepted);
    EXPECT_TRUE(red.Message.isEmpty());
    EXPECT_TRUE(red.SettingsWritten);
    EXPECT_EQ(range.RedValue, 20);

    range.Unit = TUnit::XoverY;
    range.UpdateRangeDisplay(KR9Feed);
    // Under X over Y, Low is the inactive box. 100000 is past every Low bound, yet it is dropped
    // without a message and HighFeed keeps 3.175.
    range.LowText = QStringLiteral("100000");
    const TRangeExit low = range.Exit(TRangeEdit::Low, KR9Feed);
    EXPECT_FALSE(low.Accepted);
    EXPECT_TRUE(low.Message.isEmpty());
    EXPECT_EQ(range.HighFeed, 3.175);
}

// The rows visit every feed unit and end on TPI again. Inch shows the defaults divided by 25.4, so
// 3.175 gives 0.125, and Mm shows them to 15 significant digits.
TEST(Range, DisplayPerUnitAndSwitchingNeverChangesTheValues) {
    struct {
        TUnit Unit;
        const char* Low;
        const char* High;
    } rows[] = {
        {TUnit::TPI, "8", "120"},
        {TUnit::Inch, "0.00833333333333333", "0.125"},
        {TUnit::Mm, "0.211666666666667", "3.175"},
        {TUnit::Ratio, "1", "15"},
        {TUnit::TPI, "8", "120"},
    };
    TRange range;
    range.FillAllTexts(KR9Feed);
    for (const auto& row : rows) {
        SCOPED_TRACE(UnitSettingName(row.Unit).toStdString());
        range.Unit = row.Unit;
        range.UpdateRangeDisplay(KR9Feed);
        EXPECT_EQ(range.LowText, QString::fromLatin1(row.Low));
        EXPECT_EQ(range.HighText, QString::fromLatin1(row.High));
        EXPECT_TRUE(range.WizardEnabled());
        EXPECT_TRUE(range.LowHighVisible());
    }
    // After the whole round of switches the stored feeds are exactly the defaults, so refreshing
    // the display never writes back into them.
    EXPECT_EQ(range.LowFeed, 0.21166666666666667);
    EXPECT_EQ(range.HighFeed, 3.175);

    range.Unit = TUnit::XoverY;
    range.UpdateRangeDisplay(KR9Feed);
    // X over Y shows Red and Over from their defaults of 20 and 32, and turns the wizard and the
    // Lo and Hi boxes off.
    EXPECT_EQ(range.RedText, QStringLiteral("20"));
    EXPECT_EQ(range.OverText, QStringLiteral("32"));
    EXPECT_EQ(range.LowText, QStringLiteral("8")); // Lo and Hi are left as they were
    EXPECT_FALSE(range.WizardEnabled());
    EXPECT_FALSE(range.LowHighVisible());
}

TEST(Range, RatioWithoutALeadscrewFeedLeavesTheTextsAlone) {
    TRange range = DefaultRange(TUnit::Mm);
    range.Unit = TUnit::Ratio;
    // With a leadscrew feed of 0 the Ratio display is not produced, and the Mm text is left in
    // place.
    range.UpdateRangeDisplay(0);
    EXPECT_EQ(range.LowText, QStringLiteral("0.211666666666667"));

    // A text that cannot be read even after the restore: nothing stored, nothing written, and the user is told.
    range.LowText = QStringLiteral("abc");
    const TRangeExit exit = range.Exit(TRangeEdit::Low, 0);
    EXPECT_FALSE(exit.Accepted);
    EXPECT_FALSE(exit.SettingsWritten);
    EXPECT_FALSE(exit.Message.isEmpty());
    EXPECT_EQ(range.HighFeed, 3.175);
}

// Under a German locale, texts are written and read with a decimal comma. 0,5 is accepted into
// LowFeed, while 0.5 is refused and replaced by the last shown text.
TEST(Range, CommaLocale) {
    LocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
    TRange range = DefaultRange(TUnit::Mm);
    EXPECT_EQ(range.LowText, QStringLiteral("0,211666666666667"));
    EXPECT_EQ(range.HighText, QStringLiteral("3,175"));

    range.LowText = QStringLiteral("0,5");
    EXPECT_TRUE(range.Exit(TRangeEdit::Low, KR9Feed).Accepted);
    EXPECT_EQ(range.LowFeed, 0.5);
    range.LowText = QStringLiteral("0.5"); // a full stop is no number here
    const TRangeExit stop = range.Exit(TRangeEdit::Low, KR9Feed);
    EXPECT_TRUE(stop.DisplayRestored);
    EXPECT_EQ(range.LowText, QStringLiteral("0,5"));

    // Lo's messages are built from the bounds; Hi's are fixed texts.
    range.Unit = TUnit::TPI;
    range.UpdateRangeDisplay(KR9Feed);
    range.LowText = QStringLiteral("0,05");
    EXPECT_EQ(range.Exit(TRangeEdit::Low, KR9Feed).Message,
              QStringLiteral("Range error: TPI must be in the range 0,1 to 10000"));
    range.HighText = QStringLiteral("0,05");
    EXPECT_EQ(range.Exit(TRangeEdit::High, KR9Feed).Message,
              QStringLiteral("Range error: TPI must be in the range 0.1 to 10000"));
    range.Unit = TUnit::Ratio;
    range.UpdateRangeDisplay(KR9Feed);
    // Ratio's Low message also uses the comma, with Low's own bound of 1000.
    range.LowText = QStringLiteral("0,01");
    EXPECT_EQ(range.Exit(TRangeEdit::Low, KR9Feed).Message,
              QStringLiteral("Range error: Ratio must be in the range 0,1 to 1000"));
}

TEST(Range, SettingsRoundTrip) {
    // A fresh ini file in a temporary folder, so LoadSettings finds nothing stored and falls back
    // to the defaults.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TRegInfo reg(dir.filePath(QStringLiteral("kr9.ini")));

    TRange range;
    range.LoadSettings(reg); // nothing stored: the defaults
    EXPECT_EQ(range.LowFeed, 0.21166666666666667);
    EXPECT_EQ(range.HighFeed, 3.175);
    EXPECT_EQ(range.RedValue, 20);
    EXPECT_EQ(range.OverValue, 32);
    EXPECT_EQ(range.Unit, TUnit::TPI);

    range.Unit = TUnit::XoverY;
    range.FillAllTexts(KR9Feed);
    range.RedText = QStringLiteral("7");
    range.Exit(TRangeEdit::Red, KR9Feed);
    // Writing for the Red box stores only RedParam: neither OverParam nor LowParam appears in the
    // file afterwards.
    range.WriteRangeSettings(TRangeEdit::Red, reg);
    EXPECT_EQ(reg.RedParam(), 7);
    EXPECT_FALSE(reg.Contains(QStringLiteral("OverParam")));
    EXPECT_FALSE(reg.Contains(QStringLiteral("LowParam")));

    range.Unit = TUnit::Mm;
    range.UpdateRangeDisplay(KR9Feed);
    range.HighText = QStringLiteral("1.5");
    range.Exit(TRangeEdit::High, KR9Feed);
    range.WriteRangeSettings(TRangeEdit::High, reg); // both ends are written
    EXPECT_EQ(reg.HighParam(), 1.5);
    EXPECT_TRUE(reg.Contains(QStringLiteral("LowParam")));
    // The unit is stored by its setting name, which LoadSettings turns back into Mm below.
    reg.SetUnits(UnitSettingName(range.Unit));

    TRange again;
    // A second object read from the same file gets the High edit, the untouched Low default and
    // the earlier Red value.
    again.LoadSettings(reg);
    EXPECT_EQ(again.HighFeed, 1.5);
    EXPECT_EQ(again.LowFeed, 0.21166666666666667);
    EXPECT_EQ(again.RedValue, 7);
    EXPECT_EQ(again.Unit, TUnit::Mm);
}
