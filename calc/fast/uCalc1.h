#pragma once
// Setup 1: driver, idler and leadscrew gear in one simple train, with a spacer beside the idler. The search gives
// exactly the trains, feeds, twists, progress positions and stop point of the straight three-deep loops
// (TCalc1Ref), but skips the idlers of a driver and leadscrew gear that come too close or whose feed is out of the
// band, and searches the outer pairs on several threads.
#include "calc/model/uCalc.h"

class TCalc1 : public TCalc {
public:
    void Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed, double MaxFeed,
                   int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                   const TWorkingParams& Machine) const override;
    void CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                           double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                           const TWorkingParams& Machine, const TStopRule& Rule) const override;
    std::string SetupName() const override { return "Setup 1"; }
};

extern const TCalc1 Calc1;
