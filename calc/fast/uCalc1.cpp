#include "calc/fast/uCalc1.h"

#include "calc/fast/uFastSetup.h"

const TCalc1 Calc1;

namespace {

// Setup 1's run: the leadscrew gear L, the driver D, the idler I on the raised arm and a spacer beside it.
struct TSetup1Run : TSetupRun {
    // One pair: the leadscrew gear L = i and the driver D = j, both taken in Counts.
    void Pair(int32_t i, int32_t j, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
              const TPairControl& Control) const {
        // The feed depends on D and L only: out of the band, no idler can help (nor can any when D and L come too
        // close, which the walk looks at first).
        const double feed = Setup1Feed(T(j), T(i), Machine);
        if (!FeedPasses(feed, MinFeed, MaxFeed))
            return;
        WalkSetup1Idlers(*this, i, j, Counts, [&](int32_t k, double r, double m, int32_t Spacer) {
            double twist = 0;
            if (TwistTest(r, m, Machine, DriverAngle, twist))
                Out.push_back({.Driver = T(j),
                               .Driven1 = T(k),
                               .Driver1 = T(Spacer),
                               .Leadscrew = T(i),
                               .Setup = 1,
                               .Feed = feed,
                               .Twist = twist});
            return Control.GoOn(Out.size());
        });
    }
};

} // namespace

void TCalc1::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    CalculateWithRule(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo, OnProgress,
                      Machine, {});
}

void TCalc1::CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                               double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo,
                               const TCalcProgress& OnProgress, const TWorkingParams& Machine,
                               const TStopRule& Rule) const {
    const TSearchGears G(Gearset);
    const auto Make = [&](const TSearchGears& Gears) {
        return TSetup1Run{{Gears, Machine, MinFeed, MaxFeed, DriverAxisAngle(Machine)}};
    };
    const TSetup1Run Run = Make(G);
    const auto MayDrive = [&Run](int32_t j) { return Setup1MayDrive(Run, j); };
    const auto Pair = [](const TSetup1Run& R, int32_t a, int32_t b, std::vector<int32_t>& Counts,
                         std::vector<TCalcParams>& Out,
                         const TPairControl& Control) { R.Pair(a, b, Counts, Out, Control); };
    SearchSetupPairs(Gearset, Run, Make, Pair, Solutions, SolutionCount, ProgressFrom, ProgressTo, OnProgress, MayDrive,
                     Rule);
}
