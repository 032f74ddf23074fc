#pragma once
// Setup 3 as the straight exhaustive search, loop for loop. It stays as the reference that the fast search
// (TCalc3) is checked and timed against.
#include "calc/model/uCalc.h"

class TCalc3Ref : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    std::string SetupName() const override { return "Setup 3"; }
};

extern const TCalc3Ref Calc3Ref;
