/*
 * Builds the built-in machine and the two quantities the setups derive from its offsets. Each is
 * worked in long double and returned as double, so every caller gets the same bits.
 */
#include "calc/model/uWorkingParams.h"

#include <cmath>
#include <numbers>

TWorkingParams DefaultWorkingParams() {
    TWorkingParams p;
    p.ARMA_MIN = 41.275;
    p.ARMA_MAX = 88.9;
    p.ARMB_MIN = 41.275;
    p.ARMB_MAX = 123.825;
    p.CLEARANCE = 15.24;
    p.CLEARANCE_G = 3;
    p.MAX_CALCS = 50000;
    p.MAX_DRIVER = 60;
    p.MAX_SOLUTIONS = 1000;
    p.ROTATE_MIN = -20;
    p.ROTATE_MAX = 15;
    p.STD_FEED = 3.175;
    p.XOFFSET = -61.9125;
    p.YOFFSET = 90.4875;
    p.DP = 20;
    p.DIAL_MARKS = 8;
    // Worked from the offsets set just above, so it must follow them.
    p.DRIVER_TO_LEADSCREW = DriverToLeadscrew(p.XOFFSET, p.YOFFSET);
    return p;
}

double DriverToLeadscrew(double xOffset, double yOffset) {
    const long double x = xOffset;
    const long double y = yOffset;
    return static_cast<double>(std::sqrt(x * x + y * y));
}

double DriverAxisAngle(const TWorkingParams& machine) {
    const long double a =
        std::atan2(static_cast<long double>(machine.YOFFSET), -static_cast<long double>(machine.XOFFSET));
    return static_cast<double>(a * 180.0L / std::numbers::pi_v<long double>);
}
