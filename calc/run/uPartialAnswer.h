#pragma once
// What a run's answer leaves out, as facts for the sentences the window and the command line show under it: why the
// search ended early and in which setup, and which feeds the rows shown cover when not every train is shown.
#include <cstdint>

#include "calc/run/uSearchRun.h"

enum class TPartialStop : uint8_t {
    None,      // every chosen setup was searched to its end
    MaxCalcs,  // more trains than the machine's MAX_CALCS were found
    Cancelled, // the user cancelled
    RunLimit,  // a filtered run met more distinct feeds than it keeps (TRunLimits::Feeds)
};

struct TPartialAnswer {
    TPartialStop Stop = TPartialStop::None;
    int32_t MaxCalcs = 0;     // the machine's, for a MaxCalcs stop
    int32_t SetupReached = 0; // the number of the setup that was searching when the run stopped; 0 without a stop
    bool Filtered = false;    // the list holds one train per feed
    bool Capped = false;      // fewer rows are shown than the list holds
    int32_t Shown = 0;        // rows shown
    int32_t Listed = 0;       // trains in the list (distinct feeds when Filtered)
    bool HasFeeds = false;    // some row is shown: LowFeed and HighFeed hold
    double LowFeed = 0;       // the smallest and largest feed of the rows shown, mm/rev
    double HighFeed = 0;

    bool Partial() const { return Stop != TPartialStop::None || Capped; }
};

// The facts of a finished run made with Config on Machine, Filter as the run had it.
TPartialAnswer PartialAnswerOf(const TSearchResult& Result, const TRunConfig& Config, const TWorkingParams& Machine,
                               bool Filter);
