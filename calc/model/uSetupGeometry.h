#pragma once
#include <cstdint>

// How a setup's gears stand on the quadrant; each row of SetupTable has its own. The code that differs by setup
// (the train check, the chart's walk, the report's words, the picture) switches over it with no default, so that
// a new row whose geometry is not written everywhere fails to compile.
enum class TSetupGeometry : uint8_t {
    RaisedIdler,    // the driver and the leadscrew gear through an idler on the raised-arm stud
    RaisedCompound, // a compound pair on the raised-arm stud, an idler on the horizontal-arm stud
    TwoCompounds,   // a compound pair on each stud
};
