#pragma once
// The 13 columns of a results row, in the grid's order, with their titles. The run's row texts, the export, the
// chart's train columns, the check dialog and the train check all name a column through this table.
#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/model/uCalc.h"

enum TSolutionColumn : uint8_t {
    scNo = 0,
    scTpi,
    scFeedInch,
    scFeedMm,
    scReduction,
    scDriver,
    scDriven1,
    scDriver1,
    scDriven2,
    scDriver2,
    scLeadscrew,
    scSetup,
    scTwist,
};

inline constexpr size_t SolutionColumnCount = 13;

// The grid's titles; the third ends in the inch sign.
inline constexpr std::array<const char*, SolutionColumnCount> SolutionColumnTitles = {
    "No.",      "TPI",      "Feed / rev \"", "Feed / rev mm", "Reduction", "Driver", "Driven 1",
    "Driver 1", "Driven 2", "Driver 2",      "Leadscrew",     "Setup",     "Twist"};

// The decimals the grid writes a number column with (TPI "%11.6f", inch "%10.8f", mm "%9.7f", reduction "%11.6f",
// twist "%4.2f"); 0 for the others.
inline constexpr int SolutionColumnDecimals(TSolutionColumn Column) {
    switch (Column) {
    case scTpi:
    case scReduction:
        return 6;
    case scFeedInch:
        return 8;
    case scFeedMm:
        return 7;
    case scTwist:
        return 2;
    default:
        return 0;
    }
}

// The six tooth columns, Driver to Leadscrew: a train's gears in the order the setups place them.
inline constexpr size_t TeethColumnCount = 6;
inline constexpr TSolutionColumn TeethColumn(size_t Slot) {
    return static_cast<TSolutionColumn>(scDriver + Slot);
}

static_assert(scTwist + 1 == SolutionColumnCount);
static_assert(TeethColumn(TeethColumnCount - 1) == scLeadscrew);

// A train's six tooth fields in column order, Driver to Leadscrew.
using TTrainTeeth = std::array<int32_t, TeethColumnCount>;
inline TTrainTeeth TrainTeeth(const TCalcParams& Solution) {
    return {Solution.Driver,  Solution.Driven1, Solution.Driver1,
            Solution.Driven2, Solution.Driver2, Solution.Leadscrew};
}
