// The straight search (TCalc1Ref..TCalc3Ref) and the fast one (Calc1..Calc3) side by side on the same cases, with
// the run's own stop rule (more than MAX_CALCS found). Prints each time, the ratio, and whether the two agree to
// the byte. Usage: bench_fast [--fast-only] [--repeat N] [a|b|c|d ...]; with no case letters, all four run.
//   (a) the shipped gears.txt as All (six of each), TPI 8 to 120; with the stop rule and once more without it
//   (b) 61 gears of 20 to 80 teeth, one each, mm/rev 1.0 to 1.0001
//   (c) the same gears, X / Y = 100 / 127: no train gives it, so the whole space is searched
//   (d) the wizard for 2.5 mm/rev on (b)'s gears, widening the band until a train turns up
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "uCalc1.h"
#include "uCalc2.h"
#include "uCalc3.h"
#include "uCalcRef1.h"
#include "uCalcRef2.h"
#include "uCalcRef3.h"
#include "uPairRunner.h"
#include "uRange.h"
#include "uSearchRun.h"
#include "uWizard.h"

namespace {

using TClock = std::chrono::steady_clock;

struct TSetups {
    const char* Name;
    const TCalc* Calc[3];
};

const TSetups kReference{"reference", {&Calc1Ref, &Calc2Ref, &Calc3Ref}};
const TSetups kFast{"fast", {&Calc1, &Calc2, &Calc3}};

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

// Runs the chosen setups (mask bit s-1 for Setup s) on their usual spans with the run's stop rule.
TOutcome RunSetups(const TSetups& Impl, unsigned Mask, TGearset& Set, double MinFeed, double MaxFeed,
                   const TWorkingParams& Machine, bool StopRule = true) {
    static const int32_t Spans[4] = {0, 333, 666, 1000};
    TOutcome r;
    const std::clock_t CpuStart = std::clock();
    const auto Start = TClock::now();
    for (int s = 0; s < 3; ++s) {
        if ((Mask & (1u << s)) == 0)
            continue;
        Impl.Calc[s]->Calculate(
            r.Solutions, r.Count, Set, MinFeed, MaxFeed, Spans[s], Spans[s + 1],
            [&](int32_t Position) {
                r.Positions.push_back(Position);
                return !StopRule || ProgressGoOn(r.Count, Machine.MAX_CALCS, false);
            },
            Machine);
    }
    r.Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
    r.CpuSeconds = static_cast<double>(std::clock() - CpuStart) / CLOCKS_PER_SEC;
    return r;
}

struct TOptions {
    bool FastOnly = false;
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
void CaseBand(const char* Case, const TOptions& Opt, TBenchSet& b, double MinFeed, double MaxFeed,
              bool StopRule = true) {
    const TWorkingParams Machine = DefaultWorkingParams();
    const char* Names[] = {"Setup 1", "Setup 2", "Setup 3"};
    const std::string Suffix = StopRule ? "" : ", no stop";
    for (unsigned s = 0; s < 3; ++s)
        Compare(Case, (Names[s] + Suffix).c_str(), Opt, 1u << s, b.Set, MinFeed, MaxFeed, Machine, StopRule);
    Compare(Case, ("whole run" + Suffix).c_str(), Opt, 7u, b.Set, MinFeed, MaxFeed, Machine, StopRule);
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
        w.Runs.push_back(RunSetups(Impl, 7u, Set, Range.LowFeed, Range.HighFeed, Machine));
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

} // namespace

int main(int argc, char** argv) {
    TOptions Opt;
    std::string Cases;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fast-only") == 0)
            Opt.FastOnly = true;
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            Opt.Repeat = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            SetSearchThreads(std::atoi(argv[++i]));
        else
            Cases += argv[i];
    }
    if (Cases.empty())
        Cases = "abcd";

    std::printf("%-3s %-24s %12s %12s %9s %12s %10s %9s %s\n", "", "", "reference s", "fast s", "ratio", "ref cpu s",
                "fast cpu s", "found", "agree");
    if (Cases.find('a') != std::string::npos) {
        TBenchSet b = ShippedAllSet();
        const double MinFeed = static_cast<double>(25.4L / 120.0L);
        const double MaxFeed = static_cast<double>(25.4L / 8.0L);
        CaseBand("a", Opt, b, MinFeed, MaxFeed);
        // The run stops soon after MAX_CALCS trains on so wide a band; the whole space shows the search itself.
        CaseBand("a", Opt, b, MinFeed, MaxFeed, false);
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
