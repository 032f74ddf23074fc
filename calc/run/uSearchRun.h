#pragma once
// One whole calculation run without a window: the setups under the progress stop rule, the optional filter, the
// display cap and the status texts. The CLI, the wizard and the window's worker thread all run searches through it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/run/uCalcRun.h"

// Status texts of a run, in the order they appear.
inline constexpr const char* StatusCalculating = "Calculating...";
inline constexpr const char* StatusFiltering = "Filtering: please wait...";

// What one run may hold, whatever the machine's MAX_CALCS and MAX_SOLUTIONS say and however many trains the search
// counts. A train takes 48 bytes: the trains held whole stay under 60 MB, the filter's best train of each feed past
// them (about 100 bytes each) under 100 MB; the shown rows bound what a sort ranks and what an export writes (about
// 90 bytes a row).
struct TRunLimits {
    int32_t Solutions = 1'000'000; // trains held whole; past them, the first Rows and (filtering) one per feed
    int32_t Rows = 250'000;        // at most this many rows are shown and exported
    int32_t Feeds = 1'000'000;     // filtering past Solutions: the run stops at the first progress call past this
};

// Called at every progress call of a setup, on the searching thread: the position on the 0..1000 scale and the
// number of solutions found so far.
using TRunObserver = std::function<void(int32_t Position, int32_t SolutionCount)>;

// Called with each status text as the run reaches it ("Calculating...", "Filtering: please wait...", "Done: ...").
using TStatusObserver = std::function<void(const std::string& Text)>;

struct TSearchResult {
    TACalcParams Solutions; // entries 0 .. SolutionCount - 1 are valid, as far as they are held (see HeldWhole)
    // The trains of the result: every train found, or after the filter one per feed. Past the largest 32-bit count
    // it stays there (only TrainsFound tells more); no text shows a count that large.
    int32_t SolutionCount = 0;
    int32_t Shown = 0;              // how many of them reach the grid and the export
    int64_t TrainsFound = 0;        // every train the search found, before the filter, exactly
    bool HeldWhole = true;          // every train found was held (so Solutions is whole, or filtered from the whole)
    bool Stopped = false;           // the progress answer was "stop" at least once (a cancel, MAX_CALCS or a limit)
    bool StoppedAtMaxCalcs = false; // it was "stop" because more than MAX_CALCS trains were found
    bool Cancelled = false;         // the cancel flag was seen set during the search
    bool LimitReached = false;      // stopped by TRunLimits::Feeds, not by MAX_CALCS or a cancel
    bool FilterCancelled = false;   // the filter was cancelled: the list is the search's, unfiltered
    std::string Error;              // what escaped from a setup, if anything; the run went on with what was found
    std::vector<std::string> StatusTexts; // every status text of the run, in order; the last is the "Done: " text
    int32_t LastPosition = 0;             // position of the last progress call (0 when none was made)
    int32_t StopPosition = -1;            // position of the first progress call answered "stop"; -1 when none was

    // The final "Done: " text; empty for a result that no run has filled.
    std::string DoneText() const { return StatusTexts.empty() ? std::string() : StatusTexts.back(); }
};

// The progress dialog's stop rule: go on (true) while no more than MaxCalcs solutions are found and no cancel.
bool ProgressGoOn(int64_t SolutionCount, int32_t MaxCalcs, bool Cancelled);

// Runs the enabled setups over Gearset (already built, every gear's DP set to the machine's), filters when Filter
// is set, and works out the shown count and the status texts. A std::exception escaping a setup is caught into Error
// and the run goes on with the trains found before it. Limits bound the memory of a run, never its count: past
// Limits.Solutions trains it holds the first rows and the filter's train of each feed, and counts the rest (the
// filter's choice among trains of one feed with equal rank is then the first met); a filtered run that meets more
// feeds than Limits.Feeds stops, as the "Done: " text tells.
//
// Cancel (may be null) stops the search: it is read at every progress call, and a setup also sees it within a
// pair, drops that pair whole and returns, so the list holds the trains of the pairs searched to their end before
// the cancel was seen. The filter still runs on them, as after a complete search. CancelFilter (may be null) stops
// the filter, looked at every few thousand steps: the list then stays as the search left it, unfiltered, and the
// "Done: " text says so.
TSearchResult RunSearch(TGearset& Gearset, const TRunConfig& Config, const TWorkingParams& Machine, bool Filter,
                        const std::atomic<bool>* Cancel = nullptr, const TRunObserver& OnProgress = {},
                        const TStatusObserver& OnStatus = {}, const TRunLimits& Limits = {},
                        const std::atomic<bool>* CancelFilter = nullptr);

// The "Done: " text of a run: the usual one with the shown rows capped by Limits.Rows, and a note when the run was
// stopped by Limits.Feeds.
std::string LimitedDoneText(int32_t SolutionCount, int32_t MaxSolutions, bool LimitReached, const TRunLimits& Limits);

// What the "Done: " text adds when the filter was cancelled.
inline constexpr const char* FilterCancelledNote = " (filtering cancelled: the trains are shown unfiltered)";

// The grid's rows for a result: the title row, then one row per shown solution numbered from 1.
std::vector<TSolutionRow> ResultRows(const TSearchResult& Result, double StdFeed, const std::string& DecimalSeparator);
// The same data rows one at a time: how many there are, and a source that makes each (it refers to Result, which
// must outlive it).
size_t ResultRowCount(const TSearchResult& Result);
TSolutionRowSource ResultRowSource(const TSearchResult& Result, double StdFeed, const std::string& DecimalSeparator);

// Writes rows (title row first) as CSV: the exact bytes of the window's export. Open files in binary mode.
void WriteRowsCsv(std::ostream& Out, const std::vector<TSolutionRow>& Rows);
// The same bytes for the title row and then Count rows made by Row, one at a time.
void WriteRowsCsv(std::ostream& Out, size_t Count, const TSolutionRowSource& Row);
