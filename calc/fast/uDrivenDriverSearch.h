#pragma once
// The fast search of Setups 2 and 3 beyond the walker (uStudWalker.h): for each place of the horizontal-arm stud,
// the driver C on the raised-arm stud, the driven gear F beside it and the initial driver E.
//
// With the band and the horizontal-arm stud's gears known, the feed bounds T(C) * T(E) / T(F). Where few (C, F, E)
// triples of tooth counts fall inside, they come from the triple index at once, and only their gears are placed and
// tested. Otherwise each C is walked, and for each the band bounds T(E) / T(F): the pair index gives the (F, E) pairs
// inside, or, where many fall inside, F and E are walked with a quick look at E's teeth. Either way the trains that
// pass come out in the straight loops' order (C, then F, then E, by place in the gear set) with the straight loops'
// arithmetic; every window is wider than the feed's rounding, and the exact tests decide.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "calc/fast/uFeedIndexes.h"
#include "calc/fast/uStudWalker.h"

// A run of Setup 2 or 3: the run's state, the band for the windows and the feed indexes, built on first use.
class TIndexedSetupRun : public TSetupRun {
public:
    TIndexedSetupRun(const TSearchGears& Gears, const TWorkingParams& Machine, double MinFeed, double MaxFeed)
        : TSetupRun{Gears, Machine, MinFeed, MaxFeed, DriverAxisAngle(Machine)}, Band(MinFeed, MaxFeed),
          FMayIndex(Gears.Groupable && Gears.N > 0 && std::isfinite(Machine.STD_FEED) &&
                    Machine.STD_FEED >= kLeastStdFeed && Machine.STD_FEED <= kMostStdFeed) {}

    // The indexes, or null where windows must not be used: a gear set whose tooth counts cannot stand for its
    // entries, or a leadscrew feed that is not a plain positive number (the feed would not rise with the ratios, or
    // could overflow). Built by the first pair that needs them, so a run that stops early never builds them.
    const TFeedIndexes* Indexes() const {
        if (!FMayIndex)
            return nullptr;
        std::call_once(FOnce, [this] { FIndexes = FeedIndexesFor(G.Distinct); });
        return FIndexes.get();
    }

    const TFeedBand Band;

private:
    static constexpr double kLeastStdFeed = 1e-30;
    static constexpr double kMostStdFeed = 1e30;

    const bool FMayIndex;
    mutable std::once_flag FOnce;
    mutable std::shared_ptr<const TFeedIndexes> FIndexes;
};

// Ids of the tooth counts of C, F and E (places in TSearchGears::Distinct) whose trains may enter the band.
struct TToothTriple {
    int32_t C = 0;
    int32_t F = 0;
    int32_t E = 0;
    bool operator<(const TToothTriple& o) const { return C != o.C ? C < o.C : (F != o.F ? F < o.F : E < o.E); }
};

// What one pair's search keeps between its nodes.
struct TStudScratch {
    std::vector<TToothTriple> Found; // the node's tooth triples (or, with C fixed, pairs) that may give trains
    std::vector<int32_t> CIds;       // tooth counts of one level, each once, ascending
    std::vector<int32_t> FIds;
    std::vector<int32_t> EIds;
    std::vector<int32_t> CEntries; // and their free entries, in gear-set order
    std::vector<int32_t> FEntries;
    std::vector<int32_t> EEntries;
    std::vector<uint32_t> Stamp; // per tooth count of C: placed in the node of this stamp
    std::vector<uint8_t> Placed; // the stud has a place for it
    std::vector<double> Y;       // and stands there
    uint32_t Node = 0;
    uint32_t Steps = 0; // entries looked at, for the checks on the pair's control now and then

    explicit TStudScratch(const TSearchGears& G)
        : Stamp(G.Distinct.size()), Placed(G.Distinct.size()), Y(G.Distinct.size()) {}
};

template <int Setup> class TStudSearch {
public:
    TStudSearch(const TIndexedSetupRun& Run, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
                const TPairControl& Control)
        : R(Run), W(Run), G(Run.G), FCounts(Counts), FOut(Out), FControl(Control), S(Run.G) {}

    // One outer pair: L = a and B = b, both taken.
    void Pair(int32_t a, int32_t b) {
        W.WalkHorizontal(a, b, FCounts, [this](const THorizontalNode& H) {
            if (!FControl.GoOn(FOut.size()))
                return false;
            Horizontal(H);
            return !FControl.Abandoned();
        });
    }

private:
    // Triples in a node's window up to this many are tried one by one; more, and C is walked.
    size_t SparseTriples() const { return 4 * G.Distinct.size() + 64; }
    // (F, E) pairs in a C's window up to this many are gathered; more, and F and E are walked.
    size_t SparsePairs() const { return 2 * static_cast<size_t>(G.N) + 16; }

    void Horizontal(const THorizontalNode& H) {
        const TFeedIndexes* X = R.Indexes();
        double Low = 0;
        double High = 0;
        if (X != nullptr) {
            // No feed at all can pass: nothing of this node can either.
            if (!R.Band.Bounds(W.FeedShare(H), Low, High))
                return;
            size_t First = 0;
            size_t Last = 0;
            X->Triples.Window(Low, High, First, Last);
            if (X->Triples.Usable() && Last - First <= SparseTriples()) {
                Triples(H, X->Triples, First, Last);
                return;
            }
        }
        if (X == nullptr || !X->Pairs.Usable()) {
            W.WalkStud(H, FCounts, [&](int32_t c, double y) {
                if (!FControl.GoOn(FOut.size()))
                    return false;
                Walk(H, c, y, false, 0, 0);
                return true;
            });
            return;
        }
        // The window of T(E) / T(F) for each C, found before its stud is placed: most lead nowhere.
        size_t First = 0;
        size_t Last = 0;
        double LowRatio = 0;
        double HighRatio = 0;
        const auto Worth = [&](int32_t c) {
            LowRatio = Low * G.InvTeeth[static_cast<size_t>(c)];
            HighRatio = High * G.InvTeeth[static_cast<size_t>(c)];
            if (!X->Pairs.MayHold(LowRatio, HighRatio))
                return false;
            X->Pairs.Window(LowRatio, HighRatio, First, Last);
            return First < Last; // no F and E of the set bring the feed into the band
        };
        W.WalkStud(
            H, FCounts,
            [&](int32_t c, double y) {
                if (!FControl.GoOn(FOut.size()))
                    return false;
                if (Last - First <= SparsePairs())
                    Pairs(H, c, y, X->Pairs, First, Last);
                else
                    Walk(H, c, y, true, LowRatio, HighRatio);
                return true;
            },
            Worth);
    }

    // MostDrivenId's answer where it cannot bound F.
    static constexpr int32_t kUnbounded = INT32_MAX;

    // The highest id of F's tooth counts whose clearances hold with C = c on the stud y from the origin, -1 for none.
    // Both gaps shrink as F grows, so they hold for every lower id too: a binary search finds the edge with the
    // very tests the straight loops make. Where the tooth counts cannot stand for their entries or the pitch radii
    // do not rise with them, kUnbounded: each F is then tested.
    int32_t MostDrivenId(const THorizontalNode& H, int32_t c, double y) const {
        if (!(G.Groupable && G.RadiiRise))
            return kUnbounded;
        int32_t Pass = 0;
        auto Fail = static_cast<int32_t>(G.Distinct.size());
        while (Pass < Fail) {
            const int32_t Mid = Pass + (Fail - Pass) / 2;
            if (W.DrivenFits(H, c, y, G.FirstEntry(Mid)))
                Pass = Mid + 1;
            else
                Fail = Mid;
        }
        return Pass - 1;
    }

    // Tries the train C = c, F = f, E = e with the stud y from the origin; records it when it passes.
    void Try(const THorizontalNode& H, int32_t c, double y, int32_t f, int32_t e) {
        const double Feed = W.Feed(H, c, f, e);
        if (!FeedPasses(Feed, R.MinFeed, R.MaxFeed))
            return;
        double Twist = 0;
        if (W.Twist(y, f, e, Twist) && W.DriverClears(H, e, Twist))
            FOut.push_back(W.Train(H, c, f, e, Feed, Twist));
    }

    // The entries of the tooth counts Ids (ascending, each once) that Keep accepts, in gear-set order.
    template <class TKeep>
    void EntriesOf(const std::vector<int32_t>& Ids, std::vector<int32_t>& Out, const TKeep& Keep) const {
        Out.clear();
        for (const int32_t Id : Ids)
            for (const int32_t* x = G.EntriesBegin(Id); x != G.EntriesEnd(Id); ++x)
                if (Keep(*x))
                    Out.push_back(*x);
        // Rising tooth counts in gear-set order: the ids' entries already come in that order.
        if (!G.Ascending)
            std::sort(Out.begin(), Out.end());
    }

    // The ids of one level over Found[From, To), which is sorted so that they rise there.
    template <class TField>
    static void IdsOf(const std::vector<TToothTriple>& Found, size_t From, size_t To, std::vector<int32_t>& Ids,
                      const TField& Field) {
        Ids.clear();
        for (size_t k = From; k < To; ++k)
            if (Ids.empty() || Ids.back() != Field(Found[k]))
                Ids.push_back(Field(Found[k]));
    }

    // The end of the run of Found from From on whose field is that of Found[From].
    template <class TField>
    static size_t RunEnd(const std::vector<TToothTriple>& Found, size_t From, size_t To, const TField& Field) {
        size_t k = From;
        while (k < To && Field(Found[k]) == Field(Found[From]))
            ++k;
        return k;
    }

    // Found[From, To), sorted, all with F's tooth count of the entry f: each E entry of their tooth counts that is
    // free beside C = c and F = f, in gear-set order, is tried. False when the search must end.
    bool TryDrivers(const THorizontalNode& H, int32_t c, double y, int32_t f, size_t From, size_t To, bool CTaken) {
        IdsOf(S.Found, From, To, S.EIds, [](const TToothTriple& t) { return t.E; });
        EntriesOf(S.EIds, S.EEntries, [&](int32_t e) {
            return FCounts[static_cast<size_t>(e)] - (!CTaken && e == c ? 1 : 0) - (e == f ? 1 : 0) >= 1;
        });
        for (const int32_t e : S.EEntries) {
            if ((++S.Steps & 4095) == 0 && !FControl.GoOn(FOut.size()))
                return false;
            Try(H, c, y, f, e);
        }
        return true;
    }

    // Found[From, To), sorted by F then E: each F entry of their tooth counts with a free copy, in gear-set order,
    // and its drivers. False when the search must end.
    bool TryDriven(const THorizontalNode& H, int32_t c, double y, size_t From, size_t To, bool CTaken) {
        IdsOf(S.Found, From, To, S.FIds, [](const TToothTriple& t) { return t.F; });
        EntriesOf(S.FIds, S.FEntries, [&](int32_t f) { return FCounts[static_cast<size_t>(f)] >= 1; });
        for (const int32_t f : S.FEntries) {
            if ((++S.Steps & 4095) == 0 && !FControl.GoOn(FOut.size()))
                return false;
            const int32_t fId = G.GroupOf[static_cast<size_t>(f)];
            const auto Lo =
                static_cast<size_t>(std::lower_bound(S.Found.begin() + static_cast<std::ptrdiff_t>(From),
                                                     S.Found.begin() + static_cast<std::ptrdiff_t>(To), fId,
                                                     [](const TToothTriple& t, int32_t Id) { return t.F < Id; }) -
                                    S.Found.begin());
            const size_t Hi = RunEnd(S.Found, Lo, To, [](const TToothTriple& t) { return t.F; });
            if (!TryDrivers(H, c, y, f, Lo, Hi, CTaken))
                return false;
        }
        return true;
    }

    // The node's triples of tooth counts [First, Last) of the index, expanded to the free entries that stand for
    // them and tried in the loops' order (C, then F, then E, by place in the gear set). Only the entries of one level
    // are gathered at a time, so however many lines a tooth count has, the search holds no more than the gear set.
    void Triples(const THorizontalNode& H, const TFeedTripleIndex& Index, size_t First, size_t Last) {
        S.Found.clear();
        ++S.Node;
        for (size_t k = First; k < Last; ++k) {
            int32_t cId = 0;
            int32_t fId = 0;
            int32_t eId = 0;
            Index.Triple(k, cId, fId, eId);
            const size_t ci = static_cast<size_t>(cId);
            if (S.Stamp[ci] != S.Node) {
                S.Stamp[ci] = S.Node;
                S.Placed[ci] = W.PlaceStud(H, G.FirstEntry(cId), S.Y[ci]) ? 1 : 0;
            }
            if (S.Placed[ci] == 0 || !W.DrivenFits(H, G.FirstEntry(cId), S.Y[ci], G.FirstEntry(fId)))
                continue;
            S.Found.push_back({cId, fId, eId});
        }
        if (S.Found.empty())
            return;
        std::sort(S.Found.begin(), S.Found.end());
        IdsOf(S.Found, 0, S.Found.size(), S.CIds, [](const TToothTriple& t) { return t.C; });
        EntriesOf(S.CIds, S.CEntries, [&](int32_t c) { return FCounts[static_cast<size_t>(c)] >= 1; });
        for (const int32_t c : S.CEntries) {
            const int32_t cId = G.GroupOf[static_cast<size_t>(c)];
            const auto Lo = static_cast<size_t>(
                std::lower_bound(S.Found.begin(), S.Found.end(), TToothTriple{cId, INT32_MIN, INT32_MIN}) -
                S.Found.begin());
            const size_t Hi = RunEnd(S.Found, Lo, S.Found.size(), [](const TToothTriple& t) { return t.C; });
            // F has more teeth than C, so it is never C's entry.
            if (!TryDriven(H, c, S.Y[static_cast<size_t>(cId)], Lo, Hi, false))
                return;
        }
    }

    // C = c taken, with few (F, E) pairs of tooth counts in its window [First, Last) of the pair index.
    void Pairs(const THorizontalNode& H, int32_t c, double y, const TFeedPairIndex& Index, size_t First, size_t Last) {
        S.Found.clear();
        const int32_t MostDriven = MostDrivenId(H, c, y);
        for (size_t k = First; k < Last; ++k) {
            const int32_t fId = Index.DrivenId(k);
            if (G.Distinct[static_cast<size_t>(fId)] <= R.T(c) || fId > MostDriven ||
                (MostDriven == kUnbounded && !W.DrivenFits(H, c, y, G.FirstEntry(fId))))
                continue;
            S.Found.push_back({0, fId, Index.DriverId(k)});
        }
        std::sort(S.Found.begin(), S.Found.end());
        TryDriven(H, c, y, 0, S.Found.size(), true);
    }

    // C = c taken: F and E walked as the straight loops do, with the tooth bounds of the window (when Windowed) as a
    // quick first look at each E.
    void Walk(const THorizontalNode& H, int32_t c, double y, bool Windowed, double LowRatio, double HighRatio) {
        const int32_t MostDriven = MostDrivenId(H, c, y);
        if (Windowed && G.Ascending && MostDriven != kUnbounded) {
            WalkByToothCount(H, c, y, LowRatio, HighRatio, MostDriven);
            return;
        }
        const int32_t N = G.N;
        for (int32_t f = 0; f < N; ++f) {
            if (FCounts[static_cast<size_t>(f)] < 1 || R.T(f) <= R.T(c))
                continue;
            if (MostDriven == kUnbounded ? !W.DrivenFits(H, c, y, f) : G.GroupOf[static_cast<size_t>(f)] > MostDriven)
                continue;
            if (!FControl.GoOn(FOut.size()))
                return;
            --FCounts[static_cast<size_t>(f)];
            // The ratio bounds carry far more slack than these products' rounding.
            const double DrivenTeeth = R.T(f);
            const double LowTeeth = LowRatio * DrivenTeeth;
            const double HighTeeth = HighRatio * DrivenTeeth;
            for (int32_t e = 0; e < N; ++e) {
                if (FCounts[static_cast<size_t>(e)] < 1)
                    continue;
                if (Windowed) {
                    const double DriverTeeth = R.T(e);
                    if (!(DriverTeeth >= LowTeeth && DriverTeeth <= HighTeeth))
                        continue;
                }
                Try(H, c, y, f, e);
            }
            ++FCounts[static_cast<size_t>(f)];
        }
    }

    // The same where the entries come in rising tooth counts: F runs over the tooth counts above C's that clear
    // (up to MostDriven), E over those within the window, whose ends only rise with F; each count's entries in
    // gear-set order, which is then the loops' own order.
    void WalkByToothCount(const THorizontalNode& H, int32_t c, double y, double LowRatio, double HighRatio,
                          int32_t MostDriven) {
        const auto Ids = static_cast<int32_t>(G.Distinct.size());
        size_t EFrom = 0;
        size_t ETo = 0;
        for (int32_t fId = G.GroupOf[static_cast<size_t>(c)] + 1; fId <= MostDriven && fId < Ids; ++fId) {
            // The ratio bounds carry far more slack than these products' rounding.
            const double DrivenTeeth = G.Distinct[static_cast<size_t>(fId)];
            const double LowTeeth = LowRatio * DrivenTeeth;
            const double HighTeeth = HighRatio * DrivenTeeth;
            while (EFrom < G.Distinct.size() && !(G.Distinct[EFrom] >= LowTeeth))
                ++EFrom;
            ETo = std::max(ETo, EFrom);
            while (ETo < G.Distinct.size() && G.Distinct[ETo] <= HighTeeth)
                ++ETo;
            for (const int32_t* f = G.EntriesBegin(fId); f != G.EntriesEnd(fId); ++f) {
                if (FCounts[static_cast<size_t>(*f)] < 1)
                    continue;
                if (!FControl.GoOn(FOut.size()))
                    return;
                --FCounts[static_cast<size_t>(*f)];
                for (size_t eId = EFrom; eId < ETo; ++eId)
                    for (const int32_t* e = G.EntriesBegin(static_cast<int32_t>(eId));
                         e != G.EntriesEnd(static_cast<int32_t>(eId)); ++e)
                        if (FCounts[static_cast<size_t>(*e)] >= 1)
                            Try(H, c, y, *f, *e);
                ++FCounts[static_cast<size_t>(*f)];
            }
        }
    }

    const TIndexedSetupRun& R;
    const TStudWalker<Setup> W;
    const TSearchGears& G;
    std::vector<int32_t>& FCounts;
    std::vector<TCalcParams>& FOut;
    const TPairControl& FControl;
    TStudScratch S;
};

// The whole search of Setup 2 or 3.
template <int Setup>
void SearchIndexedSetup(TACalcParams& Solutions, int32_t& SolutionCount, const TGearset& Gearset, double MinFeed,
                        double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                        const TWorkingParams& Machine, const TStopRule& Rule) {
    const TSearchGears G(Gearset);
    const auto Make = [&](const TSearchGears& Gears) { return TIndexedSetupRun(Gears, Machine, MinFeed, MaxFeed); };
    const TIndexedSetupRun Run = Make(G);
    const auto Pair = [](const TIndexedSetupRun& R, int32_t a, int32_t b, std::vector<int32_t>& Counts,
                         std::vector<TCalcParams>& Out,
                         const TPairControl& Control) { TStudSearch<Setup>(R, Counts, Out, Control).Pair(a, b); };
    SearchSetupPairs(Gearset, Run, Make, Pair, Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress, {},
                     Rule);
}
