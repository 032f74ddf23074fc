#pragma once
// The parameters of one lathe, named after the keys of its machine definition file.
#include <cstdint>
#include <string>

struct TWorkingParams {
    double ARMA_MIN = 0;
    double ARMA_MAX = 0;
    double ARMB_MIN = 0;
    double ARMB_MAX = 0;
    double CLEARANCE = 0;
    double CLEARANCE_G = 0;
    double DRIVER_TO_LEADSCREW = 0;
    std::string FileName;
    int32_t MAX_CALCS = 0;
    int32_t MAX_DRIVER = 0;
    int32_t MAX_SOLUTIONS = 0;
    std::string NAME; // UTF-8
    double ROTATE_MIN = 0;
    double ROTATE_MAX = 0;
    double STD_FEED = 0;
    double XOFFSET = 0;
    double YOFFSET = 0;
    double DP = 0;
    // The thread dial, optional in a file: the teeth of its gear on the leadscrew (0: no dial), a second gear the
    // lathe can swap in (0: none), and the marks around the dial.
    int32_t DIAL_TEETH = 0;
    int32_t DIAL_TEETH2 = 0;
    int32_t DIAL_MARKS = 0;
};

// Every field at its built-in default; FileName and NAME empty.
TWorkingParams DefaultWorkingParams();

// sqrt(XOFFSET^2 + YOFFSET^2), worked out in long double.
double DriverToLeadscrew(double xOffset, double yOffset);

// The angle in degrees of the driver axis above the -X direction: atan2(YOFFSET, -XOFFSET) in long double.
double DriverAxisAngle(const TWorkingParams& machine);
