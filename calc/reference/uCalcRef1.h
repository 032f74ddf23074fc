#pragma once
// Setup 1 as the straight exhaustive search, loop for loop. It stays as the reference that the fast search
// (TCalc1) is checked and timed against.
#include "calc/model/uCalc.h"

class TCalc1Ref : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    std::string SetupName() const override { return "Setup 1"; }
};

extern const TCalc1Ref Calc1Ref;
