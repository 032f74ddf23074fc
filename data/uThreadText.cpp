/*
 * Builds the thread-dial and multi-start wording for the chart, the check report and the run
 * status. Say chooses between the English literal and its translation in the TThreadText context,
 * so a caller can ask the chart for English while the window gets the translation; the report
 * lines always translate. ThreadingReportLines takes TrainReportLines first. For a valid check it
 * then splices the dial lines and start lines in ahead of the closing verdict. Numbers go through
 * FormatFixed with the caller's decimal separator.
 */
#include "data/uThreadText.h"

#include <QLocale>

#include "calc/text/uFormat.h"
#include "data/uTrainReportText.h"

namespace {

// Source must be a literal marked with QT_TRANSLATE_NOOP in the TThreadText context so the
// translator finds it; with English set it is returned exactly as written.
QString Say(bool English, const char* Source) {
    return English ? QString::fromUtf8(Source) : QCoreApplication::translate("TThreadText", Source);
}

// Marks are joined by single spaces, so {1, 3, 5} gives "1 3 5"; an empty list gives an empty
// text.
QString MarkList(const std::vector<int32_t>& Marks) {
    QStringList texts;
    for (const int32_t m : Marks)
        texts << QString::number(m);
    return texts.join(u' ');
}

// Fixed-point text with Decimals places and Sep in place of the decimal point.
QString Fixed(long double Value, int Decimals, const QString& Sep) {
    return QString::fromStdString(FormatFixed(Value, 0, Decimals, Sep.toStdString()));
}

} // namespace

QString DialTitle(int32_t Teeth, bool English) {
    //: The chart's column for the thread dial's gear of %1 teeth.
    return Say(English, QT_TRANSLATE_NOOP("TThreadText", "Dial %1")).arg(Teeth);
}

QString DialCellText(const TDialMarks& Marks, bool English) {
    switch (Marks.Use) {
    case TDialUse::Marks:
        return MarkList(Marks.Usable);
    case TDialUse::KeepClosed:
        //: A chart cell: keep the half-nut closed, the thread dial cannot be used with this train.
        return Say(English, QT_TRANSLATE_NOOP("TThreadText", "closed"));
    case TDialUse::Unknown:
        break;
    }
    // Unknown, and any Use outside the named ones, shows "?", which is the same in every language.
    return QStringLiteral("?");
}

QStringList ThreadDialLines(int32_t Setup, const TTrainTeeth& Teeth, const TWorkingParams& Machine) {
    QStringList lines;
    const TLeadRatio ratio = TrainLeadRatio(Setup, Teeth);
    // An empty list means there is no dial gear to report, and then not even the heading is
    // written.
    const std::vector<TDialMarks> all = MachineDialMarks(ratio, Machine);
    if (all.empty())
        return lines;
    // The heading names the ratio only when TrainLeadRatio marked it valid; A = 3 and B = 8 give
    // "(3/8 of a leadscrew turn per spindle turn)".
    lines << (ratio.Valid ? TThreadText::tr("Thread dial, from this train's own ratio (%1/%2 of a leadscrew turn per "
                                            "spindle turn), after a first pass at mark 1:")
                                .arg(ratio.A)
                                .arg(ratio.B)
                          : TThreadText::tr("Thread dial, after a first pass at mark 1:"));
    const QString indent = QStringLiteral("  ");
    for (const TDialMarks& m : all) {
        const QString gear = TThreadText::tr("%1-tooth dial gear, %2 marks").arg(m.Dial.Teeth).arg(m.Dial.Marks);
        switch (m.Use) {
        case TDialUse::Marks:
            lines << indent + TThreadText::tr("%1: close the half-nut at marks %2").arg(gear, MarkList(m.Usable));
            break;
        case TDialUse::KeepClosed:
            lines << indent +
                         TThreadText::tr("%1: keep the half-nut closed and return by reversing the spindle").arg(gear);
            break;
        case TDialUse::Unknown:
            lines << indent + TThreadText::tr("%1: cannot be worked out for these numbers").arg(gear);
            break;
        }
    }
    return lines;
}

QString LeadIsStartsTimesPitchText(int32_t Starts) {
    //: A thread of %1 starts: the train cuts the lead, which is the pitch times the number of starts.
    return TThreadText::tr("lead = %1 × pitch").arg(Starts);
}

QStringList StartLines(int32_t Setup, const TTrainTeeth& Teeth, int32_t Starts, double Feed,
                       const TWorkingParams& Machine, const QString& DecimalSeparator) {
    QStringList lines;
    // One start, zero or negative counts, and counts above MaxStarts all give no lines.
    if (Starts < 2 || Starts > MaxStarts)
        return lines;
    const TStartIndexing s = StartIndexing(Setup, Teeth, Starts, Machine);
    // The train's feed is the lead, so the pitch is the lead divided by the starts. A 3 mm lead
    // with 2 starts gives a 1.5 mm pitch, and 1.5 / 25.4 ≈ 0.0590551 inch.
    const long double pitch = static_cast<long double>(Feed) / Starts;
    lines << TThreadText::tr("Starts: %1 (%2): the train cuts the lead, %3 mm/rev; the pitch is %4 mm (%5 inch)")
                 .arg(Starts)
                 .arg(LeadIsStartsTimesPitchText(Starts), Fixed(Feed, 7, DecimalSeparator),
                      Fixed(pitch, 7, DecimalSeparator), Fixed(pitch / 25.4L, 8, DecimalSeparator));
    lines << TThreadText::tr("To cut the next start:");
    const QString indent = QStringLiteral("  ");
    // The driver line shows the move beside the fraction it comes from. A 40-tooth driver and 4
    // starts read "10 teeth (40/4)"; otherwise it says the teeth do not divide by the starts.
    if (s.ByDriver)
        lines << indent + TThreadText::tr("by the driver: open the train, turn the spindle until the driver has "
                                          "moved %1 teeth (%2/%3), close it")
                              .arg(s.DriverMove)
                              .arg(s.DriverTeeth)
                              .arg(Starts);
    else
        lines << indent + TThreadText::tr("not by the driver: its %1 teeth do not divide by %2")
                              .arg(s.DriverTeeth)
                              .arg(Starts);
    for (const TDialStarts& d : s.Dials) {
        if (d.Found) {
            QStringList items;
            // Start numbers count from 1 while StartMarks is indexed from 0. The items are joined
            // with the locale's list separators, such as "a, b and c" in English.
            for (size_t j = 0; j < d.StartMarks.size(); ++j)
                items << TThreadText::tr("start %1 at mark %2").arg(j + 1).arg(d.StartMarks[j]);
            lines << indent + TThreadText::tr("by the %1-tooth dial gear: %2")
                                  .arg(d.Dial.Teeth)
                                  .arg(QLocale().createSeparatedList(items));
        } else {
            lines << indent + TThreadText::tr("not by the %1-tooth dial gear: no mark lies 1/%2 of the lead on")
                                  .arg(d.Dial.Teeth)
                                  .arg(Starts);
        }
    }
    // The top-slide line is added whatever the driver and dials allow, with the pitch to 4
    // decimals.
    lines << indent + TThreadText::tr("by the top slide, always: set it parallel to the axis and advance it by the "
                                      "pitch, %1 mm, for each start")
                          .arg(Fixed(pitch, 4, DecimalSeparator));
    return lines;
}

QStringList ThreadingReportLines(const TTrainCheck& Check, const TWorkingParams& Machine, int32_t Starts,
                                 const QString& DecimalSeparator) {
    QStringList lines = TrainReportLines(Check, Machine, DecimalSeparator);
    // An invalid check, or an empty report, gets nothing added: the dial and start lines need a
    // train that was worked out.
    if (!Check.Valid || lines.isEmpty())
        return lines;
    QStringList extra = ThreadDialLines(Check.Setup, Check.Teeth, Machine);
    extra += StartLines(Check.Setup, Check.Teeth, Starts, Check.Feed, Machine, DecimalSeparator);
    // The verdict stays the last line.
    for (const QString& line : extra)
        lines.insert(lines.size() - 1, line);
    return lines;
}

QString StartsDoneText(const QString& DoneText, int32_t Starts) {
    // Fewer than two starts leave the done text unchanged; otherwise the lead note is added in
    // brackets.
    if (Starts < 2)
        return DoneText;
    //: A run's status text, then what its trains cut for a thread of several starts.
    return TThreadText::tr("%1 (%2)").arg(DoneText, LeadIsStartsTimesPitchText(Starts));
}
