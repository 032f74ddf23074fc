#pragma once
// A feed as the user reads it in the unit of the range boxes, and the names the units go by in texts.
#include <QString>

#include "uRange.h"

// The unit's radio-button caption: "TPI", "Inch/rev", "mm/rev", "X / Y", "Ratio".
QString UnitCaption(TUnit unit);

// A feed (mm per spindle revolution) in the unit: 25.4 / feed threads per inch, feed / 25.4 inch, the feed itself,
// or STD_FEED / feed spindle turns per leadscrew turn for Ratio and X / Y. Worked out in long double.
long double UnitValueOfFeed(double feed, TUnit unit, double stdFeed);

// True when a larger feed reads as a smaller number in the unit (TPI, Ratio, X / Y).
bool UnitRunsAgainstFeed(TUnit unit);

// A number of the unit with its name: "11.3131 TPI", "0.05 inch/rev", "1.25 mm/rev", "ratio 2.5". Digits is the
// number of significant digits (15 at most); the locale's decimal separator.
QString UnitValueText(long double value, TUnit unit, int digits);

// A number rounded to the given significant digits, in the general form with the locale's decimal separator.
QString SignificantText(long double value, int digits);

// How far value lies from reference, in per cent of reference; 0 when reference is 0.
long double PercentFrom(long double value, long double reference);

// A distance in per cent: three significant digits, whole numbers from 1000 on ("0.0225", "12.5", "35178").
QString PercentText(long double percent);
