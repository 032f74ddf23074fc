#include "uCalc2.h"

#include "uDrivenDriverSearch.h"

const TCalc2 Calc2;

namespace {

// Setup 2's run: the leadscrew gear L, the idler B, C on the raised-arm stud beside F, and the driver E.
struct TSetup2Run : TIndexedSetupRun {
    // One pair: L = a, the idler B = b, both taken in Counts.
    void Pair(int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
              const std::atomic<bool>& Stop) const {
        const int32_t N = G.N;
        double s1 = 0;
        if (!PlaceHorizontalStud(PR(a), PR(b), Machine, s1))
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
        const auto DrivenFits = [&](int32_t d) { return Setup2DrivenFits(y, PR(a), PR(b), PR(c), PR(d), Machine); };
        const auto FeedOf = [&](int32_t e, int32_t d) { return Setup2Feed(T(e), T(d), T(c), T(a), Machine); };
        const auto Record = [&](int32_t e, int32_t d, double Feed, double Twist) {
            Out.push_back({.Driver = T(e),
                           .Driven1 = T(d),
                           .Driver1 = T(c),
                           .Driven2 = T(b),
                           .Leadscrew = T(a),
                           .Setup = 2,
                           .Feed = Feed,
                           .Twist = Twist});
        };
        SearchDrivenAndDriver(G, Index, Window, T(c), y, MinFeed, MaxFeed, Machine, DriverAngle, Counts, Keys,
                              DrivenFits, FeedOf, Record);
    }
};

} // namespace

void TCalc2::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    SearchIndexedSetup<TSetup2Run>(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo,
                                   OnProgress, Machine);
}
