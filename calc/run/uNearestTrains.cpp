#include "calc/run/uNearestTrains.h"

#include <algorithm>
#include <cmath>

#include "calc/model/uDistinctGears.h"

namespace {

constexpr double FirstSliceShare = 1e-3; // the first slice beside the band: a thousandth of the band's end
// Before the slices, one run looks this close on both sides at once: where trains are dense (hundreds of tooth
// counts) the nearest lie within a millionth of the band, and a run that narrow costs what the search itself costs,
// where the slices would first meet far more trains than a run keeps and narrow down run by run.
constexpr double CloseShares[] = {1e-7, 1e-5};
constexpr long double SpanMargin = 1e-6L;

// Farther from a feed than the search's tolerance (1e-10 mm) with room to spare: a band that ends this far from a feed
// never holds a train of that feed. Trains closer together than this count as equally near.
double Gap(double Feed) {
    return 3e-10 + std::fabs(Feed) * 1e-15;
}

// The feeds the gear set can make at all, with a margin: a train turns the leadscrew through at most three stages,
// each between the set's smallest and largest gear. False when no gear with teeth is free or the feed is unusable.
bool FeedSpan(const TGearset& Gearset, const TWorkingParams& Machine, double& Lowest, double& Highest) {
    int32_t Fewest = 0;
    int32_t Most = 0;
    for (const TGearsetItem& Item : Gearset) {
        if (Item.Gear == nullptr || Item.Count < 1 || Item.Gear->Teeth() < 1)
            continue;
        const int32_t t = Item.Gear->Teeth();
        Fewest = Fewest == 0 ? t : std::min(Fewest, t);
        Most = std::max(Most, t);
    }
    const long double Feed = Machine.STD_FEED;
    if (Fewest == 0 || !(Feed > 0) || !std::isfinite(Machine.STD_FEED))
        return false;
    const long double Stage = static_cast<long double>(Most) / Fewest;
    const long double Reach = Stage * Stage * Stage;
    Lowest = static_cast<double>(Feed / Reach * (1 - SpanMargin));
    Highest = static_cast<double>(Feed * Reach * (1 + SpanMargin));
    return std::isfinite(Highest);
}

class TNearestSearch {
public:
    TNearestSearch(TGearset& Gearset, const TRunConfig& Config, const TWorkingParams& Machine,
                   const TNearestOptions& Options, double Lo, double Hi)
        : FGearset(Gearset), FConfig(Config), FMachine(Machine), FOptions(Options), FLo(Lo), FHi(Hi) {
        // One run keeps this many trains, whatever the machine allows the user's own search.
        FMachine.MAX_CALCS = std::max<int32_t>(Options.RunSolutions, 1);
        FConfig.XOverYRun = false;
    }

    // Slices under the band down to Floor, each twice as wide as the one before; Share is where the progress of
    // this side starts on the 0..1000 scale (it takes 500). No train lies above Ceiling, so none starts there.
    void Below(double Floor, double Ceiling, int32_t Share, TNearestTrain& Best) {
        const double Start = std::min(FLo - Gap(FLo), Ceiling);
        const long double First = Start * FirstSliceShare;
        double Near = Start;
        for (int k = 0; Near > Floor && !Halted(); ++k) {
            const double Far = std::max(Floor, static_cast<double>(Start - std::ldexp(First, k)));
            Progress(Share, k, SliceCount(Start - Floor, First));
            if (Slice(Far, Near, true, Best))
                return;
            Near = Far;
        }
    }

    // Slices over the band up to Ceiling, from Floor at the lowest.
    void Above(double Floor, double Ceiling, int32_t Share, TNearestTrain& Best) {
        const double Start = std::max(FHi + Gap(FHi), Floor);
        const long double First = Start * FirstSliceShare;
        double Near = Start;
        for (int k = 0; Near < Ceiling && !Halted(); ++k) {
            const double Far = std::min(Ceiling, static_cast<double>(Start + std::ldexp(First, k)));
            Progress(Share, k, SliceCount(Ceiling - Start, First));
            if (Slice(Near, Far, false, Best))
                return;
            Near = Far;
        }
    }

    // Both sides within Share of the band's ends, in one run each for the shares in turn, until both sides have a
    // train. A side is settled only by a run that saw every train of its window, as that holds every feed between
    // the band and the window's edge.
    void Close(double Floor, double Ceiling, TNearestTrain& Below, TNearestTrain& Above) {
        for (const double Share : CloseShares) {
            if (Halted() || (Below.Found && Above.Found))
                return;
            const double A = std::max(Floor, FLo - Gap(FLo) - std::fabs(FLo) * Share);
            const double B = std::min(Ceiling, FHi + Gap(FHi) + std::fabs(FHi) * Share);
            if (!(A < B))
                return;
            TNearestTrain NearBelow;
            TNearestTrain NearAbove;
            bool Complete = false;
            RunBoth(A, B, NearBelow, NearAbove, Complete);
            if (!Complete)
                return; // too many this close: the slices narrow down to them
            if (!Below.Found)
                Below = NearBelow;
            if (!Above.Found)
                Above = NearAbove;
        }
    }

    bool Cancelled() const { return FCancelled; }
    int32_t Runs() const { return FRuns; }

private:
    bool Halted() const { return FCancelled || FFailed || FRuns >= FOptions.MaxRuns; }

    static int SliceCount(long double Width, long double First) {
        return First > 0 && Width > First ? static_cast<int>(std::ceil(std::log2(Width / First))) + 1 : 1;
    }

    void Progress(int32_t Share, int k, int Count) const {
        if (FOptions.OnProgress)
            FOptions.OnProgress(Share + static_cast<int32_t>(500LL * std::min(k, Count) / std::max(Count, 1)));
    }

    // Searches [A, B]. When one run cannot hold every train of it, the trains kept so far show where to look next:
    // only between the band and the nearest of them, until a run there sees every train. True once a train was kept.
    bool Slice(double A, double B, bool Below, TNearestTrain& Best) {
        if (Halted())
            return false;
        bool Complete = false;
        const bool Found = Run(A, B, Below, Best, Complete);
        bool Narrowed = false;
        while (Found && !Complete && !Halted()) {
            const double Nearest = Best.Train.Feed;
            const double NearA = Below ? Nearest + Gap(Nearest) : A;
            const double NearB = Below ? B : Nearest - Gap(Nearest);
            if (!(NearA < NearB))
                break;
            Run(NearA, NearB, Below, Best, Complete);
            Narrowed = true;
        }
        // The nearest feed is known; of its trains, the filter's choice needs them all in one run.
        if (Found && (Narrowed || !Complete) && !Halted())
            Run(Best.Train.Feed, Best.Train.Feed, Below, Best, Complete);
        return Found;
    }

    // One search of [A, B] across the band; keeps the nearest train on each side of it.
    void RunBoth(double A, double B, TNearestTrain& Below, TNearestTrain& Above, bool& Complete) {
        const TSearchResult Result = Search(A, B, Complete);
        const int32_t Count = std::min<int32_t>(Result.SolutionCount, static_cast<int32_t>(Result.Solutions.size()));
        for (int32_t i = 0; i < Count; ++i) {
            const TCalcParams& Train = Result.Solutions[static_cast<size_t>(i)];
            if (FeedPasses(Train.Feed, FLo, FHi))
                continue;
            if (Train.Feed < FLo && NearerTrain(Train, Below, true))
                Below = {true, Train};
            else if (Train.Feed > FHi && NearerTrain(Train, Above, false))
                Above = {true, Train};
        }
    }

    // One search of [A, B]; keeps its nearest train outside the band. Complete is set when the run saw every train.
    bool Run(double A, double B, bool Below, TNearestTrain& Best, bool& Complete) {
        const TSearchResult Result = Search(A, B, Complete);
        bool Found = false;
        const int32_t Count = std::min<int32_t>(Result.SolutionCount, static_cast<int32_t>(Result.Solutions.size()));
        for (int32_t i = 0; i < Count; ++i) {
            const TCalcParams& Train = Result.Solutions[static_cast<size_t>(i)];
            const bool Beside = Below ? Train.Feed < FLo : Train.Feed > FHi;
            if (!Beside || FeedPasses(Train.Feed, FLo, FHi))
                continue;
            Found = true;
            if (NearerTrain(Train, Best, Below))
                Best = {true, Train};
        }
        return Found;
    }

    TSearchResult Search(double A, double B, bool& Complete) {
        TRunConfig Config = FConfig;
        Config.LowFeed = A;
        Config.HighFeed = B;
        TRunLimits Limits;
        Limits.Solutions =
            static_cast<int32_t>(std::clamp<int64_t>(int64_t{FMachine.MAX_CALCS} + 1, 0, TRunLimits{}.Solutions));
        // Past what is held whole, the first trains still show where the nearest lies for the next, narrower run.
        Limits.Rows = Limits.Solutions;
        ++FRuns;
        const TSearchResult Result = RunSearch(FGearset, Config, FMachine, false, FOptions.Cancel, {}, {}, Limits);
        FCancelled = FCancelled || Result.Cancelled;
        FFailed = FFailed || !Result.Error.empty();
        Complete = !Result.Stopped && Result.HeldWhole && Result.Error.empty();
        return Result;
    }

    TGearset& FGearset;
    TRunConfig FConfig;
    TWorkingParams FMachine;
    const TNearestOptions& FOptions;
    double FLo;
    double FHi;
    int32_t FRuns = 0;
    bool FCancelled = false;
    bool FFailed = false; // a setup threw: more runs would only fail the same way
};

} // namespace

bool NearerTrain(const TCalcParams& Candidate, const TNearestTrain& Best, bool Below) {
    if (!Best.Found)
        return true;
    if (Candidate.Feed != Best.Train.Feed)
        return Below ? Candidate.Feed > Best.Train.Feed : Candidate.Feed < Best.Train.Feed;
    const auto Score = [](const TCalcParams& t) {
        return static_cast<long double>(t.Setup) * 1000 + std::fabs(static_cast<long double>(t.Twist));
    };
    return Score(Candidate) < Score(Best.Train);
}

TNearestTrains FindNearestTrains(TGearset& Given, const TRunConfig& Config, const TWorkingParams& Machine,
                                 const TNearestOptions& Options) {
    // One train each side: only the tooth counts and their copies matter, not how the list writes them.
    TGearset Gearset = DistinctToothCounts(Given);
    TNearestTrains Result;
    double MinFeed = 0;
    double MaxFeed = 0;
    RunBounds(Config, Machine, MinFeed, MaxFeed);
    double Floor = 0;
    double Ceiling = 0;
    if (!AnySetup(Config.Setups) || !std::isfinite(MinFeed) || !std::isfinite(MaxFeed) ||
        !FeedSpan(Gearset, Machine, Floor, Ceiling))
        return Result;
    const double Lo = std::min(MinFeed, MaxFeed);
    const double Hi = std::max(MinFeed, MaxFeed);

    TNearestSearch Search(Gearset, Config, Machine, Options, Lo, Hi);
    Search.Close(Floor, Ceiling, Result.Below, Result.Above);
    if (!Result.Below.Found)
        Search.Below(Floor, Ceiling, 0, Result.Below);
    if (!Result.Above.Found)
        Search.Above(Floor, Ceiling, 500, Result.Above);
    Result.Cancelled = Search.Cancelled();
    Result.Runs = Search.Runs();
    if (Options.OnProgress)
        Options.OnProgress(1000);
    return Result;
}
