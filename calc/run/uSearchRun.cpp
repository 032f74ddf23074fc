#include "calc/run/uSearchRun.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "calc/run/uSolutionStore.h"
#include "calc/text/uCsv.h"

bool ProgressGoOn(int64_t SolutionCount, int32_t MaxCalcs, bool Cancelled) {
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

    const int32_t MaxShown = std::min(Machine.MAX_SOLUTIONS, Limits.Rows);
    TSolutionStore Store(Limits.Solutions, MaxShown, Filter);
    const TCalcProgress Progress = [&](int32_t Position) {
        Result.LastPosition = Position;
        const int64_t Count = Store.Count();
        if (OnProgress)
            OnProgress(Position, static_cast<int32_t>(std::min<int64_t>(Count, INT32_MAX)));
        const bool Cancelled = Cancel != nullptr && Cancel->load(std::memory_order_relaxed);
        Result.Cancelled = Result.Cancelled || Cancelled;
        bool GoOn = ProgressGoOn(Count, Machine.MAX_CALCS, Cancelled);
        Result.StoppedAtMaxCalcs = Result.StoppedAtMaxCalcs || Count > Machine.MAX_CALCS;
        if (GoOn && Store.Feeds() > static_cast<size_t>(std::max(Limits.Feeds, 0))) {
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
    Rule.MaxCount = Machine.MAX_CALCS;
    Rule.Cancel = Cancel;
    Rule.Sink = &Store;
    try {
        // Room for the trains held whole, taken up front: growing a list of millions copies it whole, which a Cancel
        // would have to wait for. Room that is never written costs no memory.
        try {
            const int64_t Most = std::clamp<int64_t>(int64_t{Rule.MaxCount} + 1, 0, Limits.Solutions);
            Store.Held().reserve(static_cast<size_t>(Most + Most / 8 + 65536));
        } catch (const std::exception&) {
            // The list grows as it goes instead.
        }
        TACalcParams Unused;
        int32_t UnusedCount = 0;
        ExecuteSetups(Unused, UnusedCount, Gearset, Config, Machine, Progress, Rule);
    } catch (const std::exception& e) {
        // The trains found before the fault stay; the run finishes with them, as after a cancel.
        Result.Error = e.what();
    }
    // A setup that sees the cancel within a pair returns without another progress call.
    if (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) {
        Result.Cancelled = true;
        Result.Stopped = true;
    }

    Result.TrainsFound = Store.Count();
    Result.HeldWhole = Store.HeldWhole();
    if (Result.HeldWhole || !Filter) {
        Result.Solutions = std::move(Store.Held());
        Result.SolutionCount = static_cast<int32_t>(std::min<int64_t>(Result.TrainsFound, INT32_MAX));
        if (Filter && Result.SolutionCount > 0) {
            SetStatus(StatusFiltering);
            Result.FilterCancelled = !FilterSolutions(Result.Solutions, Result.SolutionCount, CancelFilter);
        }
    } else {
        // Too many to hold: the filter's train of each feed was kept as they came.
        SetStatus(StatusFiltering);
        Result.Solutions = Store.FilteredFeeds();
        Result.SolutionCount = static_cast<int32_t>(Result.Solutions.size());
    }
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
        Text += " (the search stopped at " + std::to_string(Limits.Feeds) +
                " distinct feeds, the most one filtered search keeps; narrow the range)";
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
