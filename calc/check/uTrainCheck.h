#pragma once
// Checks one gear train against a machine's quadrant, test by test in the order the search makes them, and lays out
// where every gear, stud and clearance lies, so that what is drawn is what was tested.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calc/model/uCalc.h"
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

// One test of the search with its numbers, ready to print.
struct TTrainTest {
    std::string Name;   // "raised arm"; the verdict names the first failing one
    std::string Detail; // the numbers compared, e.g. "r = 57.1500 mm, 41.275 to 123.825"
    TTestState State = TTestState::NotReached;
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
    std::string Text;                         // "driven 30 to leadscrew 20"
    // Untested: the gear whose test covers this gap ("driven 30": a larger gear on the same stud, tested against
    // the same gear), so that the search keeps no train where this gap fails.
    std::string CoveredBy;
};

struct TTrainCheck {
    int32_t Setup = 0;
    TTrainTeeth Teeth{};
    bool Valid = false;
    std::string Error; // why the train could not be checked at all (bad setup or tooth count)

    double Feed = 0;      // mm/rev
    double FeedInch = 0;  // inch/rev
    double Tpi = 0;       // threads per inch
    double Reduction = 0; // STD_FEED / Feed

    std::vector<TTrainTest> Tests; // in the search's order
    bool Fits = false;
    std::string FirstFailure; // name of the first failing test; empty when it fits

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

// Checks the train of a setup (1, 2 or 3) on a machine. Never throws for bad input: Valid tells. The separator is
// used in the tests' number texts.
TTrainCheck CheckTrain(int32_t Setup, const TTrainTeeth& Teeth, const TWorkingParams& Machine,
                       const std::string& DecimalSeparator = ".");
TTrainCheck CheckTrain(const TCalcParams& Solution, const TWorkingParams& Machine,
                       const std::string& DecimalSeparator = ".");

// "driver", "idler", "spacer", "driven", "leadscrew"
std::string RoleName(TGearRole Role);

// The report as lines of text: the train, the feed in four units, every test with PASS/FAIL and its numbers, the
// clearances and the verdict (see TrainVerdict).
std::vector<std::string> TrainReportLines(const TTrainCheck& Check, const TWorkingParams& Machine,
                                          const std::string& DecimalSeparator);
// The verdict line alone: "fits", "does not fit: <first failing test>" or "cannot check: <why>".
std::string TrainVerdict(const TTrainCheck& Check);

// Reads one tooth count as a train is typed (the command line's --train): "35", or as the grid writes it,
// "idler 60", "spacer 30" or "N/A" (0). False when it is none of them.
bool ParseTeethText(const std::string& Text, int32_t& Teeth);
