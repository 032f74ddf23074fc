/*
 * Runs Setup 3's search. Calculate passes an empty stop rule to CalculateWithRule, which hands
 * everything to SearchIndexedSetup<3>. That template, shared with Setup 2, does the work and fills
 * Solutions and SolutionCount.
 */
#include "calc/fast/uCalc3.h"

#include "calc/fast/uDrivenDriverSearch.h"

// The single instance that the header's extern declaration exposes; TCalc3 has no fields.
const TCalc3 Calc3;

void TCalc3::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    CalculateWithRule(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo, OnProgress,
                      Machine, {});
}

void TCalc3::CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                               double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo,
                               const TCalcProgress& OnProgress, const TWorkingParams& Machine,
                               const TStopRule& Rule) const {
    // The template argument selects TStudWalker<3>. The band, progress range, callback and rule
    // are passed through unchanged.
    SearchIndexedSetup<3>(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo, OnProgress,
                          Machine, Rule);
}
