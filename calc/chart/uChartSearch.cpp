#include "calc/chart/uChartSearch.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "calc/fast/uStudWalker.h"
#include "calc/fast/uWorkerPool.h"

namespace {

// (driven F, driver E) pairs of the gear set's tooth counts, and one entry per pair and target, sorted by the feed
// the rest of the train must give for that pair to hit that target exactly: Feed * T(F) / T(E). Tooth counts, not
// entries, so that a gear list with many lines of one tooth count does not make the table big.
struct TPairTable {
    std::vector<int32_t> F; // ids of tooth counts (TSearchGears::Distinct)
    std::vector<int32_t> E;
    std::vector<double> Need; // ascending
    std::vector<int32_t> Target;
    std::vector<int32_t> Pair;

    // Where a value falls in Need without a binary search over the whole table at every node: the bits of a
    // positive double rise with its value, and their top part (the exponent and the first bits of the mantissa) cuts
    // the table's span into buckets of nearly equal width on a log scale, each holding the first place of its values.
    std::vector<uint32_t> Bucket;
    uint64_t KeyLow = 0;
    int Shift = 0;

    static uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }

    void Index() {
        Bucket.clear();
        if (Need.empty() || !(Need.front() > 0) || !std::isfinite(Need.back()))
            return;
        // About two entries a bucket.
        Shift = 64;
        const uint64_t Span = Bits(Need.back()) - Bits(Need.front());
        while (Shift > 0 && ((Span >> (Shift - 1)) + 1) * 2 <= Need.size())
            --Shift;
        KeyLow = Bits(Need.front()) >> Shift;
        Bucket.resize(static_cast<size_t>((Bits(Need.back()) >> Shift) - KeyLow) + 2);
        size_t i = 0;
        for (size_t k = 0; k < Bucket.size(); ++k) {
            while (i < Need.size() && BucketOf(Need[i]) < k)
                ++i;
            Bucket[k] = static_cast<uint32_t>(i);
        }
    }

    size_t BucketOf(double x) const {
        if (!(x > 0))
            return 0;
        const uint64_t Key = Shift >= 64 ? 0 : Bits(x) >> Shift;
        if (Key <= KeyLow)
            return 0;
        return static_cast<size_t>(std::min<uint64_t>(Key - KeyLow, Bucket.size() - 1));
    }

    // A quicker look than a scan, made at every place of the raised-arm stud: cell k of the map covers the scales
    // whose bits >> MapShift are MapLow + k, and is set when a scan from a scale in it might meet an entry, with
    // the scan's bounds Scale * [Low, High] at their widest. No map: every scale may.
    std::vector<uint64_t> Map;
    uint64_t MapLow = 0;
    int MapShift = 0;

    void BuildMap(long double Low, long double High) {
        Map.clear();
        if (Need.empty() || !(Need.front() > 0) || !std::isfinite(Need.back()) || !(Low > 0) || !std::isfinite(High) ||
            !(High > Low))
            return;
        // Room for the rounding of a scale to a double, and of the scan's bounds.
        const long double Slack = 1e-9L;
        const auto Least = [&](double Value) { return static_cast<double>(Value / High * (1.0L - Slack)); };
        const auto Most = [&](double Value) { return static_cast<double>(Value / Low * (1.0L + Slack)); };
        const uint64_t From = Bits(Least(Need.front()));
        const uint64_t Span = Bits(Most(Need.back())) - From;
        // About eight cells an entry, and a map of at most 2 MB.
        const uint64_t Cells = std::min<uint64_t>(uint64_t{8} * Need.size(), uint64_t{1} << 24);
        MapShift = 0;
        while (MapShift < 63 && (Span >> MapShift) + 1 > Cells)
            ++MapShift;
        MapLow = From >> MapShift;
        const uint64_t Count = (Bits(Most(Need.back())) >> MapShift) - MapLow + 1;
        Map.assign(static_cast<size_t>((Count + 63) / 64), 0);
        uint64_t Marked = 0; // cells below this one are set already
        for (const double x : Need) {
            uint64_t k = std::max(Marked, (Bits(Least(x)) >> MapShift) - MapLow);
            const uint64_t Last = (Bits(Most(x)) >> MapShift) - MapLow;
            for (; k <= Last; ++k)
                Map[static_cast<size_t>(k / 64)] |= uint64_t{1} << (k % 64);
            Marked = std::max(Marked, Last + 1);
        }
    }

    bool MayMeet(double Scale) const {
        if (Map.empty() || !(Scale > 0))
            return true;
        const uint64_t Key = Bits(Scale) >> MapShift;
        if (Key < MapLow)
            return false;
        const uint64_t k = Key - MapLow;
        return k / 64 < Map.size() && ((Map[static_cast<size_t>(k / 64)] >> (k % 64)) & 1) != 0;
    }

    // The first place whose Need is not below x.
    size_t LowerBound(double x) const {
        if (Bucket.empty())
            return static_cast<size_t>(std::lower_bound(Need.begin(), Need.end(), x) - Need.begin());
        // Every value below x lies before the end of x's bucket; a bucket where values crowd is halved, not walked.
        const size_t k = BucketOf(x);
        const size_t End = k + 1 < Bucket.size() ? Bucket[k + 1] : Need.size();
        return static_cast<size_t>(std::lower_bound(Need.begin() + Bucket[k], Need.begin() + End, x) - Need.begin());
    }
};

// The table over the targets Open (indexes into Targets). MustId: the id that one of the pair's tooth counts must
// be, or -1 for any. The pairs are put in order of their ratio once; a target's entries then come in order of their
// need (a product with one positive feed rounds monotonically), and the targets' runs are merged.
TPairTable BuildTable(const TSearchGears& G, const std::vector<TChartTarget>& Targets, const std::vector<int32_t>& Open,
                      int32_t MustId) {
    TPairTable t;
    const auto Ids = static_cast<int32_t>(G.Distinct.size());
    std::vector<std::pair<long double, int32_t>> Ratios;
    for (int32_t f = 0; f < Ids; ++f)
        for (int32_t e = 0; e < Ids; ++e) {
            if (G.Distinct[static_cast<size_t>(f)] <= 0 || G.Distinct[static_cast<size_t>(e)] <= 0)
                continue;
            if (MustId >= 0 && f != MustId && e != MustId)
                continue;
            Ratios.emplace_back(static_cast<long double>(G.Distinct[static_cast<size_t>(f)]) /
                                    G.Distinct[static_cast<size_t>(e)],
                                static_cast<int32_t>(t.F.size()));
            t.F.push_back(f);
            t.E.push_back(e);
        }
    std::sort(Ratios.begin(), Ratios.end());
    struct TEntry {
        double Need;
        int32_t Target;
        int32_t Pair;
    };
    std::vector<TEntry> Entries;
    Entries.reserve(Ratios.size() * Open.size());
    std::vector<size_t> Runs{0};
    for (const int32_t p : Open) {
        const long double Feed = Targets[static_cast<size_t>(p)].Feed;
        for (const auto& [Ratio, k] : Ratios)
            Entries.push_back({static_cast<double>(Feed * Ratio), p, k});
        // A NaN or a non-positive feed gives no ordered run: sorted whole.
        if (!(Feed > 0) || !std::isfinite(Feed))
            std::sort(Entries.begin() + static_cast<std::ptrdiff_t>(Runs.back()), Entries.end(),
                      [](const TEntry& a, const TEntry& b) { return a.Need < b.Need; });
        Runs.push_back(Entries.size());
    }
    // Runs merged in pairs until one is left.
    const auto ByNeed = [](const TEntry& a, const TEntry& b) { return a.Need < b.Need; };
    while (Runs.size() > 2) {
        std::vector<size_t> Merged{0};
        for (size_t r = 0; r + 1 < Runs.size(); r += 2) {
            const size_t End = r + 2 < Runs.size() ? Runs[r + 2] : Runs[r + 1];
            if (r + 2 < Runs.size())
                std::inplace_merge(Entries.begin() + static_cast<std::ptrdiff_t>(Runs[r]),
                                   Entries.begin() + static_cast<std::ptrdiff_t>(Runs[r + 1]),
                                   Entries.begin() + static_cast<std::ptrdiff_t>(End), ByNeed);
            Merged.push_back(End);
        }
        Runs = std::move(Merged);
    }
    t.Need.reserve(Entries.size());
    t.Target.reserve(Entries.size());
    t.Pair.reserve(Entries.size());
    for (const TEntry& x : Entries) {
        t.Need.push_back(x.Need);
        t.Target.push_back(x.Target);
        t.Pair.push_back(x.Pair);
    }
    t.Index();
    return t;
}

// Whether a setup's walk looks its two innermost gears up in the table of pairs near the targets; Setup 1's train
// is whole once its idler is found.
bool LooksUpPairs(TSetupGeometry Geometry) {
    switch (Geometry) {
    case TSetupGeometry::RaisedIdler:
        return false;
    case TSetupGeometry::RaisedCompound:
    case TSetupGeometry::TwoCompounds:
        return true;
    }
    return true;
}

// Entries of one table at most (16 bytes each, and as much again while it is built).
constexpr int64_t kMostTableEntries = int64_t{1} << 21;

// What every worker reads.
struct TRun {
    const TSetupRun& S; // the gear set and the machine, for the walks
    const std::vector<TChartTarget>& Targets;
    std::vector<long double> Windows; // per target, at least the feed test's own tolerance
    TPairTable Full;                  // over the targets still open for the setup being searched
    TPairTable Must;                  // the pairs that use MustUse
    int32_t MustUse = -1;
    // Per target, the lowest setup in which any worker has found an exact train: the trains of a higher setup can
    // never win there (the ranking takes the error first, then the setup), so they are not looked at.
    mutable std::vector<std::atomic<int32_t>> ExactIn;

    int32_t T(int32_t i) const { return S.T(i); }
    bool Settled(size_t p, int32_t Setup) const { return ExactIn[p].load(std::memory_order_relaxed) < Setup; }
};

// The relative width of a window around a feed, with room for the rounding of the table's entries and a node's
// scale: a scan by it never misses a train within the window.
double ScanWidth(long double Window, double Feed) {
    if (!(Feed > 0))
        return HUGE_VAL;
    return static_cast<double>(Window / Feed * (1.0L + 1e-9L) + 1e-13L);
}

// The factors a node's scale is multiplied by to bound the table's scan, for the widest relative window.
void ScanBounds(long double Widest, long double& Low, long double& High) {
    Low = 1.0L / (1.0L + Widest);
    High = Widest < 1.0L ? 1.0L / (1.0L - Widest) : HUGE_VALL;
}

// One worker's counts and best trains. Each target's window narrows to its best train's error as trains are found
// (a worse train can never win), and a node's scan of the table is only as wide as the widest of them.
class TWorker {
public:
    TWorker(const TRun& Run) : R(Run), Counts(Run.S.G.Counts), Best(Run.Targets.size()), Width(Run.Targets.size()) {
        for (size_t p = 0; p < Width.size(); ++p)
            Width[p] = ScanWidth(R.Windows[p], R.Targets[p].Feed);
        Widen();
    }

    void Unit(const TSetupInfo& Setup, int32_t a, int32_t b) {
        if (Counts[Idx(a)] < 1)
            return;
        --Counts[Idx(a)];
        if (Counts[Idx(b)] >= 1) {
            --Counts[Idx(b)];
            switch (Setup.Geometry) {
            case TSetupGeometry::RaisedIdler:
                Setup1(a, b);
                break;
            case TSetupGeometry::RaisedCompound:
                Stud<2>(a, b);
                break;
            case TSetupGeometry::TwoCompounds:
                Stud<3>(a, b);
                break;
            }
            ++Counts[Idx(b)];
        }
        ++Counts[Idx(a)];
    }

    std::vector<TChartCandidate>& Results() { return Best; }

private:
    static size_t Idx(int32_t i) { return static_cast<size_t>(i); }

    bool Within(size_t p, double Feed, long double& Key) const {
        Key = ChartErrorKey(Feed, R.Targets[p].Feed);
        return Key <= R.Windows[p];
    }

    // Whether a train with this error and setup could still beat the best of target p (ties are looked at).
    bool MayBeat(size_t p, long double Key) const { return !Best[p].Found || Key <= Best[p].ErrorKey; }

    void Offer(size_t p, long double Key, const TCalcParams& Train, const std::array<int32_t, 7>& Order) {
        TChartCandidate c;
        c.Found = true;
        c.Train = Train;
        c.ErrorKey = Key;
        c.Order = Order;
        if (!ChartBetter(c, Best[p]))
            return;
        Best[p] = c;
        if (Key == 0) {
            const int32_t Setup = Train.Setup;
            int32_t Was = R.ExactIn[p].load(std::memory_order_relaxed);
            while (Setup < Was && !R.ExactIn[p].compare_exchange_weak(Was, Setup, std::memory_order_relaxed)) {
            }
        }
        // Trains as far off as this one still count: an equal error may win on the setup, the twist or the order.
        const double Narrower = ScanWidth(std::max(Key, kFeedTolerance), R.Targets[p].Feed);
        if (Narrower < Width[p]) {
            Width[p] = Narrower;
            Widen();
        }
    }

    // The scan's bounds, from the widest window left.
    void Widen() {
        long double Widest = 0;
        for (const double w : Width)
            Widest = std::max<long double>(Widest, w);
        ScanBounds(Widest, ScanLow, ScanHigh);
    }

    // L = i and D = j taken: every idler, with the spacer beside it.
    void Setup1(int32_t i, int32_t j) {
        if (!Setup1MayDrive(R.S, j) || R.T(i) <= 0)
            return;
        const double feed = Setup1Feed(R.T(j), R.T(i), R.S.Machine);
        Matched.clear();
        for (size_t p = 0; p < R.Targets.size(); ++p) {
            long double Key = 0;
            if (Within(p, feed, Key))
                Matched.push_back(p);
        }
        if (Matched.empty())
            return;
        WalkSetup1Idlers(R.S, i, j, Counts, [&](int32_t k, double r, double m, int32_t Spacer) {
            if (R.MustUse >= 0 && i != R.MustUse && j != R.MustUse && k != R.MustUse && Spacer != R.MustUse)
                return true;
            double Twist = 0;
            if (!TwistTest(r, m, R.S.Machine, R.S.DriverAngle, Twist))
                return true;
            const TCalcParams s{.Driver = R.T(j),
                                .Driven1 = R.T(k),
                                .Driver1 = R.T(Spacer),
                                .Leadscrew = R.T(i),
                                .Setup = 1,
                                .Feed = feed,
                                .Twist = Twist};
            for (const size_t p : Matched) {
                long double Key = 0;
                Within(p, feed, Key);
                Offer(p, Key, s, {1, i, j, k, 0, 0, 0});
            }
            return true;
        });
    }

    // The free (F, E) entry pairs of one node whose feed may be near a target, F with more teeth than StudTeeth.
    // Try(p, F, E) looks at each; E may be F's entry only when it has a second free copy.
    // The node's scan: the table, its first place and the bounds of the scan.
    struct TScan {
        const TPairTable* Table = nullptr;
        size_t From = 0;
        double High = 0;
        double Scale = 0;
        bool OnlyMust = false;
    };

    // Sets up the scan of a node of the scale Share * Teeth (Quick: the same in doubles, for the map); false when
    // no entry of the table lies within it.
    bool StartScan(long double Share, int32_t Teeth, double Quick, bool NodeUsesMust, TScan& Scan) const {
        Scan.OnlyMust = R.MustUse >= 0 && !NodeUsesMust;
        Scan.Table = Scan.OnlyMust ? &R.Must : &R.Full;
        if (!Scan.Table->MayMeet(Quick))
            return false;
        const long double Scale = Share * Teeth;
        Scan.Scale = static_cast<double>(Scale);
        Scan.High = static_cast<double>(Scale * ScanHigh);
        Scan.From = Scan.Table->LowerBound(static_cast<double>(Scale * ScanLow));
        return Scan.From < Scan.Table->Need.size() && Scan.Table->Need[Scan.From] <= Scan.High;
    }

    template <class TTry> void ScanPairs(const TScan& Scan, int32_t StudTeeth, const TTry& Try) {
        const bool OnlyMust = Scan.OnlyMust;
        const TPairTable& t = *Scan.Table;
        const TSearchGears& G = R.S.G;
        const double High = Scan.High;
        const double NodeScale = Scan.Scale;
        for (size_t x = Scan.From; x < t.Need.size() && t.Need[x] <= High; ++x) {
            // Outside its own target's window: |scale / need - 1| is the train's relative distance from the target.
            const double Need = t.Need[x];
            if (std::fabs(NodeScale - Need) > Need * Width[static_cast<size_t>(t.Target[x])])
                continue;
            const auto k = static_cast<size_t>(t.Pair[x]);
            if (G.Distinct[static_cast<size_t>(t.F[k])] <= StudTeeth)
                continue;
            for (const int32_t* F = G.EntriesBegin(t.F[k]); F != G.EntriesEnd(t.F[k]); ++F) {
                if (Counts[Idx(*F)] < 1)
                    continue;
                for (const int32_t* E = G.EntriesBegin(t.E[k]); E != G.EntriesEnd(t.E[k]); ++E)
                    if (Counts[Idx(*E)] - (*E == *F ? 1 : 0) >= 1 && (!OnlyMust || *F == R.MustUse || *E == R.MustUse))
                        Try(static_cast<size_t>(t.Target[x]), *F, *E);
            }
        }
    }

    // Setups 2 and 3 from the pair L = a, B = b (taken) out: the walk to each place of the raised-arm stud, then
    // the (F, E) pairs near a target.
    template <int Setup> void Stud(int32_t a, int32_t b) {
        const TStudWalker<Setup> W(R.S);
        if (!W.PairHasTeeth(a, b))
            return;
        TScan Scan;
        W.WalkHorizontal(a, b, Counts, [&](const THorizontalNode& H) {
            const long double Share = W.FeedShare(H);
            const auto QuickShare = static_cast<double>(Share);
            const bool NodeUses = a == R.MustUse || b == R.MustUse || H.K == R.MustUse;
            // Whether any pair of the table may bring C's train near a target, looked at before C's stud is placed.
            const auto Worth = [&](int32_t c) {
                const int32_t Teeth = R.T(c);
                return Teeth > 0 && StartScan(Share, Teeth, QuickShare * Teeth, NodeUses || c == R.MustUse, Scan);
            };
            return W.WalkStud(
                H, Counts,
                [&](int32_t c, double y) {
                    ScanPairs(Scan, R.T(c), [&](size_t p, int32_t F, int32_t E) {
                        if (R.Settled(p, Setup) || !W.DrivenFits(H, c, y, F))
                            return;
                        const double Feed = W.Feed(H, c, F, E);
                        long double Key = 0;
                        if (!Within(p, Feed, Key) || !MayBeat(p, Key))
                            return;
                        double Twist = 0;
                        if (!W.Twist(y, F, E, Twist) || !W.DriverClears(H, E, Twist))
                            return;
                        Offer(p, Key, W.Train(H, c, F, E, Feed, Twist), W.LoopOrder(H, c, F, E));
                    });
                    return true;
                },
                Worth);
        });
    }

    const TRun& R;
    std::vector<int32_t> Counts;
    std::vector<TChartCandidate> Best;
    std::vector<double> Width; // per target, the relative window a train must lie in to matter
    long double ScanLow = 1;   // a node's scale is multiplied by these to bound the table's scan
    long double ScanHigh = 1;
    std::vector<size_t> Matched;
};

} // namespace

long double ChartErrorKey(double Feed, double Wanted) {
    const long double e = std::fabs(static_cast<long double>(Feed) - static_cast<long double>(Wanted));
    if (std::isnan(e))
        return HUGE_VALL;
    return e <= kFeedTolerance ? 0.0L : e;
}

bool ChartBetter(const TChartCandidate& a, const TChartCandidate& b) {
    if (!a.Found || !b.Found)
        return a.Found && !b.Found;
    if (a.ErrorKey != b.ErrorKey)
        return a.ErrorKey < b.ErrorKey;
    if (a.Train.Setup != b.Train.Setup)
        return a.Train.Setup < b.Train.Setup;
    const double ta = std::fabs(a.Train.Twist);
    const double tb = std::fabs(b.Train.Twist);
    if (ta != tb)
        return ta < tb;
    return a.Order < b.Order;
}

bool ChartSearch(const TGearset& Gearset, const TWorkingParams& Machine, const std::vector<TChartTarget>& Targets,
                 const TChartSearchOptions& Options, std::vector<TChartCandidate>& Best) {
    Best.assign(Targets.size(), TChartCandidate{});
    const TSearchGears G(Gearset);
    if (G.N == 0 || Targets.empty())
        return true;
    const TSetupRun S{G, Machine, 0, 0, DriverAxisAngle(Machine)};
    TRun R{S, Targets, {}, {}, {}, Options.MustUse, std::vector<std::atomic<int32_t>>(Targets.size())};
    for (const TChartTarget& t : Targets)
        R.Windows.push_back(std::max<long double>(kFeedTolerance, t.Window));
    for (std::atomic<int32_t>& e : R.ExactIn)
        e.store(INT32_MAX);
    long double Widest = 0;
    for (size_t p = 0; p < Targets.size(); ++p)
        Widest = std::max<long double>(Widest, ScanWidth(R.Windows[p], Targets[p].Feed));
    long double WidestLow = 1;
    long double WidestHigh = 1;
    ScanBounds(Widest, WidestLow, WidestHigh);
    // A gear to use that has no free copy is in no train: its table stays empty.
    const int32_t MustId =
        Options.MustUse >= 0 && Options.MustUse < G.N ? G.GroupOf[static_cast<size_t>(Options.MustUse)] : -1;

    std::vector<const TSetupInfo*> Setups;
    for (size_t i = 0; i < SetupTable.size(); ++i)
        if (Options.Setups[i])
            Setups.push_back(&SetupTable[i]);
    const int64_t PerSetup = static_cast<int64_t>(G.N) * G.N;
    const auto Cancelled = [&] { return Options.Cancel && Options.Cancel->load(std::memory_order_relaxed); };

    // The search's own threads; Options.Threads may ask for fewer.
    int32_t Threads = SearchThreadCount();
    if (Options.Threads > 0)
        Threads = std::min(Threads, Options.Threads);
    std::vector<TWorker> Workers;
    Workers.reserve(static_cast<size_t>(Threads));
    for (int32_t t = 0; t < Threads; ++t)
        Workers.emplace_back(R);

    // One walk of a setup's outer pairs, on every thread; Share(Done) is the share of the whole search done once Done
    // of its PerSetup pairs are.
    const auto Walk = [&](const TSetupInfo& Setup, const std::function<double(double)>& Share) {
        std::atomic<int64_t> Next{0};
        std::atomic<int64_t> Done{0};
        const auto Report = [&] {
            if (Options.OnProgress)
                Options.OnProgress(Share(static_cast<double>(Done.load()) / static_cast<double>(PerSetup)));
        };
        // Takes the next unit (an outer pair) and searches it on w; false when none is left or the run is off.
        const auto WorkOne = [&](TWorker& w) {
            const int64_t Pair = Next.fetch_add(1, std::memory_order_relaxed);
            if (Pair >= PerSetup || Cancelled())
                return false;
            w.Unit(Setup, static_cast<int32_t>(Pair / G.N), static_cast<int32_t>(Pair % G.N));
            Done.fetch_add(1, std::memory_order_relaxed);
            return true;
        };
        std::mutex Mutex;
        std::condition_variable Finished;
        int32_t Running = Threads - 1;
        const TPoolJob Job(Threads - 1, [&](int32_t w) {
            while (WorkOne(Workers[static_cast<size_t>(w)])) {
            }
            std::lock_guard<std::mutex> Lock(Mutex);
            --Running;
            Finished.notify_all();
        });
        {
            std::lock_guard<std::mutex> Lock(Mutex);
            Running -= Threads - 1 - Job.Helpers(); // those the pool could not give
        }
        // The calling thread works too, reporting progress between its units.
        TWorker& Own = Workers[0];
        auto LastReport = std::chrono::steady_clock::now();
        while (WorkOne(Own)) {
            const auto Now = std::chrono::steady_clock::now();
            if (Now - LastReport > std::chrono::milliseconds(40)) {
                LastReport = Now;
                Report();
            }
        }
        std::unique_lock<std::mutex> Lock(Mutex);
        while (Running > 0) {
            Finished.wait_for(Lock, std::chrono::milliseconds(40));
            if (Running > 0) {
                Lock.unlock();
                Report();
                Lock.lock();
            }
        }
    };

    // One setup after the other, in table order: a target with an exact train in a setup is left out of the tables
    // of the setups after it. A table holds every pair of tooth counts for each of its targets; where the tooth
    // counts are many, the targets are taken a few at a time, each few with a walk of its own, so that the table's
    // memory stays bounded.
    const auto Ids = static_cast<int64_t>(G.Distinct.size());
    const auto PerTable =
        static_cast<size_t>(std::max<int64_t>(1, kMostTableEntries / std::max<int64_t>(1, Ids * Ids)));
    const auto Stages = static_cast<double>(Setups.size());
    for (size_t Stage = 0; Stage < Setups.size() && !Cancelled(); ++Stage) {
        const TSetupInfo& Setup = *Setups[Stage];
        if (!LooksUpPairs(Setup.Geometry)) {
            Walk(Setup, [&](double Done) { return (static_cast<double>(Stage) + Done) / Stages; });
            continue;
        }
        std::vector<int32_t> Open;
        for (size_t p = 0; p < Targets.size(); ++p)
            if (!R.Settled(p, Setup.Number))
                Open.push_back(static_cast<int32_t>(p));
        const size_t Parts = (Open.size() + PerTable - 1) / PerTable;
        for (size_t Part = 0; Part < Parts && !Cancelled(); ++Part) {
            const std::vector<int32_t> Few(
                Open.begin() + static_cast<std::ptrdiff_t>(Part * PerTable),
                Open.begin() + static_cast<std::ptrdiff_t>(std::min(Open.size(), (Part + 1) * PerTable)));
            R.Full = BuildTable(G, Targets, Few, -1);
            R.Must = MustId >= 0 ? BuildTable(G, Targets, Few, MustId) : TPairTable{};
            // The workers' scans only narrow from the widest window.
            R.Full.BuildMap(WidestLow, WidestHigh);
            R.Must.BuildMap(WidestLow, WidestHigh);
            Walk(Setup, [&](double Done) {
                return (static_cast<double>(Stage) + (static_cast<double>(Part) + Done) / static_cast<double>(Parts)) /
                       Stages;
            });
        }
        R.Full = {};
        R.Must = {};
    }
    for (TWorker& w : Workers)
        for (size_t p = 0; p < Targets.size(); ++p)
            if (ChartBetter(w.Results()[p], Best[p]))
                Best[p] = w.Results()[p];
    if (Options.OnProgress)
        Options.OnProgress(1.0);
    return !Cancelled();
}
