#pragma once
// Runs the outer pairs of a setup's search, on the calling thread and the worker pool, and commits their trains in
// pair order.
//
// Every pair starts from the same free counts (the inner loops give back what they take), so pairs are
// independent. The calling thread appends each pair's trains to the list and calls the progress callback for it,
// in pair order and with the position the straight search would report, so the list, the positions and the stop
// point are the same as a loop-by-loop run. Pairs ahead of the one being committed are searched only within bounds:
// a window of pairs that starts small and widens as pairs are committed, a cap on the trains held for pairs not yet
// committed, and, when the run's stop rule is known, no pair that the run could no longer keep. A pair ahead that
// grows too big is put off and searched again when its turn comes. A setup that ends quickly runs on the calling
// thread alone.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "calc/fast/uSearchGears.h"
#include "calc/fast/uWorkerPool.h"
#include "calc/model/uCalc.h"

// The state of a run that every pair's search looks at.
struct TPairRunFlags {
    explicit TPairRunFlags(const std::atomic<bool>* CancelFlag = nullptr) : Cancel(CancelFlag) {}
    std::atomic<bool> Stop{false};             // the run has ended: no pair is wanted any more
    const std::atomic<bool>* Cancel = nullptr; // the run's cancel flag, if it told one
    std::atomic<int64_t> Head{0};              // the place of the pair being committed
};

// What a pair's search looks at at every node of its inner loops.
class TPairControl {
public:
    // A control that always goes on: a search outside any run.
    TPairControl() = default;
    // HeadPair when the pair is the one being committed; a pair ahead may hold MostHeld trains. The pair being
    // committed, given a sink, hands its trains in Out to the sink whenever they pass HandOverAt, so that a pair with
    // millions of trains never holds them all.
    TPairControl(const TPairRunFlags& Flags, bool HeadPair, size_t MostHeld, std::vector<TCalcParams>* Out = nullptr,
                 TTrainSink* Sink = nullptr)
        : FFlags(&Flags), FHeadPair(HeadPair), FMostHeld(MostHeld), FOut(Out), FSink(Sink) {}

    // Trains a pair being committed holds before it hands them over.
    static constexpr size_t HandOverAt = size_t{1} << 16;

    // False when the search of the pair must end at once, with Held trains found so far: the run has ended or been
    // cancelled, or the pair is not the one being committed and holds more trains than such a pair may (also when
    // its turn has come meanwhile: only the committing thread can hand trains over, so it searches the pair again).
    // The pair is then dropped whole, whatever it found.
    bool GoOn(size_t Held) const {
        if (FFlags == nullptr)
            return true;
        if (FAbandoned)
            return false;
        if (FSink != nullptr && Held >= HandOverAt) {
            FSink->Take(FOut->data(), FOut->size());
            FOut->clear();
        }
        const bool Quit = FFlags->Stop.load(std::memory_order_relaxed) ||
                          (FFlags->Cancel != nullptr && FFlags->Cancel->load(std::memory_order_relaxed)) ||
                          (!FHeadPair && Held > FMostHeld);
        FAbandoned = Quit;
        return !Quit;
    }

    // GoOn answered false at least once: what the search found is incomplete.
    bool Abandoned() const { return FAbandoned; }

private:
    const TPairRunFlags* FFlags = nullptr;
    bool FHeadPair = true;
    size_t FMostHeld = 0;
    std::vector<TCalcParams>* FOut = nullptr;
    TTrainSink* FSink = nullptr;
    mutable bool FAbandoned = false;
};

// Searches one outer pair (a, b). Counts holds the free copies with a and b already taken; the search may take
// and give back copies but must leave Counts as it found it, also when it returns early. Trains go to Out in search
// order. The search asks Control.GoOn(Out.size()) at every node and returns as soon as the answer is false.
using TPairSearch = std::function<void(int32_t a, int32_t b, std::vector<int32_t>& Counts,
                                       std::vector<TCalcParams>& Out, const TPairControl& Control)>;

// Whether the gear at index b may be the second gear of a pair at all (before its count is looked at).
using TSecondGearRule = std::function<bool(int32_t b)>;

// Pairs that need no search: where the gear set lists a tooth count on several lines, whether a pair gives any
// train depends on the tooth counts of its two gears alone (every pair of lines of those two tooth counts leaves
// the same free copies of each tooth count, and the tests look at teeth and pitch radii only). So one search of each
// pair of tooth counts, in a set of one entry per tooth count, tells which pairs of lines to pass over.
struct TBarrenPairs {
    const TSearchGears* Lines = nullptr; // the run's gear set: GroupOf and the entries of each tooth count
    std::vector<int32_t> ToothCounts;    // the free copies of each tooth count, by id
    // The setup's own pair search over the set of tooth counts (entry k of it is id k): a pair of tooth counts that
    // it finds no train for gives none for any pair of their lines.
    TPairSearch Search;
};

// The outer loops of a setup: a over 0..N-1 with a free copy, b over 0..N-1 with a free copy once a is taken and
// allowed by SecondAllowed (empty: any). Each such pair is searched, its trains appended, and OnProgress called
// with its position; a false answer ends the run after that pair. Calls in a row with the same position and the same
// count of trains are made once: their answers could not differ (the stop answer changes only with the count or a
// cancel), and the user sees nothing of them. Rule tells what OnProgress will answer: no pair is searched beyond
// the one whose trains take the count past Rule.MaxCount, and once Rule.Cancel is set, the pair being searched is
// dropped whole and the run returns without another progress call. With Rule.Sink the trains go there, not to the
// list, and a pair with very many is handed over in pieces as it is searched (a cancel then keeps the pieces handed
// over). Counts are the free copies at the start; the gear set itself is not touched. Barren, when given, lets the
// run pass over the pairs of lines whose tooth counts give no train, many at a step, so that its cost follows the
// tooth counts and the trains found, not the lines.
void SearchPairsInOrder(TACalcParams& Solutions, int32_t& SolutionCount, const std::vector<int32_t>& Counts,
                        int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TSecondGearRule& SecondAllowed, const TPairSearch& Search, const TStopRule& Rule = {},
                        const TBarrenPairs* Barren = nullptr);

// The bounds on the work done ahead of the pair being committed. The defaults suit every search; tests make them
// small so that every path (helpers at once, a pair put off, a full window) is taken on small gear sets.
struct TPairRunnerLimits {
    std::chrono::microseconds AloneFor{2000}; // a setup done sooner never wakes the worker pool
    int64_t LeastWindowPerThread = 2;         // pairs ahead at the start, per thread; two more per pair committed
    size_t MostHeldByAPair = size_t{1} << 17; // trains a pair ahead may hold (6 MB) before it is put off, and
                                              // at most its thread's share of MostHeldAhead
    int64_t MostHeldAhead = int64_t{1} << 19; // trains all pairs ahead may hold together (24 MB)
};
// Meant to be set between searches, not during one.
void SetPairRunnerLimits(const TPairRunnerLimits& Limits);
TPairRunnerLimits PairRunnerLimits();
