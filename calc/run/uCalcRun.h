#pragma once
// The steps of a calculation run, each on its own: the bounds, the setups in turn, the filter, the sort, the display
// cap and the row texts. RunSearch (calc/run/uSearchRun.h) puts them together into one run.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/model/uCalc.h"
#include "calc/model/uSolutionColumns.h"
#include "calc/run/uSetups.h"

using TSolutionRow = std::array<std::string, SolutionColumnCount>;
// A results row made when it is wanted; Index counts the data rows from 0.
using TSolutionRowSource = std::function<TSolutionRow(size_t Index)>;

// What the run reads from the main window's controls and values.
struct TRunConfig {
    double LowFeed = 0;   // mm/rev
    double HighFeed = 0;  // mm/rev
    double RedValue = 0;  // X of X / Y
    double OverValue = 0; // Y of X / Y
    bool XOverYRun = false;
    TSetupSelection Setups = AllSetups();
};

// MinFeed/MaxFeed for the setups: the band, or STD_FEED / X * Y for both when XOverYRun.
void RunBounds(const TRunConfig& Config, const TWorkingParams& Machine, double& MinFeed, double& MaxFeed);

// Calls each chosen setup on its span of the progress, in table order. Rule tells the setups what OnProgress will
// answer (see TStopRule); the default tells nothing.
void ExecuteSetups(TACalcParams& Solutions, int32_t& SolutionCount, TGearset& Gearset, const TRunConfig& Config,
                   const TWorkingParams& Machine, const TCalcProgress& OnProgress, const TStopRule& Rule = {});

// Sorts the first n entries by ascending Feed with the exact quicksort the filter's ties depend on. Cancel, when
// given, is looked at often; once it is set the sort returns false at once, leaving the entries in some order.
bool SortSolutionsByFeed(TACalcParams& Solutions, int32_t n, const std::atomic<bool>* Cancel = nullptr);

// The filter's rank of a train, lower is better: Setup * 1000 + |Twist| (the setup outweighs any twist the rotation
// limits allow).
double FilterScore(const TCalcParams& Solution);

// Keeps one train per distinct feed (lowest setup, then smallest |Twist|, then first in sorted order). Cancel, when
// given, is looked at often; once it is set the filter returns false at once and the list is left as it was.
bool FilterSolutions(TACalcParams& Solutions, int32_t& SolutionCount, const std::atomic<bool>* Cancel = nullptr);

// How many rows are shown.
int32_t ShownCount(int32_t SolutionCount, int32_t MaxSolutions);

// The grid's title row; the third title ends in the inch sign.
const TSolutionRow& SolutionTitles();

// The 13 texts of one results row, as the CSV export writes them in every language (the grid shows the words of
// the tooth columns in the user's: data/uSolutionText.h). DecimalSeparator is the user's locale decimal separator
// (UTF-8).
TSolutionRow FormatSolutionRow(const TCalcParams& Solution, int32_t Number, double StdFeed,
                               const std::string& DecimalSeparator);
// The number a cell shows before it is written with the column's decimals: the four feed columns and the twist as
// their texts are made from them, the teeth of a tooth column, the setup's number. The row number is not the
// train's: scNo gives 0.
long double SolutionCellValue(const TCalcParams& Solution, TSolutionColumn Column, double StdFeed);
// One text of that row.
std::string FormatSolutionCell(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed,
                               const std::string& DecimalSeparator);
// What a cell's text depends on beyond the row's StdFeed and separator: two cells of one column with the same key
// have the same text, so a column's texts can be made once per distinct key.
uint64_t SolutionCellKey(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column);
