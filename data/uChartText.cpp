/*
 * Turns a chart result into text: the table of pitches with their best trains and dial marks, the
 * rows for pitches without a train, and sentences on which gear or pair to buy. Every text goes
 * through Say, which translates it for the page and dialog (TChartWords::Shown) or keeps the
 * English source for the CSV. WriteChartCsv joins these in English and adds the buying part only
 * when Result.Gaps is not zero.
 */
#include "data/uChartText.h"

#include <string_view>

#include "calc/text/uCsv.h"
#include "calc/text/uFormat.h"
#include "data/uSolutionText.h"
#include "data/uThreadText.h"

namespace {

// Must equal the context written in every QT_TRANSLATE_NOOP below, or translate finds none of
// those texts.
constexpr const char* Context = "TChartText";

// Source marks a literal for the translator's lists; Words says whether it is shown translated or kept English.
// Count fills "%n" (and lets a translation choose its plural form).
QString Say(TChartWords Words, const char* Source, int Count = -1) {
    // translate fills %n from Count itself; the English path makes the same replacement by hand,
    // and a Count of -1 leaves any %n as it is.
    if (Words == TChartWords::Shown)
        return QCoreApplication::translate(Context, Source, nullptr, Count);
    QString Text = QString::fromUtf8(Source);
    if (Count >= 0)
        Text.replace(QLatin1String("%n"), QString::number(Count));
    return Text;
}

std::string S(const QString& Text) {
    return Text.toStdString();
}

// constexpr so that the static_assert below can compare titles at compile time; string_view
// compares contents, not pointers.
constexpr bool Same(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

// The train columns: the grid's titles of Driver to Twist, then the chart's own.
constexpr const char* TrainTitles[] = {
    QT_TRANSLATE_NOOP("TChartText", "Driver"),
    QT_TRANSLATE_NOOP("TChartText", "Driven 1"),
    QT_TRANSLATE_NOOP("TChartText", "Driver 1"),
    QT_TRANSLATE_NOOP("TChartText", "Driven 2"),
    QT_TRANSLATE_NOOP("TChartText", "Driver 2"),
    QT_TRANSLATE_NOOP("TChartText", "Leadscrew"),
    QT_TRANSLATE_NOOP("TChartText", "Setup"),
    QT_TRANSLATE_NOOP("TChartText", "Twist"),
    QT_TRANSLATE_NOOP("TChartText", "Cuts"),
    QT_TRANSLATE_NOOP("TChartText", "Error %"),
    QT_TRANSLATE_NOOP("TChartText", "Error mm / 25 mm"),
};
// One title per train column. The lambda below stops the build when Driver..Twist differ from the
// grid's titles, so both translate alike.
static_assert(std::size(TrainTitles) == ctCount);
static_assert([] {
    for (size_t c = scDriver; c <= scTwist; ++c)
        if (!Same(TrainTitles[c - scDriver], SolutionColumnTitles[c]))
            return false;
    return true;
}());

// The titles of a chart table: the lead columns, the train's and the closing ones.
std::vector<std::string> Titles(std::vector<std::string> Lead, const std::vector<std::string>& Closing,
                                TChartWords Words) {
    for (size_t k = 0; k < ctCount; ++k)
        Lead.push_back(S(ChartTrainTitle(k, Words)));
    Lead.insert(Lead.end(), Closing.begin(), Closing.end());
    return Lead;
}

QString PercentText(double Percent, const std::string& Dec) {
    return QString::fromStdString(FormatGeneral(Percent, Dec));
}

// A train's cells: on the page and in the dialog the tooth columns read as the window's grid shows them (in the
// user's words); the CSV keeps the core's English.
std::vector<std::string> TrainCells(const TChartTrain& Train, double StdFeed, const std::string& Dec,
                                    TChartWords Words) {
    std::vector<std::string> Cells = ChartTrainTexts(Train, StdFeed, Dec);
    if (Words == TChartWords::Shown && Train.Found)
        for (size_t Slot = 0; Slot < TeethColumnCount; ++Slot) {
            const TSolutionColumn Column = TeethColumn(Slot);
            Cells[static_cast<size_t>(Column - scDriver)] =
                S(SolutionDisplayCell(Train.Train, 0, Column, StdFeed, QString::fromStdString(Dec)));
        }
    return Cells;
}

// A sentence in the forms its numbers ask for: English says "a" or "an" by how the number is said, so each form
// is written out whole for either article.
struct TArticled {
    const char* A;
    const char* An;
};

// The An form is used when NumberSaidWithVowel is true for the size.
const char* Pick(const TArticled& Forms, int64_t Teeth) {
    return NumberSaidWithVowel(Teeth) ? Forms.An : Forms.A;
}

constexpr TArticled FillsTheOne = {QT_TRANSLATE_NOOP("TChartText", "A %1-tooth gear fills the 1 gap."),
                                   QT_TRANSLATE_NOOP("TChartText", "An %1-tooth gear fills the 1 gap.")};
constexpr TArticled FillsAll = {QT_TRANSLATE_N_NOOP("TChartText", "A %1-tooth gear fills all %n gaps."),
                                QT_TRANSLATE_N_NOOP("TChartText", "An %1-tooth gear fills all %n gaps.")};
constexpr TArticled FillsSome = {QT_TRANSLATE_N_NOOP("TChartText", "A %1-tooth gear fills %2 of the %n gaps."),
                                 QT_TRANSLATE_N_NOOP("TChartText", "An %1-tooth gear fills %2 of the %n gaps.")};

// The pair's sentences by the articles of its two sizes: a-a, a-an, an-a, an-an.
using TPairForms = const char* const[4];
constexpr TPairForms PairFillsTheOne = {
    QT_TRANSLATE_NOOP("TChartText", "Buy 2: a %1 and a %2 fill the 1 gap."),
    QT_TRANSLATE_NOOP("TChartText", "Buy 2: a %1 and an %2 fill the 1 gap."),
    QT_TRANSLATE_NOOP("TChartText", "Buy 2: an %1 and a %2 fill the 1 gap."),
    QT_TRANSLATE_NOOP("TChartText", "Buy 2: an %1 and an %2 fill the 1 gap."),
};
constexpr TPairForms PairFillsAll = {
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: a %1 and a %2 fill all %n gaps."),
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: a %1 and an %2 fill all %n gaps."),
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: an %1 and a %2 fill all %n gaps."),
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: an %1 and an %2 fill all %n gaps."),
};
constexpr TPairForms PairFillsSome = {
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: a %1 and a %2 fill %3 of the %n gaps."),
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: a %1 and an %2 fill %3 of the %n gaps."),
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: an %1 and a %2 fill %3 of the %n gaps."),
    QT_TRANSLATE_N_NOOP("TChartText", "Buy 2: an %1 and an %2 fill %3 of the %n gaps."),
};

} // namespace

// A column past the array gives an empty title instead of reading beyond it.
QString ChartTrainTitle(size_t Column, TChartWords Words) {
    return Column < std::size(TrainTitles) ? Say(Words, TrainTitles[Column]) : QString();
}

QString ChartUnitText(TPitchUnit Unit, TChartWords Words) {
    //: The unit of an inch pitch: threads per inch.
    return Unit == TPitchUnit::Tpi ? Say(Words, QT_TRANSLATE_NOOP("TChartText", "TPI"))
                                   : Say(Words, QT_TRANSLATE_NOOP("TChartText", "mm"));
}

// Row 0 holds Pitch, Unit, the train titles, Note, then one title per dial; each later row fills
// its cells in the same order.
std::vector<std::vector<std::string>> ChartTableRows(const TChartResult& Result, double StdFeed,
                                                     const std::string& DecimalSeparator, TChartWords Words) {
    std::vector<std::vector<std::string>> Rows;
    Rows.push_back(Titles({S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "Pitch"))),
                           S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "Unit")))},
                          {S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "Note")))}, Words));
    // DialTitle and DialCellText take a bool for English rather than TChartWords.
    const bool English = Words == TChartWords::English;
    for (const TThreadDial& Dial : Result.Dials)
        Rows[0].push_back(S(DialTitle(Dial.Teeth, English)));
    for (const TChartRow& r : Result.Rows) {
        std::vector<std::string> Row{FormatGeneral(r.Pitch.Value, DecimalSeparator),
                                     S(ChartUnitText(r.Pitch.Unit, Words))};
        const std::vector<std::string> Train = TrainCells(r.Best, StdFeed, DecimalSeparator, Words);
        Row.insert(Row.end(), Train.begin(), Train.end());
        // None still adds an empty cell so that the dial cells stay under their titles.
        switch (ChartNote(r)) {
        case TChartNote::None:
            Row.emplace_back();
            break;
        case TChartNote::Exact:
            //: The note on a pitch whose train cuts it exactly.
            Row.push_back(S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "exact"))));
            break;
        case TChartNote::NoTrain:
            Row.push_back(S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "no train within %1 %"))
                                .arg(PercentText(Result.TolerancePercent, DecimalSeparator))));
            break;
        }
        // The marks a later pass may close the half-nut at, from the train's own ratio; empty without a train.
        const TLeadRatio Ratio = TrainLeadRatio(r.Best.Train.Setup, TrainTeeth(r.Best.Train));
        for (const TThreadDial& Dial : Result.Dials)
            Row.push_back(r.Best.Found ? S(DialCellText(DialMarks(Ratio, Dial), English)) : std::string());
        Rows.push_back(Row);
    }
    return Rows;
}

// Only pitches without a found best train appear. Each row gives the size to buy, or "none" when
// BuyTeeth is 0 or less, then the train made with that gear (r.Buy). This table has no closing
// columns.
std::vector<std::vector<std::string>> ChartBuyRows(const TChartResult& Result, double StdFeed,
                                                   const std::string& DecimalSeparator, TChartWords Words) {
    std::vector<std::vector<std::string>> Rows;
    Rows.push_back(Titles({S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "Pitch"))),
                           S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "Unit"))),
                           S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "Gear to buy")))},
                          {}, Words));
    for (const TChartRow& r : Result.Rows) {
        if (r.Best.Found)
            continue;
        std::vector<std::string> Row{
            FormatGeneral(r.Pitch.Value, DecimalSeparator), S(ChartUnitText(r.Pitch.Unit, Words)),
            //: In the gear-to-buy column: no gear the user can buy gives a train for the pitch.
            r.BuyTeeth > 0 ? std::to_string(r.BuyTeeth) : S(Say(Words, QT_TRANSLATE_NOOP("TChartText", "none")))};
        const std::vector<std::string> Train = TrainCells(r.Buy, StdFeed, DecimalSeparator, Words);
        Row.insert(Row.end(), Train.begin(), Train.end());
        Rows.push_back(Row);
    }
    return Rows;
}

// ChartBuySummary chooses the sentence. For FillsSome with BestBuyTeeth 40, Gaps 5 and
// BestBuyFills 3, Say puts 5 for %n, the first arg puts 40 for %1 and the second puts 3 for %2,
// giving "… 40-tooth gear fills 3 of the 5 gaps."
QString ChartBestBuyText(const TChartResult& Result, const std::string& DecimalSeparator, TChartWords Words) {
    const QString Teeth = QString::number(Result.BestBuyTeeth);
    switch (ChartBuySummary(Result)) {
    case TChartBuySummary::NoGaps:
        return Say(Words, QT_TRANSLATE_NOOP("TChartText", "Every pitch has a train within %1 %."))
            .arg(PercentText(Result.TolerancePercent, DecimalSeparator));
    case TChartBuySummary::NotLookedFor:
        return Say(Words, QT_TRANSLATE_NOOP("TChartText", "The gear to buy was not looked for."));
    case TChartBuySummary::NoneFills:
        return Say(Words, QT_TRANSLATE_NOOP("TChartText", "No single gear you can buy fills a gap."));
    case TChartBuySummary::FillsTheOne:
        return Say(Words, Pick(FillsTheOne, Result.BestBuyTeeth)).arg(Teeth);
    case TChartBuySummary::FillsAll:
        return Say(Words, Pick(FillsAll, Result.BestBuyTeeth), Result.Gaps).arg(Teeth);
    case TChartBuySummary::FillsSome:
        return Say(Words, Pick(FillsSome, Result.BestBuyTeeth), Result.Gaps).arg(Teeth).arg(Result.BestBuyFills);
    }
    return {};
}

QString ChartBestPairText(const TChartResult& Result, TChartWords Words) {
    // Form is the first size's vowel times 2 plus the second's, matching the a-a, a-an, an-a,
    // an-an order. A vowel on the first size only gives 2, the an-a form.
    const size_t Form =
        (NumberSaidWithVowel(Result.PairFirst) ? 2 : 0) + (NumberSaidWithVowel(Result.PairSecond) ? 1 : 0);
    const QString First = QString::number(Result.PairFirst);
    const QString Second = QString::number(Result.PairSecond);
    switch (ChartPairSummary(Result)) {
    case TChartPairSummary::None:
        break;
    case TChartPairSummary::FillsTheOne:
        return Say(Words, PairFillsTheOne[Form]).arg(First, Second);
    case TChartPairSummary::FillsAll:
        return Say(Words, PairFillsAll[Form], Result.Gaps).arg(First, Second);
    case TChartPairSummary::FillsSome:
        return Say(Words, PairFillsSome[Form], Result.Gaps).arg(First, Second).arg(Result.PairFills);
    }
    return {};
}

QString PitchListErrorText(const std::string& BadItem) {
    return TChartText::tr("Not a pitch: %1").arg(QString::fromStdString(BadItem));
}

QString ToothListErrorText(const std::string& BadItem) {
    // One arg with every part, so the text typed is never read for place markers.
    return TChartText::tr("Not a gear size (%1 to %2 teeth): %3")
        .arg(QString::number(MinBuyableTeeth), QString::number(MaxBuyableTeeth), QString::fromStdString(BadItem));
}

// A CRLF blank line separates the tables. With no gaps the CSV ends after the main table, and the
// best-buy sentence is written as a one-cell row.
void WriteChartCsv(std::ostream& Out, const TChartResult& Result, double StdFeed, const std::string& DecimalSeparator) {
    WriteCsv(Out, ChartTableRows(Result, StdFeed, DecimalSeparator, TChartWords::English));
    if (Result.Gaps == 0)
        return;
    Out << "\r\n";
    WriteCsv(Out, ChartBuyRows(Result, StdFeed, DecimalSeparator, TChartWords::English));
    WriteCsv(Out, {{S(ChartBestBuyText(Result, DecimalSeparator, TChartWords::English))}});
}
