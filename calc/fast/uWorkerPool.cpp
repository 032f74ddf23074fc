#include "calc/fast/uWorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::atomic<int32_t> GSearchThreads{0};

constexpr int32_t kMostThreads = 64;

// The pool's threads wait for a job; each job names how many of them take part. One job at a time.
class TWorkerPool {
public:
    ~TWorkerPool() {
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FQuit = true;
        }
        FWake.notify_all();
        for (std::thread& t : FThreads)
            t.join();
    }

    // Starts Work on up to Helpers threads; returns how many took it (0 when the pool is busy).
    int32_t Start(int32_t Helpers, std::function<void(int32_t)> Work) {
        std::unique_lock<std::mutex> Lock(FMutex);
        if (FBusy || Helpers <= 0)
            return 0;
        while (static_cast<int32_t>(FThreads.size()) < Helpers) {
            try {
                const int32_t Index = static_cast<int32_t>(FThreads.size());
                FThreads.emplace_back([this, Index] { ThreadLoop(Index); });
            } catch (const std::system_error&) {
                break; // go on with the threads there are
            }
        }
        Helpers = std::min<int32_t>(Helpers, static_cast<int32_t>(FThreads.size()));
        if (Helpers == 0)
            return 0;
        FBusy = true;
        FWork = std::move(Work);
        FWanted = Helpers;
        FRunning = Helpers;
        ++FGeneration;
        Lock.unlock();
        FWake.notify_all();
        return Helpers;
    }

    // Waits until every helper of the job has returned, then frees the pool for the next job.
    void Finish() {
        std::unique_lock<std::mutex> Lock(FMutex);
        FDone.wait(Lock, [this] { return FRunning == 0; });
        FWork = nullptr;
        FBusy = false;
    }

private:
    void ThreadLoop(int32_t Index) {
        uint64_t Seen = 0;
        std::unique_lock<std::mutex> Lock(FMutex);
        for (;;) {
            FWake.wait(Lock, [&] { return FQuit || FGeneration != Seen; });
            if (FQuit)
                return;
            Seen = FGeneration;
            if (Index >= FWanted)
                continue;
            const std::function<void(int32_t)>& Work = FWork;
            Lock.unlock();
            Work(Index + 1);
            Lock.lock();
            if (--FRunning == 0)
                FDone.notify_all();
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FDone;
    std::vector<std::thread> FThreads;
    std::function<void(int32_t)> FWork;
    uint64_t FGeneration = 0;
    int32_t FWanted = 0;
    int32_t FRunning = 0;
    bool FBusy = false;
    bool FQuit = false;
};

TWorkerPool& Pool() {
    static TWorkerPool ThePool;
    return ThePool;
}

} // namespace

void SetSearchThreads(int32_t Threads) {
    GSearchThreads.store(Threads, std::memory_order_relaxed);
}

int32_t SearchThreads() {
    return GSearchThreads.load(std::memory_order_relaxed);
}

int32_t SearchThreadCount() {
    int32_t n = SearchThreads();
    if (n <= 0)
        n = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp<int32_t>(n, 1, kMostThreads);
}

TPoolJob::TPoolJob(int32_t Helpers, std::function<void(int32_t Worker)> Work) {
    FHelpers = Pool().Start(Helpers, std::move(Work));
}

TPoolJob::~TPoolJob() {
    if (FHelpers > 0)
        Pool().Finish();
}
