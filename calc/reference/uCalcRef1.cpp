/*
 * Searches every leadscrew, driver and idler of the gear set in gear-set order for trains recorded
 * as Setup 1. Each gear is taken by lowering its free count before the inner loops and given back
 * after them, so a single copy cannot fill two places, and the set is left as it came, a stop
 * included. A train is kept when the idler's stud lies within ARMB_MIN..ARMB_MAX, the driver
 * clears the leadscrew gear, a smaller spacer is free, the feed passes and TwistTest fits the
 * quadrant.
 */
#include "calc/reference/uCalcRef1.h"

#include <cmath>

const TCalc1Ref Calc1Ref;

namespace {

// The first free gear, in gear-set order, with fewer teeth than the idler; it is looked at, not taken.
int32_t FindSpacer(const TGearset& Gearset, int32_t idlerTeeth) {
    // Looked at with the current train's gears already taken, so a tooth count whose only copy is
    // in use is passed over. The 0 returned when none is found rejects the train.
    for (const TGearsetItem& item : Gearset)
        if (item.Gear->Teeth() < idlerTeeth && item.Count > 0)
            return item.Gear->Teeth();
    return 0;
}

} // namespace

void TCalc1Ref::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                          double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                          const TWorkingParams& Machine) const {
    const int32_t N = static_cast<int32_t>(Gearset.size());
    const double driverAngle = DriverAxisAngle(Machine);

    for (int32_t i = 0; i < N; ++i) {
        TGearsetItem& lead = Gearset[static_cast<size_t>(i)];
        if (lead.Count < 1)
            continue;
        --lead.Count;
        for (int32_t j = 0; j < N; ++j) {
            TGearsetItem& driver = Gearset[static_cast<size_t>(j)];
            const int32_t driverTeeth = driver.Gear->Teeth();
            // Checked before a copy is taken, so a skipped driver needs nothing given back.
            if (driver.Count < 1 || driverTeeth <= 0 || driverTeeth > Machine.MAX_DRIVER)
                continue;
            --driver.Count;
            for (int32_t k = 0; k < N; ++k) {
                TGearsetItem& idler = Gearset[static_cast<size_t>(k)];
                if (idler.Count < 1)
                    continue;
                --idler.Count;

                // The idler meshes with the leadscrew gear, so its stud stands r, the sum of their
                // pitch radii, from the origin; this is the rho passed to TwistTest.
                const double r = static_cast<double>(static_cast<long double>(idler.Gear->PitchRadiusMm()) +
                                                     lead.Gear->PitchRadiusMm());
                // The driver and the leadscrew gear share the idler's plane: their pitch circles must keep
                // more than CLEARANCE_G apart.
                const long double clearLead =
                    (static_cast<long double>(Machine.DRIVER_TO_LEADSCREW) - driver.Gear->PitchRadiusMm()) -
                    lead.Gear->PitchRadiusMm();
                if (Machine.ARMB_MIN <= r && r <= Machine.ARMB_MAX && clearLead > Machine.CLEARANCE_G) {
                    // The point r along the raised arm, 30 degrees above -X; dist is its distance
                    // from the driver axis at (XOFFSET, YOFFSET), and m the distance the driver
                    // and idler need.
                    const double x = static_cast<double>(-kCos30 * r);
                    const double y = static_cast<double>(0.5L * r);
                    const long double dx = static_cast<long double>(Machine.XOFFSET) - x;
                    const long double dy = static_cast<long double>(Machine.YOFFSET) - y;
                    const double dist = static_cast<double>(std::sqrt(dx * dx + dy * dy));
                    const double m = static_cast<double>(static_cast<long double>(driver.Gear->PitchRadiusMm()) +
                                                         idler.Gear->PitchRadiusMm());
                    const int32_t spacer = FindSpacer(Gearset, idler.Gear->Teeth());
                    // The feed is STD_FEED * driver / leadscrew: with 20 and 40 teeth, q is 0.5,
                    // ratio 2 and feed STD_FEED / 2.
                    const double q = static_cast<double>(static_cast<long double>(driverTeeth) /
                                                         static_cast<long double>(lead.Gear->Teeth()));
                    const double ratio = static_cast<double>(1.0L / q);
                    const double feed = static_cast<double>(static_cast<long double>(Machine.STD_FEED) / ratio);

                    // A quick window on m before the exact twist; it may drop a train the exact test would keep.
                    const long double hi = dist + Machine.ROTATE_MAX * kCos30 * 2.0L;
                    const long double lo = dist + Machine.ROTATE_MIN * kCos30 * 2.0L;
                    double twist = 0;
                    // Cheap tests come first; && stops before TwistTest when any of them fails.
                    if (m <= hi && m >= lo && spacer > 0 && FeedPasses(feed, MinFeed, MaxFeed) &&
                        TwistTest(r, m, Machine, driverAngle, twist)) {
                        TCalcParams s;
                        s.Driver = driverTeeth;
                        s.Driven1 = idler.Gear->Teeth();
                        s.Driver1 = spacer;
                        s.Driven2 = 0;
                        s.Driver2 = 0;
                        s.Leadscrew = lead.Gear->Teeth();
                        s.Setup = 1;
                        s.Feed = feed;
                        s.Twist = twist;
                        AppendSolution(Solutions, SolutionCount, s);
                    }
                }
                ++idler.Count;
            }
            // Reported once per leadscrew and driver pair, after every idler has been given back,
            // at (i*N + j) / N / N of the span.
            if (!ReportProgress(OnProgress, i, j, N, ProgressFrom, ProgressTo)) {
                // Leave the gear set whole for whatever runs after us.
                ++driver.Count;
                ++lead.Count;
                return;
            }
            ++driver.Count;
        }
        ++lead.Count;
    }
}
