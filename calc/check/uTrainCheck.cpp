#include "calc/check/uTrainCheck.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/fast/uFastSetup.h"
#include "calc/model/uGear.h"
#include "calc/run/uSetups.h"
#include "calc/text/uFormat.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Sizes through TGear, the same arithmetic the search uses.
double PitchRadius(int32_t Teeth, double Dp) {
    TGear gear(Teeth, 0, 0);
    gear.SetDP(Dp);
    return gear.PitchRadiusMm();
}

double OutsideRadius(int32_t Teeth, double Dp) {
    TGear gear(Teeth, 0, 0);
    gear.SetDP(Dp);
    return static_cast<double>(static_cast<long double>(gear.OutsideDiaMm()) * 0.5L);
}

// Where a stud at distance s stands on an arm at Angle degrees above -X.
TPoint2 OnArm(double s, long double AngleDeg) {
    const long double a = AngleDeg * std::numbers::pi_v<long double> / 180.0L;
    return {static_cast<double>(-s * std::cos(a)), static_cast<double>(s * std::sin(a))};
}

bool InRange(double v, double lo, double hi) {
    return lo <= static_cast<long double>(v) && static_cast<long double>(v) <= hi;
}

// The cosine the twist test forms, for the report; the verdict itself comes from TwistTest.
double TwistCosine(double rho, double m, const TWorkingParams& Machine) {
    const long double d0 = Machine.DRIVER_TO_LEADSCREW;
    const long double r = rho;
    const long double mm = m;
    return static_cast<double>(-(mm * mm - d0 * d0 - r * r) * 0.5L / d0 / r);
}

class TChecker {
public:
    TChecker(TTrainCheck& Check, const TWorkingParams& Machine, const std::string& Sep)
        : C(Check), M(Machine), FSep(Sep) {}

    void Run();

private:
    std::string Mm(double v) const { return FormatFixed(v, 0, 4, FSep) + " mm"; }
    std::string Num(double v) const { return FormatGeneral(v, FSep); }
    // Role and teeth; where the role occurs twice, the gear away from the driver axis also says where it stands.
    std::string GearText(int i) const {
        const TTrainGear& g = C.Gears[static_cast<size_t>(i)];
        std::string text = RoleName(g.Role) + " " + std::to_string(g.Teeth);
        int same = 0;
        for (const TTrainGear& other : C.Gears)
            same += other.Role == g.Role;
        if (same > 1 && g.Mount == TMount::RaisedStud)
            text += " on the raised arm";
        else if (same > 1 && g.Mount == TMount::HorizontalStud)
            text += " on the horizontal arm";
        return text;
    }

    // A value against its range: where it lies when it passes; on a failure which end it is beyond, and the range.
    std::string InRangeText(const std::string& Value, long double v, const std::string& Lo, const std::string& Hi,
                            long double lo, long double hi, bool Passed) const {
        if (Passed)
            return Value + ", within " + Lo + " to " + Hi;
        const std::string found = v < lo ? "less than " + Lo : v > hi ? "more than " + Hi : "not within the range";
        return Value + ", " + found + " (must be " + Lo + " to " + Hi + ")";
    }
    // What a clearance test found: the gap, and on a failure how it falls short of the limit.
    std::string GapText(double Value, double Limit, bool Passed) const {
        const std::string need = "the " + Num(Limit) + " needed";
        if (Passed)
            return Mm(Value) + ", more than " + need;
        if (static_cast<long double>(Value) < Limit)
            return Mm(Value) + (Value < 0 ? " (the circles overlap), less than " : ", less than ") + need;
        if (static_cast<long double>(Value) == Limit)
            return Mm(Value) + ", no more than " + need;
        return Mm(Value) + ", cannot be compared with " + need;
    }
    // Two tooth counts compared: "driven 20 has fewer teeth than driver 75".
    static std::string TeethCompared(const std::string& A, int32_t a, const std::string& B, int32_t b) {
        const char* how = a < b ? " has fewer teeth than " : a > b ? " has more teeth than " : " has as many teeth as ";
        return A + how + B;
    }

    void Add(const std::string& Name, const std::string& Detail, TTestState State) {
        C.Tests.push_back({Name, Detail, State});
    }
    void AddTest(const std::string& Name, const std::string& Detail, bool Passed) {
        Add(Name, Detail, Passed ? TTestState::Pass : TTestState::Fail);
    }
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
        const bool on = InRange(C.S1, M.ARMA_MIN, M.ARMA_MAX);
        AddTest("horizontal arm",
                InRangeText("s1 = " + Mm(C.S1), C.S1, Num(M.ARMA_MIN), Num(M.ARMA_MAX), M.ARMA_MIN, M.ARMA_MAX, on),
                on);
    }
    void StudPair(const std::string& Name, int Driven, int Driver);
    // A clearance the search tests, and its test line; Why says what is missing when it cannot be Reached.
    void TestedGap(const std::string& Name, int A, int B, long double Value, double Limit, bool Reached,
                   const std::string& Why = "the raised-arm stud has no place");
    // Feed is the search's own sum for the setup (uFastSetup.h).
    void FeedAndTwist(double Feed);
    void Lay(const std::vector<std::pair<int, int>>& Meshes);

    TTrainCheck& C;
    const TWorkingParams& M;
    std::string FSep;
    double FS2 = 0;
};

void TChecker::Run() {
    if (C.Setup == 1)
        Setup1();
    else if (C.Setup == 2)
        Setup2();
    else
        Setup3();
    C.Fits = true;
    for (const TTrainTest& t : C.Tests)
        if (t.State == TTestState::Fail || t.State == TTestState::NotReached) {
            C.Fits = false;
            C.FirstFailure = t.Name;
            break;
        }
}

void TChecker::Setup1() {
    const int d = AddGear(tsDriver, TGearRole::Driver, TMount::DriverAxis, 0);
    const int i = AddGear(tsDriven1, TGearRole::Idler, TMount::RaisedStud, 0);
    const int s = AddGear(tsDriver1, TGearRole::Spacer, TMount::RaisedStud, 1);
    const int l = AddGear(tsLeadscrew, TGearRole::Leadscrew, TMount::LeadscrewAxis, 0);

    const bool small = T(d) > 0 && T(d) <= M.MAX_DRIVER;
    const std::string most = "MAX_DRIVER " + std::to_string(M.MAX_DRIVER);
    AddTest("driver size",
            "driver " + std::to_string(T(d)) + " teeth" +
                (small                 ? ", at most " + most
                 : T(d) > M.MAX_DRIVER ? ", more than " + most + " (must be 1 to " + std::to_string(M.MAX_DRIVER) + ")"
                                       : " (must be 1 to " + std::to_string(M.MAX_DRIVER) + ")"),
            small);
    const double r = HeldSum(PR(i), PR(l));
    C.Rho = r;
    C.RhoPlaced = true;
    AddTest("raised arm",
            InRangeText("r = " + Mm(r), r, Num(M.ARMB_MIN), Num(M.ARMB_MAX), M.ARMB_MIN, M.ARMB_MAX,
                        InRange(r, M.ARMB_MIN, M.ARMB_MAX)),
            InRange(r, M.ARMB_MIN, M.ARMB_MAX));
    // The driver and the leadscrew gear turn in the idler's plane.
    TestedGap("clearance to leadscrew gear", d, l, DriverLeadGap(PR(d), PR(l), M), M.CLEARANCE_G, true);

    // The search's quick window on m, from the stud's nominal place.
    C.M = HeldSum(PR(d), PR(i));
    const TSetup1Window w = Setup1PreTestWindow(r, M);
    const bool window = w.Holds(C.M);
    AddTest("rotation pre-test",
            InRangeText("m = " + Mm(C.M) + " (dist = " + Mm(w.Dist) + ")", C.M, FormatFixed(w.Lo, 0, 4, FSep),
                        FormatFixed(w.Hi, 0, 4, FSep), w.Lo, w.Hi, window),
            window);
    const bool fewer = T(s) > 0 && T(s) < T(i);
    AddTest("spacer",
            TeethCompared(GearText(s), T(s), GearText(i), T(i)) + (fewer ? std::string() : " (must have fewer)"),
            fewer);

    FeedAndTwist(Setup1Feed(T(d), T(l), M));
    Lay({{d, i}, {i, l}});
}

void TChecker::StudPair(const std::string& Name, int Driven, int Driver) {
    // Both gears share one stud, which the test's name already gives.
    const bool more = T(Driven) > T(Driver);
    AddTest(Name,
            TeethCompared("driven " + std::to_string(T(Driven)), T(Driven), "driver " + std::to_string(T(Driver)),
                          T(Driver)) +
                (more ? std::string() : " (must have more)"),
            more);
}

void TChecker::PlaceStud(double s2) {
    FS2 = s2;
    const double h = static_cast<double>(static_cast<long double>(C.S1) * 0.5L);
    const bool reach = static_cast<long double>(s2) >= h;
    AddTest("raised-arm stud placing",
            "s2 = " + Mm(s2) +
                (reach                              ? ", at least h = " + Mm(h)
                 : static_cast<long double>(s2) < h ? ", less than h = " + Mm(h) + " (must be at least h)"
                                                    : ", cannot be compared with h = " + Mm(h)),
            reach);
    // The same function as the search: once unbounded for the distance, once with the machine's arm for the verdict.
    TWorkingParams open = M;
    open.ARMB_MIN = -kInf;
    open.ARMB_MAX = kInf;
    double y = 0;
    if (reach && PlaceRaisedStud(C.S1, s2, open, y)) {
        C.Rho = y;
        C.RhoPlaced = true;
        double placed = 0;
        const bool onArm = PlaceRaisedStud(C.S1, s2, M, placed);
        AddTest("raised arm",
                InRangeText("y = " + Mm(y), y, Num(M.ARMB_MIN), Num(M.ARMB_MAX), M.ARMB_MIN, M.ARMB_MAX, onArm), onArm);
    } else {
        // Drawn at the arm's nearest point to the other stud; the gears there cannot mesh.
        C.Rho = static_cast<double>(static_cast<long double>(C.S1) * kCos30);
        Add("raised arm", "no point of the raised arm lies s2 from the horizontal-arm stud", TTestState::NotReached);
    }
}

void TChecker::TestedGap(const std::string& Name, int A, int B, long double Value, double Limit, bool Reached,
                         const std::string& Why) {
    TTrainClearance gap;
    gap.GearA = A;
    gap.GearB = B;
    gap.Value = static_cast<double>(Value);
    gap.Limit = Limit;
    gap.Tested = true;
    gap.Passed = Reached && Value > Limit;
    if (B >= 0) {
        gap.Text = GearText(A) + " to " + GearText(B);
    } else {
        gap.AxisMount = B == -1 ? TMount::HorizontalStud : TMount::LeadscrewAxis;
        gap.Text = GearText(A) + " to the " + (B == -1 ? "horizontal-arm stud axis" : "leadscrew axis");
        gap.GearB = -1;
    }
    if (!Reached) {
        Add(Name, Why, TTestState::NotReached);
        return;
    }
    C.Clearances.push_back(gap);
    AddTest(Name, GapText(gap.Value, Limit, gap.Passed), gap.Passed);
}

void TChecker::Setup2() {
    const int e = AddGear(tsDriver, TGearRole::Driver, TMount::DriverAxis, 1);
    const int f = AddGear(tsDriven1, TGearRole::Driven, TMount::RaisedStud, 1);
    const int c = AddGear(tsDriver1, TGearRole::Driver, TMount::RaisedStud, 0);
    const int b = AddGear(tsDriven2, TGearRole::Idler, TMount::HorizontalStud, 0);
    const int l = AddGear(tsLeadscrew, TGearRole::Leadscrew, TMount::LeadscrewAxis, 0);
    C.HasHorizontalStud = true;

    C.S1 = HeldSum(PR(b), PR(l));
    HorizontalArm();
    PlaceStud(HeldSum(PR(c), PR(b)));
    StudPair("raised-arm pair", f, c);
    TestedGap("clearance to horizontal-arm stud", f, -1, StudAxisGap(PR(b), PR(c), PR(f)), M.CLEARANCE, true);
    TestedGap("clearance to leadscrew gear", f, l, DrivenLeadGap(C.Rho, PR(f), PR(l)), M.CLEARANCE_G, C.RhoPlaced);
    // C turns in L's plane too. The search has no test of its own for it: F, on the same stud, has more teeth, so
    // where F clears L, C does.
    if (C.RhoPlaced) {
        TTrainClearance gap;
        gap.GearA = c;
        gap.GearB = l;
        gap.Value = static_cast<double>(DrivenLeadGap(C.Rho, PR(c), PR(l)));
        gap.Limit = M.CLEARANCE_G;
        gap.Passed = DrivenLeadGap(C.Rho, PR(c), PR(l)) > M.CLEARANCE_G;
        gap.Text = GearText(c) + " to " + GearText(l);
        gap.CoveredBy = GearText(f);
        C.Clearances.push_back(gap);
    }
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

    StudPair("horizontal-arm pair", k, b);
    C.S1 = HeldSum(PR(b), PR(l));
    HorizontalArm();
    TestedGap("clearance to leadscrew axis", k, -2, LeadAxisGap(C.S1, PR(k)), M.CLEARANCE, true);
    PlaceStud(HeldSum(PR(c), PR(k)));
    StudPair("raised-arm pair", f, c);
    TestedGap("clearance to horizontal-arm driver", f, b, DrivenStudDriverGap(PR(k), PR(c), PR(f), PR(b)),
              M.CLEARANCE_G, true);
    TestedGap("clearance to leadscrew gear", f, l, DrivenLeadGap(C.Rho, PR(f), PR(l)), M.CLEARANCE_G, C.RhoPlaced);
    C.M = HeldSum(PR(e), PR(f));
    FeedAndTwist(Setup3Feed(T(e), T(f), T(c), T(k), T(b), T(l), M));
    // E turns in F's plane, with B and L; where B stands depends on the twist.
    TestedGap("driver clearance to leadscrew gear", e, l, DriverLeadGap(PR(e), PR(l), M), M.CLEARANCE_G, true);
    TestedGap("driver clearance to horizontal-arm driver", e, b, DriverStudDriverGap(C.S1, C.Twist, PR(e), PR(b), M),
              M.CLEARANCE_G, C.TwistMeshes,
              C.RhoPlaced ? "no twist meshes the driver" : "the raised-arm stud has no place");
    Lay({{e, f}, {c, k}, {b, l}});
}

void TChecker::FeedAndTwist(double Feed) {
    C.Feed = Feed;
    C.FeedInch = static_cast<double>(C.Feed / 25.4L);
    C.Tpi = static_cast<double>(25.4L / C.Feed);
    C.Reduction = static_cast<double>(static_cast<long double>(M.STD_FEED) / C.Feed);
    Add("feed", FormatFixed(C.Feed, 0, 7, FSep) + " mm/rev; a check has no wanted band", TTestState::NotApplicable);

    if (!C.RhoPlaced) {
        Add("driver reach", "the raised-arm stud has no place", TTestState::NotReached);
        Add("twist", "the raised-arm stud has no place", TTestState::NotReached);
    } else {
        const double cosine = TwistCosine(C.Rho, C.M, M);
        const bool reach = -1.0L < cosine && cosine < 1.0L;
        // c at 1 or above: m is shorter than the nearest the driver shaft comes to the stud at any twist; at -1 or
        // below, longer than the farthest.
        const std::string must = " (must be strictly between -1 and 1): ";
        const std::string found =
            reach             ? ", strictly between -1 and 1"
            : cosine >= 1.0L  ? ", 1 or more" + must + "m is too short, the driver shaft never comes that near"
            : cosine <= -1.0L ? ", -1 or less" + must + "m is too long, the driver shaft never stands that far"
                              : ", not a number" + must + "the driver's place cannot be worked out";
        AddTest("driver reach", "m = " + Mm(C.M) + ", c = " + FormatFixed(cosine, 0, 6, FSep) + found, reach);
        TWorkingParams open = M;
        open.ROTATE_MIN = -kInf;
        open.ROTATE_MAX = kInf;
        double needed = 0;
        C.TwistMeshes = TwistTest(C.Rho, C.M, open, needed);
        double twist = 0;
        C.TwistFound = TwistTest(C.Rho, C.M, M, twist);
        if (C.TwistMeshes)
            AddTest("twist",
                    InRangeText(FormatFixed(needed, 0, 4, FSep) + " deg", needed, Num(M.ROTATE_MIN), Num(M.ROTATE_MAX),
                                M.ROTATE_MIN, M.ROTATE_MAX, C.TwistFound),
                    C.TwistFound);
        else
            Add("twist", "the driver cannot reach the gear it drives", TTestState::NotReached);
        C.Twist = C.TwistMeshes ? needed : 0;
    }
    if (!C.TwistMeshes) {
        // Nothing meshes the driver: draw the quadrant at rest, inside its swing.
        long double t = 0;
        if (M.ROTATE_MIN > t)
            t = M.ROTATE_MIN;
        if (M.ROTATE_MAX < t)
            t = M.ROTATE_MAX;
        C.Twist = static_cast<double>(t);
    }
}

void TChecker::Lay(const std::vector<std::pair<int, int>>& Meshes) {
    const long double tau = C.Twist;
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
    for (TTrainClearance& gap : C.Clearances)
        if (gap.GearB < 0)
            gap.AxisB = gap.AxisMount == TMount::LeadscrewAxis ? TPoint2{0, 0} : C.HorizontalStud;

    C.Meshes = Meshes;
}

bool Validate(TTrainCheck& C, const TWorkingParams& Machine) {
    const int Row = SetupIndex(C.Setup);
    if (Row < 0) {
        C.Error = "the setup must be " + SetupNumberList(" or ");
        return false;
    }
    if (!(Machine.DP > 0) || !std::isfinite(Machine.DP)) {
        C.Error = "the machine's DP must be a number greater than 0";
        return false;
    }
    for (size_t i = 0; i < TeethColumnCount; ++i) {
        const bool used = SetupTable[static_cast<size_t>(Row)].Places[i] != gpNone;
        const std::string Column = SolutionColumnTitles[TeethColumn(i)];
        if (used && C.Teeth[i] < 1) {
            C.Error = Column + " needs a gear of at least 1 tooth in Setup " + std::to_string(C.Setup);
            return false;
        }
        if (!used && C.Teeth[i] != 0) {
            C.Error = Column + " has no gear in Setup " + std::to_string(C.Setup) + "; give 0";
            return false;
        }
    }
    return true;
}

} // namespace

TTrainCheck CheckTrain(int32_t Setup, const TTrainTeeth& Teeth, const TWorkingParams& Machine,
                       const std::string& DecimalSeparator) {
    TTrainCheck check;
    check.Setup = Setup;
    check.Teeth = Teeth;
    if (!Validate(check, Machine))
        return check;
    check.Valid = true;
    TChecker(check, Machine, DecimalSeparator).Run();
    return check;
}

TTrainCheck CheckTrain(const TCalcParams& Solution, const TWorkingParams& Machine,
                       const std::string& DecimalSeparator) {
    return CheckTrain(Solution.Setup, TrainTeeth(Solution), Machine, DecimalSeparator);
}

std::string RoleName(TGearRole Role) {
    switch (Role) {
    case TGearRole::Driver:
        return "driver";
    case TGearRole::Idler:
        return "idler";
    case TGearRole::Spacer:
        return "spacer";
    case TGearRole::Driven:
        return "driven";
    case TGearRole::Leadscrew:
        return "leadscrew";
    }
    return {};
}

bool ParseTeethText(const std::string& Text, int32_t& Teeth) {
    size_t from = Text.find_first_not_of(' ');
    const size_t to = Text.find_last_not_of(' ');
    if (from == std::string::npos)
        return false;
    std::string t = Text.substr(from, to - from + 1);
    if (t == "N/A") {
        Teeth = 0;
        return true;
    }
    for (const char* prefix : {"idler ", "spacer "})
        if (t.starts_with(prefix)) {
            t.erase(0, std::string(prefix).size());
            break;
        }
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return false;
    Teeth = static_cast<int32_t>(std::stol(t));
    return true;
}
