#pragma once
// A checked train's outcome in a test's failure message, without the report's words (those need Qt).
#include <string>

#include "calc/check/uTrainCheck.h"

// "fits", "fails test 5" (the first failing test's id) or "cannot check".
inline std::string TrainOutcome(const TTrainCheck& c) {
    if (!c.Valid)
        return "cannot check";
    if (c.Fits)
        return "fits";
    return "fails test " + std::to_string(c.FirstFailure ? static_cast<int>(*c.FirstFailure) : -1);
}

// A clearance by its gears' indexes: "gap 2-5" (-1 for an axis).
inline std::string GapName(const TTrainClearance& gap) {
    return "gap " + std::to_string(gap.GearA) + "-" + std::to_string(gap.GearB);
}
