#pragma once
// Solution records and the interface every quadrant setup implements.
#include <atomic>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calc/model/uGear.h"
#include "calc/model/uWorkingParams.h"

// Every sum, gap and angle of the search is worked in the x87 extended long double, and its answers (which trains,
// their feeds and twists to the last bit) are defined by it. A compiler whose long double is a plain double would
// build and quietly give other answers.
static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit x87 extended type (64-bit mantissa): build with GCC or Clang; on "
              "Windows with MinGW-w64 (and Qt for MinGW), never MSVC, whose long double is a 64-bit double");

// One gear train that fits the quadrant and gives a feed in the wanted band.
struct TCalcParams {
    int32_t Driver = 0;
    int32_t Driven1 = 0;
    int32_t Driver1 = 0;
    int32_t Driven2 = 0;
    int32_t Driver2 = 0;
    int32_t Leadscrew = 0;
    int32_t Setup = 0;
    double Feed = 0;  // mm of carriage travel per spindle revolution
    double Twist = 0; // degrees the quadrant is turned from its nominal position
};

// The solution list; always used with a separate count of the entries in use.
using TACalcParams = std::vector<TCalcParams>;

// Progress report and stop request: position on the 0..1000 scale; true = go on, false = stop.
using TCalcProgress = std::function<bool(int32_t)>;

// Where a run that bounds its memory takes the trains a fast setup finds, in search order, instead of appending them
// to the solution list: it counts every one and holds only what it can use.
class TTrainSink {
public:
    virtual ~TTrainSink() = default;
    virtual void Take(const TCalcParams* Trains, size_t Count) = 0;
    // Every train taken so far.
    virtual int64_t Count() const = 0;
};

// What the run's progress callback will answer, told to a setup ahead, so that a fast setup searches nothing the run
// would not keep and ends a long pair when the run is cancelled. The straight setups do not use it.
struct TStopRule {
    // The callback answers stop at its first call that finds more solutions in the list than this.
    int32_t MaxCount = std::numeric_limits<int32_t>::max();
    // Once set, the callback answers stop. A fast setup then drops the pair it is searching, whole, and returns
    // without calling the callback again; a later setup returns at once.
    const std::atomic<bool>* Cancel = nullptr;
    // When set, a fast setup hands its trains here and leaves the solution list and its count alone; a pair with
    // very many trains hands them over in pieces as it finds them.
    TTrainSink* Sink = nullptr;
};

// The feed test widens both bounds by this, mm.
inline constexpr long double kFeedTolerance = 1e-10L;
// cos 30 degrees: the raised arm stands 30 degrees above the horizontal arm.
inline constexpr long double kCos30 = 0.8660254037844386L;

// Appends one solution, growing the list by 100 entries when it is full.
void AppendSolution(TACalcParams& Solutions, int32_t& SolutionCount, const TCalcParams& Solution);

// (i*N + j) / N / N * (To - From) + From, in floating point, truncated toward zero.
int32_t ProgressPosition(int32_t i, int32_t j, int32_t N, int32_t ProgressFrom, int32_t ProgressTo);

// Reports the pair (i, j) at its ProgressPosition; true to go on. An empty callback means go on.
bool ReportProgress(const TCalcProgress& OnProgress, int32_t i, int32_t j, int32_t N, int32_t ProgressFrom,
                    int32_t ProgressTo);

// MinFeed - 1e-10 <= Feed <= MaxFeed + 1e-10, in long double; false on NaN.
bool FeedPasses(double Feed, double MinFeed, double MaxFeed);

// The twist test shared by all setups: rho is the raised-arm stud's distance from the origin, m the distance the
// driver axis must have from it. Returns false when the train does not fit; otherwise sets Twist.
bool TwistTest(double rho, double m, const TWorkingParams& Machine, double& Twist);
// The same with the driver axis angle (DriverAxisAngle(Machine)) worked out once by the caller.
bool TwistTest(double rho, double m, const TWorkingParams& Machine, double DriverAngle, double& Twist);

// Places the raised-arm stud s2 from the horizontal-arm stud, which stands s1 from the origin. Returns false when
// there is no such point or it lies outside ARMB_MIN..ARMB_MAX; otherwise sets y, its distance from the origin.
bool PlaceRaisedStud(double s1, double s2, const TWorkingParams& Machine, double& y);

class TCalc {
public:
    virtual ~TCalc() = default;
    // Searches the gear set and appends the trains that pass. The machine is passed in rather than read from a
    // global so that the search can be tested and run off the GUI thread.
    virtual void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                           double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                           const TWorkingParams& Machine) const = 0;
    // The same search, told the run's stop rule ahead. By default the rule is not used.
    virtual void CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                                   double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo,
                                   const TCalcProgress& OnProgress, const TWorkingParams& Machine,
                                   const TStopRule& Rule) const {
        (void)Rule;
        Calculate(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo, OnProgress, Machine);
    }
    virtual std::string SetupName() const = 0;
};
