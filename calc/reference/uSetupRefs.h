#pragma once
// The straight searches that the fast ones are checked and timed against, one per row of SetupTable and in its
// order. Only the tests and the benchmarks use them; the program's run never calls a straight search.
#include <array>

#include "calc/reference/uCalcRef1.h"
#include "calc/reference/uCalcRef2.h"
#include "calc/reference/uCalcRef3.h"
#include "calc/run/uSetups.h"

// Taken by reference, so an entry is always a search: no null can be written in.
template <typename... TRef> constexpr std::array<const TCalc*, sizeof...(TRef)> StraightSearches(const TRef&... Calcs) {
    return {&Calcs...};
}

// Sized by its entries: a setup without its straight search fails the size check, not a null pointer at run time.
inline constexpr auto SetupReferences = StraightSearches(Calc1Ref, Calc2Ref, Calc3Ref);
static_assert(SetupReferences.size() == SetupTable.size(), "one straight search per row of SetupTable");

// The progress calls of one straight setup as a fast setup makes them: calls in a row with the same position and
// the same count of trains are made once (the fast search passes over runs of pairs that find nothing in one step;
// the stop answer changes only with the count or a cancel). Count is the list's count the setup appends to.
inline TCalcProgress CoalescedProgress(const TCalcProgress& OnProgress, const int32_t& Count) {
    if (!OnProgress)
        return {};
    return [&OnProgress, &Count, Called = false, Position = int32_t{0}, Was = int32_t{0}](int32_t At) mutable {
        if (Called && At == Position && Count == Was)
            return true; // the call before answered go on, or the setup would have ended
        Called = true;
        Position = At;
        Was = Count;
        return OnProgress(At);
    };
}

// What ExecuteSetups does, with the straight searches: each chosen setup on its span, in table order, its progress
// calls coalesced as the fast setups make them.
inline void ExecuteReferenceSetups(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, double MinFeed,
                                   double MaxFeed, const TSetupSelection& Chosen, const TCalcProgress& OnProgress,
                                   const TWorkingParams& Machine) {
    for (size_t i = 0; i < SetupTable.size(); ++i)
        if (Chosen[i])
            SetupReferences[i]->Calculate(Solutions, SolutionCount, Gearset, MinFeed, MaxFeed,
                                          SetupTable[i].ProgressFrom, SetupTable[i].ProgressTo,
                                          CoalescedProgress(OnProgress, SolutionCount), Machine);
}
