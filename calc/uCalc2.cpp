#include "uCalc2.h"

#include "uDrivenDriverSearch.h"
#include "uPairRunner.h"

const TCalc2 Calc2;

namespace {

// Everything one run of Setup 2 reads; shared read-only by the workers.
struct TSetup2Run {
    const TSearchGears& G;
    const TFeedPairIndex& Index;
    const TWorkingParams& Machine;
    double MinFeed;
    double MaxFeed;
    double DriverAngle;

    int32_t T(int32_t i) const { return G.Teeth[static_cast<size_t>(i)]; }
    double PR(int32_t i) const { return G.PR[static_cast<size_t>(i)]; }

    // One pair: L = a, the idler B = b, both taken in Counts.
    void Pair(int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
              const std::atomic<bool>& Stop) const {
        const int32_t N = G.N;
        const double s1 = static_cast<double>(static_cast<long double>(PR(b)) + PR(a));
        if (!(Machine.ARMA_MIN <= s1 && s1 <= Machine.ARMA_MAX))
            return;
        std::vector<int64_t> Keys;
        // The feed is T(E) / T(F) * T(C) times the rest, which is known from here on.
        double Low = 0;
        double High = 0;
        const bool Indexed = Index.Usable() && T(a) > 0 &&
                             Index.Numerators(static_cast<long double>(Machine.STD_FEED) / T(a), Low, High);
        for (int32_t c = 0; c < N; ++c) { // C, drives the idler
            if (Counts[static_cast<size_t>(c)] < 1)
                continue;
            if (Stop.load(std::memory_order_relaxed))
                return;
            TRatioWindow Window;
            if (Indexed && T(c) > 0 && !NodeWindow(Index, Low, High, G.InvTeeth[static_cast<size_t>(c)], Window))
                continue; // no F and E of the set bring the feed into the band
            --Counts[static_cast<size_t>(c)];
            Node(a, b, c, s1, Window, Counts, Keys, Out);
            ++Counts[static_cast<size_t>(c)];
        }
    }

    // L = a, B = b, C = c, all taken: place the raised-arm stud and try every F and E.
    // Window is the node's feed window, or not indexed where a gear without teeth (or the machine) rules it out.
    void Node(int32_t a, int32_t b, int32_t c, double s1, const TRatioWindow& Window, std::vector<int32_t>& Counts,
              std::vector<int64_t>& Keys, std::vector<TCalcParams>& Out) const {
        const double s2 = static_cast<double>(static_cast<long double>(PR(c)) + PR(b));
        double y = 0;
        if (!PlaceRaisedStud(s1, s2, Machine, y))
            return;
        const auto DrivenFits = [&](int32_t d) {
            // F must clear the horizontal-arm stud's axis and the leadscrew gear.
            const long double ClearStud = (static_cast<long double>(PR(b)) + PR(c)) - PR(d);
            if (!(ClearStud > Machine.CLEARANCE))
                return false;
            const long double ClearLead = (static_cast<long double>(y) - PR(d)) - PR(a);
            return ClearLead > Machine.CLEARANCE_G;
        };
        const auto FeedOf = [&](int32_t e, int32_t d) {
            return static_cast<double>(static_cast<long double>(T(e)) * Machine.STD_FEED / T(d) * T(c) / T(a));
        };
        const auto Record = [&](int32_t e, int32_t d, double Feed, double Twist) {
            TCalcParams s;
            s.Driver = T(e);
            s.Driven1 = T(d);
            s.Driver1 = T(c);
            s.Driven2 = T(b);
            s.Driver2 = 0;
            s.Leadscrew = T(a);
            s.Setup = 2;
            s.Feed = Feed;
            s.Twist = Twist;
            Out.push_back(s);
        };
        SearchDrivenAndDriver(G, Index, Window, T(c), y, MinFeed, MaxFeed, Machine, DriverAngle, Counts, Keys,
                              DrivenFits, FeedOf, Record);
    }
};

} // namespace

void TCalc2::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    const TSearchGears G(Gearset);
    const TFeedPairIndex Index(G, MinFeed, MaxFeed, Machine.STD_FEED);
    const TSetup2Run Run{G, Index, Machine, MinFeed, MaxFeed, DriverAxisAngle(Machine)};
    SearchPairsInOrder(Solutions, SolutionCount, G.Counts, ProgressFrom, ProgressTo, OnProgress, {},
                       [&Run](int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
                              const std::atomic<bool>& Stop) { Run.Pair(a, b, Counts, Out, Stop); });
}
