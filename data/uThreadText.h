#pragma once
// The words of the thread dial and of multi-start threads, made in one place for the check, the window, the chart
// and the threading card, through the translator (context "ThreadText"). The chart's CSV takes them in English.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "calc/check/uThreadDial.h"

class TThreadText {
    Q_DECLARE_TR_FUNCTIONS(TThreadText)
};

// The chart's column of a dial gear: "Dial 40".
QString DialTitle(int32_t Teeth, bool English);
// The chart's cell of a dial gear: the usable marks separated by single spaces ("1 3 5 7"), "closed", or "?" when
// the numbers cannot be worked with.
QString DialCellText(const TDialMarks& Marks, bool English);

// The dial's lines for a train, each gear of the machine's dial on its own line after a heading with the train's own
// ratio; none when the machine has no dial.
QStringList ThreadDialLines(int32_t Setup, const TTrainTeeth& Teeth, const TWorkingParams& Machine);

// "Lead = 2 × pitch": where a search or check for a multi-start thread shows its answer.
QString LeadIsStartsTimesPitchText(int32_t Starts);

// How to move on to each next start, for a train that cuts the lead of a thread of Starts starts: by the driver, by
// each dial gear, and always by the top slide. Feed is the train's feed (the lead), mm per spindle turn. None for
// one start.
QStringList StartLines(int32_t Setup, const TTrainTeeth& Teeth, int32_t Starts, double Feed,
                       const TWorkingParams& Machine, const QString& DecimalSeparator);

// The check's report (TrainReportLines) with the dial's lines and, for more than one start, the starts' lines
// before its closing verdict: what the check window and `kr9gear-cli check` show.
QStringList ThreadingReportLines(const TTrainCheck& Check, const TWorkingParams& Machine, int32_t Starts,
                                 const QString& DecimalSeparator);

// A run's "Done: " text, and for more than one start what the answer is: "Done: 3 solutions found (lead = 2 ×
// pitch)".
QString StartsDoneText(const QString& DoneText, int32_t Starts);
