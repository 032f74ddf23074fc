/*
 * Enumerates every Setup 2 train from the gear set by five nested loops: leadscrew gear L, idler B
 * on the horizontal arm, stud gear C, the gear F that turns with C, and driver E. Each loop takes
 * one copy of its gear by lowering Count and gives it back after the deeper loops, so a gear held
 * once cannot fill two places in one train, and the set's counts are unchanged on return. Arm
 * reach, raised-stud placement and clearances prune whole subtrees before the inner loops run.
 * Trains that pass the feed and twist tests are appended, and progress is reported once per (L, B)
 * pair.
 */
#include "calc/reference/uCalcRef2.h"

// The object SetupReferences points at for Setup 2.
const TCalc2Ref Calc2Ref;

void TCalc2Ref::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                          double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                          const TWorkingParams& Machine) const {
    const int32_t N = static_cast<int32_t>(Gearset.size());
    // Depends only on Machine, so it is worked out once and handed to every TwistTest call.
    const double driverAngle = DriverAxisAngle(Machine);

    for (int32_t a = 0; a < N; ++a) {
        TGearsetItem& lead = Gearset[static_cast<size_t>(a)]; // L
        if (lead.Count < 1)
            continue;
        // Taken before the inner loops and given back after the B loop, or before the early
        // return.
        --lead.Count;
        for (int32_t b = 0; b < N; ++b) {
            TGearsetItem& idler = Gearset[static_cast<size_t>(b)]; // B, on the horizontal arm
            if (idler.Count < 1)
                continue;
            --idler.Count;
            // L and B mesh, so their pitch radii add to the reach of the horizontal arm. For
            // example, radii 40 and 15 give s1 = 55, kept only when ARMA_MIN <= 55 <= ARMA_MAX.
            const double s1 =
                static_cast<double>(static_cast<long double>(idler.Gear->PitchRadiusMm()) + lead.Gear->PitchRadiusMm());
            // Out of reach skips the C, F and E loops, but B's copy is still returned below.
            if (Machine.ARMA_MIN <= s1 && s1 <= Machine.ARMA_MAX) {
                for (int32_t c = 0; c < N; ++c) {
                    TGearsetItem& stud = Gearset[static_cast<size_t>(c)]; // C, drives the idler
                    if (stud.Count < 1)
                        continue;
                    --stud.Count;
                    const double s2 = static_cast<double>(static_cast<long double>(stud.Gear->PitchRadiusMm()) +
                                                          idler.Gear->PitchRadiusMm());
                    double y = 0;
                    // PlaceRaisedStud writes y, which both the leadscrew clearance and TwistTest
                    // use; a false answer skips every F and E for this C.
                    if (PlaceRaisedStud(s1, s2, Machine, y)) {
                        for (int32_t d = 0; d < N; ++d) {
                            TGearsetItem& driven = Gearset[static_cast<size_t>(d)]; // F, turns with C
                            // Checked before F's copy is taken, so continue has nothing to give
                            // back.
                            if (driven.Count < 1 || driven.Gear->Teeth() <= stud.Gear->Teeth())
                                continue;
                            // F must clear the horizontal-arm stud's axis and the leadscrew gear.
                            const long double clearStud =
                                (static_cast<long double>(idler.Gear->PitchRadiusMm()) + stud.Gear->PitchRadiusMm()) -
                                driven.Gear->PitchRadiusMm();
                            // Written as a negated comparison so a NaN clearance is rejected too.
                            if (!(clearStud > Machine.CLEARANCE))
                                continue;
                            // For example, y = 80, F radius 30 and L radius 40 leave 10, which
                            // must exceed CLEARANCE_G.
                            const long double clearLead = (static_cast<long double>(y) - driven.Gear->PitchRadiusMm()) -
                                                          lead.Gear->PitchRadiusMm();
                            if (!(clearLead > Machine.CLEARANCE_G))
                                continue;
                            --driven.Count;
                            for (int32_t e = 0; e < N; ++e) {
                                TGearsetItem& driver = Gearset[static_cast<size_t>(e)]; // E
                                if (driver.Count < 1)
                                    continue;
                                --driver.Count;
                                const double m =
                                    static_cast<double>(static_cast<long double>(driver.Gear->PitchRadiusMm()) +
                                                        driven.Gear->PitchRadiusMm());
                                // The product E/F · C/L · STD_FEED is evaluated left to right in
                                // long double. For example, E 40, F 60, C 30, L 60 and STD_FEED
                                // 1.5 give 40·1.5/60·30/60 = 0.5.
                                const double feed = static_cast<double>(static_cast<long double>(driver.Gear->Teeth()) *
                                                                        Machine.STD_FEED / driven.Gear->Teeth() *
                                                                        stud.Gear->Teeth() / lead.Gear->Teeth());
                                double twist = 0;
                                // TwistTest runs only when the feed passes, and it is what sets
                                // twist.
                                if (FeedPasses(feed, MinFeed, MaxFeed) &&
                                    TwistTest(y, m, Machine, driverAngle, twist)) {
                                    TCalcParams s;
                                    s.Driver = driver.Gear->Teeth();
                                    s.Driven1 = driven.Gear->Teeth();
                                    s.Driver1 = stud.Gear->Teeth();
                                    s.Driven2 = idler.Gear->Teeth();
                                    // Setup 2 has no gear in this slot, so 0 is stored.
                                    s.Driver2 = 0;
                                    s.Leadscrew = lead.Gear->Teeth();
                                    s.Setup = 2;
                                    s.Feed = feed;
                                    s.Twist = twist;
                                    AppendSolution(Solutions, SolutionCount, s);
                                }
                                ++driver.Count;
                            }
                            ++driven.Count;
                        }
                    }
                    ++stud.Count;
                }
            }
            ++idler.Count;
            // By now every deeper copy has been returned; only L is still taken.
            if (!ReportProgress(OnProgress, a, b, N, ProgressFrom, ProgressTo)) {
                ++lead.Count; // leave the gear set whole for whatever runs after us
                return;
            }
        }
        ++lead.Count;
    }
}
