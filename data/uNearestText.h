#pragma once
// The nearest trains beside an empty band as the user reads them: in the unit of the range boxes, with below and
// above as that unit runs (in TPI and Ratio a larger feed is a smaller number, so the train of the next larger feed
// is the one "below"), and the box texts of a search that finds each.
#include <QString>

#include "calc/run/uNearestTrains.h"
#include "data/uRange.h"

struct TNearestSide {
    bool Found = false;
    TCalcParams Train;
    long double Value = 0;   // the train in the unit
    long double Percent = 0; // its distance from the band's end on this side, in per cent of that end
    bool HasPercent = false; // false when that end is 0
    // What to type into Lo and Hi (X and Over in X / Y) for a search that finds this train.
    QString LowText;
    QString HighText;
};

struct TNearestReport {
    TUnit Unit = TUnit::TPI;
    bool Reversed = false;  // the band's ends were given the wrong way round
    bool Cancelled = false; // the search was cancelled: a side may miss a nearer train, or hold none
    TNearestSide Below;     // the next smaller number in the unit
    TNearestSide Above;     // the next larger number in the unit
};

// Config is the run's, whose band found nothing; Trains what FindNearestTrains found beside it.
TNearestReport NearestReport(const TNearestTrains& Trains, const TRunConfig& Config, TUnit Unit,
                             const TWorkingParams& Machine);

// One train as a side of the report: Edge is the band's end on its side, in the unit (0: no distance in per cent).
TNearestSide NearestSide(const TNearestTrain& Found, long double Edge, TUnit Unit, const TWorkingParams& Machine);

// "Setup 1: 20, idler 30, spacer 25, 40": the grid's gear cells from the driver to the leadscrew gear.
QString NearestTrainText(const TCalcParams& Train);

// "1.24972 mm/rev", or in X / Y "ratio 1.575 (X / Y = 63 / 40)", with the value to the given significant digits.
QString NearestValueText(const TNearestSide& Side, TUnit Unit, int Digits);

// "0.0225 % below the band", "3.1 % above the band", or "below the band" when the band's end is 0.
QString NearestDistanceText(const TNearestSide& Side, bool Below);

// The command line's: "Nearest below: 1.24971885480466 mm/rev (0.0225 % below the band) with Setup 1: 20, idler 30,
// spacer 25, 40", or "Nearest below: none".
QString NearestLine(const TNearestSide& Side, bool Below, TUnit Unit);

// Lo and Hi for a search that shows the side's train beside the band the user gave: from the train's value, with
// at most the grid's decimals for the unit and rounded away from the band, to the band's own end on that side as the
// user typed it (EdgeText). Below is the side of the smaller number in the unit. Empty texts when the boxes would not
// take them or the band they make would not hold the train; X / Y, which has no band, gives the side's own texts.
struct TNearestBandTexts {
    QString Low;
    QString High;
};
TNearestBandTexts NearestBandTexts(const TNearestSide& Side, bool Below, const QString& EdgeText, TUnit Unit,
                                   double StdFeed);

// Whether the range boxes take the side's texts, so that a search can be run on it.
bool NearestSearchable(const TNearestSide& Side, TUnit Unit, double StdFeed);
