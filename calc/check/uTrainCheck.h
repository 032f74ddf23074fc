#pragma once
// Checks one gear train against a machine's quadrant, test by test in the order the search makes them, and lays out
// where every gear, stud and clearance lies, so that what is drawn is what was tested.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/model/uCalc.h"
#include "calc/model/uSetupGeometry.h"
#include "calc/model/uSolutionColumns.h"
#include "calc/model/uWorkingParams.h"

// The six tooth counts in the grid's column order (slot i is the column TeethColumn(i)); 0 where the setup has no
// gear.
enum TTrainSlot : uint8_t { tsDriver = 0, tsDriven1, tsDriver1, tsDriven2, tsDriver2, tsLeadscrew };
static_assert(TeethColumn(tsLeadscrew) == scLeadscrew);

struct TPoint2 {
    double X = 0;
    double Y = 0;
};

enum class TGearRole : uint8_t { Driver, Idler, Spacer, Driven, Leadscrew };
enum class TMount : uint8_t { DriverAxis, RaisedStud, HorizontalStud, LeadscrewAxis };

struct TTrainGear {
    TTrainSlot Slot = tsDriver; // the grid column the tooth count comes from
    TGearRole Role = TGearRole::Driver;
    TMount Mount = TMount::DriverAxis;
    int Plane = 0; // gears in one plane can touch; a stud's two gears stand in different planes
    int32_t Teeth = 0;
    TPoint2 Centre;
    double PitchRadius = 0;   // mm
    double OutsideRadius = 0; // mm
};

enum class TTestState : uint8_t { Pass, Fail, NotApplicable, NotReached };

// The search's tests, in no particular order (a check lists those of its setup in the search's order).
enum class TTrainTestId : uint8_t {
    DriverSize,                     // Setup 1: the driver has 1 to MAX_DRIVER teeth
    HorizontalArmPair,              // Setup 3: on the horizontal-arm stud the driven gear has more teeth
    HorizontalArm,                  // s1 within ARMA_MIN..ARMA_MAX
    LeadscrewAxisClearance,         // Setup 3: the horizontal-arm driven gear clears the leadscrew axis
    StudPlacing,                    // Setups 2 and 3: s2 reaches the raised arm (at least h = s1 / 2)
    RaisedArm,                      // r (Setup 1) or y within ARMB_MIN..ARMB_MAX
    RaisedArmPair,                  // on the raised-arm stud the driven gear has more teeth
    LeadscrewGearClearance,         // Setup 1: the driver, else the raised-arm driven gear, clears the leadscrew gear
    RotationPreTest,                // Setup 1: the search's quick window on m
    Spacer,                         // Setup 1: the spacer has fewer teeth than the idler
    HorizontalStudClearance,        // Setup 2: the raised-arm driven gear clears the horizontal-arm stud's axis
    HorizontalDriverClearance,      // Setup 3: the raised-arm driven gear clears the horizontal-arm driver
    Feed,                           // the feed; a check has no band, so it neither passes nor fails
    DriverReach,                    // the driver shaft can stand m from the raised-arm stud
    Twist,                          // the twist that meshes the driver within ROTATE_MIN..ROTATE_MAX
    DriverLeadscrewClearance,       // Setup 3: the driver clears the leadscrew gear
    DriverHorizontalDriverClearance // Setup 3: the driver clears the horizontal-arm driver at the twist
};

// How a test's value compares with what the test wants.
enum class TTestCompare : uint8_t {
    Within,   // inside the range (a range of teeth, at least h, strictly between -1 and 1)
    Below,    // less than the range or the bound; fewer teeth
    Above,    // more than the range or the bound (a gap: more than the clearance, as wanted); more teeth
    Equal,    // on the bound (a gap); as many teeth
    Unordered // not a number, or otherwise not comparable
};

// What is missing when a test could not be made.
enum class TTestMissing : uint8_t {
    None,
    StudPlace,    // the raised-arm stud has no place
    ArmPoint,     // no point of the raised arm lies s2 from the horizontal-arm stud
    TwistMeshes,  // no twist meshes the driver
    DriverReaches // the driver cannot reach the gear it drives
};

// One test of the search with its numbers. Which fields hold what depends on Id:
// - range tests (HorizontalArm, RaisedArm, RotationPreTest, Twist, DriverSize): Value against Low..High;
//   RotationPreTest also gives the distance the window is worked out from in Extra; DriverSize gives teeth;
// - the clearances: the gap in Value against the clearance in Low;
// - StudPlacing: s2 in Value against h in Low;
// - DriverReach: m in Value and the cosine in Extra, which must lie strictly between -1 and 1;
// - the teeth tests (Spacer, the pairs): the teeth of GearA against those of GearB;
// - Feed: the feed in mm/rev.
struct TTrainTest {
    TTrainTestId Id = TTrainTestId::Feed;
    TTestState State = TTestState::NotReached;
    TTestCompare Compare = TTestCompare::Within;
    TTestMissing Missing = TTestMissing::None; // why a NotReached test was not made
    double Value = 0;
    double Extra = 0;
    long double Low = 0; // the pre-test's window is worked out in long double
    long double High = 0;
    int GearA = -1; // indexes into Gears
    int GearB = -1;
};

// The gap between a gear's pitch circle and another pitch circle or an axis. Every pair of gears in one plane that
// neither mesh nor share a stud has one, held to CLEARANCE_G as the search holds it.
struct TTrainClearance {
    int GearA = -1;                           // index into Gears
    int GearB = -1;                           // index into Gears, or -1 for the axis at AxisB
    TMount AxisMount = TMount::LeadscrewAxis; // which axis, when GearB is -1
    TPoint2 AxisB;                            // where that axis stands
    double Value = 0;                         // mm; negative when the circles overlap
    double Limit = 0;                         // the machine's clearance the search demands
    bool Tested = false;                      // a test of the search's own, in Tests
    bool Passed = false;                      // Value > Limit (a NaN fails)
    // Untested: the gear whose test covers this gap (index into Gears: a larger gear on the same stud, tested
    // against the same gear), so that the search keeps no train where this gap fails.
    int CoveredBy = -1;
};

// Why a train could not be checked at all.
enum class TCheckError : uint8_t {
    None,
    UnknownSetup, // no setup has the number
    BadPitch,     // the machine's DP is not a number greater than 0
    MissingGear,  // a column the setup uses holds no gear (ErrorSlot)
    ExtraGear     // a column the setup does not use holds one (ErrorSlot)
};

enum class TTrainVerdict : uint8_t { Fits, DoesNotFit, CannotCheck };

struct TTrainCheck {
    int32_t Setup = 0;
    TSetupGeometry Geometry = {}; // the setup's, once Valid
    TTrainTeeth Teeth{};
    bool Valid = false;
    TCheckError Error = TCheckError::None;
    TTrainSlot ErrorSlot = tsDriver;

    double Feed = 0;      // mm/rev
    double FeedInch = 0;  // inch/rev
    double Tpi = 0;       // threads per inch
    double Reduction = 0; // STD_FEED / Feed

    std::vector<TTrainTest> Tests; // in the search's order
    bool Fits = false;
    TTrainVerdict Verdict = TTrainVerdict::CannotCheck;
    std::optional<TTrainTestId> FirstFailure; // the first test that fails or cannot be made; none when it fits

    // Geometry, in mm with the leadscrew axis at the origin.
    double S1 = 0;            // horizontal-arm stud distance (Setups 2 and 3)
    double Rho = 0;           // raised-arm stud distance: r in Setup 1, y in Setups 2 and 3
    bool RhoPlaced = false;   // false when the raised-arm stud cannot be placed at all
    double M = 0;             // distance the driver axis must have from the raised-arm stud
    bool TwistFound = false;  // the twist test passed: Twist meshes the driver within the swing
    bool TwistMeshes = false; // some twist meshes the driver (perhaps outside the swing)
    double Twist = 0;         // degrees the quadrant is turned as drawn
    bool HasHorizontalStud = false;
    TPoint2 DriverAxis;
    TPoint2 HorizontalStud;
    TPoint2 RaisedStud;
    std::vector<TTrainGear> Gears;
    std::vector<std::pair<int, int>> Meshes; // the pairs of Gears in mesh
    std::vector<TTrainClearance> Clearances; // in the order of the tests
};

// Checks the train of a setup (1, 2 or 3) on a machine. Never throws for bad input: Valid and Error tell. The words
// of a check (its report, the tests' names, the verdict) are made in data/uTrainReportText.h.
TTrainCheck CheckTrain(int32_t Setup, const TTrainTeeth& Teeth, const TWorkingParams& Machine);
TTrainCheck CheckTrain(const TCalcParams& Solution, const TWorkingParams& Machine);

// Reads one tooth count as a train is typed (the command line's --train): "35", or as the grid writes it,
// "idler 60", "spacer 30" or "N/A" (0). False when it is none of them.
bool ParseTeethText(const std::string& Text, int32_t& Teeth);
