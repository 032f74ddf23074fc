#include "uCalc1.h"

#include <cmath>

#include "uPairRunner.h"
#include "uSearchGears.h"

const TCalc1 Calc1;

namespace {

constexpr long double kCos30 = 0.8660254037844386L;

// Everything one run of Setup 1 reads; shared read-only by the workers.
struct TSetup1Run {
    const TSearchGears& G;
    const TWorkingParams& Machine;
    double MinFeed;
    double MaxFeed;
    double DriverAngle;

    int32_t T(int32_t i) const { return G.Teeth[static_cast<size_t>(i)]; }
    double PR(int32_t i) const { return G.PR[static_cast<size_t>(i)]; }

    // The first free gear, in gear-set order, with fewer teeth than the idler; it is looked at, not taken.
    int32_t Spacer(const std::vector<int32_t>& Counts, int32_t IdlerTeeth) const {
        for (int32_t x = 0; x < G.N; ++x)
            if (T(x) < IdlerTeeth && Counts[static_cast<size_t>(x)] > 0)
                return T(x);
        return 0;
    }

    // One pair: the leadscrew gear L = i and the driver D = j, both taken in Counts.
    void Pair(int32_t i, int32_t j, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out) const {
        // The feed depends on D and L only: out of the band, no idler can help.
        const double q = static_cast<double>(static_cast<long double>(T(j)) / static_cast<long double>(T(i)));
        const double ratio = static_cast<double>(1.0L / q);
        const double feed = static_cast<double>(static_cast<long double>(Machine.STD_FEED) / ratio);
        if (!FeedPasses(feed, MinFeed, MaxFeed))
            return;
        const long double dx0 = Machine.XOFFSET;
        const long double dy0 = Machine.YOFFSET;
        for (int32_t k = 0; k < G.N; ++k) { // the idler I
            if (Counts[static_cast<size_t>(k)] < 1)
                continue;
            const double r = static_cast<double>(static_cast<long double>(PR(k)) + PR(i));
            if (!(Machine.ARMB_MIN <= r && r <= Machine.ARMB_MAX))
                continue;
            const double x = static_cast<double>(-kCos30 * r);
            const double y = static_cast<double>(0.5L * r);
            const long double dx = dx0 - x;
            const long double dy = dy0 - y;
            const double dist = static_cast<double>(std::sqrt(dx * dx + dy * dy));
            const double m = static_cast<double>(static_cast<long double>(PR(j)) + PR(k));
            // A quick window on m before the exact twist; it may drop a train the exact test would keep.
            const long double hi = dist + Machine.ROTATE_MAX * kCos30 * 2.0L;
            const long double lo = dist + Machine.ROTATE_MIN * kCos30 * 2.0L;
            if (!(m <= hi && m >= lo))
                continue;
            // The idler's own copies never qualify (they have T(I) teeth), so it need not be taken for the look.
            const int32_t spacer = Spacer(Counts, T(k));
            double twist = 0;
            if (spacer > 0 && TwistTest(r, m, Machine, DriverAngle, twist)) {
                TCalcParams s;
                s.Driver = T(j);
                s.Driven1 = T(k);
                s.Driver1 = spacer;
                s.Driven2 = 0;
                s.Driver2 = 0;
                s.Leadscrew = T(i);
                s.Setup = 1;
                s.Feed = feed;
                s.Twist = twist;
                Out.push_back(s);
            }
        }
    }
};

} // namespace

void TCalc1::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    const TSearchGears G(Gearset);
    const TSetup1Run Run{G, Machine, MinFeed, MaxFeed, DriverAxisAngle(Machine)};
    // Only a gear with teeth, and no more than MAX_DRIVER of them, may drive.
    const auto MayDrive = [&G, &Machine](int32_t j) {
        const int32_t Teeth = G.Teeth[static_cast<size_t>(j)];
        return Teeth > 0 && Teeth <= Machine.MAX_DRIVER;
    };
    SearchPairsInOrder(Solutions, SolutionCount, G.Counts, ProgressFrom, ProgressTo, OnProgress, MayDrive,
                       [&Run](int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
                              const std::atomic<bool>&) { Run.Pair(a, b, Counts, Out); });
}
