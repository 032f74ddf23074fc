// Time of a whole threading chart: the 31 inch and 24 metric pitches of the default lists, over 61 gears of 20 to
// 80 teeth (one each) and over the shipped gears.txt, with all three setups, at the default tolerance and at a
// tight one that leaves gaps, so the gear to buy is searched too (and over the wide set with Setups 1 and 2 only). A
// plain timing program: bench_chart [--repeat N].
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>

#include "uChart.h"

namespace {

using TClock = std::chrono::steady_clock;

struct TBenchSet {
    std::deque<TGear> Gears;
    TGearset Set;

    void Add(int32_t Teeth, int32_t Count) {
        Gears.emplace_back(Teeth, 0, 0);
        Gears.back().SetDP(20.0);
        Set.push_back({&Gears.back(), Count});
    }
};

TBenchSet Range61() {
    TBenchSet b;
    for (int32_t t = 20; t <= 80; ++t)
        b.Add(t, 1);
    return b;
}

// The standard quantities of the shipped gears.txt ("teeth|std|on hand" lines).
TBenchSet ShippedStandard() {
    TBenchSet b;
    std::ifstream In(KR9_RESOURCES_DIR "/gears.txt");
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == ';')
            continue;
        for (char& c : Line)
            if (c == '|')
                c = ' ';
        std::istringstream Fields(Line);
        int32_t Teeth = 0;
        int32_t Std = 0;
        if (Fields >> Teeth >> Std && Std > 0)
            b.Add(Teeth, Std);
    }
    return b;
}

void RunCase(const char* Name, TBenchSet& b, double Tolerance, int Repeat, bool Setup3 = true) {
    TChartConfig Config;
    Config.InchPitches = DefaultInchPitches();
    Config.MetricPitches = DefaultMetricPitches();
    Config.TolerancePercent = Tolerance;
    Config.Setup3 = Setup3;
    const TWorkingParams Machine = DefaultWorkingParams();
    double BestSeconds = 1e300;
    TChartResult Result;
    for (int r = 0; r < Repeat; ++r) {
        const auto t0 = TClock::now();
        Result = BuildChart(b.Set, Machine, Config);
        BestSeconds = std::min(BestSeconds, std::chrono::duration<double>(TClock::now() - t0).count());
    }
    int Exact = 0;
    for (const TChartRow& Row : Result.Rows)
        Exact += Row.Best.Exact ? 1 : 0;
    std::printf("%-34s N=%-3zu tol %5.3f %%: %6.3f s  (%zu pitches, %d exact, %d gaps, best buy %d fills %d)\n", Name,
                b.Set.size(), Tolerance, BestSeconds, Result.Rows.size(), Exact, Result.Gaps, Result.BestBuyTeeth,
                Result.BestBuyFills);
}

} // namespace

int main(int argc, char** argv) {
    int Repeat = 1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repeat") == 0)
            Repeat = std::max(1, std::atoi(argv[i + 1]));
    TBenchSet Wide = Range61();
    TBenchSet Standard = ShippedStandard();
    RunCase("61 gears 20-80, one each (All)", Wide, 0.5, Repeat);
    RunCase("61 gears 20-80, one each (All)", Wide, 0.0001, Repeat);
    RunCase("shipped standard set", Standard, 0.5, Repeat);
    RunCase("shipped standard set", Standard, 0.01, Repeat);
    // Without Setup 3 the wide set leaves gaps, so the gear to buy is searched over 62 gears.
    RunCase("61 gears, Setups 1 and 2 only", Wide, 0.02, Repeat, false);
    return 0;
}
