/*
 * Runs Setup 2's search. Calculate passes an empty stop rule to CalculateWithRule, which hands
 * everything to SearchIndexedSetup<2>. That template, shared with Setup 3, does the work and fills
 * Solutions and SolutionCount.
 */
#include "calc/fast/uCalc2.h"

#include "calc/fast/uDrivenDriverSearch.h"

// The single instance that the header's extern declaration exposes; TCalc2 has no fields.
const TCalc2 Calc2;

void TCalc2::Calculate(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                       double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo, const TCalcProgress& OnProgress,
                       const TWorkingParams& Machine) const {
    CalculateWithRule(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo, OnProgress,
                      Machine, {});
}

void TCalc2::CalculateWithRule(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                               double MaxFeed, int32_t ProgressFrom, int32_t ProgressTo,
                               const TCalcProgress& OnProgress, const TWorkingParams& Machine,
                               const TStopRule& Rule) const {
    // The template argument selects TStudWalker<2>. The band, progress range, callback and rule
    // are passed through unchanged.
    SearchIndexedSetup<2>(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed, ProgressFrom, ProgressTo, OnProgress,
                          Machine, Rule);
}
