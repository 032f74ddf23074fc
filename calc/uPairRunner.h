#pragma once
// Runs the outer pairs of a setup's search on worker threads and commits their trains in pair order.
//
// Every pair starts from the same free counts (the inner loops give back what they take), so pairs are
// independent. Workers search pairs ahead, each on its own copy of the counts; the calling thread appends each
// pair's trains to the list and calls the progress callback for it, in pair order and with the position the
// straight search would report, so the list, the positions and the stop point are the same as a loop-by-loop run.
// Only a bounded window of pairs is ever in flight.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "uCalc.h"

// Searches one outer pair (a, b). Counts holds the free copies with a and b already taken; the search may take
// and give back copies but must leave Counts as it found it. Trains go to Out in search order. Stop turns true
// when the result is no longer wanted; a long search should look at it now and then and return early.
using TPairSearch = std::function<void(int32_t a, int32_t b, std::vector<int32_t>& Counts,
                                       std::vector<TCalcParams>& Out, const std::atomic<bool>& Stop)>;

// Whether the gear at index b may be the second gear of a pair at all (before its count is looked at).
using TSecondGearRule = std::function<bool(int32_t b)>;

// The outer loops of a setup: a over 0..N-1 with a free copy, b over 0..N-1 with a free copy once a is taken and
// allowed by SecondAllowed (empty: any). Each such pair is searched, its trains appended, and OnProgress called
// with its position; a false answer ends the run after that pair. Counts are the free copies at the start; the
// gear set itself is not touched.
void SearchPairsInOrder(TACalcParams& Solutions, int32_t& SolutionCount, const std::vector<int32_t>& Counts,
                        int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TSecondGearRule& SecondAllowed, const TPairSearch& Search);

// How many worker threads the search uses: 0 (the default) for one per hardware thread, 1 to search on the
// calling thread only. Meant to be set before a search starts (tests, benchmarks), not during one.
void SetSearchThreads(int32_t Threads);
int32_t SearchThreads();
