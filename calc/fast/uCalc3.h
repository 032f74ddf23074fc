#pragma once
// Setup 3: the full compound train on both arms. The search gives exactly the trains, feeds, twists, progress
// positions and stop point of the straight six-deep loops (TCalc3Ref), but skips whatever cannot reach the band
// and searches the outer pairs on several threads.
#include "calc/model/uCalc.h"

class TCalc3 : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    void CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                           double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                           const TWorkingParams& Machine, const TStopRule& Rule) const override;
    std::string SetupName() const override { return "Setup 3"; }
};

extern const TCalc3 Calc3;
