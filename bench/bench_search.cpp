// The straight exhaustive search of each setup, kept as the reference beside the fast one (bench_fast compares the
// two), on three fixed cases: the shipped inventory over a threads-per-inch band, 61 gears over a narrow mm/rev
// band, and 61 gears over an X / Y value that no train gives.
#include <benchmark/benchmark.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>

#include "uCalcRef1.h"
#include "uCalcRef2.h"
#include "uCalcRef3.h"

namespace {

struct BenchSet {
    std::deque<TGear> Gears;
    TGearset Set;

    void Add(int32_t teeth, int32_t count) {
        Gears.emplace_back(teeth, 0, 0);
        Gears.back().SetDP(20.0);
        Set.push_back({&Gears.back(), count});
    }
};

// Every valid "teeth|std|on hand" line of the shipped gears.txt, six copies each as an All set is built.
BenchSet ShippedAllSet() {
    BenchSet b;
    std::ifstream in(KR9_RESOURCES_DIR "/gears.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        std::istringstream fields(line);
        int32_t teeth = 0;
        if (fields >> teeth)
            b.Add(teeth, 6);
    }
    return b;
}

// One of each tooth count from 20 to 80.
BenchSet Range61Set() {
    BenchSet b;
    for (int32_t t = 20; t <= 80; ++t)
        b.Add(t, 1);
    return b;
}

const TCalc& SetupByNumber(int64_t n) {
    if (n == 1)
        return Calc1Ref;
    if (n == 2)
        return Calc2Ref;
    return Calc3Ref;
}

void RunCase(benchmark::State& state, BenchSet& b, double minFeed, double maxFeed) {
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
    BenchSet b = ShippedAllSet();
    RunCase(state, b, static_cast<double>(25.4L / 120.0L), static_cast<double>(25.4L / 8.0L));
}

void BM_Range61_MmPerRev1to1_0001(benchmark::State& state) {
    BenchSet b = Range61Set();
    RunCase(state, b, 1.0, 1.0001);
}

void BM_Range61_XOverY100_127(benchmark::State& state) {
    BenchSet b = Range61Set();
    const double feed =
        static_cast<double>(static_cast<long double>(DefaultWorkingParams().STD_FEED) / 100.0L * 127.0L);
    RunCase(state, b, feed, feed);
}

} // namespace

BENCHMARK(BM_ShippedAll_Tpi8to120)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Range61_MmPerRev1to1_0001)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Range61_XOverY100_127)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
