// The nearest trains beside an empty band, timed beside the plain search of that band (what the user has just
// waited for) and beside the straightforward way to get them: one search over every feed the set can make.
#include <benchmark/benchmark.h>

#include <limits>

#include "BenchSupport.h"
#include "calc/run/uNearestTrains.h"

namespace {

TRunConfig Band(double feed) {
    TRunConfig config;
    config.LowFeed = feed;
    config.HighFeed = feed;
    return config;
}

struct TCase {
    const char* Name;
    TBenchSet (*Set)();
    double Feed;
};

// 1.25 mm on the standard set, 0.1 mm/rev and 20 TPI on the shipped gears six times over.
const TCase Cases[] = {
    {"standard 1.25mm", ShippedStandardSet, 1.25},
    {"all 0.1mm", ShippedAllSet, 0.1},
    {"all 20tpi+", ShippedAllSet, static_cast<double>(25.4L / 20.0001L)},
    {"range61 9mm", Range61Set, 9.0},
};

void BM_Nearest(benchmark::State& state) {
    const TCase& c = Cases[state.range(0)];
    TBenchSet b = c.Set();
    const TWorkingParams machine = DefaultWorkingParams();
    int32_t runs = 0;
    for (auto _ : state) {
        const TNearestTrains found = FindNearestTrains(b.Set, Band(c.Feed), machine);
        runs = found.Runs;
        benchmark::DoNotOptimize(found.Below.Train.Feed);
    }
    state.SetLabel(c.Name);
    state.counters["runs"] = runs;
}

void BM_PlainBandSearch(benchmark::State& state) {
    const TCase& c = Cases[state.range(0)];
    TBenchSet b = c.Set();
    const TWorkingParams machine = DefaultWorkingParams();
    for (auto _ : state) {
        const TSearchResult result = RunSearch(b.Set, Band(c.Feed), machine, false);
        benchmark::DoNotOptimize(result.SolutionCount);
    }
    state.SetLabel(c.Name);
}

// Every train of the set in one run, then the nearest picked out: the reference the slices are measured against.
void BM_EveryTrainReference(benchmark::State& state) {
    const TCase& c = Cases[state.range(0)];
    TBenchSet b = c.Set();
    TWorkingParams machine = DefaultWorkingParams();
    machine.MAX_CALCS = std::numeric_limits<int32_t>::max();
    TRunConfig all = Band(0);
    all.HighFeed = 1e9;
    int32_t count = 0;
    for (auto _ : state) {
        const TSearchResult result = RunSearch(b.Set, all, machine, false);
        TNearestTrain below;
        for (int32_t i = 0; i < result.SolutionCount; ++i)
            if (result.Solutions[static_cast<size_t>(i)].Feed < c.Feed &&
                NearerTrain(result.Solutions[static_cast<size_t>(i)], below, true))
                below = {true, result.Solutions[static_cast<size_t>(i)]};
        count = result.SolutionCount;
        benchmark::DoNotOptimize(below.Train.Feed);
    }
    state.SetLabel(c.Name);
    state.counters["trains"] = count;
}

} // namespace

BENCHMARK(BM_PlainBandSearch)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nearest)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryTrainReference)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
