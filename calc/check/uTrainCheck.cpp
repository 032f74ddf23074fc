/*
 * Checks one gear train by replaying the search's own tests and arithmetic. CheckTrain first
 * validates the setup number, the pitch and the tooth columns. A TChecker then fills the check:
 * Setup1, Setup2 or Setup3 sizes the gears with AddGear, places the studs, runs the setup's tests,
 * and calls FeedAndTwist, which needs Rho and M already set. Lay then uses the twist FeedAndTwist
 * leaves to put every centre and axis on the plane. Tests and Clearances are appended in call
 * order, and Run takes the verdict from the first test that fails or cannot be made.
 */
#include "calc/check/uTrainCheck.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/fast/uFastSetup.h"
#include "calc/model/uGear.h"
#include "calc/run/uSetups.h"

namespace {

// Used to widen a machine's arm or swing bounds, so the search's functions still return the needed
// value when the real bounds would reject it.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Sizes through TGear, the same arithmetic the search uses.
double PitchRadius(int32_t Teeth, double Dp) {
    // A throwaway gear that exists only to reuse TGear's DP arithmetic; its other two constructor
    // arguments are left 0.
    TGear gear(Teeth, 0, 0);
    gear.SetDP(Dp);
    return gear.PitchRadiusMm();
}

double OutsideRadius(int32_t Teeth, double Dp) {
    TGear gear(Teeth, 0, 0);
    gear.SetDP(Dp);
    // The halving is done in long double and rounded back to double once.
    return static_cast<double>(static_cast<long double>(gear.OutsideDiaMm()) * 0.5L);
}

// Where a stud at distance s stands on an arm at Angle degrees above -X.
TPoint2 OnArm(double s, long double AngleDeg) {
    // Degrees become radians in long double. X is negated, so angle 0 points along -X and positive
    // angles rise into +Y: s = 100 at 30 degrees gives about (-86.60, 50).
    const long double a = AngleDeg * std::numbers::pi_v<long double> / 180.0L;
    return {static_cast<double>(-s * std::cos(a)), static_cast<double>(s * std::sin(a))};
}

bool InRange(double v, double lo, double hi) {
    // Both ends are inclusive, and the comparison is made in long double; a NaN v fails both
    // comparisons and gives false.
    return lo <= static_cast<long double>(v) && static_cast<long double>(v) <= hi;
}

// The cosine the twist test forms, for the report; the verdict itself comes from TwistTest.
double TwistCosine(double rho, double m, const TWorkingParams& Machine) {
    const long double d0 = Machine.DRIVER_TO_LEADSCREW;
    const long double r = rho;
    const long double mm = m;
    // Law of cosines for the triangle leadscrew, stud and driver axis, cos = (d0² + r² - m²) /
    // (2·d0·r). With d0 = 100, r = 60 and m = 80 this is (10000 + 3600 - 6400) / 12000 = 0.6.
    return static_cast<double>(-(mm * mm - d0 * d0 - r * r) * 0.5L / d0 / r);
}

// How v compares with lo..hi: Within when the test passed, else which end it is beyond.
TTestCompare RangeCompare(long double v, long double lo, long double hi, bool Passed) {
    if (Passed)
        return TTestCompare::Within;
    // A failed value that is neither below lo nor above hi, such as NaN, is reported as Unordered.
    return v < lo ? TTestCompare::Below : v > hi ? TTestCompare::Above : TTestCompare::Unordered;
}

// Fills one TTrainCheck for one machine; it holds references to both, so it must not outlive
// either, and it is used for a single Run.
class TChecker {
public:
    TChecker(TTrainCheck& Check, const TWorkingParams& Machine) : C(Check), M(Machine) {}

    void Run();

private:
    // The returned reference points into the Tests vector, so it stays valid only until the next
    // push_back; every caller fills its fields at once.
    TTrainTest& Add(TTrainTestId Id, TTestState State) {
        TTrainTest t;
        t.Id = Id;
        t.State = State;
        C.Tests.push_back(t);
        return C.Tests.back();
    }
    TTrainTest& AddTest(TTrainTestId Id, bool Passed) { return Add(Id, Passed ? TTestState::Pass : TTestState::Fail); }
    void NotReached(TTrainTestId Id, TTestMissing Missing) { Add(Id, TTestState::NotReached).Missing = Missing; }
    // A value against a range of the machine's: the test passes as Passed says.
    void RangeTest(TTrainTestId Id, double Value, long double Low, long double High, bool Passed) {
        TTrainTest& t = AddTest(Id, Passed);
        t.Value = Value;
        t.Low = Low;
        t.High = High;
        t.Compare = RangeCompare(Value, Low, High, Passed);
    }
    // Two tooth counts compared; the test passes as Passed says.
    void TeethTest(TTrainTestId Id, int A, int B, bool Passed) {
        TTrainTest& t = AddTest(Id, Passed);
        t.GearA = A;
        t.GearB = B;
        // Compare records the order of the two tooth counts whatever Passed says, so a failing
        // test still shows which gear has more teeth.
        t.Compare = T(A) < T(B) ? TTestCompare::Below : T(A) > T(B) ? TTestCompare::Above : TTestCompare::Equal;
    }
    // The tooth count is read from the slot's column, and both radii use the machine's DP. The
    // returned index is what the tests, Meshes and Clearances refer to.
    int AddGear(TTrainSlot Slot, TGearRole Role, TMount Mount, int Plane) {
        TTrainGear g;
        g.Slot = Slot;
        g.Role = Role;
        g.Mount = Mount;
        g.Plane = Plane;
        g.Teeth = C.Teeth[Slot];
        g.PitchRadius = PitchRadius(g.Teeth, M.DP);
        g.OutsideRadius = OutsideRadius(g.Teeth, M.DP);
        C.Gears.push_back(g);
        return static_cast<int>(C.Gears.size()) - 1;
    }
    double PR(int i) const { return C.Gears[static_cast<size_t>(i)].PitchRadius; }
    int32_t T(int i) const { return C.Gears[static_cast<size_t>(i)].Teeth; }

    void Setup1();
    void Setup2();
    void Setup3();
    // Places the raised-arm stud with the search's own function; adds the placing and raised-arm tests.
    void PlaceStud(double s2);
    void HorizontalArm() {
        // s1 must lie in ARMA_MIN..ARMA_MAX with both ends allowed.
        RangeTest(TTrainTestId::HorizontalArm, C.S1, M.ARMA_MIN, M.ARMA_MAX, InRange(C.S1, M.ARMA_MIN, M.ARMA_MAX));
    }
    // Passes only when the driven gear has strictly more teeth than the driver on the same stud;
    // equal counts fail.
    void StudPair(TTrainTestId Id, int Driven, int Driver) { TeethTest(Id, Driven, Driver, T(Driven) > T(Driver)); }
    // A clearance the search tests, and its test; Missing says what is missing when it cannot be Reached.
    void TestedGap(TTrainTestId Id, int A, int B, long double Value, double Limit, bool Reached,
                   TTestMissing Missing = TTestMissing::StudPlace);
    // Feed is the search's own sum for the setup (uFastSetup.h).
    void FeedAndTwist(double Feed);
    void Lay(const std::vector<std::pair<int, int>>& Meshes);

    TTrainCheck& C;
    const TWorkingParams& M;
};

// Exactly one setup body runs, chosen by the geometry that Validate copied from the setup table.
void TChecker::Run() {
    switch (C.Geometry) {
    case TSetupGeometry::RaisedIdler:
        Setup1();
        break;
    case TSetupGeometry::RaisedCompound:
        Setup2();
        break;
    case TSetupGeometry::TwoCompounds:
        Setup3();
        break;
    }
    C.Fits = true;
    // Pass and NotApplicable (the Feed entry) never count against the train; Fail and NotReached
    // both do, and the first of them in search order becomes FirstFailure.
    for (const TTrainTest& t : C.Tests)
        if (t.State == TTestState::Fail || t.State == TTestState::NotReached) {
            C.Fits = false;
            C.FirstFailure = t.Id;
            break;
        }
    C.Verdict = C.Fits ? TTrainVerdict::Fits : TTrainVerdict::DoesNotFit;
}

void TChecker::Setup1() {
    const int d = AddGear(tsDriver, TGearRole::Driver, TMount::DriverAxis, 0);
    const int i = AddGear(tsDriven1, TGearRole::Idler, TMount::RaisedStud, 0);
    const int s = AddGear(tsDriver1, TGearRole::Spacer, TMount::RaisedStud, 1);
    const int l = AddGear(tsLeadscrew, TGearRole::Leadscrew, TMount::LeadscrewAxis, 0);

    // A driver of 0 teeth or fewer is reported as Below, and one with more than MAX_DRIVER teeth
    // as Above.
    const bool small = T(d) > 0 && T(d) <= M.MAX_DRIVER;
    TTrainTest& size = AddTest(TTrainTestId::DriverSize, small);
    size.Value = T(d);
    size.Low = 1;
    size.High = M.MAX_DRIVER;
    size.GearA = d;
    size.Compare = small ? TTestCompare::Within : T(d) > M.MAX_DRIVER ? TTestCompare::Above : TTestCompare::Below;
    // In Setup 1 the stud distance comes straight from the idler and leadscrew radii, so the stud
    // is always placed and the twist tests that follow are always made.
    const double r = HeldSum(PR(i), PR(l));
    C.Rho = r;
    C.RhoPlaced = true;
    RangeTest(TTrainTestId::RaisedArm, r, M.ARMB_MIN, M.ARMB_MAX, InRange(r, M.ARMB_MIN, M.ARMB_MAX));
    // The driver and the leadscrew gear turn in the idler's plane.
    TestedGap(TTrainTestId::LeadscrewGearClearance, d, l, DriverLeadGap(PR(d), PR(l), M), M.CLEARANCE_G, true);

    // The search's quick window on m, from the stud's nominal place.
    C.M = HeldSum(PR(d), PR(i));
    // The window is worked out from r, and its distance is kept in Extra on the RangeTest just
    // added.
    const TSetup1Window w = Setup1PreTestWindow(r, M);
    RangeTest(TTrainTestId::RotationPreTest, C.M, w.Lo, w.Hi, w.Holds(C.M));
    C.Tests.back().Extra = w.Dist;
    // The spacer must have at least one tooth and fewer teeth than the idler on the same stud.
    TeethTest(TTrainTestId::Spacer, s, i, T(s) > 0 && T(s) < T(i));

    FeedAndTwist(Setup1Feed(T(d), T(l), M));
    // The spacer meshes with nothing, so only driver–idler and idler–leadscrew are listed.
    Lay({{d, i}, {i, l}});
}

void TChecker::PlaceStud(double s2) {
    // h is half of s1: with s1 = 120, h = 60, so s2 = 50 fails as Below and s2 = 60 reaches.
    const double h = static_cast<double>(static_cast<long double>(C.S1) * 0.5L);
    const bool reach = static_cast<long double>(s2) >= h;
    TTrainTest& placing = AddTest(TTrainTestId::StudPlacing, reach);
    placing.Value = s2;
    placing.Low = h;
    placing.Compare = reach                              ? TTestCompare::Within
                      : static_cast<long double>(s2) < h ? TTestCompare::Below
                                                         : TTestCompare::Unordered;
    // The same function as the search: once unbounded for the distance, once with the machine's arm for the verdict.
    TWorkingParams open = M;
    // The first call finds y free of the arm's limits so the stud can be drawn; the second, with
    // the machine's arm, gives the verdict, and its own y is discarded.
    open.ARMB_MIN = -kInf;
    open.ARMB_MAX = kInf;
    double y = 0;
    if (reach && PlaceRaisedStud(C.S1, s2, open, y)) {
        C.Rho = y;
        C.RhoPlaced = true;
        double placed = 0;
        RangeTest(TTrainTestId::RaisedArm, y, M.ARMB_MIN, M.ARMB_MAX, PlaceRaisedStud(C.S1, s2, M, placed));
    } else {
        // Drawn at the arm's nearest point to the other stud; the gears there cannot mesh.
        C.Rho = static_cast<double>(static_cast<long double>(C.S1) * kCos30);
        NotReached(TTrainTestId::RaisedArm, TTestMissing::ArmPoint);
    }
}

void TChecker::TestedGap(TTrainTestId Id, int A, int B, long double Value, double Limit, bool Reached,
                         TTestMissing Missing) {
    // An unreached gap is listed in Tests only, with no clearance entry.
    if (!Reached) {
        NotReached(Id, Missing);
        return;
    }
    TTrainClearance gap;
    gap.GearA = A;
    // A B of -1 means the horizontal-arm stud's axis and -2 the leadscrew axis; both are stored as
    // GearB -1, and AxisMount keeps them apart.
    gap.GearB = B < 0 ? -1 : B;
    gap.AxisMount = B == -1 ? TMount::HorizontalStud : TMount::LeadscrewAxis;
    gap.Value = static_cast<double>(Value);
    gap.Limit = Limit;
    gap.Tested = true;
    // A strict comparison: a gap equal to the limit fails, and so does NaN.
    gap.Passed = Value > Limit;
    C.Clearances.push_back(gap);
    TTrainTest& t = AddTest(Id, gap.Passed);
    t.Value = gap.Value;
    t.Low = Limit;
    t.GearA = A;
    t.GearB = gap.GearB;
    const long double v = gap.Value;
    // Passing maps to Above because a gap is wanted larger than the limit.
    t.Compare = gap.Passed   ? TTestCompare::Above
                : v < Limit  ? TTestCompare::Below
                : v == Limit ? TTestCompare::Equal
                             : TTestCompare::Unordered;
}

void TChecker::Setup2() {
    const int e = AddGear(tsDriver, TGearRole::Driver, TMount::DriverAxis, 1);
    const int f = AddGear(tsDriven1, TGearRole::Driven, TMount::RaisedStud, 1);
    const int c = AddGear(tsDriver1, TGearRole::Driver, TMount::RaisedStud, 0);
    const int b = AddGear(tsDriven2, TGearRole::Idler, TMount::HorizontalStud, 0);
    const int l = AddGear(tsLeadscrew, TGearRole::Leadscrew, TMount::LeadscrewAxis, 0);
    C.HasHorizontalStud = true;

    // The horizontal-arm stud stands at the sum of B's and L's pitch radii from the leadscrew,
    // since B meshes with L.
    C.S1 = HeldSum(PR(b), PR(l));
    HorizontalArm();
    // s2 is the sum of C's and B's radii, the distance the raised-arm stud must keep from the
    // horizontal-arm stud for C to mesh with B.
    PlaceStud(HeldSum(PR(c), PR(b)));
    StudPair(TTrainTestId::RaisedArmPair, f, c);
    // B of -1 tests F against the horizontal-arm stud's axis rather than a gear.
    TestedGap(TTrainTestId::HorizontalStudClearance, f, -1, StudAxisGap(PR(b), PR(c), PR(f)), M.CLEARANCE, true);
    TestedGap(TTrainTestId::LeadscrewGearClearance, f, l, DrivenLeadGap(C.Rho, PR(f), PR(l)), M.CLEARANCE_G,
              C.RhoPlaced);
    // C turns in L's plane too. The search has no test of its own for it: F, on the same stud, has more teeth, so
    // where F clears L, C does.
    if (C.RhoPlaced) {
        // Recorded as untested and left out of Tests, so it cannot change the verdict; CoveredBy
        // names F, whose test it relies on.
        TTrainClearance gap;
        gap.GearA = c;
        gap.GearB = l;
        gap.Value = static_cast<double>(DrivenLeadGap(C.Rho, PR(c), PR(l)));
        gap.Limit = M.CLEARANCE_G;
        gap.Passed = DrivenLeadGap(C.Rho, PR(c), PR(l)) > M.CLEARANCE_G;
        gap.CoveredBy = f;
        C.Clearances.push_back(gap);
    }
    // m is the sum of E's and F's radii, since E must mesh with F.
    C.M = HeldSum(PR(e), PR(f));
    FeedAndTwist(Setup2Feed(T(e), T(f), T(c), T(l), M));
    Lay({{e, f}, {c, b}, {b, l}});
}

void TChecker::Setup3() {
    const int e = AddGear(tsDriver, TGearRole::Driver, TMount::DriverAxis, 0);
    const int f = AddGear(tsDriven1, TGearRole::Driven, TMount::RaisedStud, 0);
    const int c = AddGear(tsDriver1, TGearRole::Driver, TMount::RaisedStud, 1);
    const int k = AddGear(tsDriven2, TGearRole::Driven, TMount::HorizontalStud, 1);
    const int b = AddGear(tsDriver2, TGearRole::Driver, TMount::HorizontalStud, 0);
    const int l = AddGear(tsLeadscrew, TGearRole::Leadscrew, TMount::LeadscrewAxis, 0);
    C.HasHorizontalStud = true;

    // The horizontal-arm pair is tested before s1 is computed, matching the search's order.
    StudPair(TTrainTestId::HorizontalArmPair, k, b);
    C.S1 = HeldSum(PR(b), PR(l));
    HorizontalArm();
    // B of -2 tests K against the leadscrew axis.
    TestedGap(TTrainTestId::LeadscrewAxisClearance, k, -2, LeadAxisGap(C.S1, PR(k)), M.CLEARANCE, true);
    PlaceStud(HeldSum(PR(c), PR(k)));
    StudPair(TTrainTestId::RaisedArmPair, f, c);
    TestedGap(TTrainTestId::HorizontalDriverClearance, f, b, DrivenStudDriverGap(PR(k), PR(c), PR(f), PR(b)),
              M.CLEARANCE_G, true);
    TestedGap(TTrainTestId::LeadscrewGearClearance, f, l, DrivenLeadGap(C.Rho, PR(f), PR(l)), M.CLEARANCE_G,
              C.RhoPlaced);
    // FeedAndTwist must run before the two driver clearances below, because the second one uses
    // C.Twist.
    C.M = HeldSum(PR(e), PR(f));
    FeedAndTwist(Setup3Feed(T(e), T(f), T(c), T(k), T(b), T(l), M));
    // E turns in F's plane, with B and L; where B stands depends on the twist.
    TestedGap(TTrainTestId::DriverLeadscrewClearance, e, l, DriverLeadGap(PR(e), PR(l), M), M.CLEARANCE_G, true);
    // This gap is made only when some twist meshes the driver. Otherwise it is reported missing:
    // for StudPlace when the stud has no place, and for TwistMeshes when it does.
    TestedGap(TTrainTestId::DriverHorizontalDriverClearance, e, b, DriverStudDriverGap(C.S1, C.Twist, PR(e), PR(b), M),
              M.CLEARANCE_G, C.TwistMeshes, C.RhoPlaced ? TTestMissing::TwistMeshes : TTestMissing::StudPlace);
    Lay({{e, f}, {c, k}, {b, l}});
}

void TChecker::FeedAndTwist(double Feed) {
    C.Feed = Feed;
    // A feed of 0.1 mm/rev gives about 0.003937 inch/rev and 254 TPI.
    C.FeedInch = static_cast<double>(C.Feed / 25.4L);
    C.Tpi = static_cast<double>(25.4L / C.Feed);
    C.Reduction = static_cast<double>(static_cast<long double>(M.STD_FEED) / C.Feed);
    // The Feed entry is NotApplicable, so it never affects Fits.
    Add(TTrainTestId::Feed, TTestState::NotApplicable).Value = C.Feed;

    // Without a stud there is no triangle to solve, so both tests are NotReached and TwistMeshes
    // keeps its default of false.
    if (!C.RhoPlaced) {
        NotReached(TTrainTestId::DriverReach, TTestMissing::StudPlace);
        NotReached(TTrainTestId::Twist, TTestMissing::StudPlace);
    } else {
        const double cosine = TwistCosine(C.Rho, C.M, M);
        // Strictly inside (-1, 1): at exactly ±1 the driver would only graze the arc, and this
        // counts as not reaching.
        const bool reach = -1.0L < cosine && cosine < 1.0L;
        TTrainTest& t = AddTest(TTrainTestId::DriverReach, reach);
        t.Value = C.M;
        t.Extra = cosine;
        // c at 1 or above: m is shorter than the nearest the driver shaft comes to the stud at any twist; at -1 or
        // below, longer than the farthest.
        t.Compare = reach             ? TTestCompare::Within
                    : cosine >= 1.0L  ? TTestCompare::Above
                    : cosine <= -1.0L ? TTestCompare::Below
                                      : TTestCompare::Unordered;
        // With the swing opened, the first call tells whether any twist meshes and gives it; the
        // second, with the machine's swing, decides TwistFound, and its twist value is discarded.
        TWorkingParams open = M;
        open.ROTATE_MIN = -kInf;
        open.ROTATE_MAX = kInf;
        double needed = 0;
        C.TwistMeshes = TwistTest(C.Rho, C.M, open, needed);
        double twist = 0;
        C.TwistFound = TwistTest(C.Rho, C.M, M, twist);
        if (C.TwistMeshes)
            RangeTest(TTrainTestId::Twist, needed, M.ROTATE_MIN, M.ROTATE_MAX, C.TwistFound);
        else
            NotReached(TTrainTestId::Twist, TTestMissing::DriverReaches);
        // When nothing meshes the twist is reset here, and the block below then overwrites it.
        C.Twist = C.TwistMeshes ? needed : 0;
    }
    if (!C.TwistMeshes) {
        // Nothing meshes the driver: draw the quadrant at rest, inside its swing.
        long double t = 0;
        // The rest position is 0 clamped into ROTATE_MIN..ROTATE_MAX: with a swing of 5..40 it
        // becomes 5. If min exceeds max, the max check runs last and wins.
        if (M.ROTATE_MIN > t)
            t = M.ROTATE_MIN;
        if (M.ROTATE_MAX < t)
            t = M.ROTATE_MAX;
        C.Twist = static_cast<double>(t);
    }
}

void TChecker::Lay(const std::vector<std::pair<int, int>>& Meshes) {
    // The raised arm stands 30 degrees above the horizontal arm, and both turn by the twist; the
    // leadscrew axis stays at the origin.
    const long double tau = C.Twist;
    // The driver axis is placed at the machine's fixed offsets and does not turn with the
    // quadrant.
    C.DriverAxis = {M.XOFFSET, M.YOFFSET};
    C.RaisedStud = OnArm(C.Rho, 30.0L + tau);
    if (C.HasHorizontalStud)
        C.HorizontalStud = OnArm(C.S1, tau);
    for (TTrainGear& g : C.Gears) {
        switch (g.Mount) {
        case TMount::DriverAxis:
            g.Centre = C.DriverAxis;
            break;
        case TMount::RaisedStud:
            g.Centre = C.RaisedStud;
            break;
        case TMount::HorizontalStud:
            g.Centre = C.HorizontalStud;
            break;
        case TMount::LeadscrewAxis:
            g.Centre = {0, 0};
            break;
        }
    }
    // Axis clearances get their positions only now, because the horizontal-arm stud's place
    // depends on the twist.
    for (TTrainClearance& gap : C.Clearances)
        if (gap.GearB < 0)
            gap.AxisB = gap.AxisMount == TMount::LeadscrewAxis ? TPoint2{0, 0} : C.HorizontalStud;

    C.Meshes = Meshes;
}

bool Validate(TTrainCheck& C, const TWorkingParams& Machine) {
    // Geometry is copied before the pitch is checked, so a BadPitch check still records its
    // setup's geometry.
    const int Row = SetupIndex(C.Setup);
    if (Row < 0) {
        C.Error = TCheckError::UnknownSetup;
        return false;
    }
    C.Geometry = SetupTable[static_cast<size_t>(Row)].Geometry;
    // Written as !(DP > 0) so that a NaN DP is rejected too.
    if (!(Machine.DP > 0) || !std::isfinite(Machine.DP)) {
        C.Error = TCheckError::BadPitch;
        return false;
    }
    for (size_t i = 0; i < TeethColumnCount; ++i) {
        const bool used = SetupTable[static_cast<size_t>(Row)].Places[i] != gpNone;
        // A used column needs at least one tooth, and an unused one must hold exactly 0; the first
        // column that breaks this is reported in ErrorSlot.
        if ((used && C.Teeth[i] < 1) || (!used && C.Teeth[i] != 0)) {
            C.Error = used ? TCheckError::MissingGear : TCheckError::ExtraGear;
            C.ErrorSlot = static_cast<TTrainSlot>(i);
            return false;
        }
    }
    return true;
}

} // namespace

TTrainCheck CheckTrain(int32_t Setup, const TTrainTeeth& Teeth, const TWorkingParams& Machine) {
    TTrainCheck check;
    check.Setup = Setup;
    check.Teeth = Teeth;
    // An invalid check is returned with Valid false and Verdict left at its default, CannotCheck.
    if (!Validate(check, Machine))
        return check;
    check.Valid = true;
    TChecker(check, Machine).Run();
    return check;
}

TTrainCheck CheckTrain(const TCalcParams& Solution, const TWorkingParams& Machine) {
    return CheckTrain(Solution.Setup, TrainTeeth(Solution), Machine);
}

bool ParseTeethText(const std::string& Text, int32_t& Teeth) {
    // Only spaces are trimmed; tabs or other blanks make the text fail the digit test.
    size_t from = Text.find_first_not_of(' ');
    const size_t to = Text.find_last_not_of(' ');
    if (from == std::string::npos)
        return false;
    // Safe because, once some character is not a space, the last such character is also found, so
    // to >= from.
    std::string t = Text.substr(from, to - from + 1);
    if (t == "N/A") {
        Teeth = 0;
        return true;
    }
    // At most one prefix is stripped, and it needs exactly one following space: "idler 60" gives
    // 60, but "idler  60" and "idler N/A" fail.
    for (const char* prefix : {"idler ", "spacer "})
        if (t.starts_with(prefix)) {
            t.erase(0, std::string(prefix).size());
            break;
        }
    // At most nine digits keeps the value below 1,000,000,000, which fits int32_t, so stol and the
    // cast cannot overflow. "0" is accepted and gives 0.
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return false;
    Teeth = static_cast<int32_t>(std::stol(t));
    return true;
}
