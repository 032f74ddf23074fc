#include "calc/fast/uPairRunner.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>

namespace {

TPairRunnerLimits GLimits;

// Pairs in flight at most (the ring of result slots). The window of pairs ahead starts at a few per thread and
// widens by two pairs for every pair committed, so the work done ahead stays in proportion to the work already done.
// A pair ahead that holds too many trains is put off and searched again when its turn comes; all pairs ahead
// together hold a bounded number of trains. A setup that is done soon never wakes the worker pool: handing pairs
// over would cost more than it saves (see TPairRunnerLimits).
constexpr int64_t kRing = 1024;
// A slot keeps its storage for the next pair up to this many trains.
constexpr size_t kKeptStorage = 256;

// The outer loops' rule for a pair, by its place p = a * N + b in the loops.
struct TPairRule {
    const std::vector<int32_t>& Counts;
    const TSecondGearRule& SecondAllowed;
    int32_t N;

    bool Taken(int64_t p, int32_t& a, int32_t& b) const {
        a = static_cast<int32_t>(p / N);
        b = static_cast<int32_t>(p % N);
        if (Counts[static_cast<size_t>(a)] < 1)
            return false;
        if (SecondAllowed && !SecondAllowed(b))
            return false;
        return Counts[static_cast<size_t>(b)] - (a == b ? 1 : 0) >= 1;
    }
    bool Taken(int64_t p) const {
        int32_t a = 0;
        int32_t b = 0;
        return Taken(p, a, b);
    }
};

enum TSlotState : int { ssFree, ssDone, ssPutOff, ssFailed };

// The result of one pair searched ahead, waiting for its turn.
struct TSlot {
    std::atomic<int> State{ssFree};
    std::vector<TCalcParams> Trains;
    std::exception_ptr Error;
};

void ReleaseStorage(std::vector<TCalcParams>& Trains) {
    if (Trains.capacity() > kKeptStorage)
        std::vector<TCalcParams>().swap(Trains);
    else
        Trains.clear();
}

class TPairRun {
public:
    TPairRun(const TPairRule& Rule, const TPairSearch& Search, const TStopRule& Stop, int32_t Threads)
        : FRule(Rule), FSearch(Search), FLimits(GLimits), FMaxCount(Stop.MaxCount), FThreads(Threads),
          FTotal(static_cast<int64_t>(Rule.N) * Rule.N), FSink(Stop.Sink), FSlots(static_cast<size_t>(kRing)) {
        FFlags.Cancel = Stop.Cancel;
    }

    void Run(TACalcParams& Solutions, int32_t& SolutionCount, int32_t ProgressFrom, int32_t ProgressTo,
             const TCalcProgress& OnProgress) {
        FCount.store(FSink != nullptr ? FSink->Count() : SolutionCount);
        std::vector<int32_t> Work(FRule.Counts);
        std::vector<TCalcParams> HeadTrains;
        std::vector<TCalcParams> Buffer;
        const auto Start = std::chrono::steady_clock::now();
        std::optional<TPoolJob> Helpers;
        // However the loop is left, the helpers stop before they are waited for.
        struct TEnd {
            TPairRun& Run;
            ~TEnd() { Run.EndHelpers(); }
        };
        const TEnd End{*this};

        for (int64_t h = 0; h < FTotal; ++h) {
            FFlags.Head.store(h);
            int32_t a = 0;
            int32_t b = 0;
            if (!FRule.Taken(h, a, b))
                continue;
            TSlot& Slot = FSlots[static_cast<size_t>(h % kRing)];
            const std::vector<TCalcParams>* Trains = nullptr;
            while (Trains == nullptr) {
                if (ClaimHead(h)) {
                    if (!SearchHead(a, b, h, Work, HeadTrains))
                        return;
                    Trains = &HeadTrains;
                    break;
                }
                const int State = Slot.State.load();
                if (State == ssDone) {
                    Trains = &Slot.Trains;
                } else if (State == ssFailed) {
                    std::rethrow_exception(Slot.Error);
                } else if (State == ssPutOff) {
                    Slot.State.store(ssFree);
                    if (!SearchHead(a, b, h, Work, HeadTrains))
                        return;
                    Trains = &HeadTrains;
                } else {
                    // A helper has the pair: search one further ahead meanwhile, or wait for it.
                    int64_t p = 0;
                    if (TryClaim(p))
                        SearchAhead(p, Work, Buffer);
                    else
                        WaitWhileFree(Slot);
                }
            }

            if (FSink != nullptr) {
                FSink->Take(Trains->data(), Trains->size());
            } else {
                for (const TCalcParams& t : *Trains)
                    AppendSolution(Solutions, SolutionCount, t);
            }
            // The count first, then the held trains: a helper that reads them in the other order never misses the
            // pair's trains (it may count them twice, which only holds it back).
            FCount.store(FSink != nullptr ? FSink->Count() : SolutionCount);
            if (Trains == &Slot.Trains) {
                FHeld.fetch_sub(static_cast<int64_t>(Slot.Trains.size()));
                ReleaseStorage(Slot.Trains);
                Slot.State.store(ssFree);
            } else if (HeadTrains.capacity() > (size_t{1} << 16)) {
                std::vector<TCalcParams>().swap(HeadTrains);
            }
            FCommitted.fetch_add(1);
            FFlags.Head.store(h + 1);
            WakeHelpers();
            if (!ReportProgress(OnProgress, a, b, FRule.N, ProgressFrom, ProgressTo))
                return;
            if (!Helpers && FThreads > 1 && std::chrono::steady_clock::now() - Start >= FLimits.AloneFor)
                Helpers.emplace(FThreads - 1, [this](int32_t) { Helper(); });
        }
    }

private:
    // Pool threads: search pairs ahead while the bounds allow, and wait for commits when they do not.
    void Helper() {
        std::vector<int32_t> Work(FRule.Counts);
        std::vector<TCalcParams> Buffer;
        for (;;) {
            // Seen before Stop: the end sets Stop before it moves FWake, so a helper that misses the one sees the
            // other, or is woken by it.
            const uint32_t Seen = FWake.load();
            if (FFlags.Stop.load())
                return;
            int64_t p = 0;
            if (TryClaim(p)) {
                SearchAhead(p, Work, Buffer);
                continue;
            }
            if (FNext.load() >= FTotal)
                return;
            std::unique_lock<std::mutex> Lock(FWaitMutex);
            FWakeHelpers.wait(Lock, [&] { return FWake.load() != Seen; });
        }
    }

    // The waits take a mutex and a condition variable rather than std::atomic::wait: MinGW-w64's libstdc++ 12 can
    // miss an atomic's notify_all, and a helper then sleeps for good while the run waits for it.
    void WakeHelpers() {
        {
            const std::lock_guard<std::mutex> Lock(FWaitMutex);
            FWake.fetch_add(1);
        }
        FWakeHelpers.notify_all();
    }

    // Until a helper has put the slot's pair in it.
    void WaitWhileFree(const TSlot& Slot) {
        std::unique_lock<std::mutex> Lock(FWaitMutex);
        FSlotFilled.wait(Lock, [&] { return Slot.State.load() != ssFree; });
    }

    void EndHelpers() {
        FFlags.Stop.store(true);
        WakeHelpers();
    }

    int64_t Window() const { return std::min(kRing, FLimits.LeastWindowPerThread * FThreads + 2 * FCommitted.load()); }

    // The pair being committed, if no one has taken it yet.
    bool ClaimHead(int64_t h) {
        int64_t Next = FNext.load();
        while (Next <= h)
            if (FNext.compare_exchange_weak(Next, h + 1))
                return true;
        return false;
    }

    // The next pair ahead that the bounds allow; false when there is none now.
    bool TryClaim(int64_t& Pair) {
        int64_t p = FNext.load();
        for (;;) {
            if (p >= FTotal || FFlags.Stop.load() || p >= FFlags.Head.load() + Window())
                return false;
            const int64_t Held = FHeld.load();
            // Past MaxCount found, the run stops at the pair that took it there; nothing after it is kept.
            if (Held > FLimits.MostHeldAhead || FCount.load() + Held > FMaxCount)
                return false;
            if (!FNext.compare_exchange_weak(p, p + 1))
                continue;
            if (FRule.Taken(p)) {
                Pair = p;
                return true;
            }
            p = FNext.load();
        }
    }

    void SearchOne(int32_t a, int32_t b, std::vector<int32_t>& Work, std::vector<TCalcParams>& Out,
                   const TPairControl& Control) {
        Out.clear();
        --Work[static_cast<size_t>(a)];
        --Work[static_cast<size_t>(b)];
        try {
            FSearch(a, b, Work, Out, Control);
        } catch (...) {
            Work = FRule.Counts;
            throw;
        }
        if (Control.Abandoned()) {
            // A search cut short may leave copies taken.
            Work = FRule.Counts;
            return;
        }
        ++Work[static_cast<size_t>(b)];
        ++Work[static_cast<size_t>(a)];
    }

    // The pair being committed, searched in full; false when the run was cancelled before or during it.
    bool SearchHead(int32_t a, int32_t b, int64_t h, std::vector<int32_t>& Work, std::vector<TCalcParams>& Out) {
        if (FFlags.Cancel != nullptr && FFlags.Cancel->load())
            return false;
        const TPairControl Control(FFlags, h, true, 0, &Out, FSink);
        SearchOne(a, b, Work, Out, Control);
        return !Control.Abandoned();
    }

    // A pair ahead, into its slot; put off when it grows too big or the run no longer wants it.
    void SearchAhead(int64_t p, std::vector<int32_t>& Work, std::vector<TCalcParams>& Buffer) {
        TSlot& Slot = FSlots[static_cast<size_t>(p % kRing)];
        int32_t a = 0;
        int32_t b = 0;
        FRule.Taken(p, a, b);
        const TPairControl Control(FFlags, p, false, FLimits.MostHeldByAPair);
        int State = ssDone;
        try {
            SearchOne(a, b, Work, Buffer, Control);
            if (Control.Abandoned()) {
                State = ssPutOff;
                ReleaseStorage(Buffer);
            } else {
                FHeld.fetch_add(static_cast<int64_t>(Buffer.size()));
                Slot.Trains.swap(Buffer);
            }
        } catch (...) {
            // Thrown again when the pair's turn comes, after the pairs before it.
            Slot.Error = std::current_exception();
            State = ssFailed;
        }
        {
            const std::lock_guard<std::mutex> Lock(FWaitMutex);
            Slot.State.store(State);
        }
        FSlotFilled.notify_all();
    }

    const TPairRule& FRule;
    const TPairSearch& FSearch;
    const TPairRunnerLimits FLimits;
    const int64_t FMaxCount;
    const int32_t FThreads;
    const int64_t FTotal; // pairs, taken or not
    TTrainSink* const FSink;
    TPairRunFlags FFlags;
    std::vector<TSlot> FSlots;
    std::atomic<int64_t> FNext{0};      // the first pair no one has taken
    std::atomic<int64_t> FHeld{0};      // trains in slots, waiting for their turn
    std::atomic<int64_t> FCount{0};     // the list's count after the last commit
    std::atomic<int64_t> FCommitted{0}; // pairs searched and committed
    std::atomic<uint32_t> FWake{0};     // changes at every commit and at the end; idle helpers wait on it
    std::mutex FWaitMutex;              // held while FWake or a slot's state changes to a state waited for
    std::condition_variable FWakeHelpers;
    std::condition_variable FSlotFilled;
};

} // namespace

void SearchPairsInOrder(TACalcParams& Solutions, int32_t& SolutionCount, const std::vector<int32_t>& Counts,
                        int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TSecondGearRule& SecondAllowed, const TPairSearch& Search, const TStopRule& Rule) {
    const TPairRule PairRule{Counts, SecondAllowed, static_cast<int32_t>(Counts.size())};
    if (PairRule.N == 0)
        return;
    TPairRun Run(PairRule, Search, Rule, SearchThreadCount());
    Run.Run(Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress);
}

void SetPairRunnerLimits(const TPairRunnerLimits& Limits) {
    GLimits = Limits;
}

TPairRunnerLimits PairRunnerLimits() {
    return GLimits;
}
