#pragma once
// The straight searches that the fast ones are checked and timed against, one per row of SetupTable and in its
// order. Only the tests and the benchmarks use them; the program's run never calls a straight search.
#include <array>

#include "calc/reference/uCalcRef1.h"
#include "calc/reference/uCalcRef2.h"
#include "calc/reference/uCalcRef3.h"
#include "calc/run/uSetups.h"

inline constexpr std::array<const TCalc*, SetupCount> SetupReferences = {&Calc1Ref, &Calc2Ref, &Calc3Ref};

// What ExecuteSetups does, with the straight searches: each chosen setup on its span, in table order.
inline void ExecuteReferenceSetups(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                                   double MaxFeed, const TSetupSelection& Chosen, const TCalcProgress& OnProgress,
                                   const TWorkingParams& Machine) {
    for (size_t i = 0; i < SetupTable.size(); ++i)
        if (Chosen[i])
            SetupReferences[i]->Calculate(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed,
                                          SetupTable[i].ProgressFrom, SetupTable[i].ProgressTo, OnProgress, Machine);
}
