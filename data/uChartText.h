#pragma once
// The threading chart's words, made in one place for the window, the printed pages and the command line: the
// tables' titles and notes, the line on the gear to buy and the line on the pair to buy, and what is wrong with a
// list the user typed. Shown in the user's language; the CSV export takes them in English, whatever the language.
#include <QCoreApplication>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "calc/chart/uChart.h"

// Which words a text is made of: the user's language, or the English the files keep.
enum class TChartWords : uint8_t { Shown, English };

class TChartText {
    Q_DECLARE_TR_FUNCTIONS(TChartText)
};

// The chart's table as texts, one row per pitch: the titles first, then the pitch, its unit, the train (the grid's
// texts), a note, and a cell per thread dial gear ("Dial 40": the usable marks, "1 3 5 7", or "closed").
std::vector<std::vector<std::string>> ChartTableRows(const TChartResult& Result, double StdFeed,
                                                     const std::string& DecimalSeparator, TChartWords Words);
// The gear-to-buy table: one row per pitch without a train, the titles first.
std::vector<std::vector<std::string>> ChartBuyRows(const TChartResult& Result, double StdFeed,
                                                   const std::string& DecimalSeparator, TChartWords Words);

// The title of a train column of the chart tables (a TChartTrainText, from 0).
QString ChartTrainTitle(size_t Column, TChartWords Words);
// "TPI" or "mm".
QString ChartUnitText(TPitchUnit Unit, TChartWords Words);

// One line on the gear that fills the most gaps, e.g. "A 67-tooth gear fills 12 of the 18 gaps.", "A 99-tooth gear
// fills the 1 gap." or "A 127-tooth gear fills all 24 gaps."
QString ChartBestBuyText(const TChartResult& Result, const std::string& DecimalSeparator, TChartWords Words);
// One line on the pair of gears that fills more gaps than one gear can, e.g. "Buy 2: a 42 and a 63 fill 5 of the 6
// gaps."; empty when there is no such pair.
QString ChartBestPairText(const TChartResult& Result, TChartWords Words);

// What is wrong with a list: "Not a pitch: x" and "Not a gear size (10 to 200 teeth): x".
QString PitchListErrorText(const std::string& BadItem);
QString ToothListErrorText(const std::string& BadItem);

// The chart as CSV (the grid export's quoting, CR LF), in English: the chart table, an empty line, the gear-to-buy
// table and its summary line when there are gaps.
void WriteChartCsv(std::ostream& Out, const TChartResult& Result, double StdFeed, const std::string& DecimalSeparator);
