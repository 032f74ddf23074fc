#include "data/uPartialText.h"

namespace {

constexpr int Digits = 6;

// The feeds of the rows shown, smaller number of the unit first: "30.6897 TPI to 120 TPI".
QString CoveredText(const TPartialAnswer& Answer, TUnit Unit, double StdFeed) {
    long double A = UnitValueOfFeed(Answer.LowFeed, Unit, StdFeed);
    long double B = UnitValueOfFeed(Answer.HighFeed, Unit, StdFeed);
    if (B < A)
        std::swap(A, B);
    const QString Low = UnitValueText(A, Unit, Digits);
    const QString High = UnitValueText(B, Unit, Digits);
    if (Low == High)
        return QStringLiteral("%1 only").arg(Low);
    return QStringLiteral("%1 to %2").arg(Low, High);
}

QString StopLine(const TPartialAnswer& A, const QString& Covered) {
    const bool Rows = A.HasFeeds;
    switch (A.Stop) {
    case TPartialStop::MaxCalcs:
        return Rows ? QStringLiteral("Partial answer: the search stopped in Setup %1 once it had found more than "
                                     "MAX_CALCS (%2) trains; the trains listed cover %3. Raise MAX_CALCS "
                                     "(Options > Machines) or narrow the band to find the rest.")
                          .arg(A.SetupReached)
                          .arg(A.MaxCalcs)
                          .arg(Covered)
                    : QStringLiteral("Partial answer: the search stopped in Setup %1 once it had found more than "
                                     "MAX_CALCS (%2) trains. Raise MAX_CALCS (Options > Machines) or narrow the band "
                                     "to find the rest.")
                          .arg(A.SetupReached)
                          .arg(A.MaxCalcs);
    case TPartialStop::Cancelled:
        return Rows ? QStringLiteral("Partial answer: the search was cancelled in Setup %1; the trains listed cover "
                                     "%2.")
                          .arg(A.SetupReached)
                          .arg(Covered)
                    : QStringLiteral("Partial answer: the search was cancelled in Setup %1, before it found a train.")
                          .arg(A.SetupReached);
    case TPartialStop::RunLimit:
        return Rows ? QStringLiteral("Partial answer: the search stopped in Setup %1 at the most trains one search "
                                     "keeps; the trains listed cover %2. Narrow the band to find the rest.")
                          .arg(A.SetupReached)
                          .arg(Covered)
                    : QStringLiteral("Partial answer: the search stopped in Setup %1 at the most trains one search "
                                     "keeps. Narrow the band to find the rest.")
                          .arg(A.SetupReached);
    case TPartialStop::None:
        break;
    }
    return {};
}

} // namespace

QStringList PartialAnswerLines(const TPartialAnswer& Answer, TUnit Unit, double StdFeed) {
    QStringList Lines;
    if (!Answer.Partial())
        return Lines;
    const QString Covered = Answer.HasFeeds ? CoveredText(Answer, Unit, StdFeed) : QString();
    if (Answer.Stop != TPartialStop::None)
        Lines << StopLine(Answer, Covered);
    if (Answer.Capped && Answer.HasFeeds && Answer.Filtered)
        Lines << QStringLiteral("Only %1 of the %2 feeds found are listed, covering %3; %4 more feeds were left out. "
                                "Narrow the band to see them.")
                     .arg(Answer.Shown)
                     .arg(Answer.Listed)
                     .arg(Covered)
                     .arg(Answer.Listed - Answer.Shown);
    else if (Answer.Capped && Answer.HasFeeds)
        Lines << QStringLiteral("Only the first %1 of the %2 trains found are listed, in the order the search found "
                                "them, covering %3. Filter keeps one train per feed.")
                     .arg(Answer.Shown)
                     .arg(Answer.Listed)
                     .arg(Covered);
    return Lines;
}
