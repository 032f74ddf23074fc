#include "uCalc3.h"

#include "uDrivenDriverSearch.h"

const TCalc3 Calc3;

namespace {

// Setup 3's run: L, B and K on the horizontal-arm stud, C on the raised-arm stud beside F, and the driver E.
struct TSetup3Run : TIndexedSetupRun {
    // One pair: L = a, B = b, both taken in Counts.
    void Pair(int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
              const std::atomic<bool>& Stop) const {
        const int32_t N = G.N;
        double s1 = 0;
        // The horizontal-arm test depends on L and B only: when it fails, no K can lead anywhere.
        if (!PlaceHorizontalStud(PR(a), PR(b), Machine, s1))
            return;
        std::vector<int64_t> Keys;
        for (int32_t c = 0; c < N; ++c) { // K, turns with B
            if (Counts[static_cast<size_t>(c)] < 1 || T(c) <= T(b))
                continue;
            // K must clear the leadscrew axis by more than CLEARANCE.
            if (!(static_cast<long double>(s1) - PR(c) > Machine.CLEARANCE))
                continue;
            if (Stop.load(std::memory_order_relaxed))
                return;
            // The feed is T(E) / T(F) * T(C) times the rest, which is known from here on.
            double Low = 0;
            double High = 0;
            const bool Indexed =
                Index.Usable() && T(a) > 0 && T(b) > 0 && T(c) > 0 &&
                Index.Numerators(static_cast<long double>(Machine.STD_FEED) / T(c) * T(b) / T(a), Low, High);
            --Counts[static_cast<size_t>(c)];
            for (int32_t d = 0; d < N; ++d) { // C, drives K from the raised arm
                if (Counts[static_cast<size_t>(d)] < 1)
                    continue;
                TRatioWindow Window;
                if (Indexed && T(d) > 0 && !NodeWindow(Index, Low, High, G.InvTeeth[static_cast<size_t>(d)], Window))
                    continue; // no F and E of the set bring the feed into the band
                --Counts[static_cast<size_t>(d)];
                Node(a, b, c, d, s1, Window, Counts, Keys, Out);
                ++Counts[static_cast<size_t>(d)];
            }
            ++Counts[static_cast<size_t>(c)];
        }
    }

    // L = a, B = b, K = c, C = d, all taken: place the raised-arm stud and try every F and E.
    // Window is the node's feed window, or not indexed where a gear without teeth (or the machine) rules it out.
    void Node(int32_t a, int32_t b, int32_t c, int32_t d, double s1, const TRatioWindow& Window,
              std::vector<int32_t>& Counts, std::vector<int64_t>& Keys, std::vector<TCalcParams>& Out) const {
        const double s2 = static_cast<double>(static_cast<long double>(PR(d)) + PR(c));
        double y = 0;
        if (!PlaceRaisedStud(s1, s2, Machine, y))
            return;
        const auto DrivenFits = [&](int32_t e) {
            return Setup3DrivenFits(y, PR(a), PR(b), PR(c), PR(d), PR(e), Machine);
        };
        const auto FeedOf = [&](int32_t f, int32_t e) {
            return Setup3Feed(T(f), T(e), T(d), T(c), T(b), T(a), Machine);
        };
        const auto Record = [&](int32_t f, int32_t e, double Feed, double Twist) {
            Out.push_back({.Driver = T(f),
                           .Driven1 = T(e),
                           .Driver1 = T(d),
                           .Driven2 = T(c),
                           .Driver2 = T(b),
                           .Leadscrew = T(a),
                           .Setup = 3,
                           .Feed = Feed,
                           .Twist = Twist});
        };
        SearchDrivenAndDriver(G, Index, Window, T(d), y, MinFeed, MaxFeed, Machine, DriverAngle, Counts, Keys,
                              DrivenFits, FeedOf, Record);
    }
};

} // namespace

void TCalc3::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    SearchIndexedSetup<TSetup3Run>(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo,
                                   OnProgress, Machine);
}
