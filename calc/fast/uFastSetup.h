#pragma once
// What the fast setups, the chart's search and the train check share: the run's read-only state, the sums and the
// gaps of a train's parts, and Setup 1's walk from a leadscrew gear and a driver out to the idler and its spacer.
// Each is written once so that all of them work a train out with the very same arithmetic as the straight loops
// (the results must match them to the bit), and the check prints the very numbers the search compares.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "calc/fast/uPairRunner.h"
#include "calc/fast/uSearchGears.h"
#include "calc/fast/uToothCountGears.h"
#include "calc/model/uCalc.h"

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

// The outer pairs of a setup's run over a gear set (Run.G its TSearchGears), each searched by
// Pair(Run, a, b, Counts, Out, Control) (see SearchPairsInOrder). Where the gear set lists a tooth count on several
// lines, Make(Gears) makes the same run over its tooth counts, whose pairs tell which pairs of lines give no train.
template <class TRun, class TMake, class TPair>
void SearchSetupPairs(const TGearset& Gearset, const TRun& Run, const TMake& Make, const TPair& Pair,
                      TACalcParams& Solutions, int32_t& SolutionCount, int32_t ProgressFrom, int32_t ProgressTo,
                      const TCalcProgress& OnProgress, const TSecondGearRule& SecondAllowed, const TStopRule& Rule) {
    const auto SearchOf = [&Pair](const TRun& R) -> TPairSearch {
        return [&R, &Pair](int32_t a, int32_t b, std::vector<int32_t>& Counts, std::vector<TCalcParams>& Out,
                           const TPairControl& Control) { Pair(R, a, b, Counts, Out, Control); };
    };
    const TToothCountGears Teeth(Gearset, Run.G);
    if (!Teeth.Usable()) {
        SearchPairsInOrder(Solutions, SolutionCount, Run.G.Counts, ProgressFrom, ProgressTo, OnProgress, SecondAllowed,
                           SearchOf(Run), Rule);
        return;
    }
    const TRun TeethRun = Make(Teeth.Gears());
    const TBarrenPairs Barren = Teeth.Barren(SearchOf(TeethRun));
    SearchPairsInOrder(Solutions, SolutionCount, Run.G.Counts, ProgressFrom, ProgressTo, OnProgress, SecondAllowed,
                       SearchOf(Run), Rule, &Barren);
}

// The sum of two held values (pitch radii, distances) as every step forms it: in long double, held as double.
inline double HeldSum(double a, double b) {
    return static_cast<double>(static_cast<long double>(a) + b);
}

// The feeds -----------------------------------------------------------------------------------------------------

// Setup 1: the driver D turns the leadscrew gear L through the idler.
inline double Setup1Feed(int32_t DriverTeeth, int32_t LeadTeeth, const TWorkingParams& Machine) {
    const double q = static_cast<double>(static_cast<long double>(DriverTeeth) / static_cast<long double>(LeadTeeth));
    const double ratio = static_cast<double>(1.0L / q);
    return static_cast<double>(static_cast<long double>(Machine.STD_FEED) / ratio);
}

// Setup 2: E drives F; C, beside F on the raised-arm stud, drives the idler B, which drives L.
inline double Setup2Feed(int32_t E, int32_t F, int32_t C, int32_t L, const TWorkingParams& Machine) {
    return static_cast<double>(static_cast<long double>(E) * Machine.STD_FEED / F * C / L);
}

// Setup 3: E drives F; C, beside F, drives K; B, beside K, drives L.
inline double Setup3Feed(int32_t E, int32_t F, int32_t C, int32_t K, int32_t B, int32_t L,
                         const TWorkingParams& Machine) {
    return static_cast<double>(static_cast<long double>(E) * Machine.STD_FEED / F * C / K * B / L);
}

// The gaps the clearance tests compare (mm; negative where the circles overlap) -----------------------------------

// Setup 2: F's pitch circle to the horizontal-arm stud's axis (B turns on it, C beside F drives B).
inline long double StudAxisGap(double BPR, double CPR, double FPR) {
    return (static_cast<long double>(BPR) + CPR) - FPR;
}

// Setups 2 and 3: F's pitch circle to the leadscrew gear's, the raised-arm stud standing y from the origin.
inline long double DrivenLeadGap(double y, double FPR, double LPR) {
    return (static_cast<long double>(y) - FPR) - LPR;
}

// Setup 3: F's pitch circle to that of B, which turns with K on the other stud (C beside F drives K).
inline long double DrivenStudDriverGap(double KPR, double CPR, double FPR, double BPR) {
    return ((static_cast<long double>(KPR) + CPR) - FPR) - BPR;
}

// Setup 3: K's pitch circle to the leadscrew axis, the horizontal-arm stud standing s1 from the origin.
inline long double LeadAxisGap(double s1, double KPR) {
    return static_cast<long double>(s1) - KPR;
}

// The initial driver's pitch circle to the leadscrew gear's, the two axes DRIVER_TO_LEADSCREW apart (Setups 1 and 3,
// where the two turn in one plane).
inline long double DriverLeadGap(double DriverPR, double LeadPR, const TWorkingParams& Machine) {
    return (static_cast<long double>(Machine.DRIVER_TO_LEADSCREW) - DriverPR) - LeadPR;
}

// Setup 3: the initial driver E's pitch circle to that of B on the horizontal-arm stud, which stands s1 from the
// origin with the quadrant turned by Twist degrees. The driver axis A = (XOFFSET, YOFFSET), the stud
// H = (-s1 cos t, s1 sin t), all in long double over the held values.
inline long double DriverStudDriverGap(double s1, double Twist, double EPR, double BPR, const TWorkingParams& Machine) {
    const long double t = static_cast<long double>(Twist) * std::numbers::pi_v<long double> / 180.0L;
    const long double dx = static_cast<long double>(Machine.XOFFSET) + s1 * std::cos(t);
    const long double dy = static_cast<long double>(Machine.YOFFSET) - s1 * std::sin(t);
    return (std::sqrt(dx * dx + dy * dy) - EPR) - BPR;
}

// Setup 1 --------------------------------------------------------------------------------------------------------

// D and L must keep more than CLEARANCE_G apart (a NaN fails).
inline bool Setup1DriverClearsLead(double DriverPR, double LeadPR, const TWorkingParams& Machine) {
    return DriverLeadGap(DriverPR, LeadPR, Machine) > Machine.CLEARANCE_G;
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
    r = HeldSum(IdlerPR, LeadPR);
    if (!(Machine.ARMB_MIN <= r && r <= Machine.ARMB_MAX))
        return false;
    m = HeldSum(DriverPR, IdlerPR);
    return Setup1PreTestWindow(r, Machine).Holds(m);
}

// Setup 1's spacer: the first entry, in gear-set order, with fewer teeth than the idler and a free copy in Counts.
// It is looked at, not taken. Returns its index, or -1 when there is none.
inline int32_t FindSpacer(const TSearchGears& G, const std::vector<int32_t>& Counts, int32_t IdlerTeeth) {
    for (int32_t x = 0; x < G.N; ++x)
        if (G.Teeth[static_cast<size_t>(x)] < IdlerTeeth && Counts[static_cast<size_t>(x)] > 0)
            return x;
    return -1;
}

// Whether the gear at index j may be Setup 1's initial driver: it has teeth, and no more than MAX_DRIVER.
inline bool Setup1MayDrive(const TSetupRun& Run, int32_t j) {
    return Run.T(j) > 0 && Run.T(j) <= Run.Machine.MAX_DRIVER;
}

// Setup 1's walk for the leadscrew gear L = i and the driver D = j, both taken in Counts: when D clears L, each idler
// I with a free copy in gear-set order that stands on the raised arm within the quick window and has a spacer with
// teeth beside it. Calls Fn(I, r, m, Spacer) with the spacer's index; stops when Fn answers false, and then answers
// false. (The straight loops test D against L after the raised arm, for every idler; the test depends on D and L
// only, so it is made once here.)
template <class TFn>
bool WalkSetup1Idlers(const TSetupRun& Run, int32_t i, int32_t j, const std::vector<int32_t>& Counts, const TFn& Fn) {
    if (!Setup1DriverClearsLead(Run.PR(j), Run.PR(i), Run.Machine))
        return true;
    for (int32_t k = 0; k < Run.G.N; ++k) {
        if (Counts[static_cast<size_t>(k)] < 1)
            continue;
        double r = 0;
        double m = 0;
        if (!PlaceSetup1Idler(Run.PR(i), Run.PR(k), Run.PR(j), Run.Machine, r, m))
            continue;
        // The idler's own copies never qualify (they have T(I) teeth), so it need not be taken for the look.
        const int32_t Spacer = FindSpacer(Run.G, Counts, Run.T(k));
        if (Spacer < 0 || Run.T(Spacer) <= 0)
            continue;
        if (!Fn(k, r, m, Spacer))
            return false;
    }
    return true;
}

// Setups 2 and 3 -------------------------------------------------------------------------------------------------

// The stud B on the horizontal arm, meshing with L. Sets s1, its distance from the origin; false when that is
// outside ARMA_MIN..ARMA_MAX.
inline bool PlaceHorizontalStud(double LeadPR, double StudPR, const TWorkingParams& Machine, double& s1) {
    s1 = HeldSum(StudPR, LeadPR);
    return Machine.ARMA_MIN <= s1 && s1 <= Machine.ARMA_MAX;
}

// Setup 2: F must clear the horizontal-arm stud's axis and L.
inline bool Setup2DrivenFits(double y, double LPR, double BPR, double CPR, double FPR, const TWorkingParams& Machine) {
    return StudAxisGap(BPR, CPR, FPR) > Machine.CLEARANCE && DrivenLeadGap(y, FPR, LPR) > Machine.CLEARANCE_G;
}

// Setup 3: F must clear B on the other stud, and L.
inline bool Setup3DrivenFits(double y, double LPR, double BPR, double KPR, double CPR, double FPR,
                             const TWorkingParams& Machine) {
    return DrivenStudDriverGap(KPR, CPR, FPR, BPR) > Machine.CLEARANCE_G &&
           DrivenLeadGap(y, FPR, LPR) > Machine.CLEARANCE_G;
}

// Setup 3: the initial driver E turns in F's plane, with B and L, and must clear both; B's stud stands s1 from the
// origin, the quadrant turned by Twist (a NaN fails).
inline bool Setup3DriverFits(double s1, double Twist, double LPR, double BPR, double EPR,
                             const TWorkingParams& Machine) {
    return DriverLeadGap(EPR, LPR, Machine) > Machine.CLEARANCE_G &&
           DriverStudDriverGap(s1, Twist, EPR, BPR, Machine) > Machine.CLEARANCE_G;
}

// Setup 3: K must clear the leadscrew axis.
inline bool Setup3DrivenClearsLeadAxis(double s1, double KPR, const TWorkingParams& Machine) {
    return LeadAxisGap(s1, KPR) > Machine.CLEARANCE;
}
