#pragma once
// A threading chart: for every pitch of a list, the best train the gear set gives on the machine, and for the
// pitches it cannot reach, the one gear to buy. Made to be printed and pinned beside the lathe.
#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/chart/uChartSearch.h"
#include "calc/model/uSolutionColumns.h"

// Inch threads are given in threads per inch, metric ones by their pitch in mm.
enum class TPitchUnit : uint8_t { Tpi, Mm };

struct TChartPitch {
    double Value = 0;
    TPitchUnit Unit = TPitchUnit::Tpi;
};

// The feed that cuts the pitch, mm per spindle revolution: 25.4 / TPI, or the mm pitch itself.
double PitchFeed(const TChartPitch& Pitch);

// The common threads of both kinds, as the chart offers them before the user edits the lists.
const std::vector<double>& DefaultInchPitches();
const std::vector<double>& DefaultMetricPitches();
inline constexpr double DefaultChartTolerance = 0.5; // per cent
inline constexpr double MaxChartTolerance = 10.0;    // per cent
inline constexpr int32_t BuyTeethFrom = 15;
inline constexpr int32_t BuyTeethTo = 127;

// A pitch list as the user types it: numbers with the given decimal separator, separated by spaces or semicolons
// (and commas, unless the comma is the decimal separator). Returns false with Error naming the first bad item;
// every value must be a positive number.
bool ParsePitchList(const std::string& Text, const std::string& DecimalSeparator, std::vector<double>& Values,
                    std::string& Error);
// The list written back: "4; 4.5; 5" with the given decimal separator.
std::string FormatPitchList(const std::vector<double>& Values, const std::string& DecimalSeparator);

struct TChartConfig {
    std::vector<double> InchPitches;   // TPI
    std::vector<double> MetricPitches; // mm
    double TolerancePercent = DefaultChartTolerance;
    TSetupSelection Setups = AllSetups();
    bool GearToBuy = true; // look for the gear to buy for each pitch without a train
};

// The train of one pitch, and what it cuts.
struct TChartTrain {
    bool Found = false;
    bool Exact = false; // within the search's own 1e-10 mm
    TCalcParams Train;
    double CutPitch = 0;     // in the pitch's own unit
    double ErrorPercent = 0; // (train feed - wanted) / wanted * 100; positive: the thread comes out long
    double ErrorPer25Mm = 0; // how far the thread runs off over 25 mm of its length, mm
};

struct TChartRow {
    TChartPitch Pitch;
    TChartTrain Best;     // within the tolerance, from the gear set
    int32_t BuyTeeth = 0; // for a pitch without a train: the gear to buy (0: none helps or not looked for)
    TChartTrain Buy;      // the train that gear gives
};

struct TChartResult {
    std::vector<TChartRow> Rows; // inch pitches first, then metric, each in list order
    double TolerancePercent = 0;
    int32_t Gaps = 0;           // rows without a train
    int32_t BestBuyTeeth = 0;   // the one gear that fills the most gaps (0: none)
    int32_t BestBuyFills = 0;   // how many it fills
    std::vector<int32_t> Fills; // gaps filled by each tooth count BuyTeethFrom..BuyTeethTo
    bool GearToBuyDone = false; // the gear-to-buy search ran to its end
    bool Cancelled = false;
};

// Progress on a 0..1000 scale, on the calling thread.
using TChartProgress = std::function<void(int32_t Permille)>;

// Builds the chart over the gear set (its gears carrying the machine's DP). MAX_CALCS and MAX_SOLUTIONS play no
// part: the chart keeps one train per pitch, however many trains the search meets. It works on the distinct tooth
// counts (DistinctToothCounts): many lines of one tooth count cost what one line with their quantity does.
TChartResult BuildChart(const TGearset& Gearset, const TWorkingParams& Machine, const TChartConfig& Config,
                        const std::atomic<bool>* Cancel = nullptr, const TChartProgress& OnProgress = {});

// Where the texts of a chart table row stand. ChartTableRows: the pitch, its unit, the train, then a note;
// ChartBuyRows: the pitch, its unit, the gear to buy, then the train.
enum TChartColumn : uint8_t { ccPitch = 0, ccUnit, ccGearToBuy };
inline constexpr size_t ChartTrainFirst = ccUnit + 1;
inline constexpr size_t ChartBuyTrainFirst = ccGearToBuy + 1;
// A train's texts in a chart row, counted from its first: the grid's columns Driver to Twist, then these.
enum TChartTrainText : uint8_t { ctCuts = scTwist - scDriver + 1, ctErrorPercent, ctErrorPer25Mm, ctCount };

// The chart's table as texts, one row per pitch: the titles first. The train columns are the grid's texts.
std::vector<std::vector<std::string>> ChartTableRows(const TChartResult& Result, double StdFeed,
                                                     const std::string& DecimalSeparator);
// The gear-to-buy table: one row per pitch without a train, the titles first.
std::vector<std::vector<std::string>> ChartBuyRows(const TChartResult& Result, double StdFeed,
                                                   const std::string& DecimalSeparator);
// One line on the gear that fills the most gaps, e.g. "A 67-tooth gear fills 12 of the 18 gaps.", "A 99-tooth gear
// fills the 1 gap." or "A 127-tooth gear fills all 24 gaps."
std::string ChartBestBuyText(const TChartResult& Result, const std::string& DecimalSeparator = ".");

// The chart as CSV (the grid export's quoting, CR LF): the chart table, an empty line, the gear-to-buy table and
// its summary line when there are gaps.
void WriteChartCsv(std::ostream& Out, const TChartResult& Result, double StdFeed, const std::string& DecimalSeparator);
