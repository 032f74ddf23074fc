#include "uPairRunner.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::atomic<int32_t> GSearchThreads{0};

constexpr int32_t kMostWorkers = 64;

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
};

void SearchOnePair(int32_t a, int32_t b, std::vector<int32_t>& Work, std::vector<TCalcParams>& Out,
                   const std::atomic<bool>& Stop, const TPairSearch& Search) {
    Out.clear();
    --Work[static_cast<size_t>(a)];
    --Work[static_cast<size_t>(b)];
    Search(a, b, Work, Out, Stop);
    ++Work[static_cast<size_t>(b)];
    ++Work[static_cast<size_t>(a)];
}

// Appends a pair's trains one by one, as the straight search does, so the list grows in the same steps.
void CommitTrains(TACalcParams& Solutions, int32_t& SolutionCount, const std::vector<TCalcParams>& Trains) {
    for (const TCalcParams& t : Trains)
        AppendSolution(Solutions, SolutionCount, t);
}

void SearchSerial(TACalcParams& Solutions, int32_t& SolutionCount, const TPairRule& Rule, int32_t ProgressFrom,
                  int32_t ProgressTo, const TCalcProgress& OnProgress, const TPairSearch& Search) {
    std::vector<int32_t> Work(Rule.Counts);
    std::vector<TCalcParams> Trains;
    const std::atomic<bool> Stop{false};
    const int64_t Total = static_cast<int64_t>(Rule.N) * Rule.N;
    for (int64_t p = 0; p < Total; ++p) {
        int32_t a = 0;
        int32_t b = 0;
        if (!Rule.Taken(p, a, b))
            continue;
        SearchOnePair(a, b, Work, Trains, Stop, Search);
        CommitTrains(Solutions, SolutionCount, Trains);
        if (!ReportProgress(OnProgress, a, b, Rule.N, ProgressFrom, ProgressTo))
            return;
    }
}

// Workers take chunks of consecutive pairs, so that the hand-over costs little next to the search of a chunk;
// the calling thread commits a chunk's pairs one by one.
class TParallelPairs {
public:
    TParallelPairs(const TPairRule& Rule, const TPairSearch& Search, int32_t Workers)
        : FRule(Rule), FSearch(Search), FTotal(static_cast<int64_t>(Rule.N) * Rule.N),
          FChunk(std::max<int64_t>(1, Rule.N / kChunksPerRow)), FChunks((FTotal + FChunk - 1) / FChunk),
          FWindow(kWindowPerWorker * Workers), FSlots(static_cast<size_t>(FWindow)) {
        for (int32_t w = 0; w < Workers; ++w) {
            try {
                FThreads.emplace_back([this] { WorkerLoop(); });
            } catch (const std::system_error&) {
                break; // run with the workers we have; none at all is reported by Started()
            }
        }
    }

    // Ends the workers however the commit loop was left (stop answer, end, or an exception).
    ~TParallelPairs() {
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FStop.store(true, std::memory_order_relaxed);
        }
        FWorkerCv.notify_all();
        for (std::thread& t : FThreads)
            t.join();
    }

    bool Started() const { return !FThreads.empty(); }

    void Commit(TACalcParams& Solutions, int32_t& SolutionCount, int32_t ProgressFrom, int32_t ProgressTo,
                const TCalcProgress& OnProgress) {
        for (int64_t Chunk = 0; Chunk < FChunks; ++Chunk) {
            TChunkSlot& Slot = FSlots[static_cast<size_t>(Chunk % FWindow)];
            {
                std::unique_lock<std::mutex> Lock(FMutex);
                FCommitCv.wait(Lock, [&] { return Slot.Ready; });
            }
            const int64_t First = Chunk * FChunk;
            const int64_t Last = std::min(FTotal, First + FChunk);
            size_t Begin = 0;
            for (int64_t p = First; p < Last; ++p) {
                const size_t k = static_cast<size_t>(p - First);
                if (Slot.Error && k == Slot.ErrorAt)
                    std::rethrow_exception(Slot.Error);
                int32_t a = 0;
                int32_t b = 0;
                if (!FRule.Taken(p, a, b))
                    continue;
                for (size_t t = Begin; t < Slot.Ends[k]; ++t)
                    AppendSolution(Solutions, SolutionCount, Slot.Trains[t]);
                Begin = Slot.Ends[k];
                if (!ReportProgress(OnProgress, a, b, FRule.N, ProgressFrom, ProgressTo))
                    return;
            }
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                Slot.Ready = false;
                FCommitted = Chunk + 1;
            }
            FWorkerCv.notify_all();
        }
    }

private:
    static constexpr int64_t kChunksPerRow = 4;
    static constexpr int64_t kWindowPerWorker = 3;

    struct TChunkSlot {
        std::vector<TCalcParams> Trains; // the chunk's trains, pair after pair
        std::vector<size_t> Ends;        // end of each pair's trains in Trains
        bool Ready = false;
        std::exception_ptr Error; // what the search of pair ErrorAt of the chunk threw
        size_t ErrorAt = 0;
    };

    void WorkerLoop() {
        std::vector<int32_t> Work(FRule.Counts);
        std::vector<TCalcParams> Pair;
        for (;;) {
            const int64_t Chunk = FNext.fetch_add(1, std::memory_order_relaxed);
            if (Chunk >= FChunks)
                return;
            {
                std::unique_lock<std::mutex> Lock(FMutex);
                FWorkerCv.wait(Lock,
                               [&] { return FStop.load(std::memory_order_relaxed) || Chunk < FCommitted + FWindow; });
                if (FStop.load(std::memory_order_relaxed))
                    return;
            }
            TChunkSlot& Slot = FSlots[static_cast<size_t>(Chunk % FWindow)];
            Slot.Trains.clear();
            Slot.Ends.clear();
            bool Failed = false;
            const int64_t First = Chunk * FChunk;
            const int64_t Last = std::min(FTotal, First + FChunk);
            for (int64_t p = First; p < Last && !Failed; ++p) {
                int32_t a = 0;
                int32_t b = 0;
                if (FRule.Taken(p, a, b) && !FStop.load(std::memory_order_relaxed)) {
                    try {
                        SearchOnePair(a, b, Work, Pair, FStop, FSearch);
                        Slot.Trains.insert(Slot.Trains.end(), Pair.begin(), Pair.end());
                    } catch (...) {
                        // The commit loop rethrows it when it reaches this pair, after the pairs before it.
                        Slot.Error = std::current_exception();
                        Slot.ErrorAt = static_cast<size_t>(p - First);
                        Failed = true;
                    }
                }
                Slot.Ends.push_back(Slot.Trains.size());
            }
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                Slot.Ready = true;
            }
            FCommitCv.notify_one();
            if (Failed)
                return; // its counts may be left part-taken; the run ends at this pair anyway
        }
    }

    const TPairRule& FRule;
    const TPairSearch& FSearch;
    const int64_t FTotal;  // pairs, taken or not
    const int64_t FChunk;  // pairs per chunk
    const int64_t FChunks; // chunks
    const int64_t FWindow; // chunks in flight at most
    std::vector<TChunkSlot> FSlots;
    std::vector<std::thread> FThreads;
    std::mutex FMutex;
    std::condition_variable FWorkerCv;
    std::condition_variable FCommitCv;
    std::atomic<int64_t> FNext{0};
    std::atomic<bool> FStop{false};
    int64_t FCommitted = 0; // chunks before this one are committed; guarded by FMutex
};

int32_t WorkerCount() {
    int32_t n = GSearchThreads.load(std::memory_order_relaxed);
    if (n <= 0)
        n = static_cast<int32_t>(std::thread::hardware_concurrency());
    if (n > kMostWorkers)
        n = kMostWorkers;
    return n < 1 ? 1 : n;
}

} // namespace

void SearchPairsInOrder(TACalcParams& Solutions, int32_t& SolutionCount, const std::vector<int32_t>& Counts,
                        int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TSecondGearRule& SecondAllowed, const TPairSearch& Search) {
    const TPairRule Rule{Counts, SecondAllowed, static_cast<int32_t>(Counts.size())};
    if (Rule.N == 0)
        return;
    const int32_t Workers = WorkerCount();
    if (Workers > 1 && Rule.N > 1) {
        TParallelPairs Parallel(Rule, Search, Workers);
        if (Parallel.Started()) {
            Parallel.Commit(Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress);
            return;
        }
    }
    SearchSerial(Solutions, SolutionCount, Rule, ProgressFrom, ProgressTo, OnProgress, Search);
}

void SetSearchThreads(int32_t Threads) {
    GSearchThreads.store(Threads, std::memory_order_relaxed);
}

int32_t SearchThreads() {
    return GSearchThreads.load(std::memory_order_relaxed);
}
