/*
 * Turns a run's status into the text shown for it. RunStatusText gives fixed texts for the
 * calculating and filtering phases and passes the done phase to DoneText. DoneText builds either
 * the capped sentence or the counted one, then adds bracketed notes for a reached feed limit and
 * for a cancelled filter. RunDoneText gives the same text for a search result, or an empty text
 * when the result carries no done status.
 */
#include "data/uRunStatusText.h"

#include <QCoreApplication>

namespace {

// Holds no data; it only gives tr() the translator context RunStatus used by every text below.
class RunStatus {
    Q_DECLARE_TR_FUNCTIONS(RunStatus)
};

QString DoneText(const TRunStatus& Status) {
    QString text =
        Status.Capped()
            ? RunStatus::tr("Done: Only the first %1 will be displayed.  Use range settings and filtering to "
                            "reduce range of TPI/feed")
                  .arg(Status.MaxShown)
            : RunStatus::tr("Done: %n solutions found", nullptr, Status.SolutionCount);
    // Each note is a whole clause of its own, in brackets after the sentence.
    if (Status.LimitReached)
        text = RunStatus::tr("%1 (%2)", "a status and a note on it")
                   .arg(text, RunStatus::tr("the search stopped once it had met more than %1 distinct feeds, the most "
                                            "one filtered search keeps; narrow the range")
                                  .arg(Status.FeedLimit));
    // The notes stack in order. With both flags set the text reads as the done sentence, then the
    // limit note in brackets, then the filter note in brackets after that.
    if (Status.FilterCancelled)
        text = RunStatus::tr("%1 (%2)", "a status and a note on it")
                   .arg(text, RunStatus::tr("filtering cancelled: the trains are shown unfiltered"));
    return text;
}

} // namespace

QString RunStatusText(const TRunStatus& Status) {
    switch (Status.Phase) {
    case TRunPhase::Calculating:
        return RunStatus::tr("Calculating...");
    case TRunPhase::Filtering:
        return RunStatus::tr("Filtering: please wait...");
    case TRunPhase::Done:
        return DoneText(Status);
    }
    // Reached only for a Phase outside the three named ones, which gives an empty text.
    return {};
}

QString RunDoneText(const TSearchResult& Result) {
    const std::optional<TRunStatus> done = Result.DoneStatus();
    return done ? RunStatusText(*done) : QString();
}
