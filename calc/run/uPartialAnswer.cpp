#include "calc/run/uPartialAnswer.h"

#include <algorithm>

namespace {

// The chosen setup whose span of the progress holds the last position reported: each setup reports from its own
// start up to, not including, its end. Before any report, the first chosen setup.
int32_t SetupAt(int32_t Position, const TSetupSelection& Chosen) {
    int32_t Number = 0;
    for (size_t i = 0; i < SetupTable.size(); ++i)
        if (Chosen[i] && (Number == 0 || SetupTable[i].ProgressFrom <= Position))
            Number = SetupTable[i].Number;
    return Number;
}

} // namespace

TPartialAnswer PartialAnswerOf(const TSearchResult& Result, const TRunConfig& Config, const TWorkingParams& Machine,
                               bool Filter) {
    TPartialAnswer Answer;
    if (Result.Cancelled)
        Answer.Stop = TPartialStop::Cancelled;
    else if (Result.LimitReached)
        Answer.Stop = TPartialStop::RunLimit;
    else if (Result.Stopped)
        Answer.Stop = TPartialStop::MaxCalcs;
    Answer.MaxCalcs = Machine.MAX_CALCS;
    if (Answer.Stop != TPartialStop::None)
        // The setups after the one stopped in are still called, and each stops at its first report.
        Answer.SetupReached =
            SetupAt(Result.StopPosition >= 0 ? Result.StopPosition : Result.LastPosition, Config.Setups);
    Answer.Filtered = Filter && !Result.FilterCancelled;
    const size_t Rows = ResultRowCount(Result);
    Answer.Shown = static_cast<int32_t>(Rows);
    Answer.Listed = Result.SolutionCount;
    Answer.Capped = Answer.Shown < Answer.Listed;
    for (size_t i = 0; i < Rows; ++i) {
        const double Feed = Result.Solutions[i].Feed;
        Answer.LowFeed = Answer.HasFeeds ? std::min(Answer.LowFeed, Feed) : Feed;
        Answer.HighFeed = Answer.HasFeeds ? std::max(Answer.HighFeed, Feed) : Feed;
        Answer.HasFeeds = true;
    }
    return Answer;
}
