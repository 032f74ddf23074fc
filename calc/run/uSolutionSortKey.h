#pragma once
// What the results grid sorts a column by, taken from the train rather than read back from a cell's text: the number
// the cell shows, rounded to the column's decimals exactly as its text is, and between equal numbers the order the
// texts take ("-0.00" before "0.00", "30" before "idler 30" before "spacer 30"). Cells without a number ("N/A", and
// "inf" or "nan" from a damaged machine) come after every number, in the order of their texts.
#include <cstdint>

#include "calc/model/uCalc.h"
#include "calc/model/uSolutionColumns.h"

struct TSolutionSortKey {
    // 0 for a number; a text without one ranks by its text: "-inf", "-nan", "inf", "N/A", "nan".
    uint8_t Text = 0;
    // The number times 10^decimals, rounded half to even as the text is, as High * 2^64 + Low; when it does not fit
    // (a whole number of 2^63 or more), Exact is false and Value, which the text then shows exactly, orders it.
    bool Exact = true;
    int64_t High = 0;
    uint64_t Low = 0;
    long double Value = 0;
    // Between equal numbers: 0 for a negative number written as zero ("-0.00"), else 1; a tooth column's place
    // (plain, idler, spacer).
    uint8_t Tie = 0;
};

// Negative when a sorts before b, 0 when their cells compare equal (their texts are then the same).
int CompareSolutionSortKeys(const TSolutionSortKey& a, const TSolutionSortKey& b);

// The key of a cell of the row FormatSolutionRow makes for Solution with its number.
TSolutionSortKey SolutionSortKey(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed);

// A number as a column with Decimals decimals writes it, as a key (Text 0 unless Value is not finite).
TSolutionSortKey FixedNumberSortKey(long double Value, int Decimals);
