/*
 * Finds, for each wanted feed in a list, the best gear train of the enabled setups whose feed lies
 * within that target's window, and spreads the search over several threads. ChartSearch splits the
 * work into units, one per setup and ordered pair of outer gears, which workers take from a shared
 * atomic counter. Each TWorker keeps its own free-gear counts and its own best candidate per
 * target, so the threads share only the read-only TRun. Setups 2 and 3 use sorted pair tables so
 * that a node scans only the (F, E) pairs whose needed feed lies near its scale. The workers'
 * bests are merged with ChartBetter once all threads are joined.
 */
#include "uChartSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "uFastSetup.h"
#include "uSearchGears.h"

namespace {

// Feed errors up to this size count as exact (key zero), and no target's window is narrower than
// it.
constexpr long double kExact = 1e-10L;

// (driven F, driver E) pairs of the gear set, and one entry per pair and target, sorted by the feed the rest of
// the train must give for that pair to hit that target exactly: Feed * T(F) / T(E).
struct TPairTable {
    std::vector<int32_t> F;
    std::vector<int32_t> E;
    std::vector<double> Need; // ascending
    // Target and Pair run parallel to Need; Pair indexes F and E, so entry x stands for target
    // Target[x] with the pair (F[Pair[x]], E[Pair[x]]).
    std::vector<int32_t> Target;
    std::vector<int32_t> Pair;
};

// Pairs of any two gear indices are kept, the same index twice included, since free copies are
// checked at search time. Gears with no teeth are left out so that no ratio divides by zero. With
// MustUse at zero or above, only pairs that hold that gear are kept.
TPairTable BuildTable(const TSearchGears& G, const std::vector<TChartTarget>& Targets, int32_t MustUse) {
    TPairTable t;
    for (int32_t f = 0; f < G.N; ++f)
        for (int32_t e = 0; e < G.N; ++e) {
            if (G.Teeth[static_cast<size_t>(f)] <= 0 || G.Teeth[static_cast<size_t>(e)] <= 0)
                continue;
            if (MustUse >= 0 && f != MustUse && e != MustUse)
                continue;
            t.F.push_back(f);
            t.E.push_back(e);
        }
    struct TEntry {
        double Need;
        int32_t Target;
        int32_t Pair;
    };
    std::vector<TEntry> Entries;
    Entries.reserve(t.F.size() * Targets.size());
    for (size_t k = 0; k < t.F.size(); ++k) {
        // Example: a 40-tooth F, a 20-tooth E and a target feed of 1.5 give a ratio of 2 and a
        // Need of 3.
        const long double Ratio =
            static_cast<long double>(G.Teeth[static_cast<size_t>(t.F[k])]) / G.Teeth[static_cast<size_t>(t.E[k])];
        for (size_t p = 0; p < Targets.size(); ++p)
            Entries.push_back(
                {static_cast<double>(Targets[p].Feed * Ratio), static_cast<int32_t>(p), static_cast<int32_t>(k)});
    }
    // Sorting by Need lets ScanPairs find a node's candidates with one binary search and a short
    // forward walk.
    std::sort(Entries.begin(), Entries.end(), [](const TEntry& a, const TEntry& b) { return a.Need < b.Need; });
    for (const TEntry& x : Entries) {
        t.Need.push_back(x.Need);
        t.Target.push_back(x.Target);
        t.Pair.push_back(x.Pair);
    }
    return t;
}

// What every worker reads.
struct TRun {
    const TSearchGears& G;
    const TWorkingParams& M;
    const std::vector<TChartTarget>& Targets;
    std::vector<long double> Windows; // per target, at least kExact
    long double ScanLow = 1;          // a node's scale is multiplied by these to bound the table's scan
    long double ScanHigh = 1;
    // Full is built only when Setup 2 or 3 is asked for; Must is built only when MustUse is also
    // set.
    TPairTable Full;
    TPairTable Must; // the pairs that use MustUse
    int32_t MustUse = -1;
    // Computed once per run and passed to every twist test.
    double DriverAngle = 0;

    int32_t T(int32_t i) const { return G.Teeth[static_cast<size_t>(i)]; }
    double PR(int32_t i) const { return G.PR[static_cast<size_t>(i)]; }
};

// One worker's counts and best trains.
class TWorker {
public:
    // Each worker copies the gear counts so that it can take and return gears without locking, and
    // it holds one best candidate per target.
    TWorker(const TRun& Run) : R(Run), Counts(Run.G.Counts), Best(Run.Targets.size()) {}

    // Takes the outer gears a and b for the whole setup search and restores them afterwards. When
    // a equals b, the second check sees the copy already taken, so the same gear is used twice
    // only if two copies exist.
    void Unit(int32_t Setup, int32_t a, int32_t b) {
        if (Counts[Idx(a)] < 1)
            return;
        --Counts[Idx(a)];
        if (Counts[Idx(b)] >= 1) {
            --Counts[Idx(b)];
            if (Setup == 1)
                Setup1(a, b);
            else if (Setup == 2)
                Setup2(a, b);
            else
                Setup3(a, b);
            ++Counts[Idx(b)];
        }
        ++Counts[Idx(a)];
    }

    std::vector<TChartCandidate>& Results() { return Best; }

private:
    static size_t Idx(int32_t i) { return static_cast<size_t>(i); }

    // Key is written even when the feed falls outside target p's window; a NaN feed gets an
    // infinite key.
    bool Within(size_t p, double Feed, long double& Key) const {
        Key = ChartErrorKey(Feed, R.Targets[p].Feed);
        return Key <= R.Windows[p];
    }

    // Whether a train with this error and setup could still beat the best of target p (ties are looked at).
    bool MayBeat(size_t p, long double Key) const { return !Best[p].Found || Key <= Best[p].ErrorKey; }

    // Builds a found candidate and keeps it only if ChartBetter ranks it above target p's current
    // best.
    void Offer(size_t p, long double Key, const TCalcParams& Train, const std::array<int32_t, 7>& Order) {
        TChartCandidate c;
        c.Found = true;
        c.Train = Train;
        c.ErrorKey = Key;
        c.Order = Order;
        if (ChartBetter(c, Best[p]))
            Best[p] = c;
    }

    // L = i and D = j taken: every idler, with the spacer beside it.
    void Setup1(int32_t i, int32_t j) {
        // The driver must have between one and MAX_DRIVER teeth, the leadscrew must have positive
        // teeth, and Setup1DriverClearsLead must pass for their pitch radii.
        if (!(R.T(j) > 0 && R.T(j) <= R.M.MAX_DRIVER) || R.T(i) <= 0 || !Setup1DriverClearsLead(R.PR(j), R.PR(i), R.M))
            return;
        const double feed = Setup1Feed(R.T(j), R.T(i), R.M);
        // The feed depends only on the driver and the leadscrew, so the targets it can serve are
        // found once, before the idler loop.
        Matched.clear();
        for (size_t p = 0; p < R.Targets.size(); ++p) {
            long double Key = 0;
            if (Within(p, feed, Key))
                Matched.push_back(p);
        }
        if (Matched.empty())
            return;
        const int32_t N = R.G.N;
        // k is the idler; it needs a free copy beyond those held for i and j.
        for (int32_t k = 0; k < N; ++k) {
            if (Counts[Idx(k)] < 1)
                continue;
            double r = 0;
            double m = 0;
            if (!PlaceSetup1Idler(R.PR(i), R.PR(k), R.PR(j), R.M, r, m))
                continue;
            int32_t Spacer = -1;
            --Counts[Idx(k)];
            // The spacer is the first gear in set order that has fewer teeth than the idler and a
            // free copy; no other spacer is tried.
            for (int32_t s = 0; s < N && Spacer < 0; ++s)
                if (R.T(s) < R.T(k) && Counts[Idx(s)] > 0)
                    Spacer = s;
            ++Counts[Idx(k)];
            if (Spacer < 0 || R.T(Spacer) <= 0)
                continue;
            // With MustUse set, the train needs that gear as its leadscrew, driver, idler or
            // spacer.
            if (R.MustUse >= 0 && i != R.MustUse && j != R.MustUse && k != R.MustUse && Spacer != R.MustUse)
                continue;
            double Twist = 0;
            if (!TwistTest(r, m, R.M, R.DriverAngle, Twist))
                continue;
            const TCalcParams s{.Driver = R.T(j),
                                .Driven1 = R.T(k),
                                .Driver1 = R.T(Spacer),
                                .Leadscrew = R.T(i),
                                .Setup = 1,
                                .Feed = feed,
                                .Twist = Twist};
            for (const size_t p : Matched) {
                long double Key = 0;
                // Key is recomputed because Matched keeps only target indices.
                Within(p, feed, Key);
                Offer(p, Key, s, {1, i, j, k, 0, 0, 0});
            }
        }
    }

    // The (F, E) pairs of one node whose feed may be near a target. Try(p, F, E) looks at each.
    template <class TTry> void ScanPairs(long double Scale, bool NodeUsesMust, const TTry& Try) {
        // Without MustUse, or when the node's outer gears already use it, any pair may finish the
        // train; otherwise only pairs holding MustUse are scanned.
        const TPairTable& t = (R.MustUse < 0 || NodeUsesMust) ? R.Full : R.Must;
        // Example: a scale of 2 with a widest relative window of 0.01 scans entries whose Need
        // lies from about 1.9802 to 2.0202.
        const double Low = static_cast<double>(Scale * R.ScanLow);
        const double High = static_cast<double>(Scale * R.ScanHigh);
        auto it = std::lower_bound(t.Need.begin(), t.Need.end(), Low);
        for (; it != t.Need.end() && *it <= High; ++it) {
            const auto x = static_cast<size_t>(it - t.Need.begin());
            const auto k = static_cast<size_t>(t.Pair[x]);
            // The bounds come from the widest relative window, so an entry may lie outside its own
            // target's window; OfferDriverPair rechecks it through Within.
            Try(static_cast<size_t>(t.Target[x]), t.F[k], t.E[k]);
        }
    }

    // The end of a Setup 2 or 3 node's look at (F, E) for target p, once F fits and E is free: the feed near the
    // target and able to beat its best so far, and the twist. Train holds the node's gears, Order its search place.
    void OfferDriverPair(size_t p, int32_t F, int32_t E, double y, double Feed, TCalcParams Train,
                         const std::array<int32_t, 7>& Order) {
        long double Key = 0;
        // MayBeat is checked before the twist test so that trains unable to improve target p's
        // best skip that work; equal keys still pass for the later tie-breaks.
        if (!Within(p, Feed, Key) || !MayBeat(p, Key))
            return;
        // The sum of E's and F's pitch radii goes to the twist test together with the stud height
        // y.
        const double m = static_cast<double>(static_cast<long double>(R.PR(E)) + R.PR(F));
        double Twist = 0;
        if (!TwistTest(y, m, R.M, R.DriverAngle, Twist))
            return;
        Train.Feed = Feed;
        Train.Twist = Twist;
        Offer(p, Key, Train, Order);
    }

    // L = a and the idler B = b taken.
    void Setup2(int32_t a, int32_t b) {
        double s1 = 0;
        // s1 comes from placing the horizontal stud for a and b; the whole node ends if that
        // fails.
        if (!PlaceHorizontalStud(R.PR(a), R.PR(b), R.M, s1) || R.T(a) <= 0)
            return;
        // c is the stud driver, recorded as Driver1.
        for (int32_t c = 0; c < R.G.N; ++c) {
            if (Counts[Idx(c)] < 1 || R.T(c) <= 0)
                continue;
            const double s2 = static_cast<double>(static_cast<long double>(R.PR(c)) + R.PR(b));
            double y = 0;
            if (!PlaceRaisedStud(s1, s2, R.M, y))
                continue;
            --Counts[Idx(c)];
            // The node's scale is compared by ScanPairs with each entry's Need; for example,
            // STD_FEED 2 with a 30-tooth c and a 60-tooth a gives 1.
            const long double Scale = static_cast<long double>(R.M.STD_FEED) * R.T(c) / R.T(a);
            const bool Uses = a == R.MustUse || b == R.MustUse || c == R.MustUse;
            ScanPairs(Scale, Uses, [&](size_t p, int32_t F, int32_t E) {
                // F must be free, have more teeth than the stud driver c, and pass
                // Setup2DrivenFits at height y.
                if (Counts[Idx(F)] < 1 || R.T(F) <= R.T(c) ||
                    !Setup2DrivenFits(y, R.PR(a), R.PR(b), R.PR(c), R.PR(F), R.M))
                    return;
                // F's copy is not taken inside this callback, so when E is the same gear, one more
                // copy must be free.
                if (Counts[Idx(E)] - (E == F ? 1 : 0) < 1)
                    return;
                OfferDriverPair(p, F, E, y, Setup2Feed(R.T(E), R.T(F), R.T(c), R.T(a), R.M),
                                {.Driver = R.T(E),
                                 .Driven1 = R.T(F),
                                 .Driver1 = R.T(c),
                                 .Driven2 = R.T(b),
                                 .Leadscrew = R.T(a),
                                 .Setup = 2},
                                {2, a, b, c, F, E, 0});
            });
            ++Counts[Idx(c)];
        }
    }

    // L = a and B = b taken.
    void Setup3(int32_t a, int32_t b) {
        double s1 = 0;
        if (!PlaceHorizontalStud(R.PR(a), R.PR(b), R.M, s1) || R.T(a) <= 0 || R.T(b) <= 0)
            return;
        const int32_t N = R.G.N;
        for (int32_t c = 0; c < N; ++c) { // K
            // K must have more teeth than b, and s1 less K's pitch radius must exceed CLEARANCE.
            if (Counts[Idx(c)] < 1 || R.T(c) <= R.T(b))
                continue;
            if (!(static_cast<long double>(s1) - R.PR(c) > R.M.CLEARANCE))
                continue;
            --Counts[Idx(c)];
            for (int32_t d = 0; d < N; ++d) { // C
                if (Counts[Idx(d)] < 1 || R.T(d) <= 0)
                    continue;
                const double s2 = static_cast<double>(static_cast<long double>(R.PR(d)) + R.PR(c));
                double y = 0;
                if (!PlaceRaisedStud(s1, s2, R.M, y))
                    continue;
                --Counts[Idx(d)];
                const long double Scale = static_cast<long double>(R.M.STD_FEED) * R.T(d) / R.T(c) * R.T(b) / R.T(a);
                // Uses tells ScanPairs whether the MustUse gear is already among a, b, c and d.
                const bool Uses = a == R.MustUse || b == R.MustUse || c == R.MustUse || d == R.MustUse;
                ScanPairs(Scale, Uses, [&](size_t p, int32_t F, int32_t E) {
                    if (Counts[Idx(F)] < 1 || R.T(F) <= R.T(d) ||
                        !Setup3DrivenFits(y, R.PR(a), R.PR(b), R.PR(c), R.PR(d), R.PR(F), R.M))
                        return;
                    if (Counts[Idx(E)] - (E == F ? 1 : 0) < 1)
                        return;
                    OfferDriverPair(p, F, E, y, Setup3Feed(R.T(E), R.T(F), R.T(d), R.T(c), R.T(b), R.T(a), R.M),
                                    {.Driver = R.T(E),
                                     .Driven1 = R.T(F),
                                     .Driver1 = R.T(d),
                                     .Driven2 = R.T(c),
                                     .Driver2 = R.T(b),
                                     .Leadscrew = R.T(a),
                                     .Setup = 3},
                                    {3, a, b, c, d, F, E});
                });
                ++Counts[Idx(d)];
            }
            ++Counts[Idx(c)];
        }
    }

    const TRun& R;
    std::vector<int32_t> Counts;
    std::vector<TChartCandidate> Best;
    std::vector<size_t> Matched;
};

} // namespace

// Example: a feed of 1.25 against a target of 1.25 plus 5e-11 gives key 0, so near-exact trains
// tie and are then ranked by setup, twist and search order. A NaN difference gets an infinite key.
long double ChartErrorKey(double Feed, double Wanted) {
    const long double e = std::fabs(static_cast<long double>(Feed) - static_cast<long double>(Wanted));
    if (std::isnan(e))
        return HUGE_VALL;
    return e <= kExact ? 0.0L : e;
}

// A found candidate beats a missing one, and two missing ones are equal. Found candidates rank by
// error key, then by lower setup, then by smaller absolute twist, then by the lexicographically
// smaller Order.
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
    // Every target starts with a default candidate, so the caller gets exactly one entry per
    // target.
    Best.assign(Targets.size(), TChartCandidate{});
    const TSearchGears G(Gearset);
    // No gears or no targets leave nothing to search; that counts as finished, not cancelled.
    if (G.N == 0 || Targets.empty())
        return true;
    TRun R{G, Machine, Targets, {}, 1, 1, {}, {}, Options.MustUse, DriverAxisAngle(Machine)};
    long double Widest = 0;
    for (const TChartTarget& t : Targets) {
        // Widest tracks the largest window relative to its target feed; targets with a
        // non-positive feed do not widen the scan.
        const long double w = std::max<long double>(kExact, t.Window);
        R.Windows.push_back(w);
        if (t.Feed > 0)
            Widest = std::max(Widest, w / t.Feed);
    }
    // A little more than the widest relative window: the table's entries and a node's scale are rounded.
    Widest = Widest * (1.0L + 1e-9L) + 1e-13L;
    // Example: a widest relative window of 0.01 gives a ScanLow of about 0.990099 and a ScanHigh
    // of about 1.010101; a relative window of 1 or more leaves no upper bound.
    R.ScanLow = 1.0L / (1.0L + Widest);
    R.ScanHigh = Widest < 1.0L ? 1.0L / (1.0L - Widest) : HUGE_VALL;
    if (Options.Setup2 || Options.Setup3) {
        if (Options.MustUse >= 0)
            R.Must = BuildTable(G, Targets, Options.MustUse);
        R.Full = BuildTable(G, Targets, -1);
    }

    std::vector<int32_t> Setups;
    if (Options.Setup1)
        Setups.push_back(1);
    if (Options.Setup2)
        Setups.push_back(2);
    if (Options.Setup3)
        Setups.push_back(3);
    const int64_t PerSetup = static_cast<int64_t>(G.N) * G.N;
    const int64_t Total = PerSetup * static_cast<int64_t>(Setups.size());
    std::atomic<int64_t> Next{0};
    std::atomic<int64_t> Done{0};
    const auto Cancelled = [&] { return Options.Cancel && Options.Cancel->load(std::memory_order_relaxed); };
    // Takes the next unit (one setup's outer pair) and searches it on w; false when none is left or the run is off.
    const auto WorkOne = [&](TWorker& w) {
        // Next may run past Total as idle workers keep asking; each such call just returns false.
        const int64_t u = Next.fetch_add(1, std::memory_order_relaxed);
        if (u >= Total || Cancelled())
            return false;
        // Example: with 5 gears and Setups 1 and 3, Total is 50, and unit 37 is Setup 3 with a = 2
        // and b = 2.
        const int32_t Setup = Setups[static_cast<size_t>(u / PerSetup)];
        const int64_t Pair = u % PerSetup;
        w.Unit(Setup, static_cast<int32_t>(Pair / G.N), static_cast<int32_t>(Pair % G.N));
        Done.fetch_add(1, std::memory_order_relaxed);
        return true;
    };

    // hardware_concurrency may report 0, which the clamp raises to one thread; more than 64 are
    // never used.
    int32_t Threads = Options.Threads > 0 ? Options.Threads : static_cast<int32_t>(std::thread::hardware_concurrency());
    Threads = std::clamp<int32_t>(Threads, 1, 64);
    std::vector<TWorker> Workers;
    Workers.reserve(static_cast<size_t>(Threads));
    // Workers[0] belongs to the calling thread; threads 1 and up each use their own worker.
    for (int32_t t = 0; t < Threads; ++t)
        Workers.emplace_back(R);

    std::mutex Mutex;
    std::condition_variable Finished;
    int32_t Running = 0;
    std::vector<std::thread> Pool;
    for (int32_t t = 1; t < Threads; ++t) {
        {
            std::lock_guard<std::mutex> Lock(Mutex);
            // Running is raised before the thread exists, so the wait below cannot miss a worker
            // that finishes at once.
            ++Running;
        }
        try {
            Pool.emplace_back([&, t] {
                while (WorkOne(Workers[static_cast<size_t>(t)])) {
                }
                std::lock_guard<std::mutex> Lock(Mutex);
                --Running;
                Finished.notify_all();
            });
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> Lock(Mutex);
            --Running;
            break; // the calling thread does the rest
        }
    }
    // The calling thread works too, reporting progress between its units.
    TWorker& Own = Workers[0];
    auto LastReport = std::chrono::steady_clock::now();
    while (WorkOne(Own)) {
        const auto Now = std::chrono::steady_clock::now();
        // Progress is the fraction of units done across all threads, reported at most about every
        // 40 ms.
        if (Options.OnProgress && Now - LastReport > std::chrono::milliseconds(40)) {
            LastReport = Now;
            Options.OnProgress(static_cast<double>(Done.load()) / static_cast<double>(Total));
        }
    }
    {
        std::unique_lock<std::mutex> Lock(Mutex);
        while (Running > 0) {
            // Waking every 40 ms keeps progress reports coming while other workers finish; the
            // lock is dropped during the callback so that finishing workers are not held up.
            Finished.wait_for(Lock, std::chrono::milliseconds(40));
            if (Options.OnProgress && Running > 0) {
                Lock.unlock();
                Options.OnProgress(static_cast<double>(Done.load()) / static_cast<double>(Total));
                Lock.lock();
            }
        }
    }
    for (std::thread& t : Pool)
        t.join();
    // The merge uses the same ChartBetter order the workers used.
    for (TWorker& w : Workers)
        for (size_t p = 0; p < Targets.size(); ++p)
            if (ChartBetter(w.Results()[p], Best[p]))
                Best[p] = w.Results()[p];
    if (Options.OnProgress)
        Options.OnProgress(1.0);
    // A cancelled run still fills Best with what was found before the stop, but it returns false.
    return !Cancelled();
}
