#include "calc/model/uCalc.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

void AppendSolution(TACalcParams& Solutions, int32_t& SolutionCount, const TCalcParams& Solution) {
    // A negative count would write before the list; refuse it rather than corrupt memory.
    if (SolutionCount < 0)
        throw std::out_of_range("solution count is negative");
    // Grow in steps of 100; a loop, so that a count ahead of the list's length still lands inside it.
    while (static_cast<size_t>(SolutionCount) >= Solutions.size())
        Solutions.resize(Solutions.size() + 100);
    Solutions[static_cast<size_t>(SolutionCount)] = Solution;
    ++SolutionCount;
}

int32_t ProgressPosition(int32_t i, int32_t j, int32_t N, int32_t ProgressFrom, int32_t ProgressTo) {
    // The pair's number is formed as an integer first; 64 bits so that a huge set cannot wrap it.
    const int64_t pair = static_cast<int64_t>(i) * N + j;
    const long double span = static_cast<long double>(static_cast<int64_t>(ProgressTo) - ProgressFrom);
    const long double pos = static_cast<long double>(pair) / N / N * span + ProgressFrom;
    return static_cast<int32_t>(pos); // truncates toward zero
}

bool ReportProgress(const TCalcProgress& OnProgress, int32_t i, int32_t j, int32_t N, int32_t ProgressFrom,
                    int32_t ProgressTo) {
    return !OnProgress || OnProgress(ProgressPosition(i, j, N, ProgressFrom, ProgressTo));
}

bool FeedPasses(double Feed, double MinFeed, double MaxFeed) {
    const long double feed = Feed;
    return MinFeed - kFeedTolerance <= feed && feed <= MaxFeed + kFeedTolerance;
}

bool TwistTest(double rho, double m, const TWorkingParams& Machine, double& Twist) {
    return TwistTest(rho, m, Machine, DriverAxisAngle(Machine), Twist);
}

bool TwistTest(double rho, double m, const TWorkingParams& Machine, double DriverAngle, double& Twist) {
    const long double d0 = Machine.DRIVER_TO_LEADSCREW;
    const long double r = rho;
    const long double mm = m;
    // Law of cosines: the angle at the origin between the driver axis and the stud.
    const double c = static_cast<double>(-(mm * mm - d0 * d0 - r * r) * 0.5L / d0 / r);
    // Strict on both sides: a stud in line with the origin and the driver axis does not fit. NaN fails here too.
    if (!(-1.0L < c && c < 1.0L))
        return false;
    const double theta =
        static_cast<double>(std::acos(static_cast<long double>(c)) * 0.5L / std::numbers::pi_v<long double> * 360.0L);
    const double twist =
        static_cast<double>(static_cast<long double>(DriverAngle) - static_cast<long double>(theta) - 30.0L);
    if (!(Machine.ROTATE_MIN <= static_cast<long double>(twist) &&
          static_cast<long double>(twist) <= Machine.ROTATE_MAX))
        return false;
    Twist = twist;
    return true;
}

bool PlaceRaisedStud(double s1, double s2, const TWorkingParams& Machine, double& y) {
    const double h = static_cast<double>(static_cast<long double>(s1) * 0.5L);
    // The stud must lie s2 from the horizontal-arm stud; closer than h to it the raised arm cannot be reached.
    if (!(static_cast<long double>(s2) >= h))
        return false;
    const long double ls2 = s2;
    const long double lh = h;
    // Of the two points on the raised arm at that distance, the farther one.
    const double place = static_cast<double>(static_cast<long double>(s1) * kCos30 + std::sqrt(ls2 * ls2 - lh * lh));
    if (!(Machine.ARMB_MIN <= static_cast<long double>(place) && static_cast<long double>(place) <= Machine.ARMB_MAX))
        return false;
    y = place;
    return true;
}
