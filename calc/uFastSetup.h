#pragma once
// What the fast setups, the chart's search and the train check share: the run's read-only state and the sums and
// tests on a train's parts. Each is written once so that all of them work a train out with the very same arithmetic
// as the straight loops (the results must match them to the bit).
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "uCalc.h"
#include "uPairRunner.h"
#include "uSearchGears.h"

// Everything one run of a setup reads; shared read-only by the workers.
struct TSetupRun {
    const TSearchGears& G;
    const TWorkingParams& Machine;
    double MinFeed;
    double MaxFeed;
    double DriverAngle;

    int32_t T(int32_t i) const { return G.Teeth[static_cast<size_t>(i)]; }
    double PR(int32_t i) const { return G.PR[static_cast<size_t>(i)]; }
};

// The outer pairs of a run, each handed to Run.Pair(a, b, Counts, Out, Stop) (see SearchPairsInOrder).
template <class TRun>
void SearchRunPairs(const TRun& Run, TACalcParams& Solutions, int32_t& SolutionCount, int32_t ProgressFrom,
                    int32_t ProgressTo, const TCalcProgress& OnProgress, const TSecondGearRule& SecondAllowed) {
    SearchPairsInOrder(Solutions, SolutionCount, Run.G.Counts, ProgressFrom, ProgressTo, OnProgress, SecondAllowed,
                       [&Run](int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
                              const std::atomic<bool>& Stop) { Run.Pair(a, b, Counts, Out, Stop); });
}

// Setup 1's feed: the driver D turns the leadscrew gear L through the idler.
inline double Setup1Feed(int32_t DriverTeeth, int32_t LeadTeeth, const TWorkingParams& Machine) {
    const double q = static_cast<double>(static_cast<long double>(DriverTeeth) / static_cast<long double>(LeadTeeth));
    const double ratio = static_cast<double>(1.0L / q);
    return static_cast<double>(static_cast<long double>(Machine.STD_FEED) / ratio);
}

// Setup 1's driver D and leadscrew gear L turn in the idler's plane: their pitch circles must keep more than
// CLEARANCE_G apart. The gap, and the test on it (a NaN fails).
inline long double Setup1DriverLeadGap(double DriverPR, double LeadPR, const TWorkingParams& Machine) {
    return (static_cast<long double>(Machine.DRIVER_TO_LEADSCREW) - DriverPR) - LeadPR;
}
inline bool Setup1DriverClearsLead(double DriverPR, double LeadPR, const TWorkingParams& Machine) {
    return Setup1DriverLeadGap(DriverPR, LeadPR, Machine) > Machine.CLEARANCE_G;
}

// Setup 1's quick window on m for an idler stud r from the origin: dist is the distance from the stud's nominal
// place to the driver axis, and m must lie in [Lo, Hi].
struct TSetup1Window {
    double Dist;
    long double Lo;
    long double Hi;
    bool Holds(double m) const { return m <= Hi && m >= Lo; }
};

inline TSetup1Window Setup1PreTestWindow(double r, const TWorkingParams& Machine) {
    constexpr long double kCos30 = 0.8660254037844386L;
    const double x = static_cast<double>(-kCos30 * r);
    const double y = static_cast<double>(0.5L * r);
    const long double dx = static_cast<long double>(Machine.XOFFSET) - x;
    const long double dy = static_cast<long double>(Machine.YOFFSET) - y;
    const double dist = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    return {dist, dist + Machine.ROTATE_MIN * kCos30 * 2.0L, dist + Machine.ROTATE_MAX * kCos30 * 2.0L};
}

// Setup 1's idler I on the raised arm, meshing with L: sets r, its distance from the origin, and m, the distance
// the driver axis must have from it. False when I is off the arm, or m is outside the quick window on the twist
// (which may drop a train the exact twist test would keep: the straight search has the same window).
inline bool PlaceSetup1Idler(double LeadPR, double IdlerPR, double DriverPR, const TWorkingParams& Machine, double& r,
                             double& m) {
    r = static_cast<double>(static_cast<long double>(IdlerPR) + LeadPR);
    if (!(Machine.ARMB_MIN <= r && r <= Machine.ARMB_MAX))
        return false;
    m = static_cast<double>(static_cast<long double>(DriverPR) + IdlerPR);
    return Setup1PreTestWindow(r, Machine).Holds(m);
}

// Setups 2 and 3: the stud B on the horizontal arm, meshing with L. Sets s1, its distance from the origin; false
// when that is outside ARMA_MIN..ARMA_MAX.
inline bool PlaceHorizontalStud(double LeadPR, double StudPR, const TWorkingParams& Machine, double& s1) {
    s1 = static_cast<double>(static_cast<long double>(StudPR) + LeadPR);
    return Machine.ARMA_MIN <= s1 && s1 <= Machine.ARMA_MAX;
}

// Setups 2 and 3: the driven gear F on the raised-arm stud, which stands y from the origin, must clear L.
inline bool DrivenClearsLead(double y, double FPR, double LPR, const TWorkingParams& Machine) {
    const long double ClearLead = (static_cast<long double>(y) - FPR) - LPR;
    return ClearLead > Machine.CLEARANCE_G;
}

// Setup 2: F must clear the horizontal-arm stud's axis (B turns on it, C drives it from the raised arm) and L.
inline bool Setup2DrivenFits(double y, double LPR, double BPR, double CPR, double FPR, const TWorkingParams& Machine) {
    const long double ClearStud = (static_cast<long double>(BPR) + CPR) - FPR;
    return ClearStud > Machine.CLEARANCE && DrivenClearsLead(y, FPR, LPR, Machine);
}

// Setup 3: F must clear B, which turns with K on the horizontal-arm stud (C drives K from the raised arm), and L.
inline bool Setup3DrivenFits(double y, double LPR, double BPR, double KPR, double CPR, double FPR,
                             const TWorkingParams& Machine) {
    const long double ClearB = ((static_cast<long double>(KPR) + CPR) - FPR) - BPR;
    return ClearB > Machine.CLEARANCE_G && DrivenClearsLead(y, FPR, LPR, Machine);
}

// Setup 2's feed: E drives F; C, beside F on the raised-arm stud, drives the idler B, which drives L.
inline double Setup2Feed(int32_t E, int32_t F, int32_t C, int32_t L, const TWorkingParams& Machine) {
    return static_cast<double>(static_cast<long double>(E) * Machine.STD_FEED / F * C / L);
}

// Setup 3's feed: E drives F; C, beside F, drives K; B, beside K, drives L.
inline double Setup3Feed(int32_t E, int32_t F, int32_t C, int32_t K, int32_t B, int32_t L,
                         const TWorkingParams& Machine) {
    return static_cast<double>(static_cast<long double>(E) * Machine.STD_FEED / F * C / K * B / L);
}
