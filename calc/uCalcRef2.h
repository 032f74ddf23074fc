/*
 * Declares TCalc2, a TCalc overriding Calculate and naming itself "Setup 2", and the shared
 * constant instance Calc2.
 */
#pragma once
#include "uCalc.h"

class TCalc2 : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    std::string SetupName() const override { return "Setup 2"; }
};

extern const TCalc2 Calc2;
