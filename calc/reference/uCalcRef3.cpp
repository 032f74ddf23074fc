/*
 * Enumerates every Setup 3 train from the gear set by six nested loops: leadscrew gear L, B
 * driving L from the horizontal arm, K turning with B, C driving K from the raised arm, F turning
 * with C, and driver E. Each loop lowers its gear's Count while the deeper loops run and raises it
 * again after, so no copy is used twice in a train and the set's counts come back whole. Arm
 * reach, raised-stud placement and clearances prune early. After the feed and twist tests,
 * DriverClears checks E against L and B at the twist found. Accepted trains are appended, with
 * progress reported per (L, B) pair.
 */
#include "calc/reference/uCalcRef3.h"

#include <cmath>
#include <numbers>

const TCalc3Ref Calc3Ref;

namespace {

// The initial driver E turns in F's plane, with B and L: its pitch circle must keep more than CLEARANCE_G from
// theirs. L stands DRIVER_TO_LEADSCREW from the driver axis A = (XOFFSET, YOFFSET); B's stud, s1 out along the
// horizontal arm turned by twist degrees, at H = (-s1 cos t, s1 sin t).
bool DriverClears(const TWorkingParams& Machine, double s1, double twist, const TGearsetItem& driver,
                  const TGearsetItem& hDriver, const TGearsetItem& lead) {
    // A constant distance less two pitch radii. For example, DRIVER_TO_LEADSCREW 120 with radii 50
    // and 40 leaves 30.
    const long double clearLead =
        (static_cast<long double>(Machine.DRIVER_TO_LEADSCREW) - driver.Gear->PitchRadiusMm()) -
        lead.Gear->PitchRadiusMm();
    // Degrees to radians for std::cos and std::sin.
    const long double t = static_cast<long double>(twist) * std::numbers::pi_v<long double> / 180.0L;
    // (dx, dy) is A − H. For example, twist 0, s1 50, XOFFSET 10 and YOFFSET 30 give (60, 30),
    // which is about 67.08 between centres.
    const long double dx = static_cast<long double>(Machine.XOFFSET) + s1 * std::cos(t);
    const long double dy = static_cast<long double>(Machine.YOFFSET) - s1 * std::sin(t);
    const long double clearB =
        (std::sqrt(dx * dx + dy * dy) - driver.Gear->PitchRadiusMm()) - hDriver.Gear->PitchRadiusMm();
    // Both margins must exceed CLEARANCE_G strictly; a NaN fails either test.
    return clearLead > Machine.CLEARANCE_G && clearB > Machine.CLEARANCE_G;
}

} // namespace

void TCalc3Ref::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                          double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                          const TWorkingParams& Machine) const {
    const int32_t N = static_cast<int32_t>(Gearset.size());
    // Worked out once from Machine and passed to every TwistTest call.
    const double driverAngle = DriverAxisAngle(Machine);

    for (int32_t a = 0; a < N; ++a) {
        TGearsetItem& lead = Gearset[static_cast<size_t>(a)]; // L
        if (lead.Count < 1)
            continue;
        // Taken until the B loop ends, or returned before the early return.
        --lead.Count;
        for (int32_t b = 0; b < N; ++b) {
            TGearsetItem& hDriver = Gearset[static_cast<size_t>(b)]; // B, drives L from the horizontal arm
            if (hDriver.Count < 1)
                continue;
            --hDriver.Count;
            for (int32_t c = 0; c < N; ++c) {
                TGearsetItem& hDriven = Gearset[static_cast<size_t>(c)]; // K, turns with B
                // Checked before K's copy is taken, so continue has nothing to give back.
                if (hDriven.Count < 1 || hDriven.Gear->Teeth() <= hDriver.Gear->Teeth())
                    continue;
                --hDriven.Count;
                // B meshes with L, so s1 is the horizontal arm's reach. The extra test keeps K, on
                // B's stud, more than CLEARANCE from L's axis. For example, s1 = 50 with K radius
                // 45 leaves 5.
                const double s1 = static_cast<double>(static_cast<long double>(hDriver.Gear->PitchRadiusMm()) +
                                                      lead.Gear->PitchRadiusMm());
                // K must clear the leadscrew axis by more than CLEARANCE.
                if (Machine.ARMA_MIN <= s1 && s1 <= Machine.ARMA_MAX &&
                    static_cast<long double>(s1) - hDriven.Gear->PitchRadiusMm() > Machine.CLEARANCE) {
                    for (int32_t d = 0; d < N; ++d) {
                        TGearsetItem& rDriver = Gearset[static_cast<size_t>(d)]; // C, drives K from the raised arm
                        if (rDriver.Count < 1)
                            continue;
                        --rDriver.Count;
                        // C meshes with K, so s2 is the distance between the two studs.
                        const double s2 = static_cast<double>(static_cast<long double>(rDriver.Gear->PitchRadiusMm()) +
                                                              hDriven.Gear->PitchRadiusMm());
                        double y = 0;
                        // PlaceRaisedStud writes y; a false answer skips every F and E for this C.
                        if (PlaceRaisedStud(s1, s2, Machine, y)) {
                            for (int32_t e = 0; e < N; ++e) {
                                TGearsetItem& rDriven = Gearset[static_cast<size_t>(e)]; // F, turns with C
                                if (rDriven.Count < 1 || rDriven.Gear->Teeth() <= rDriver.Gear->Teeth())
                                    continue;
                                // F must clear B on the other stud and the leadscrew gear.
                                const long double clearB = ((static_cast<long double>(hDriven.Gear->PitchRadiusMm()) +
                                                             rDriver.Gear->PitchRadiusMm()) -
                                                            rDriven.Gear->PitchRadiusMm()) -
                                                           hDriver.Gear->PitchRadiusMm();
                                if (!(clearB > Machine.CLEARANCE_G))
                                    continue;
                                const long double clearLead =
                                    (static_cast<long double>(y) - rDriven.Gear->PitchRadiusMm()) -
                                    lead.Gear->PitchRadiusMm();
                                if (!(clearLead > Machine.CLEARANCE_G))
                                    continue;
                                // Taken only after both clearances pass, so the continues above
                                // need no give-back.
                                --rDriven.Count;
                                for (int32_t f = 0; f < N; ++f) {
                                    TGearsetItem& driver = Gearset[static_cast<size_t>(f)]; // E
                                    if (driver.Count < 1)
                                        continue;
                                    --driver.Count;
                                    const double m =
                                        static_cast<double>(static_cast<long double>(driver.Gear->PitchRadiusMm()) +
                                                            rDriven.Gear->PitchRadiusMm());
                                    // E/F · C/K · B/L · STD_FEED, evaluated left to right in long
                                    // double. For example, E 40, F 80, C 40, K 80, B 40, L 40 and
                                    // STD_FEED 2 give 0.5.
                                    const double feed = static_cast<double>(
                                        static_cast<long double>(driver.Gear->Teeth()) * Machine.STD_FEED /
                                        rDriven.Gear->Teeth() * rDriver.Gear->Teeth() / hDriven.Gear->Teeth() *
                                        hDriver.Gear->Teeth() / lead.Gear->Teeth());
                                    double twist = 0;
                                    // DriverClears needs the twist that TwistTest writes, so it
                                    // must come last in the short-circuit chain.
                                    if (FeedPasses(feed, MinFeed, MaxFeed) &&
                                        TwistTest(y, m, Machine, driverAngle, twist) &&
                                        DriverClears(Machine, s1, twist, driver, hDriver, lead)) {
                                        TCalcParams s;
                                        s.Driver = driver.Gear->Teeth();
                                        s.Driven1 = rDriven.Gear->Teeth();
                                        s.Driver1 = rDriver.Gear->Teeth();
                                        s.Driven2 = hDriven.Gear->Teeth();
                                        // Driven2 holds K and Driver2 holds B, the pair on the
                                        // horizontal stud.
                                        s.Driver2 = hDriver.Gear->Teeth();
                                        s.Leadscrew = lead.Gear->Teeth();
                                        s.Setup = 3;
                                        s.Feed = feed;
                                        s.Twist = twist;
                                        AppendSolution(Solutions, SolutionCount, s);
                                    }
                                    ++driver.Count;
                                }
                                ++rDriven.Count;
                            }
                        }
                        ++rDriver.Count;
                    }
                }
                ++hDriven.Count;
            }
            ++hDriver.Count;
            // By now every deeper copy has been returned; only L is still taken.
            if (!ReportProgress(OnProgress, a, b, N, ProgressFrom, ProgressTo)) {
                ++lead.Count; // leave the gear set whole for whatever runs after us
                return;
            }
        }
        ++lead.Count;
    }
}
