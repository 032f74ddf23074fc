#pragma once
// What Setups 2 and 3 share beyond uFastSetup.h: the indexed run, and the two innermost places of their search,
// the driven gear F on the raised-arm stud and the initial driver E, once the stud is placed. Both setups try them the
// same way; only F's clearances, the feed's arithmetic and the record differ, and those come in as callables.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "uCalc.h"
#include "uFastSetup.h"
#include "uFeedPairIndex.h"
#include "uSearchGears.h"

// Which (F, E) pairs a node of the search may try.
struct TRatioWindow {
    bool Indexed = false; // the window below applies; otherwise every F and E is tried
    size_t First = 0;     // pairs [First, Last) of the index
    size_t Last = 0;
    double LowRatio = 0; // the same window as bounds on T(E) / T(F)
    double HighRatio = 0;
};

// The window of a node from the bounds of TFeedPairIndex::Numerators and 1 / T(C) of the stud driver (positive).
// Returns false when no pair of the set can bring the feed into the band, so the node can be skipped.
inline bool NodeWindow(const TFeedPairIndex& Index, double Low, double High, double InvStudTeeth,
                       TRatioWindow& Window) {
    Window.Indexed = true;
    Window.LowRatio = Low * InvStudTeeth;
    Window.HighRatio = High * InvStudTeeth;
    Index.Window(Window.LowRatio, Window.HighRatio, Window.First, Window.Last);
    return Window.First < Window.Last;
}

// The inner search of one node, in gear-set order of F then E, as the straight loops would meet them.
// Counts hold the free copies with every outer gear taken. StudTeeth is T(C): F needs more teeth. DrivenFits(F)
// makes F's clearance tests; FeedOf(E, F) gives the exact feed; Record(E, F, Feed, Twist) appends a train.
template <class TFits, class TFeedOf, class TRecord>
void SearchDrivenAndDriver(const TSearchGears& G, const TFeedPairIndex& Index, const TRatioWindow& Window,
                           int32_t StudTeeth, double y, double MinFeed, double MaxFeed, const TWorkingParams& Machine,
                           double DriverAngle, std::vector<int32_t>& Counts, std::vector<int64_t>& Keys,
                           const TFits& DrivenFits, const TFeedOf& FeedOf, const TRecord& Record) {
    const int32_t N = G.N;
    const auto Try = [&](int32_t F, int32_t E) {
        const double Feed = FeedOf(E, F);
        if (!FeedPasses(Feed, MinFeed, MaxFeed))
            return;
        const double m =
            static_cast<double>(static_cast<long double>(G.PR[static_cast<size_t>(E)]) + G.PR[static_cast<size_t>(F)]);
        double Twist = 0;
        if (TwistTest(y, m, Machine, DriverAngle, Twist))
            Record(E, F, Feed, Twist);
    };

    // A narrow window holds a few pairs: gather the (F, E) they stand for, put them in search order, try them.
    const size_t SparseLimit = 2 * static_cast<size_t>(N) + 16;
    if (Window.Indexed && Window.Last - Window.First <= SparseLimit) {
        Keys.clear();
        for (size_t k = Window.First; k < Window.Last; ++k) {
            const int32_t DrivenId = Index.DrivenId(k);
            if (Index.TeethOf(DrivenId) <= StudTeeth)
                continue;
            const int32_t DriverId = Index.DriverId(k);
            for (const int32_t* f = Index.EntriesBegin(DrivenId); f != Index.EntriesEnd(DrivenId); ++f) {
                const int32_t F = *f;
                if (Counts[static_cast<size_t>(F)] < 1 || !DrivenFits(F))
                    continue;
                for (const int32_t* e = Index.EntriesBegin(DriverId); e != Index.EntriesEnd(DriverId); ++e) {
                    const int32_t E = *e;
                    if (Counts[static_cast<size_t>(E)] - (E == F ? 1 : 0) >= 1)
                        Keys.push_back(static_cast<int64_t>(F) * N + E);
                }
            }
        }
        std::sort(Keys.begin(), Keys.end());
        for (const int64_t Key : Keys)
            Try(static_cast<int32_t>(Key / N), static_cast<int32_t>(Key % N));
        return;
    }

    // A wide window (or none): the loops themselves, with the tooth bounds as a quick first look at each E.
    for (int32_t F = 0; F < N; ++F) {
        if (Counts[static_cast<size_t>(F)] < 1 || G.Teeth[static_cast<size_t>(F)] <= StudTeeth || !DrivenFits(F))
            continue;
        --Counts[static_cast<size_t>(F)];
        // The ratio bounds carry far more slack than these products' rounding.
        const double DrivenTeeth = G.Teeth[static_cast<size_t>(F)];
        const double LowTeeth = Window.LowRatio * DrivenTeeth;
        const double HighTeeth = Window.HighRatio * DrivenTeeth;
        for (int32_t E = 0; E < N; ++E) {
            if (Counts[static_cast<size_t>(E)] < 1)
                continue;
            if (Window.Indexed) {
                const double DriverTeeth = G.Teeth[static_cast<size_t>(E)];
                if (!(DriverTeeth >= LowTeeth && DriverTeeth <= HighTeeth))
                    continue;
            }
            Try(F, E);
        }
        ++Counts[static_cast<size_t>(F)];
    }
}

// A run of Setup 2 or 3: the run's state and the index of (F, E) pairs by their share of the feed.
struct TIndexedSetupRun : TSetupRun {
    const TFeedPairIndex& Index;
};

// The whole search of Setup 2 or 3, whose TRun is a TIndexedSetupRun with the setup's Pair (see SearchRunPairs).
template <class TRun>
void SearchIndexedSetup(TACalcParams& Solutions, int32_t& SolutionCount, const TGearset& Gearset, double MinFeed,
                        double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TWorkingParams& Machine) {
    const TSearchGears G(Gearset);
    const TFeedPairIndex Index(G, MinFeed, MaxFeed, Machine.STD_FEED);
    const TRun Run{{{G, Machine, MinFeed, MaxFeed, DriverAxisAngle(Machine)}, Index}};
    SearchRunPairs(Run, Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress, {});
}
