#pragma once
// Setup 2: one stage of reduction on the raised arm and an idler on the horizontal arm. The search gives exactly
// the trains, feeds, twists, progress positions and stop point of the straight five-deep loops (TCalc2Ref), but
// skips whatever cannot reach the band and searches the outer pairs on several threads.
#include "calc/model/uCalc.h"

class TCalc2 : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    void CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                           double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                           const TWorkingParams& Machine, const TStopRule& Rule) const override;
    std::string SetupName() const override { return "Setup 2"; }
};

extern const TCalc2 Calc2;
