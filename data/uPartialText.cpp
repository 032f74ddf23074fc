/*
 * Builds the sentences that tell the user an answer is partial. They say why the search stopped
 * (the MAX_CALCS limit, a cancel, or too many distinct feeds for a filtered run) and whether the
 * listed rows were capped. PartialAnswerLines turns the answer's lowest and highest feeds into
 * unit text once. StopLine and CapLine then each pick a sentence by whether rows exist and whether
 * they cover one value or a range. Each sentence is marked whole in the "PartialAnswer" context
 * and translated when used, with its numbers filled in by arg, so a translator sees complete
 * sentences.
 */
#include "data/uPartialText.h"

#include <QCoreApplication>

namespace {

// It has no members and only supplies tr() in the "PartialAnswer" context for CapLine's sentences.
class PartialAnswer {
    Q_DECLARE_TR_FUNCTIONS(PartialAnswer)
};

// Looks up the sentences marked with QT_TRANSLATE_NOOP when they are used, in the same context as
// PartialAnswer::tr, so all the sentences here share one translation context.
QString Translated(const char* Sentence) {
    return QCoreApplication::translate("PartialAnswer", Sentence);
}

// The precision passed to UnitValueText for both ends of the covered range.
constexpr int Digits = 6;

// The feeds of the rows shown as numbers of the unit, the smaller number first: "30.6897 TPI" and "120 TPI".
struct TCovered {
    QString Low;
    QString High;
    // Compares the texts, not the feeds: two feeds whose unit values print alike at Digits count
    // as one, and the "all at" sentence is chosen.
    bool One() const { return Low == High; }
};

TCovered CoveredOf(const TPartialAnswer& Answer, TUnit Unit, double StdFeed) {
    long double A = UnitValueOfFeed(Answer.LowFeed, Unit, StdFeed);
    long double B = UnitValueOfFeed(Answer.HighFeed, Unit, StdFeed);
    // In TPI and Ratio a larger feed is a smaller number, so the swap makes Low the smaller number
    // whichever way the unit runs.
    if (B < A)
        std::swap(A, B);
    return {UnitValueText(A, Unit, Digits), UnitValueText(B, Unit, Digits)};
}

// Each sentence is whole, with its numbers as arguments, so that it can be translated as one: the stop without
// rows, with rows of one feed, and with rows over a range of feeds.
struct TStopSentences {
    // NoRows takes the setup and any extra numbers; OneFeed adds one value after them, and Feeds
    // adds two.
    const char* NoRows;
    const char* OneFeed;
    const char* Feeds;
};

// The placeholders follow the order in which say passes them: %1 is the setup, %2 the MAX_CALCS
// limit, and any covered values come after.
constexpr TStopSentences MaxCalcsSentences = {
    QT_TRANSLATE_NOOP(
        "PartialAnswer",
        "Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains. Raise "
        "MAX_CALCS (Options > Machines) or narrow the band to find the rest."),
    QT_TRANSLATE_NOOP(
        "PartialAnswer",
        "Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains; the trains "
        "listed are all at %3. Raise MAX_CALCS (Options > Machines) or narrow the band to find the rest."),
    QT_TRANSLATE_NOOP(
        "PartialAnswer",
        "Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains; the trains "
        "listed cover %3 to %4. Raise MAX_CALCS (Options > Machines) or narrow the band to find the rest."),
};

// These sentences take no extra number, so any covered values start at %2.
constexpr TStopSentences CancelledSentences = {
    QT_TRANSLATE_NOOP("PartialAnswer",
                      "Partial answer: the search was cancelled in Setup %1, before it found a train."),
    QT_TRANSLATE_NOOP("PartialAnswer",
                      "Partial answer: the search was cancelled in Setup %1; the trains listed are all at %2."),
    QT_TRANSLATE_NOOP("PartialAnswer",
                      "Partial answer: the search was cancelled in Setup %1; the trains listed cover %2 to %3."),
};

constexpr TStopSentences RunLimitSentences = {
    QT_TRANSLATE_NOOP("PartialAnswer", "Partial answer: the search stopped in Setup %1 once it had met more distinct "
                                       "feeds than one filtered search keeps. Narrow the band to find the rest."),
    QT_TRANSLATE_NOOP("PartialAnswer", "Partial answer: the search stopped in Setup %1 once it had met more distinct "
                                       "feeds than one filtered search keeps; the trains listed are all at %2. Narrow "
                                       "the band to find the rest."),
    QT_TRANSLATE_NOOP("PartialAnswer", "Partial answer: the search stopped in Setup %1 once it had met more distinct "
                                       "feeds than one filtered search keeps; the trains listed cover %2 to %3. Narrow "
                                       "the band to find the rest."),
};

QString StopLine(const TPartialAnswer& A, const TCovered& C) {
    const QString setup = QString::number(A.SetupReached);
    // Worked: a MAX_CALCS stop in Setup 2 whose rows run from 30.6897 to 120 TPI fills %1 with
    // "2", %2 with the limit, %3 with "30.6897 TPI" and %4 with "120 TPI".
    const auto say = [&](const TStopSentences& Sentences, const auto&... Before) {
        // Without rows C is the empty default TCovered, and this branch never reads it.
        if (!A.HasFeeds)
            return Translated(Sentences.NoRows).arg(setup, Before...);
        if (C.One())
            return Translated(Sentences.OneFeed).arg(setup, Before..., C.Low);
        return Translated(Sentences.Feeds).arg(setup, Before..., C.Low, C.High);
    };
    switch (A.Stop) {
    case TPartialStop::MaxCalcs:
        return say(MaxCalcsSentences, QString::number(A.MaxCalcs));
    case TPartialStop::Cancelled:
        return say(CancelledSentences);
    case TPartialStop::RunLimit:
        return say(RunLimitSentences);
    // None has no sentence; PartialAnswerLines does not call StopLine for it, and the empty return
    // only closes the switch.
    case TPartialStop::None:
        break;
    }
    return {};
}

QString CapLine(const TPartialAnswer& A, const TCovered& C) {
    const QString shown = QString::number(A.Shown);
    const QString listed = QString::number(A.Listed);
    // A filtered list counts feeds, one train each: with 500 listed and 200 shown, "left" is 300.
    if (A.Filtered) {
        const QString left = QString::number(A.Listed - A.Shown);
        return C.One()
                   ? PartialAnswer::tr("Only %1 of the %2 feeds found are listed, at %3; %4 more feeds were left out. "
                                       "Narrow the band to see them.")
                         .arg(shown, listed, C.Low, left)
                   : PartialAnswer::tr("Only %1 of the %2 feeds found are listed, covering %3 to %4; %5 more feeds "
                                       "were left out. Narrow the band to see them.")
                         .arg(shown, listed, C.Low, C.High, left);
    }
    // An unfiltered list counts trains in the order they were found, so the sentence points the
    // user to Filter.
    return C.One() ? PartialAnswer::tr("Only the first %1 of the %2 trains found are listed, in the order the search "
                                       "found them, all at %3. Filter keeps one train per feed.")
                         .arg(shown, listed, C.Low)
                   : PartialAnswer::tr("Only the first %1 of the %2 trains found are listed, in the order the search "
                                       "found them, covering %3 to %4. Filter keeps one train per feed.")
                         .arg(shown, listed, C.Low, C.High);
}

} // namespace

QStringList PartialAnswerLines(const TPartialAnswer& Answer, TUnit Unit, double StdFeed) {
    QStringList Lines;
    // An answer that Partial() does not mark as partial gives no lines at all.
    if (!Answer.Partial())
        return Lines;
    // The covered range is converted only when rows exist; otherwise it stays empty.
    const TCovered Covered = Answer.HasFeeds ? CoveredOf(Answer, Unit, StdFeed) : TCovered();
    if (Answer.Stop != TPartialStop::None)
        Lines << StopLine(Answer, Covered);
    // A cap sentence needs rows. When it appears with a stop sentence, the stop sentence comes
    // first.
    if (Answer.Capped && Answer.HasFeeds)
        Lines << CapLine(Answer, Covered);
    return Lines;
}
