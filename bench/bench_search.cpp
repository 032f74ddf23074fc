// The straight exhaustive search of each setup, kept as the reference beside the fast one (bench_fast compares the
// two), on three fixed cases: the shipped inventory over a threads-per-inch band, 61 gears over a narrow mm/rev
// band, and 61 gears over an X / Y value that no train gives.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "calc/reference/uSetupRefs.h"

namespace {

const TCalc& SetupByNumber(int64_t n) {
    const int Row = SetupIndex(static_cast<int32_t>(n));
    return *SetupReferences[Row < 0 ? SetupCount - 1 : static_cast<size_t>(Row)];
}

void RunCase(benchmark::State& state, TBenchSet& b, double minFeed, double maxFeed) {
    const TWorkingParams machine = DefaultWorkingParams();
    const TCalc& calc = SetupByNumber(state.range(0));
    int32_t found = 0;
    int64_t calls = 0;
    for (auto _ : state) {
        TACalcParams solutions;
        int32_t count = 0;
        calc.Calculate(
            solutions, count, b.Set, minFeed, maxFeed, 0, 1000,
            [&](int32_t) {
                ++calls;
                return true;
            },
            machine);
        found = count;
        benchmark::DoNotOptimize(solutions.data());
    }
    state.counters["solutions"] = found;
    state.counters["progress_calls"] = static_cast<double>(calls);
}

void BM_ShippedAll_Tpi8to120(benchmark::State& state) {
    TBenchSet b = ShippedAllSet();
    RunCase(state, b, static_cast<double>(25.4L / 120.0L), static_cast<double>(25.4L / 8.0L));
}

void BM_Range61_MmPerRev1to1_0001(benchmark::State& state) {
    TBenchSet b = Range61Set();
    RunCase(state, b, 1.0, 1.0001);
}

void BM_Range61_XOverY100_127(benchmark::State& state) {
    TBenchSet b = Range61Set();
    const double feed =
        static_cast<double>(static_cast<long double>(DefaultWorkingParams().STD_FEED) / 100.0L * 127.0L);
    RunCase(state, b, feed, feed);
}

} // namespace

BENCHMARK(BM_ShippedAll_Tpi8to120)
    ->DenseRange(1, static_cast<int64_t>(SetupCount))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Range61_MmPerRev1to1_0001)
    ->DenseRange(1, static_cast<int64_t>(SetupCount))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Range61_XOverY100_127)
    ->DenseRange(1, static_cast<int64_t>(SetupCount))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
