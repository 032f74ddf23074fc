#pragma once
// The search's worker threads: started once, kept for the life of the process, and shared by every setup of every
// run, every iteration of the wizard and the chart. A search never pays for starting threads, and one setting says
// how many there are.
#include <cstdint>
#include <functional>

// How many threads a search may use, the calling thread included: 0 (the default) for one per hardware thread, 1 to
// search on the calling thread only. Meant to be set between searches (tests, benchmarks), not during one.
void SetSearchThreads(int32_t Threads);
int32_t SearchThreads();

// The number of threads SearchThreads() stands for: at least 1.
int32_t SearchThreadCount();

// One piece of work shared by the calling thread and pool threads. Work(w) runs on up to Helpers pool threads, with
// w from 1; the calling thread does its own share meanwhile (as w = 0, by its own call). The destructor waits until
// every helper has returned from Work. While another job holds the pool, a new job gets no helpers, so a search
// started inside a search still runs, on its calling thread.
class TPoolJob {
public:
    TPoolJob(int32_t Helpers, std::function<void(int32_t Worker)> Work);
    ~TPoolJob();
    TPoolJob(const TPoolJob&) = delete;
    TPoolJob& operator=(const TPoolJob&) = delete;

    // How many pool threads took part: 0 when the pool was busy or no thread could be started.
    int32_t Helpers() const { return FHelpers; }

private:
    int32_t FHelpers = 0;
};
