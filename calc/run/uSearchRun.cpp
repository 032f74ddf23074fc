#include "calc/run/uSearchRun.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "calc/text/uCsv.h"

bool ProgressGoOn(int32_t SolutionCount, int32_t MaxCalcs, bool Cancelled) {
    return SolutionCount <= MaxCalcs && !Cancelled;
}

TSearchResult RunSearch(TGearset& Gearset, const TRunConfig& Config, const TWorkingParams& Machine, bool Filter,
                        const std::atomic<bool>* Cancel, const TRunObserver& OnProgress,
                        const TStatusObserver& OnStatus, const TRunLimits& Limits,
                        const std::atomic<bool>* CancelFilter) {
    TSearchResult Result;
    const auto SetStatus = [&](const std::string& Text) {
        Result.StatusTexts.push_back(Text);
        if (OnStatus)
            OnStatus(Text);
    };
    SetStatus(StatusCalculating);

    const TCalcProgress Progress = [&](int32_t Position) {
        Result.LastPosition = Position;
        if (OnProgress)
            OnProgress(Position, Result.SolutionCount);
        const bool Cancelled = Cancel != nullptr && Cancel->load(std::memory_order_relaxed);
        Result.Cancelled = Result.Cancelled || Cancelled;
        bool GoOn = ProgressGoOn(Result.SolutionCount, Machine.MAX_CALCS, Cancelled);
        if (GoOn && Result.SolutionCount >= Limits.Solutions) {
            Result.LimitReached = true;
            GoOn = false;
        }
        if (!GoOn && !Result.Stopped)
            Result.StopPosition = Position;
        Result.Stopped = Result.Stopped || !GoOn;
        return GoOn;
    };
    // What the progress answer will be, told to the setups ahead so that they search nothing the run would not keep.
    TStopRule Rule;
    Rule.MaxCount = static_cast<int32_t>(
        std::clamp<int64_t>(std::min<int64_t>(Machine.MAX_CALCS, int64_t{Limits.Solutions} - 1), INT32_MIN, INT32_MAX));
    Rule.Cancel = Cancel;
    try {
        // Room for every train the stop rule lets the search find, and a margin for the pair that takes the count
        // past it, taken up front: growing a list of millions copies it whole, which a Cancel would have to wait
        // for. Room that is never written costs no memory.
        try {
            const int64_t Most = std::clamp<int64_t>(int64_t{Rule.MaxCount} + 1, 0, Limits.Solutions);
            Result.Solutions.reserve(static_cast<size_t>(Most + Most / 8 + 65536));
        } catch (const std::exception&) {
            // The list grows as it goes instead.
        }
        ExecuteSetups(Result.Solutions, Result.SolutionCount, Gearset, Config, Machine, Progress, Rule);
    } catch (const std::exception& e) {
        // The trains appended before the fault stay; the run finishes with them, as after a cancel.
        Result.Error = e.what();
    }
    // A setup that sees the cancel within a pair returns without another progress call.
    if (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) {
        Result.Cancelled = true;
        Result.Stopped = true;
    }

    if (Filter && Result.SolutionCount > 0) {
        SetStatus(StatusFiltering);
        Result.FilterCancelled = !FilterSolutions(Result.Solutions, Result.SolutionCount, CancelFilter);
    }
    const int32_t MaxShown = std::min(Machine.MAX_SOLUTIONS, Limits.Rows);
    Result.Shown = ShownCount(Result.SolutionCount, MaxShown);
    std::string Done = LimitedDoneText(Result.SolutionCount, Machine.MAX_SOLUTIONS, Result.LimitReached, Limits);
    if (Result.FilterCancelled)
        Done += FilterCancelledNote;
    SetStatus(Done);
    return Result;
}

std::string LimitedDoneText(int32_t SolutionCount, int32_t MaxSolutions, bool LimitReached, const TRunLimits& Limits) {
    std::string Text = DoneStatusText(SolutionCount, std::min(MaxSolutions, Limits.Rows));
    if (LimitReached)
        Text += " (the search stopped at " + std::to_string(Limits.Solutions) +
                " solutions, the most one search keeps; narrow the range)";
    return Text;
}

std::vector<TSolutionRow> ResultRows(const TSearchResult& Result, double StdFeed, const std::string& DecimalSeparator) {
    const size_t Rows = ResultRowCount(Result);
    const TSolutionRowSource Row = ResultRowSource(Result, StdFeed, DecimalSeparator);
    std::vector<TSolutionRow> Out;
    Out.reserve(Rows + 1);
    Out.push_back(SolutionTitles());
    for (size_t i = 0; i < Rows; ++i)
        Out.push_back(Row(i));
    return Out;
}

size_t ResultRowCount(const TSearchResult& Result) {
    const int64_t Rows =
        std::min<int64_t>({Result.Shown, Result.SolutionCount, static_cast<int64_t>(Result.Solutions.size())});
    return static_cast<size_t>(std::max<int64_t>(Rows, 0));
}

TSolutionRowSource ResultRowSource(const TSearchResult& Result, double StdFeed, const std::string& DecimalSeparator) {
    return [&Result, StdFeed, DecimalSeparator](size_t Index) {
        return FormatSolutionRow(Result.Solutions[Index], static_cast<int32_t>(Index + 1), StdFeed, DecimalSeparator);
    };
}

void WriteRowsCsv(std::ostream& Out, const std::vector<TSolutionRow>& Rows) {
    for (const TSolutionRow& Row : Rows)
        WriteCsvLine(Out, Row);
}

void WriteRowsCsv(std::ostream& Out, size_t Count, const TSolutionRowSource& Row) {
    WriteCsvLine(Out, SolutionTitles());
    for (size_t i = 0; i < Count; ++i)
        WriteCsvLine(Out, Row(i));
}
