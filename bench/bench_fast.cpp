// The straight search (TCalc1Ref..TCalc3Ref) and the fast one (Calc1..Calc3) side by side on the same cases, with
// the run's own stop rule (more than MAX_CALCS found, told to the fast setups ahead as the run does). Prints each
// time, the ratio, and whether the two agree to the byte.
// Usage: bench_fast [--fast-only] [--repeat N] [--threads N] [--full] [a|b|c|d|e|g|x ...]; with no case letters,
// g, x, b, c and d run (the ones that fork first).
//   (a) the shipped gears.txt as All (six of each), TPI 8 to 120; with the stop rule and once more without it
//   (b) 61 gears of 20 to 80 teeth, one each, mm/rev 1.0 to 1.0001
//   (c) the same gears, X / Y = 100 / 127: no train gives it, so the whole space is searched
//   (d) the wizard for 2.5 mm/rev on (b)'s gears, widening the band until a train turns up
//   (e) a crowded quadrant: the driver axis low and near the leadscrew (-55, 60), 39 tooth counts of 20 to 134
//       (every third), one each, mm/rev 0.3 to 3; Setup 3 drops half the trains that pass its twist test at the
//       driver's clearances to the leadscrew gear and to B. With the stop rule and once more without it
//   (g) growth: 60 tooth counts (20 to 79) repeated to 120 ... 3000 lines, as All, TPI 8 to 20, with MAX_CALCS
//       50000, -1, 0 and 1000000; each search in a process of its own, for its time and its peak memory
//   (x) every tooth count of 20 to 80, 15 to 100 and 12 to 127 (61, 86 and 116 of them) as All, X / Y = 100 / 127,
//       the whole space. The straight search would take many minutes on the larger ones: its Setups 2 and 3 are
//       timed on a fixed sample of their outer pairs and scaled up (--full times them whole). The fast search's
//       first run, which builds the feed indexes, is timed alone as well.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "calc/fast/uPairRunner.h"
#include "calc/reference/uCalcRef2.h"
#include "calc/reference/uCalcRef3.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/run/uSearchRun.h"
#include "calc/run/uSetups.h"
#include "data/uRange.h"
#include "data/uWizard.h"

namespace {

using TClock = std::chrono::steady_clock;

struct TSetups {
    const char* Name;
    std::array<const TCalc*, SetupCount> Calc; // one per row of SetupTable
    bool Told; // the stop rule is told to the setups ahead, as the run does for the fast ones
};

constexpr std::array<const TCalc*, SetupCount> FastSetups() {
    std::array<const TCalc*, SetupCount> Calc{};
    for (size_t s = 0; s < SetupCount; ++s)
        Calc[s] = SetupTable[s].Calc;
    return Calc;
}

const TSetups kReference{"reference", SetupReferences, false};
const TSetups kFast{"fast", FastSetups(), true};
// A mask of every setup: bit s for row s of SetupTable.
constexpr unsigned kAllSetups = (1u << SetupCount) - 1;

// The run's limit on the solutions one search keeps (TRunLimits).
const int32_t kRunLimit = TRunLimits{}.Solutions;

// What one run produced, for timing and for the check that both searches agree.
struct TOutcome {
    double Seconds = 0;
    double CpuSeconds = 0; // of every thread of the process: shows the work when the machine is shared
    TACalcParams Solutions;
    int32_t Count = 0;
    std::vector<int32_t> Positions;

    // Field by field, the doubles bit for bit (the records' padding is not compared).
    bool SameAs(const TOutcome& o) const {
        if (Count != o.Count || Positions != o.Positions || Solutions.size() != o.Solutions.size())
            return false;
        for (size_t i = 0; i < static_cast<size_t>(Count); ++i) {
            const TCalcParams& x = Solutions[i];
            const TCalcParams& y = o.Solutions[i];
            if (x.Driver != y.Driver || x.Driven1 != y.Driven1 || x.Driver1 != y.Driver1 || x.Driven2 != y.Driven2 ||
                x.Driver2 != y.Driver2 || x.Leadscrew != y.Leadscrew || x.Setup != y.Setup ||
                std::memcmp(&x.Feed, &y.Feed, sizeof x.Feed) != 0 ||
                std::memcmp(&x.Twist, &y.Twist, sizeof x.Twist) != 0)
                return false;
        }
        return true;
    }
};

// Runs the chosen setups (mask bit s for row s of SetupTable) on their spans with the run's stop rule.
TOutcome RunSetups(const TSetups& Impl, unsigned Mask, TGearset& Set, double MinFeed, double MaxFeed,
                   const TWorkingParams& Machine, bool StopRule = true) {
    TOutcome r;
    TStopRule Rule;
    if (StopRule && Impl.Told)
        Rule.MaxCount = std::min(Machine.MAX_CALCS, kRunLimit - 1);
    const std::clock_t CpuStart = std::clock();
    const auto Start = TClock::now();
    for (size_t s = 0; s < SetupCount; ++s) {
        if ((Mask & (1u << s)) == 0)
            continue;
        Impl.Calc[s]->CalculateWithRule(
            r.Solutions, r.Count, Set, MinFeed, MaxFeed, SetupTable[s].ProgressFrom, SetupTable[s].ProgressTo,
            [&](int32_t Position) {
                r.Positions.push_back(Position);
                return !StopRule || (ProgressGoOn(r.Count, Machine.MAX_CALCS, false) && r.Count < kRunLimit);
            },
            Machine, Rule);
    }
    r.Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
    r.CpuSeconds = static_cast<double>(std::clock() - CpuStart) / CLOCKS_PER_SEC;
    return r;
}

struct TOptions {
    bool FastOnly = false;
    bool Full = false;
    int Repeat = 3;
};

// The best wall and CPU times of Repeat runs of Run (a TOutcome or TWizardOutcome); what it found from the first.
template <class TRun> auto BestOf(int Repeat, const TRun& Run) {
    auto Best = Run();
    for (int k = 1; k < Repeat; ++k) {
        const auto Again = Run();
        Best.Seconds = std::min(Best.Seconds, Again.Seconds);
        Best.CpuSeconds = std::min(Best.CpuSeconds, Again.CpuSeconds);
    }
    return Best;
}

void PrintHeader() {
    std::printf("%-3s %-24s %12s %12s %9s %12s %10s %9s %s\n", "", "", "reference s", "fast s", "ratio", "ref cpu s",
                "fast cpu s", "found", "agree");
}

// One row of the table; Ref is null when only the fast search ran.
template <class TTimes>
void PrintRow(const char* Case, const char* What, const TTimes* Ref, const TTimes& Fast, int32_t Found, bool Same) {
    if (!Ref)
        std::printf("%-3s %-24s %12s %12.4f %9s %12s %10.4f %9d %s\n", Case, What, "-", Fast.Seconds, "-", "-",
                    Fast.CpuSeconds, Found, "-");
    else
        std::printf("%-3s %-24s %12.3f %12.4f %8.1fx %12.3f %10.4f %9d %s\n", Case, What, Ref->Seconds, Fast.Seconds,
                    Ref->Seconds / Fast.Seconds, Ref->CpuSeconds, Fast.CpuSeconds, Found, Same ? "same" : "DIFFERENT");
    std::fflush(stdout);
}

// The fast search's best of Repeat runs against one run of the reference.
void Compare(const char* Case, const char* What, const TOptions& Opt, unsigned Mask, TGearset& Set, double MinFeed,
             double MaxFeed, const TWorkingParams& Machine, bool StopRule) {
    const TOutcome Fast =
        BestOf(Opt.Repeat, [&] { return RunSetups(kFast, Mask, Set, MinFeed, MaxFeed, Machine, StopRule); });
    if (Opt.FastOnly) {
        PrintRow<TOutcome>(Case, What, nullptr, Fast, Fast.Count, false);
        return;
    }
    const TOutcome Ref = RunSetups(kReference, Mask, Set, MinFeed, MaxFeed, Machine, StopRule);
    PrintRow(Case, What, &Ref, Fast, Fast.Count, Fast.SameAs(Ref));
}

// Each setup alone, then the whole run. StopRule false searches everything, as if MAX_CALCS were unbounded.
void CaseBand(const char* Case, const TOptions& Opt, TBenchSet& b, double MinFeed, double MaxFeed, bool StopRule = true,
              const TWorkingParams& Machine = DefaultWorkingParams()) {
    const std::string Suffix = StopRule ? "" : ", no stop";
    for (size_t s = 0; s < SetupCount; ++s)
        Compare(Case, (SetupTable[s].Name + Suffix).c_str(), Opt, 1u << s, b.Set, MinFeed, MaxFeed, Machine, StopRule);
    Compare(Case, ("whole run" + Suffix).c_str(), Opt, kAllSetups, b.Set, MinFeed, MaxFeed, Machine, StopRule);
}

// The wizard's own loop over the range model, as the window drives it: each band goes through the Lo and Hi boxes'
// exit checks, then a whole run of all three setups on the All set.
struct TWizardOutcome {
    double Seconds = 0;
    double CpuSeconds = 0;
    int Iteration = 0;
    std::vector<TOutcome> Runs;
};

TWizardOutcome RunWizardCase(const TSetups& Impl, TGearset& Set) {
    const TWorkingParams Machine = DefaultWorkingParams();
    TRange Range;
    Range.Unit = TUnit::Mm;
    TWizardOutcome w;
    TWizardCallbacks Callbacks;
    Callbacks.ApplyBand = [&](const QString& Low, const QString& High) {
        Range.LowText = Low;
        Range.Exit(TRangeEdit::Low, Machine.STD_FEED);
        Range.HighText = High;
        Range.Exit(TRangeEdit::High, Machine.STD_FEED);
    };
    Callbacks.Run = [&](int) {
        w.Runs.push_back(RunSetups(Impl, kAllSetups, Set, Range.LowFeed, Range.HighFeed, Machine));
        return ShownCount(w.Runs.back().Count, Machine.MAX_SOLUTIONS);
    };
    const std::clock_t CpuStart = std::clock();
    const auto Start = TClock::now();
    w.Iteration = RunWizard(2.5, TUnit::Mm, gskAll, Callbacks);
    w.Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
    w.CpuSeconds = static_cast<double>(std::clock() - CpuStart) / CLOCKS_PER_SEC;
    return w;
}

void CaseWizard(const TOptions& Opt) {
    TBenchSet b = Range61Set();
    const TWizardOutcome Fast = BestOf(Opt.Repeat, [&] { return RunWizardCase(kFast, b.Set); });
    const std::string What = "wizard, " + std::to_string(Fast.Iteration) + " iterations";
    const int32_t Found = Fast.Runs.empty() ? 0 : Fast.Runs.back().Count;
    if (Opt.FastOnly) {
        PrintRow<TWizardOutcome>("d", What.c_str(), nullptr, Fast, Found, false);
        return;
    }
    const TWizardOutcome Ref = RunWizardCase(kReference, b.Set);
    bool Same = Ref.Iteration == Fast.Iteration && Ref.Runs.size() == Fast.Runs.size();
    for (size_t k = 0; Same && k < Ref.Runs.size(); ++k)
        Same = Fast.Runs[k].SameAs(Ref.Runs[k]);
    PrintRow("d", What.c_str(), &Ref, Fast, Found, Same);
}

// (g) ------------------------------------------------------------------------------------------------------------

// What a search in a process of its own sends back.
struct TChildReport {
    double Seconds = 0;
    int32_t Count = 0;
    uint64_t Digest = 0; // of the progress positions, the list and the CSV bytes of the shown rows
    double Again = 0;    // the best of the same search run again in that process
    double AgainCpu = 0;
};

struct TChildRun {
    bool Ok = false;
    TChildReport Report;
    double PeakMb = 0; // the child's peak resident memory
};

// Runs Work in a child process and reports what it sent and the child's peak memory. The search's worker threads
// are not carried into a child: the cases that fork run first, before this process has searched with them.
template <class TWork> TChildRun InChild(const TWork& Work) {
    TChildRun r;
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return r;
    std::fflush(stdout);
    const pid_t Pid = fork();
    if (Pid == 0) {
        close(Pipe[0]);
        const TChildReport Report = Work();
        const ssize_t Written = write(Pipe[1], &Report, sizeof Report);
        _exit(Written == static_cast<ssize_t>(sizeof Report) ? 0 : 1);
    }
    close(Pipe[1]);
    if (Pid > 0) {
        r.Ok = read(Pipe[0], &r.Report, sizeof r.Report) == static_cast<ssize_t>(sizeof r.Report);
        int Status = 0;
        rusage Usage{};
        wait4(Pid, &Status, 0, &Usage);
        r.Ok = r.Ok && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
        r.PeakMb = static_cast<double>(Usage.ru_maxrss) / 1024.0; // kB on Linux
    }
    close(Pipe[0]);
    return r;
}

uint64_t Fnv(uint64_t h, const void* Data, size_t Size) {
    const auto* p = static_cast<const unsigned char*>(Data);
    for (size_t i = 0; i < Size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t DigestOf(const TOutcome& o, const TWorkingParams& Machine) {
    uint64_t h = 14695981039346656037ull;
    h = Fnv(h, o.Positions.data(), o.Positions.size() * sizeof(int32_t));
    for (int32_t i = 0; i < o.Count; ++i) {
        const TCalcParams& t = o.Solutions[static_cast<size_t>(i)];
        const int32_t Teeth[7] = {t.Driver, t.Driven1, t.Driver1, t.Driven2, t.Driver2, t.Leadscrew, t.Setup};
        h = Fnv(h, Teeth, sizeof Teeth);
        h = Fnv(h, &t.Feed, sizeof t.Feed);
        h = Fnv(h, &t.Twist, sizeof t.Twist);
    }
    TSearchResult Result;
    Result.Solutions = o.Solutions;
    Result.SolutionCount = o.Count;
    Result.Shown = ShownCount(o.Count, Machine.MAX_SOLUTIONS);
    std::ostringstream Csv(std::ios::out | std::ios::binary);
    WriteRowsCsv(Csv, ResultRows(Result, Machine.STD_FEED, "."));
    const std::string Bytes = Csv.str();
    return Fnv(h, Bytes.data(), Bytes.size());
}

// 60 tooth counts, 20 to 79, repeated to Lines lines, as the All set builds them (six copies each).
TBenchSet RepeatedSet(int32_t Lines) {
    TBenchSet b;
    for (int32_t i = 0; i < Lines; ++i)
        b.Add(20 + i % 60, 6);
    return b;
}

void CaseGrowth(const TOptions& Opt) {
    std::printf("\n(g) 60 tooth counts repeated, All, TPI 8 to 20; each search in a process of its own\n");
    std::printf("%6s %10s %12s %10s %12s %10s %9s %s\n", "lines", "MAX_CALCS", "straight s", "straight MB", "fast s",
                "fast MB", "found", "identical");
    const double MinFeed = static_cast<double>(25.4L / 20.0L);
    const double MaxFeed = static_cast<double>(25.4L / 8.0L);
    for (const int32_t MaxCalcs : {50000, -1, 0, 1000000})
        for (const int32_t Lines : {120, 180, 240, 300, 1000, 3000}) {
            TWorkingParams Machine = DefaultWorkingParams();
            Machine.MAX_CALCS = MaxCalcs;
            const auto Run = [&](const TSetups& Impl) {
                return InChild([&] {
                    TBenchSet b = RepeatedSet(Lines);
                    const TOutcome o = RunSetups(Impl, kAllSetups, b.Set, MinFeed, MaxFeed, Machine);
                    return TChildReport{o.Seconds, o.Count, DigestOf(o, Machine)};
                });
            };
            TChildRun Fast = Run(kFast);
            for (int k = 1; k < Opt.Repeat; ++k) {
                const TChildRun Again = Run(kFast);
                Fast.Report.Seconds = std::min(Fast.Report.Seconds, Again.Report.Seconds);
            }
            if (Opt.FastOnly) {
                std::printf("%6d %10d %12s %10s %12.4f %10.1f %9d %s\n", Lines, MaxCalcs, "-", "-", Fast.Report.Seconds,
                            Fast.PeakMb, Fast.Report.Count, Fast.Ok ? "-" : "FAILED");
            } else {
                const TChildRun Ref = Run(kReference);
                const bool Same = Ref.Ok && Fast.Ok && Ref.Report.Count == Fast.Report.Count &&
                                  Ref.Report.Digest == Fast.Report.Digest;
                std::printf("%6d %10d %12.4f %10.1f %12.4f %10.1f %9d %s\n", Lines, MaxCalcs, Ref.Report.Seconds,
                            Ref.PeakMb, Fast.Report.Seconds, Fast.PeakMb, Fast.Report.Count, Same ? "yes" : "NO");
            }
            std::fflush(stdout);
        }
}

// (x) ------------------------------------------------------------------------------------------------------------

// The straight search's time for one setup over the whole space, worked out from Samples outer pairs spread over it.
// Each sampled pair (a, b) is timed alone: the set is put in an order that makes it the reference loops' first pair
// (a == b) or second one (a first, b second), which changes the order of the trains but not the work.
double SampledReference(const TCalc& Calc, const TGearset& Set, double MinFeed, double MaxFeed,
                        const TWorkingParams& Machine, int32_t Samples) {
    const auto N = static_cast<int32_t>(Set.size());
    std::mt19937 Rng(12345);
    std::uniform_int_distribution<int32_t> Pick(0, N - 1);
    double Sum = 0;
    for (int32_t s = 0; s < Samples; ++s) {
        const int32_t a = Pick(Rng);
        const int32_t b = Pick(Rng);
        TGearset Order = Set;
        std::swap(Order[0], Order[static_cast<size_t>(a)]);
        const int32_t bAt = b == a ? 0 : (b == 0 ? a : b);
        if (bAt != 0)
            std::swap(Order[1], Order[static_cast<size_t>(bAt)]);
        const int32_t Wanted = bAt == 0 ? 1 : 2; // the progress call that ends the pair (a, b)
        TACalcParams List;
        int32_t Count = 0;
        int32_t Calls = 0;
        auto Mark = TClock::now();
        double PairSeconds = 0;
        Calc.Calculate(
            List, Count, Order, MinFeed, MaxFeed, 0, 1000,
            [&](int32_t) {
                const auto Now = TClock::now();
                ++Calls;
                if (Calls == Wanted)
                    PairSeconds = std::chrono::duration<double>(Now - Mark).count();
                Mark = Now;
                return Calls < Wanted;
            },
            Machine);
        Sum += PairSeconds;
    }
    return Sum / Samples * N * N;
}

void CaseDistinct(const TOptions& Opt) {
    std::printf("\n(x) distinct tooth counts as All, X / Y = 100 / 127, the whole space\n");
    const TWorkingParams Machine = DefaultWorkingParams();
    TRunConfig Config;
    Config.XOverYRun = true;
    Config.RedValue = 100;
    Config.OverValue = 127;
    double MinFeed = 0;
    double MaxFeed = 0;
    RunBounds(Config, Machine, MinFeed, MaxFeed);
    constexpr int32_t Samples = 48;
    if (!Opt.Full && !Opt.FastOnly)
        std::printf("    the reference's Setups 2 and 3 timed on %d sampled outer pairs and scaled to all of them\n",
                    Samples);
    PrintHeader();
    for (const auto& [From, To] : {std::pair{20, 80}, std::pair{15, 100}, std::pair{12, 127}}) {
        TBenchSet b;
        for (int32_t t = From; t <= To; ++t)
            b.Add(t, 6);
        const std::string Name =
            std::to_string(To - From + 1) + " (" + std::to_string(From) + "-" + std::to_string(To) + ")";
        // The first search over these tooth counts builds their feed indexes, which later ones (the wizard's next
        // iterations, the window's next runs) find kept: both are timed, in a process of their own.
        const TChildRun Child = InChild([&] {
            const TOutcome First = RunSetups(kFast, kAllSetups, b.Set, MinFeed, MaxFeed, Machine);
            const TOutcome Again =
                BestOf(Opt.Repeat, [&] { return RunSetups(kFast, kAllSetups, b.Set, MinFeed, MaxFeed, Machine); });
            return TChildReport{First.Seconds, First.Count, DigestOf(First, Machine), Again.Seconds, Again.CpuSeconds};
        });
        std::printf("    %s: the first search, indexes built, %.4f s\n", Name.c_str(), Child.Report.Seconds);
        TOutcome Fast;
        Fast.Seconds = Child.Report.Again;
        Fast.CpuSeconds = Child.Report.AgainCpu;
        Fast.Count = Child.Report.Count;
        if (Opt.FastOnly || Opt.Full) {
            if (Opt.FastOnly) {
                PrintRow<TOutcome>("x", Name.c_str(), nullptr, Fast, Fast.Count, false);
            } else {
                const TOutcome Ref = RunSetups(kReference, kAllSetups, b.Set, MinFeed, MaxFeed, Machine);
                PrintRow("x", Name.c_str(), &Ref, Fast, Fast.Count, Child.Report.Digest == DigestOf(Ref, Machine));
            }
            continue;
        }
        TOutcome Ref = RunSetups(kReference, 1u, b.Set, MinFeed, MaxFeed, Machine);
        Ref.Seconds += SampledReference(Calc2Ref, b.Set, MinFeed, MaxFeed, Machine, Samples);
        Ref.Seconds += SampledReference(Calc3Ref, b.Set, MinFeed, MaxFeed, Machine, Samples);
        std::printf("%-3s %-24s %11.1fe %12.4f %8.0fx %12s %10.4f %9d %s\n", "x", Name.c_str(), Ref.Seconds,
                    Fast.Seconds, Ref.Seconds / Fast.Seconds, "-", Fast.CpuSeconds, Fast.Count, "(sampled)");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    TOptions Opt;
    std::string Cases;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fast-only") == 0)
            Opt.FastOnly = true;
        else if (std::strcmp(argv[i], "--full") == 0)
            Opt.Full = true;
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            Opt.Repeat = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            SetSearchThreads(std::atoi(argv[++i]));
        else
            Cases += argv[i];
    }
    if (Cases.empty())
        Cases = "gxbcd";

    // The cases that fork first: a child must not inherit a search already running with worker threads.
    if (Cases.find('g') != std::string::npos)
        CaseGrowth(Opt);
    if (Cases.find('x') != std::string::npos)
        CaseDistinct(Opt);
    if (Cases.find_first_of("abcde") != std::string::npos) {
        std::printf("\n");
        PrintHeader();
    }
    if (Cases.find('a') != std::string::npos) {
        TBenchSet b = ShippedAllSet();
        const double MinFeed = static_cast<double>(25.4L / 120.0L);
        const double MaxFeed = static_cast<double>(25.4L / 8.0L);
        CaseBand("a", Opt, b, MinFeed, MaxFeed);
        // The run stops soon after MAX_CALCS trains on so wide a band; the whole space shows the search itself.
        CaseBand("a", Opt, b, MinFeed, MaxFeed, false);
    }
    if (Cases.find('e') != std::string::npos) {
        TBenchSet b;
        for (int32_t t = 20; t <= 134; t += 3)
            b.Add(t, 1);
        TWorkingParams Machine = DefaultWorkingParams();
        Machine.XOFFSET = -55;
        Machine.YOFFSET = 60;
        Machine.DRIVER_TO_LEADSCREW = DriverToLeadscrew(Machine.XOFFSET, Machine.YOFFSET);
        CaseBand("e", Opt, b, 0.3, 3.0, true, Machine);
        CaseBand("e", Opt, b, 0.3, 3.0, false, Machine);
    }
    if (Cases.find('b') != std::string::npos) {
        TBenchSet b = Range61Set();
        CaseBand("b", Opt, b, 1.0, 1.0001);
    }
    if (Cases.find('c') != std::string::npos) {
        TBenchSet b = Range61Set();
        TRunConfig Config;
        Config.XOverYRun = true;
        Config.RedValue = 100;
        Config.OverValue = 127;
        double MinFeed = 0;
        double MaxFeed = 0;
        RunBounds(Config, DefaultWorkingParams(), MinFeed, MaxFeed);
        CaseBand("c", Opt, b, MinFeed, MaxFeed);
    }
    if (Cases.find('d') != std::string::npos)
        CaseWizard(Opt);
    return 0;
}
