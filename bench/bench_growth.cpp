// Cost of one inventory written in different ways, and memory of runs that count very many trains. Each case runs
// in a child process of its own, so its peak memory is its own; a plain timing program: bench_growth [--long].
//
// Growth rows: the same gears written one line per gear and one line per tooth count, for the chart (on hand and
// All), the search with its nearest trains, and a search that finds nothing. Memory rows: Setup 3 at 19.5 TPI as All
// on lists of many lines drawn from 14 tooth counts, through the run as the program makes it (RunSearch) and through
// the old path that appends every train to one list (the fast setups without a sink), side by side, and at 14 and 20
// lines the straight loops too (the longer lists are beyond them). --long adds the
// larger lists of the memory rows; --memory runs only the large lists of the memory rows (200, 500 and 1000 lines,
// 1000 filtered) and a filtered run that stops only at the most feeds a run keeps; --nearest only the search with
// nothing in its band on 240 tooth counts, alone and with its nearest trains.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "BenchSupport.h"
#include "calc/chart/uChart.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/run/uNearestTrains.h"
#include "calc/run/uSearchRun.h"

namespace {

const std::vector<int32_t> kFourteen = {20, 25, 30, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75, 127};

// Lines of one gear each (Copies per tooth count), or one line per tooth count with Copies.
TBenchSet Written(const std::vector<int32_t>& Teeth, int32_t Copies, bool OneLinePerGear, double Dp = 20.0) {
    TBenchSet b;
    for (const int32_t t : Teeth) {
        if (!OneLinePerGear) {
            b.Add(t, Copies);
            continue;
        }
        for (int32_t k = 0; k < Copies; ++k)
            b.Add(t, 1);
    }
    for (TGear& g : b.Gears)
        g.SetDP(Dp);
    return b;
}

// Lines lines drawn in turn from the tooth counts, each with Count copies.
TBenchSet ManyLines(int32_t Lines, int32_t Count) {
    TBenchSet b;
    for (int32_t i = 0; i < Lines; ++i)
        b.Add(kFourteen[static_cast<size_t>(i) % kFourteen.size()], Count);
    return b;
}

// Runs Work in a child and prints its wall time, CPU time and peak memory.
void Measure(const char* Name, const std::function<std::string()>& Work) {
    std::fflush(stdout);
    const pid_t Child = fork();
    if (Child == 0) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        const std::string What = Work();
        const double Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double Cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        rusage Usage{};
        getrusage(RUSAGE_SELF, &Usage);
        std::printf("%-58s %8.3f s  CPU %8.3f s  peak %7.1f MB  %s\n", Name, Wall, Cpu,
                    static_cast<double>(Usage.ru_maxrss) / 1024.0, What.c_str());
        std::fflush(stdout);
        _exit(0);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        std::printf("%-58s failed (status %d)\n", Name, Status);
}

TChartConfig DefaultChart() {
    TChartConfig c;
    c.InchPitches = DefaultInchPitches();
    c.MetricPitches = DefaultMetricPitches();
    return c;
}

std::string ChartSummary(const TChartResult& r) {
    int Exact = 0;
    for (const TChartRow& Row : r.Rows)
        Exact += Row.Best.Exact ? 1 : 0;
    return std::to_string(Exact) + " exact, " + std::to_string(r.Gaps) + " gaps, buy " + std::to_string(r.BestBuyTeeth);
}

TRunConfig XOverY(double X, double Y, bool OnlySetup3 = false) {
    TRunConfig c;
    c.XOverYRun = true;
    c.RedValue = X;
    c.OverValue = Y;
    if (OnlySetup3)
        c.Setups = {false, false, true};
    return c;
}

std::string SearchAndNearest(TBenchSet& b, const TRunConfig& Config, const TWorkingParams& Machine) {
    const TSearchResult r = RunSearch(b.Set, Config, Machine, false);
    std::string What = std::to_string(r.TrainsFound) + " trains";
    if (r.SolutionCount == 0) {
        const TNearestTrains n = FindNearestTrains(b.Set, Config, Machine);
        What += ", nearest " + std::to_string(n.Below.Train.Feed) + " / " + std::to_string(n.Above.Train.Feed) +
                " in " + std::to_string(n.Runs) + " runs";
    }
    return What;
}

// Setup 3 alone, the band of 19.5 TPI.
TRunConfig At19And5Tpi() {
    TRunConfig c;
    c.LowFeed = 25.4 / 19.5;
    c.HighFeed = 25.4 / 19.5;
    c.Setups = {false, false, true};
    return c;
}

std::string RunSummary(const TSearchResult& r) {
    return std::to_string(r.TrainsFound) + " trains, " + std::to_string(r.SolutionCount) + " in the result, " +
           std::to_string(r.Shown) + " shown, " + std::to_string(r.Solutions.size()) + " held";
}

// Setup 3 at 19.5 TPI as All over Lines lines: the run as the program makes it.
std::string MemoryRun(int32_t Lines, bool Filter = false) {
    TBenchSet b = ManyLines(Lines, 6);
    return RunSummary(RunSearch(b.Set, At19And5Tpi(), DefaultWorkingParams(), Filter));
}

// The most a filtered run holds: every setup over 240 tooth counts on a wide band, with no MAX_CALCS to stop it and
// every row shown, so that it runs until it has met the most distinct feeds it keeps.
std::string MemoryUnbounded() {
    TBenchSet b;
    for (int32_t t = 15; t < 255; ++t)
        b.Add(t, 2);
    TWorkingParams Machine = DefaultWorkingParams();
    Machine.MAX_CALCS = INT32_MAX;
    Machine.MAX_SOLUTIONS = INT32_MAX;
    TRunConfig Wide;
    Wide.LowFeed = 0.05;
    Wide.HighFeed = 20;
    const TSearchResult r = RunSearch(b.Set, Wide, Machine, true);
    return RunSummary(r) + (r.LimitReached ? ", stopped at the feed limit" : "");
}

// The same through the straight loops of every setup (the definition of the answer), every train in one list.
std::string MemoryReference(int32_t Lines) {
    TBenchSet b = ManyLines(Lines, 6);
    const TWorkingParams Machine = DefaultWorkingParams();
    const TRunConfig Band = At19And5Tpi();
    TACalcParams List;
    int32_t Count = 0;
    ExecuteReferenceSetups(
        List, Count, b.Set, Band.LowFeed, Band.HighFeed, Band.Setups,
        [&](int32_t) { return Count <= Machine.MAX_CALCS; }, Machine);
    return std::to_string(Count) + " trains, " + std::to_string(List.size()) + " held";
}

// Every setup on a machine where nothing fits (DP 0 makes every pitch radius infinite), through the run or the
// straight loops, which pass over every pair of lines at the arm's first test.
std::string NothingFits(TBenchSet& b, bool Reference) {
    TWorkingParams NoFit = DefaultWorkingParams();
    NoFit.DP = 0;
    TRunConfig Wide;
    Wide.LowFeed = 0.05;
    Wide.HighFeed = 20;
    if (!Reference) {
        const TSearchResult r = RunSearch(b.Set, Wide, NoFit, false);
        return std::to_string(r.TrainsFound) + " trains, last position " + std::to_string(r.LastPosition);
    }
    TACalcParams List;
    int32_t Count = 0;
    int32_t Last = 0;
    ExecuteReferenceSetups(
        List, Count, b.Set, Wide.LowFeed, Wide.HighFeed, Wide.Setups,
        [&](int32_t Position) {
            Last = Position;
            return true;
        },
        NoFit);
    return std::to_string(Count) + " trains, last position " + std::to_string(Last);
}

// The same through the old path: every train appended to one list.
std::string MemoryOldPath(int32_t Lines) {
    TBenchSet b = ManyLines(Lines, 6);
    const TWorkingParams Machine = DefaultWorkingParams();
    TACalcParams List;
    int32_t Count = 0;
    TStopRule Rule;
    Rule.MaxCount = Machine.MAX_CALCS;
    ExecuteSetups(
        List, Count, b.Set, At19And5Tpi(), Machine, [&](int32_t) { return Count <= Machine.MAX_CALCS; }, Rule);
    return std::to_string(Count) + " trains, " + std::to_string(List.size()) + " held";
}

} // namespace

int main(int argc, char** argv) {
    const bool Long = argc > 1 && std::strcmp(argv[1], "--long") == 0;
    const bool MemoryOnly = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
    const bool NearestOnly = argc > 1 && std::strcmp(argv[1], "--nearest") == 0;
    const TWorkingParams Machine = DefaultWorkingParams();
    // Nothing in the band on 240 tooth counts: the search alone, and the search with its nearest trains.
    const auto NothingInTheBand = [&] {
        std::vector<int32_t> Many;
        for (int32_t t = 10; t < 250; ++t)
            Many.push_back(t);
        for (const bool Nearest : {false, true})
            Measure(Nearest ? "  the same and its nearest trains" : "search X/Y 100/127.0001, 240 tooth counts 10-249",
                    [&] {
                        TBenchSet b = Written(Many, 1, false);
                        if (Nearest)
                            return SearchAndNearest(b, XOverY(100, 127.0001), Machine);
                        return std::to_string(RunSearch(b.Set, XOverY(100, 127.0001), Machine, false).TrainsFound) +
                               " trains";
                    });
    };
    if (NearestOnly) {
        NothingInTheBand();
        return 0;
    }
    if (MemoryOnly) {
        for (const int32_t Lines : {200, 500, 1000})
            Measure(("run, " + std::to_string(Lines) + " lines").c_str(), [&] { return MemoryRun(Lines); });
        Measure("run, 1000 lines, filtered", [&] { return MemoryRun(1000, true); });
        Measure("filtered, 240 tooth counts, 0.05-20 mm, no MAX_CALCS", [&] { return MemoryUnbounded(); });
        return 0;
    }

    std::printf("-- the same inventory, written two ways\n");
    for (const bool PerGear : {false, true}) {
        const std::string Way = PerGear ? "84 lines, one per gear" : "14 lines, 6 each";
        Measure(("chart on hand, " + Way).c_str(), [&] {
            TBenchSet b = Written(kFourteen, 6, PerGear);
            return ChartSummary(BuildChart(b.Set, Machine, DefaultChart()));
        });
    }
    for (const int32_t Lines : {14, 60, 120}) {
        Measure(("chart All, " + std::to_string(Lines) + " lines over 14 tooth counts").c_str(), [&] {
            TBenchSet b = ManyLines(Lines, 6);
            return ChartSummary(BuildChart(b.Set, Machine, DefaultChart()));
        });
    }
    for (const bool PerGear : {false, true}) {
        std::vector<int32_t> Sixty;
        for (int32_t t = 20; t < 80; ++t)
            Sixty.push_back(t);
        const std::string Name = std::string("search X/Y 100/127 and nearest, ") +
                                 (PerGear ? "3000 lines over 60 tooth counts" : "60 lines, 50 each");
        Measure(Name.c_str(), [&] {
            TBenchSet b = Written(Sixty, 50, PerGear);
            return SearchAndNearest(b, XOverY(100, 127), Machine);
        });
    }
    // A machine on which nothing fits: 60 tooth counts written as 100 020 lines, and as one line each with the same
    // copies; and 600 lines beside the straight loops, which can still go over them (Setup 1's loops go over every
    // idler for each pair of lines before its first test fails).
    {
        std::vector<int32_t> Sixty;
        for (int32_t t = 20; t < 80; ++t)
            Sixty.push_back(t);
        Measure("search 0.05-20 mm, DP 0, 60 lines, 1667 each", [&] {
            TBenchSet b = Written(Sixty, 1667, false, 0.0);
            return NothingFits(b, false);
        });
        Measure("search 0.05-20 mm, DP 0, 100 020 lines over 60 tooth counts", [&] {
            TBenchSet b = Written(Sixty, 1667, true, 0.0);
            return NothingFits(b, false);
        });
        for (const bool Reference : {false, true})
            Measure(Reference ? "  the same, 600 lines: straight loops" : "  the same, 600 lines: run", [&] {
                TBenchSet b = Written(Sixty, 10, true, 0.0);
                return NothingFits(b, Reference);
            });
    }
    Measure("search X/Y 100/127.0001, 240 tooth counts, 1 each", [&] {
        std::vector<int32_t> Many;
        for (int32_t t = 15; t < 255; ++t)
            Many.push_back(t);
        TBenchSet b = Written(Many, 1, false);
        const TSearchResult r = RunSearch(b.Set, XOverY(100, 127.0001), Machine, false);
        return std::to_string(r.TrainsFound) + " trains";
    });

    NothingInTheBand();

    std::printf("-- memory: Setup 3 at 19.5 TPI as All, lines drawn from 14 tooth counts\n");
    for (const int32_t Lines : {14, 20, 50, 100}) {
        Measure(("run, " + std::to_string(Lines) + " lines").c_str(), [&] { return MemoryRun(Lines); });
        Measure(("old path (every train held), " + std::to_string(Lines) + " lines").c_str(),
                [&] { return MemoryOldPath(Lines); });
        Measure(("straight loops, " + std::to_string(Lines) + " lines").c_str(),
                [&] { return MemoryReference(Lines); });
    }
    if (Long)
        for (const int32_t Lines : {200, 500}) {
            Measure(("run, " + std::to_string(Lines) + " lines").c_str(), [&] { return MemoryRun(Lines); });
            Measure(("straight loops, " + std::to_string(Lines) + " lines").c_str(),
                    [&] { return MemoryReference(Lines); });
        }
    return 0;
}
