#pragma once
// The units a wanted pitch or feed is given in, as one table: what each is called in the settings, on the command
// line and on the window, the bounds of its range boxes with their messages, and how a feed reads in it. The range
// boxes, the wizard, the command line and the window all work from this table. The texts a user reads are marked for
// the translator (context "Units") and shown through the functions below; the setting and command-line names never
// change with the language.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <vector>

#include "calc/model/uSolutionColumns.h"

enum class TUnit { TPI, Inch, Mm, XoverY, Ratio };

// Whether a value names a unit: a switch over every unit with no default, so that the compiler (-Wswitch) asks for a
// new unit's case here, and UnitCount, which sizes UnitTable, follows.
constexpr bool IsUnit(TUnit unit) {
    switch (unit) {
    case TUnit::TPI:
    case TUnit::Inch:
    case TUnit::Mm:
    case TUnit::XoverY:
    case TUnit::Ratio:
        return true;
    }
    return false;
}

constexpr size_t CountUnits() {
    size_t count = 0;
    while (IsUnit(static_cast<TUnit>(count)))
        ++count;
    return count;
}
inline constexpr size_t UnitCount = CountUnits();

// What a range box accepts in a unit, both bounds included, and what its message names:
// "Range error: <Subject> must be in the range <Min> to <Max>".
struct TUnitBox {
    const char* Subject; // shown through UnitBoxSubject
    double Min;
    double Max;
    // The message writes the bounds in the locale's number form (Lo of a band unit: "0,1" under a decimal comma),
    // where the other boxes' messages are fixed texts with a full stop.
    bool LocaleBounds;
};

struct TUnitInfo {
    TUnit Unit;
    const char* SettingName; // the setting Units
    const char* CliName;     // --unit
    const char* CliWords;    // the command-line help's words for it (shown through UnitCliWords)
    const char* Caption;     // the window's radio button, and the wizard's "Desired answer (...)" (UnitCaption)
    const char* ButtonName;  // that radio button's object name
    // A number of the unit named in a text, %1 the number: "%1 TPI", "ratio %1". A distance between two numbers is
    // named by DistanceText ("0.5 TPI"), or is a plain number when it has none (between ratios).
    const char* ValueText;
    const char* DistanceText;
    // Lo and Hi hold a band of feeds. Not so for X / Y, whose X and Over make one ratio; the wizard, which searches
    // bands, works only in band units.
    bool Band;
    bool AgainstFeed;           // a larger feed reads as a smaller number (Lo then gives the larger feed)
    bool NeedsLeadscrew;        // the unit is a ratio of spindle to leadscrew turns: it needs the machine's STD_FEED
    bool WizardClamped;         // the wizard keeps its bands within First.Min and Second.Max
    TUnitBox First;             // Lo, or X
    TUnitBox Second;            // Hi, or Over
    TSolutionColumn GridColumn; // the grid's column that shows a train in the unit
    // A feed (mm per spindle revolution) as a number of the unit, and back; stdFeed is the leadscrew's feed per turn.
    long double (*FromFeed)(long double feed, long double stdFeed);
    long double (*ToFeed)(long double value, long double stdFeed);
};

// One row per TUnit, in its order, which is also the order of the window's radio buttons. A unit without its row
// fails UnitRowsFollowUnits below.
inline constexpr std::array<TUnitInfo, UnitCount> UnitTable = {{
    {.Unit = TUnit::TPI,
     .SettingName = "TPI",
     .CliName = "tpi",
     .CliWords = QT_TRANSLATE_NOOP("Units", "threads per inch"),
     .Caption = QT_TRANSLATE_NOOP("Units", "TPI"),
     .ButtonName = "rbTPI",
     .ValueText = QT_TRANSLATE_NOOP("Units", "%1 TPI"),
     .DistanceText = QT_TRANSLATE_NOOP("Units", "%1 TPI"),
     .Band = true,
     .AgainstFeed = true,
     .NeedsLeadscrew = false,
     .WizardClamped = true,
     .First = {QT_TRANSLATE_NOOP("Units", "TPI"), 0.1, 10000, true},
     .Second = {QT_TRANSLATE_NOOP("Units", "TPI"), 0.1, 10000, false},
     .GridColumn = scTpi,
     .FromFeed = [](long double feed, long double) { return 25.4L / feed; },
     .ToFeed = [](long double value, long double) { return 25.4L / value; }},
    {.Unit = TUnit::Inch,
     .SettingName = "Inch",
     .CliName = "inch",
     .CliWords = QT_TRANSLATE_NOOP("Units", "inch/rev"),
     .Caption = QT_TRANSLATE_NOOP("Units", "Inch/rev"),
     .ButtonName = "rbInch",
     .ValueText = QT_TRANSLATE_NOOP("Units", "%1 inch/rev"),
     .DistanceText = QT_TRANSLATE_NOOP("Units", "%1 inch/rev"),
     .Band = true,
     .AgainstFeed = false,
     .NeedsLeadscrew = false,
     .WizardClamped = true,
     .First = {QT_TRANSLATE_NOOP("Units", "Feed inch/rev"), 0, 10, true},
     .Second = {QT_TRANSLATE_NOOP("Units", "Feed inch/rev"), 0, 10, false},
     .GridColumn = scFeedInch,
     .FromFeed = [](long double feed, long double) { return feed / 25.4L; },
     .ToFeed = [](long double value, long double) { return value * 25.4L; }},
    {.Unit = TUnit::Mm,
     .SettingName = "Mm",
     .CliName = "mm",
     .CliWords = QT_TRANSLATE_NOOP("Units", "mm/rev"),
     .Caption = QT_TRANSLATE_NOOP("Units", "mm/rev"),
     .ButtonName = "rbMm",
     .ValueText = QT_TRANSLATE_NOOP("Units", "%1 mm/rev"),
     .DistanceText = QT_TRANSLATE_NOOP("Units", "%1 mm/rev"),
     .Band = true,
     .AgainstFeed = false,
     .NeedsLeadscrew = false,
     .WizardClamped = true,
     .First = {QT_TRANSLATE_NOOP("Units", "Feed mm/rev"), 0, 250, true},
     .Second = {QT_TRANSLATE_NOOP("Units", "Feed mm/rev"), 0, 250, false},
     .GridColumn = scFeedMm,
     .FromFeed = [](long double feed, long double) { return feed; },
     .ToFeed = [](long double value, long double) { return value; }},
    {.Unit = TUnit::XoverY,
     .SettingName = "X over Y",
     .CliName = "xy",
     .CliWords = QT_TRANSLATE_NOOP("Units", "X over Y"),
     .Caption = QT_TRANSLATE_NOOP("Units", "X / Y"),
     .ButtonName = "rbXoverY",
     //: %1 is a number of spindle turns per leadscrew turn
     .ValueText = QT_TRANSLATE_NOOP("Units", "ratio %1"),
     .DistanceText = nullptr,
     .Band = false,
     .AgainstFeed = true,
     .NeedsLeadscrew = true,
     .WizardClamped = false,
     .First = {QT_TRANSLATE_NOOP("Units", "Reduction"), 0.1, 10000, false},
     //: The Y of X / Y, named as the label beside its box names it
     .Second = {QT_TRANSLATE_NOOP("Units", "Over"), 1, 1000, false},
     .GridColumn = scReduction,
     .FromFeed = [](long double feed, long double stdFeed) { return stdFeed / feed; },
     .ToFeed = [](long double value, long double stdFeed) { return stdFeed / value; }},
    {.Unit = TUnit::Ratio,
     .SettingName = "Ratio",
     .CliName = "ratio",
     .CliWords = QT_TRANSLATE_NOOP("Units", "ratio"),
     .Caption = QT_TRANSLATE_NOOP("Units", "Ratio"),
     .ButtonName = "rbRatio",
     .ValueText = QT_TRANSLATE_NOOP("Units", "ratio %1"),
     .DistanceText = nullptr,
     .Band = true,
     .AgainstFeed = true,
     .NeedsLeadscrew = true,
     .WizardClamped = false,
     .First = {QT_TRANSLATE_NOOP("Units", "Ratio"), 0.1, 1000, true},
     .Second = {QT_TRANSLATE_NOOP("Units", "Ratio"), 0.1, 10000, false},
     .GridColumn = scReduction,
     .FromFeed = [](long double feed, long double stdFeed) { return stdFeed / feed; },
     .ToFeed = [](long double value, long double stdFeed) { return stdFeed / value; }},
}};

// Row i holds the unit of value i.
constexpr bool UnitRowsFollowUnits() {
    for (size_t i = 0; i < UnitTable.size(); ++i)
        if (static_cast<size_t>(UnitTable[i].Unit) != i || UnitTable[i].SettingName == nullptr)
            return false;
    return true;
}
static_assert(UnitRowsFollowUnits(), "UnitTable has one row per TUnit, in its order");

const TUnitInfo& UnitInfo(TUnit unit);

// "TPI", "Inch", "Mm", "X over Y", "Ratio": the texts kept in the setting Units.
QString UnitSettingName(TUnit unit);
// Exact, case-sensitive; any other text gives TPI.
TUnit UnitFromSettingName(const QString& name);

// The units --unit takes, in the order the command line lists them: the band units, then (when withFraction) X / Y.
std::vector<TUnit> CliUnits(bool withFraction);

// The unit's radio-button caption: "TPI", "Inch/rev", "mm/rev", "X / Y", "Ratio" (translated).
QString UnitCaption(TUnit unit);
// The command-line help's words for the unit: "threads per inch", "inch/rev" (translated).
QString UnitCliWords(TUnit unit);
// What a range error names the box: "TPI", "Feed mm/rev", "Over" (translated).
QString UnitBoxSubject(const TUnitBox& box);

// A feed (mm per spindle revolution) in the unit: 25.4 / feed threads per inch, feed / 25.4 inch, the feed itself,
// or STD_FEED / feed spindle turns per leadscrew turn for Ratio and X / Y. Worked out in long double.
long double UnitValueOfFeed(double feed, TUnit unit, double stdFeed);

// True when a larger feed reads as a smaller number in the unit (TPI, Ratio, X / Y).
bool UnitRunsAgainstFeed(TUnit unit);

// A number of the unit with its name: "11.3131 TPI", "0.05 inch/rev", "1.25 mm/rev", "ratio 2.5". Digits is the
// number of significant digits (15 at most); the locale's decimal separator.
QString UnitValueText(long double value, TUnit unit, int digits);

// A distance between two numbers of the unit: "0.1869 TPI", but a plain number between ratios.
QString UnitDistanceText(long double distance, TUnit unit, int digits);

// A number rounded to the given significant digits, in the general form with the locale's decimal separator.
QString SignificantText(long double value, int digits);

// How far value lies from reference, in per cent of reference; 0 when reference is 0.
long double PercentFrom(long double value, long double reference);

// A distance in per cent: three significant digits, whole numbers from 1000 on ("0.0225", "12.5", "35178").
QString PercentText(long double percent);
