#include "uCalc1.h"

#include "uFastSetup.h"

const TCalc1 Calc1;

namespace {

// Setup 1's run: the leadscrew gear L, the driver D, the idler I on the raised arm and a spacer beside it.
struct TSetup1Run : TSetupRun {
    // The first free gear, in gear-set order, with fewer teeth than the idler; it is looked at, not taken.
    int32_t Spacer(const std::vector<int32_t>& Counts, int32_t IdlerTeeth) const {
        for (int32_t x = 0; x < G.N; ++x)
            if (T(x) < IdlerTeeth && Counts[static_cast<size_t>(x)] > 0)
                return T(x);
        return 0;
    }

    // One pair: the leadscrew gear L = i and the driver D = j, both taken in Counts.
    void Pair(int32_t i, int32_t j, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
              const std::atomic<bool>&) const {
        // The driver's clearance to L and the feed depend on D and L only: failing either, no idler can help.
        if (!Setup1DriverClearsLead(PR(j), PR(i), Machine))
            return;
        const double feed = Setup1Feed(T(j), T(i), Machine);
        if (!FeedPasses(feed, MinFeed, MaxFeed))
            return;
        for (int32_t k = 0; k < G.N; ++k) { // the idler I
            if (Counts[static_cast<size_t>(k)] < 1)
                continue;
            double r = 0;
            double m = 0;
            if (!PlaceSetup1Idler(PR(i), PR(k), PR(j), Machine, r, m))
                continue;
            // The idler's own copies never qualify (they have T(I) teeth), so it need not be taken for the look.
            const int32_t spacer = Spacer(Counts, T(k));
            double twist = 0;
            if (spacer > 0 && TwistTest(r, m, Machine, DriverAngle, twist))
                Out.push_back({.Driver = T(j),
                               .Driven1 = T(k),
                               .Driver1 = spacer,
                               .Leadscrew = T(i),
                               .Setup = 1,
                               .Feed = feed,
                               .Twist = twist});
        }
    }
};

} // namespace

void TCalc1::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    const TSearchGears G(Gearset);
    const TSetup1Run Run{{G, Machine, MinFeed, MaxFeed, DriverAxisAngle(Machine)}};
    // Only a gear with teeth, and no more than MAX_DRIVER of them, may drive.
    const auto MayDrive = [&Run](int32_t j) { return Run.T(j) > 0 && Run.T(j) <= Run.Machine.MAX_DRIVER; };
    SearchRunPairs(Run, Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress, MayDrive);
}
