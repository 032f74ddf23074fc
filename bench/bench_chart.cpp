// Time of a whole threading chart: the 31 inch and 24 metric pitches of the default lists, over 61 gears of 20 to
// 80 teeth (one each) and over the shipped gears.txt, with all three setups, at the default tolerance and at a
// tight one that leaves gaps, so the gear to buy is searched too (and over the wide set with Setups 1 and 2 only), from
// every size of 15 to 127 teeth and from the default list of sizes one can buy, with its best pair. A plain timing
// program: bench_chart [--repeat N]. Wall time and the CPU time of all threads, each the best of N.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "BenchSupport.h"
#include "calc/chart/uChart.h"

namespace {

using TClock = std::chrono::steady_clock;

std::vector<int32_t> EverySize() {
    std::vector<int32_t> v;
    for (int32_t t = 15; t <= 127; ++t)
        v.push_back(t);
    return v;
}

void RunCase(const char* Name, TBenchSet& b, double Tolerance, int Repeat, bool Setup3 = true,
             const std::vector<int32_t>& Buyable = EverySize()) {
    TChartConfig Config;
    Config.BuyableTeeth = Buyable;
    Config.InchPitches = DefaultInchPitches();
    Config.MetricPitches = DefaultMetricPitches();
    Config.TolerancePercent = Tolerance;
    Config.Setups[static_cast<size_t>(SetupIndex(3))] = Setup3;
    const TWorkingParams Machine = DefaultWorkingParams();
    double BestSeconds = 1e300;
    double BestCpu = 1e300;
    TChartResult Result;
    for (int r = 0; r < Repeat; ++r) {
        const auto t0 = TClock::now();
        const std::clock_t c0 = std::clock();
        Result = BuildChart(b.Set, Machine, Config);
        BestCpu = std::min(BestCpu, static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
        BestSeconds = std::min(BestSeconds, std::chrono::duration<double>(TClock::now() - t0).count());
    }
    int Exact = 0;
    for (const TChartRow& Row : Result.Rows)
        Exact += Row.Best.Exact ? 1 : 0;
    std::printf("%-34s N=%-3zu tol %5.3f %%: %6.3f s, CPU %6.3f s  (%zu pitches, %d exact, %d gaps, best buy %d fills "
                "%d, pair %d+%d fills %d)\n",
                Name, b.Set.size(), Tolerance, BestSeconds, BestCpu, Result.Rows.size(), Exact, Result.Gaps,
                Result.BestBuyTeeth, Result.BestBuyFills, Result.PairFirst, Result.PairSecond, Result.PairFills);
}

} // namespace

int main(int argc, char** argv) {
    int Repeat = 1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repeat") == 0)
            Repeat = std::max(1, std::atoi(argv[i + 1]));
    TBenchSet Wide = Range61Set();
    TBenchSet Standard = ShippedStandardSet();
    RunCase("61 gears 20-80, one each (All)", Wide, 0.5, Repeat);
    RunCase("61 gears 20-80, one each (All)", Wide, 0.0001, Repeat);
    RunCase("shipped standard set", Standard, 0.5, Repeat);
    RunCase("shipped standard set", Standard, 0.01, Repeat);
    // Without Setup 3 the wide set leaves gaps, so the gear to buy is searched over 62 gears.
    RunCase("61 gears, Setups 1 and 2 only", Wide, 0.02, Repeat, false);
    // From the default list of sizes one can buy (20-80 and 127): the best gear, then the best pair, which is
    // searched when no one gear fills every gap.
    RunCase("standard set, buy 20-80;127", Standard, 0.01, Repeat, true, DefaultBuyableTeeth());
    RunCase("61 gears, 1 and 2, buy 20-80;127", Wide, 0.02, Repeat, false, DefaultBuyableTeeth());
    // The longest list there can be: every size from 10 to 200 teeth, 191 sizes and 18336 pairs.
    std::vector<int32_t> Longest;
    for (int32_t t = MinBuyableTeeth; t <= MaxBuyableTeeth; ++t)
        Longest.push_back(t);
    RunCase("standard set, buy 10-200", Standard, 0.01, Repeat, true, Longest);
    return 0;
}
