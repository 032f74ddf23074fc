#include "data/uNearestText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "calc/run/uSetups.h"
#include "data/uNumbers.h"
#include "data/uUnits.h"

namespace {

// The train's spindle turns per leadscrew turn as a fraction of its teeth, in lowest terms; false when a gear has
// no teeth. The driven gears' teeth (Driven1, Driven2, Leadscrew) over the drivers' (Driver, Driver1, Driver2);
// idlers and spacers do not count. Setup 1: L / D; Setup 2: F L / (E C); Setup 3: F K L / (E C B).
bool TrainFraction(const TCalcParams& t, int64_t& Num, int64_t& Den) {
    const int Row = SetupIndex(t.Setup);
    if (Row < 0)
        return false;
    const TTrainTeeth Teeth = TrainTeeth(t);
    Num = 1;
    Den = 1;
    for (size_t i = 0; i < TeethColumnCount; ++i) {
        if (SetupTable[static_cast<size_t>(Row)].Places[i] != gpGear)
            continue;
        // The fields alternate from the driver: a driver, the gear it drives, and so on to the leadscrew gear.
        if (i % 2 == 0)
            Den *= Teeth[i];
        else
            Num *= Teeth[i];
    }
    if (Num <= 0 || Den <= 0)
        return false;
    const int64_t g = std::gcd(Num, Den);
    Num /= g;
    Den /= g;
    return true;
}

} // namespace

TNearestSide NearestSide(const TNearestTrain& Found, long double Edge, TUnit Unit, const TWorkingParams& Machine) {
    TNearestSide Side;
    if (!Found.Found)
        return Side;
    Side.Found = true;
    Side.Train = Found.Train;
    Side.Value = UnitValueOfFeed(Found.Train.Feed, Unit, Machine.STD_FEED);
    Side.HasPercent = Edge != 0 && std::isfinite(Edge);
    Side.Percent = Side.HasPercent ? PercentFrom(Side.Value, Edge) : 0;
    if (Unit != TUnit::XoverY) {
        Side.LowText = ExtendedToStrGeneral(Side.Value);
        Side.HighText = Side.LowText;
        return Side;
    }
    // X over Y as the train's own fraction where the boxes take it (X up to 10000, Over up to 1000).
    const TUnitInfo& Boxes = UnitInfo(TUnit::XoverY);
    int64_t Num = 0;
    int64_t Den = 0;
    if (TrainFraction(Found.Train, Num, Den) && Num <= Boxes.First.Max && Den <= Boxes.Second.Max) {
        Side.LowText = QString::number(Num);
        Side.HighText = QString::number(Den);
    } else {
        Side.LowText = ExtendedToStrGeneral(Side.Value);
        Side.HighText = QStringLiteral("1");
    }
    return Side;
}

TNearestReport NearestReport(const TNearestTrains& Trains, const TRunConfig& Config, TUnit Unit,
                             const TWorkingParams& Machine) {
    TNearestReport Report;
    Report.Unit = Unit;
    Report.Cancelled = Trains.Cancelled;
    double Lo = 0;
    double Hi = 0;
    RunBounds(Config, Machine, Lo, Hi);
    Report.Reversed = !Config.XOverYRun && Lo > Hi;
    if (Lo > Hi)
        std::swap(Lo, Hi);
    const long double UnitLo = UnitValueOfFeed(Lo, Unit, Machine.STD_FEED);
    const long double UnitHi = UnitValueOfFeed(Hi, Unit, Machine.STD_FEED);
    if (UnitRunsAgainstFeed(Unit)) {
        Report.Below = NearestSide(Trains.Above, UnitHi, Unit, Machine);
        Report.Above = NearestSide(Trains.Below, UnitLo, Unit, Machine);
    } else {
        Report.Below = NearestSide(Trains.Below, UnitLo, Unit, Machine);
        Report.Above = NearestSide(Trains.Above, UnitHi, Unit, Machine);
    }
    return Report;
}

QString NearestTrainText(const TCalcParams& Train) {
    const TSolutionRow Row = FormatSolutionRow(Train, 1, 0, ".");
    QStringList Gears;
    for (size_t i = 0; i < TeethColumnCount; ++i) {
        const TSolutionColumn Column = TeethColumn(i);
        const QString Cell = QString::fromStdString(Row[Column]).trimmed();
        if (Cell != QLatin1String("N/A"))
            Gears << QStringLiteral("%1 = %2").arg(QString::fromLatin1(SolutionColumnTitles[Column]), Cell);
    }
    return QStringLiteral("Setup %1: %2").arg(Train.Setup).arg(Gears.join(QStringLiteral(", ")));
}

QString NearestValueText(const TNearestSide& Side, TUnit Unit, int Digits) {
    QString Text = UnitValueText(Side.Value, Unit, Digits);
    if (Unit == TUnit::XoverY)
        Text += QStringLiteral(" (X / Y = %1 / %2)").arg(Side.LowText, Side.HighText);
    return Text;
}

QString NearestDistanceText(const TNearestSide& Side, bool Below) {
    const QString Where = Below ? QStringLiteral("below the band") : QStringLiteral("above the band");
    if (!Side.HasPercent)
        return Where;
    return PercentText(Side.Percent) + QStringLiteral(" % ") + Where;
}

QString NearestLine(const TNearestSide& Side, bool Below, TUnit Unit) {
    const QString Head = Below ? QStringLiteral("Nearest below: ") : QStringLiteral("Nearest above: ");
    if (!Side.Found)
        return Head + QStringLiteral("none");
    return Head + NearestValueText(Side, Unit, 15) + QStringLiteral(" (") + NearestDistanceText(Side, Below) +
           QStringLiteral(") with ") + NearestTrainText(Side.Train);
}

namespace {

// Value written with Decimals decimals at most, rounded down (or up) to that many, trailing zeros dropped.
QString RoundedText(long double Value, int Decimals, bool Up) {
    const long double Scale = std::pow(10.0L, Decimals);
    const long double Rounded = (Up ? std::ceil(Value * Scale) : std::floor(Value * Scale)) / Scale;
    QString Text = QString::number(static_cast<double>(Rounded), 'f', Decimals);
    if (Text.contains(QLatin1Char('.'))) {
        while (Text.endsWith(QLatin1Char('0')))
            Text.chop(1);
        if (Text.endsWith(QLatin1Char('.')))
            Text.chop(1);
    }
    return Text.replace(QLatin1Char('.'), LocaleDecimalSeparator());
}

// The band the boxes make of the two texts, when they take both and it holds the feed.
bool BandHolds(const QString& Low, const QString& High, TUnit Unit, double StdFeed, double Feed) {
    TRange Range;
    Range.Unit = Unit;
    Range.Text(TRangeEdit::Low) = Low;
    Range.Text(TRangeEdit::High) = High;
    if (!Range.Exit(TRangeEdit::Low, StdFeed).Accepted || !Range.Exit(TRangeEdit::High, StdFeed).Accepted)
        return false;
    return FeedPasses(Feed, std::min(Range.LowFeed, Range.HighFeed), std::max(Range.LowFeed, Range.HighFeed));
}

} // namespace

TNearestBandTexts NearestBandTexts(const TNearestSide& Side, bool Below, const QString& EdgeText, TUnit Unit,
                                   double StdFeed) {
    if (!Side.Found)
        return {};
    if (!UnitInfo(Unit).Band)
        return {Side.LowText, Side.HighText};
    const int Decimals = SolutionColumnDecimals(UnitInfo(Unit).GridColumn);
    // Rounding away from the band keeps the train inside; a value the conversion moves by its last bit gets one
    // more step outwards.
    for (int Step = 0; Step < 2; ++Step) {
        const long double Nudge = Step * std::pow(10.0L, -Decimals) * (Below ? -1 : 1);
        const QString Own = RoundedText(Side.Value + Nudge, Decimals, !Below);
        const TNearestBandTexts Texts = Below ? TNearestBandTexts{Own, EdgeText} : TNearestBandTexts{EdgeText, Own};
        if (BandHolds(Texts.Low, Texts.High, Unit, StdFeed, Side.Train.Feed))
            return Texts;
    }
    return {};
}

bool NearestSearchable(const TNearestSide& Side, TUnit Unit, double StdFeed) {
    if (!Side.Found)
        return false;
    // The boxes' own checks decide, as when the user types the texts.
    TRange Range;
    Range.Unit = Unit;
    const bool XoverY = Unit == TUnit::XoverY;
    const TRangeEdit First = XoverY ? TRangeEdit::Red : TRangeEdit::Low;
    const TRangeEdit Second = XoverY ? TRangeEdit::Over : TRangeEdit::High;
    Range.Text(First) = Side.LowText;
    if (!Range.Exit(First, StdFeed).Accepted)
        return false;
    Range.Text(Second) = Side.HighText;
    return Range.Exit(Second, StdFeed).Accepted;
}
