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

// The pairs a run visits, by place p = a * N + b in the outer loops: the pairs the loops take, and of those the ones
// not known to be barren. Safe from any thread.
class TPairWalk {
public:
    TPairWalk(const std::vector<int32_t>& Counts, const TSecondGearRule& SecondAllowed, const TBarrenPairs* Barren,
              const TPairRunFlags& Flags)
        : N(static_cast<int32_t>(Counts.size())), Total(static_cast<int64_t>(N) * N), FCounts(Counts),
          FNextRow(static_cast<size_t>(N) + 1, N), FNextCol(static_cast<size_t>(N) + 1, N), FFlags(Flags) {
        for (int32_t i = N - 1; i >= 0; --i) {
            const auto u = static_cast<size_t>(i);
            FNextRow[u] = Counts[u] >= 1 ? i : FNextRow[u + 1];
            FNextCol[u] = Counts[u] >= 1 && (!SecondAllowed || SecondAllowed(i)) ? i : FNextCol[u + 1];
        }
        if (Barren == nullptr || Barren->Lines == nullptr)
            return;
        FBarren = Barren;
        FIds = static_cast<int32_t>(Barren->ToothCounts.size());
        FSecondAllowed = SecondAllowed;
        FRowDone = std::vector<std::atomic<uint8_t>>(static_cast<size_t>(FIds));
        FFertile.assign(static_cast<size_t>(FIds) * static_cast<size_t>(FIds), 0);
        FFertileIds.resize(static_cast<size_t>(FIds));
    }

    const int32_t N;
    const int64_t Total; // places, taken or not

    bool Taken(int64_t p, int32_t& a, int32_t& b) const {
        a = static_cast<int32_t>(p / N);
        b = static_cast<int32_t>(p % N);
        return FNextRow[static_cast<size_t>(a)] == a && FNextCol[static_cast<size_t>(b)] == b &&
               FCounts[static_cast<size_t>(b)] - (a == b ? 1 : 0) >= 1;
    }

    // The first place at or after p that the loops take; Total when there is none.
    int64_t NextTaken(int64_t p) const {
        while (p < Total) {
            auto a = static_cast<int32_t>(p / N);
            auto b = static_cast<int32_t>(p % N);
            if (FNextRow[static_cast<size_t>(a)] != a) {
                a = FNextRow[static_cast<size_t>(a)];
                if (a >= N)
                    return Total;
                b = 0;
            }
            int32_t c = FNextCol[static_cast<size_t>(b)];
            // The first gear's own entry serves as the second only with a second copy.
            if (c == a && FCounts[static_cast<size_t>(a)] < 2)
                c = FNextCol[static_cast<size_t>(a) + 1];
            if (c < N)
                return static_cast<int64_t>(a) * N + c;
            p = (static_cast<int64_t>(a) + 1) * N;
        }
        return Total;
    }

    // The first place at or after p that the loops take and that may give a train; Total when there is none.
    int64_t Next(int64_t p) {
        if (FBarren == nullptr)
            return NextTaken(p);
        const TSearchGears& G = *FBarren->Lines;
        for (;;) {
            p = NextTaken(p);
            if (p >= Total)
                return Total;
            const auto a = static_cast<int32_t>(p / N);
            const int32_t A = G.GroupOf[static_cast<size_t>(a)];
            const size_t Row = static_cast<size_t>(A) * static_cast<size_t>(FIds);
            const std::vector<int32_t>& Partners = FertilePartners(A);
            const int64_t NextRow = (static_cast<int64_t>(a) + 1) * N;
            if (Partners.empty()) {
                p = NextRow;
                continue;
            }
            // A few places one by one (a wide band leaves few barren pairs), then a jump to the first line of a tooth
            // count that may give a train.
            auto b = static_cast<int32_t>(p % N);
            const int32_t Probed = std::min(N, b + 8);
            for (; b < Probed; ++b) {
                const int32_t B = G.GroupOf[static_cast<size_t>(b)];
                int32_t x = 0;
                int32_t y = 0;
                if (B >= 0 && FFertile[Row + static_cast<size_t>(B)] != 0 &&
                    Taken(static_cast<int64_t>(a) * N + b, x, y))
                    return static_cast<int64_t>(a) * N + b;
            }
            int32_t First = N;
            for (const int32_t B : Partners) {
                const int32_t* From = std::lower_bound(G.EntriesBegin(B), G.EntriesEnd(B), b);
                if (From != G.EntriesEnd(B))
                    First = std::min(First, *From);
            }
            p = First < N ? static_cast<int64_t>(a) * N + First : NextRow;
        }
    }

private:
    // The tooth counts whose lines may give a train as the second gear of a pair with a line of tooth count A first:
    // worked out on first use, one search of the set of tooth counts for each.
    const std::vector<int32_t>& FertilePartners(int32_t A) {
        const auto u = static_cast<size_t>(A);
        if (FRowDone[u].load(std::memory_order_acquire) != 0)
            return FFertileIds[u];
        const std::lock_guard<std::mutex> Lock(FRowMutex);
        if (FRowDone[u].load(std::memory_order_relaxed) == 0) {
            for (int32_t B = 0; B < FIds; ++B)
                if (MayGiveTrains(A, B)) {
                    FFertile[u * static_cast<size_t>(FIds) + static_cast<size_t>(B)] = 1;
                    FFertileIds[u].push_back(B);
                }
            FRowDone[u].store(1, std::memory_order_release);
        }
        return FFertileIds[u];
    }

    // Whether the pair of tooth counts (A, B) may give a train: its search in the set of tooth counts, ended at the
    // first train. Where that search cannot tell (the run ended, or the search failed), the pair is searched.
    bool MayGiveTrains(int32_t A, int32_t B) {
        const TSearchGears& G = *FBarren->Lines;
        if (FSecondAllowed && !FSecondAllowed(G.FirstEntry(B)))
            return false;
        FWork = FBarren->ToothCounts;
        if (FWork[static_cast<size_t>(A)] < 1)
            return false;
        --FWork[static_cast<size_t>(A)];
        if (FWork[static_cast<size_t>(B)] < 1)
            return false;
        --FWork[static_cast<size_t>(B)];
        FOut.clear();
        const TPairControl Control(FFlags, false, 0);
        try {
            FBarren->Search(A, B, FWork, FOut, Control);
        } catch (...) {
            return true;
        }
        return !FOut.empty() || Control.Abandoned();
    }

    const std::vector<int32_t>& FCounts;
    std::vector<int32_t> FNextRow; // the first a' >= a whose gear has a free copy; N when none
    std::vector<int32_t> FNextCol; // the first b' >= b with a free copy that the second-gear rule allows
    const TPairRunFlags& FFlags;
    const TBarrenPairs* FBarren = nullptr;
    int32_t FIds = 0;
    TSecondGearRule FSecondAllowed;
    std::vector<std::atomic<uint8_t>> FRowDone; // per tooth count A: its partners are known
    std::vector<uint8_t> FFertile;              // [A * FIds + B]: the pair of tooth counts may give a train
    std::vector<std::vector<int32_t>> FFertileIds;
    std::mutex FRowMutex; // held while a row is worked out
    std::vector<int32_t> FWork;
    std::vector<TCalcParams> FOut;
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
    TPairRun(const std::vector<int32_t>& Counts, const TSecondGearRule& SecondAllowed, const TBarrenPairs* Barren,
             const TPairSearch& Search, const TStopRule& Stop, int32_t Threads)
        : FCounts(Counts), FSearch(Search), FLimits(GLimits), FMaxCount(Stop.MaxCount), FThreads(Threads),
          // Every helper may be filling a pair at once: their share of what all pairs ahead may hold, so that the
          // memory of a run does not grow with the threads.
          FMostHeldByAPair(std::min(
              FLimits.MostHeldByAPair,
              static_cast<size_t>(std::max<int64_t>(FLimits.MostHeldAhead, 0) / std::max<int32_t>(Threads, 1)))),
          FSink(Stop.Sink), FFlags(Stop.Cancel), FWalk(Counts, SecondAllowed, Barren, FFlags), FTotal(FWalk.Total),
          FSlots(static_cast<size_t>(kRing)) {}

    void Run(TACalcParams& Solutions, int32_t& SolutionCount, int32_t ProgressFrom, int32_t ProgressTo,
             const TCalcProgress& OnProgress) {
        FSolutionCount = &SolutionCount;
        FProgressFrom = ProgressFrom;
        FProgressTo = ProgressTo;
        FOnProgress = &OnProgress;
        FCount.store(CountNow());
        std::vector<int32_t> Work(FCounts);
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

        int64_t Passed = 0; // the places before this one are searched or passed over
        for (int64_t h = FWalk.Next(0);; h = FWalk.Next(h + 1)) {
            if (!ReportPassedOver(Passed, h))
                return;
            if (h >= FTotal)
                return;
            Passed = h + 1;
            FFlags.Head.store(h);
            int32_t a = 0;
            int32_t b = 0;
            FWalk.Taken(h, a, b);
            TSlot& Slot = FSlots[static_cast<size_t>(h % kRing)];
            const std::vector<TCalcParams>* Trains = nullptr;
            while (Trains == nullptr) {
                if (ClaimHead(h)) {
                    if (!SearchHead(a, b, Work, HeadTrains))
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
                    if (!SearchHead(a, b, Work, HeadTrains))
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
            FCount.store(CountNow());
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
            if (!Report(ProgressPosition(a, b, FWalk.N, ProgressFrom, ProgressTo)))
                return;
            if (!Helpers && FThreads > 1 && std::chrono::steady_clock::now() - Start >= FLimits.AloneFor)
                Helpers.emplace(FThreads - 1, [this](int32_t) { Helper(); });
        }
    }

private:
    int64_t CountNow() const { return FSink != nullptr ? FSink->Count() : *FSolutionCount; }

    bool Cancelled() const { return FFlags.Cancel != nullptr && FFlags.Cancel->load(); }

    // The progress call for a pair, made once for a row of calls with the same position and count.
    bool Report(int32_t Position) {
        const int64_t Count = CountNow();
        if (FReported && Position == FLastPosition && Count == FLastCount)
            return true;
        FReported = true;
        FLastPosition = Position;
        FLastCount = Count;
        return *FOnProgress == nullptr || (*FOnProgress)(Position);
    }

    int32_t PositionOf(int64_t p) const {
        return ProgressPosition(static_cast<int32_t>(p / FWalk.N), static_cast<int32_t>(p % FWalk.N), FWalk.N,
                                FProgressFrom, FProgressTo);
    }

    // The pairs the loops take in [From, To) that were passed over unsearched: they found nothing, so their calls
    // differ only in position. One call per position among them; a position holds a run of places, as it never falls
    // (or never rises, on a reversed span) with the place, so the run's end is found by halving. False when the run
    // ends.
    bool ReportPassedOver(int64_t From, int64_t To) {
        for (int64_t p = FWalk.NextTaken(From); p < To;) {
            if (Cancelled())
                return false;
            const int32_t Position = PositionOf(p);
            if (!Report(Position))
                return false;
            int64_t Lo = p + 1;
            int64_t Hi = To;
            while (Lo < Hi) {
                const int64_t Mid = Lo + (Hi - Lo) / 2;
                if (PositionOf(Mid) == Position)
                    Lo = Mid + 1;
                else
                    Hi = Mid;
            }
            p = FWalk.NextTaken(Lo);
        }
        return true;
    }

    // Pool threads: search pairs ahead while the bounds allow, and wait for commits when they do not.
    void Helper() {
        std::vector<int32_t> Work(FCounts);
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
            const int64_t Found = FWalk.Next(p);
            if (Found >= FTotal || Found >= FFlags.Head.load() + Window()) {
                // Nothing to claim before it: the places passed need not be looked at again.
                FNext.compare_exchange_weak(p, Found);
                return false;
            }
            if (FNext.compare_exchange_weak(p, Found + 1)) {
                Pair = Found;
                return true;
            }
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
            Work = FCounts;
            throw;
        }
        if (Control.Abandoned()) {
            // A search cut short may leave copies taken.
            Work = FCounts;
            return;
        }
        ++Work[static_cast<size_t>(b)];
        ++Work[static_cast<size_t>(a)];
    }

    // The pair being committed, searched in full; false when the run was cancelled before or during it.
    bool SearchHead(int32_t a, int32_t b, std::vector<int32_t>& Work, std::vector<TCalcParams>& Out) {
        if (Cancelled())
            return false;
        const TPairControl Control(FFlags, true, 0, &Out, FSink);
        SearchOne(a, b, Work, Out, Control);
        return !Control.Abandoned();
    }

    // A pair ahead, into its slot; put off when it grows too big or the run no longer wants it.
    void SearchAhead(int64_t p, std::vector<int32_t>& Work, std::vector<TCalcParams>& Buffer) {
        TSlot& Slot = FSlots[static_cast<size_t>(p % kRing)];
        int32_t a = 0;
        int32_t b = 0;
        FWalk.Taken(p, a, b);
        const TPairControl Control(FFlags, false, FMostHeldByAPair);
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

    const std::vector<int32_t>& FCounts;
    const TPairSearch& FSearch;
    const TPairRunnerLimits FLimits;
    const int64_t FMaxCount;
    const int32_t FThreads;
    const size_t FMostHeldByAPair;
    TTrainSink* const FSink;
    TPairRunFlags FFlags;
    TPairWalk FWalk;
    const int64_t FTotal; // places, taken or not
    std::vector<TSlot> FSlots;
    std::atomic<int64_t> FNext{0};      // the first place no one has taken
    std::atomic<int64_t> FHeld{0};      // trains in slots, waiting for their turn
    std::atomic<int64_t> FCount{0};     // the list's count after the last commit
    std::atomic<int64_t> FCommitted{0}; // pairs searched and committed
    std::atomic<uint32_t> FWake{0};     // changes at every commit and at the end; idle helpers wait on it
    std::mutex FWaitMutex;              // held while FWake or a slot's state changes to a state waited for
    std::condition_variable FWakeHelpers;
    std::condition_variable FSlotFilled;
    // The committing thread's view of the run and its last progress call.
    int32_t* FSolutionCount = nullptr;
    int32_t FProgressFrom = 0;
    int32_t FProgressTo = 0;
    const TCalcProgress* FOnProgress = nullptr;
    bool FReported = false;
    int32_t FLastPosition = 0;
    int64_t FLastCount = 0;
};

} // namespace

void SearchPairsInOrder(TACalcParams& Solutions, int32_t& SolutionCount, const std::vector<int32_t>& Counts,
                        int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TSecondGearRule& SecondAllowed, const TPairSearch& Search, const TStopRule& Rule,
                        const TBarrenPairs* Barren) {
    if (Counts.empty())
        return;
    TPairRun Run(Counts, SecondAllowed, Barren, Search, Rule, SearchThreadCount());
    Run.Run(Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress);
}

void SetPairRunnerLimits(const TPairRunnerLimits& Limits) {
    GLimits = Limits;
}

TPairRunnerLimits PairRunnerLimits() {
    return GLimits;
}
