#pragma once
// Setup 2 as the straight exhaustive search, loop for loop. It stays as the reference that the fast search
// (TCalc2) is checked and timed against.
#include "calc/model/uCalc.h"

class TCalc2Ref : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    std::string SetupName() const override { return "Setup 2"; }
};

extern const TCalc2Ref Calc2Ref;
