#pragma once
// A threading chart: for every pitch of a list, the best train the gear set gives on the machine, and for the
// pitches it cannot reach, the one gear to buy and the best pair, of the sizes the user can buy. Made to be printed
// and pinned beside the lathe. The chart is numbers and states; its words are made above (data/uChartText.h).
#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/chart/uChartSearch.h"
#include "calc/check/uThreadDial.h"
#include "calc/model/uSolutionColumns.h"

// Inch threads are given in threads per inch, metric ones by their pitch in mm.
enum class TPitchUnit : uint8_t { Tpi, Mm };

struct TChartPitch {
    double Value = 0;
    TPitchUnit Unit = TPitchUnit::Tpi;
    int32_t Starts = 1; // a thread of several starts is cut at its lead, the pitch times the starts
};

// The feed that cuts the pitch's lead, mm per spindle revolution: 25.4 / TPI, or the mm pitch itself, times the
// starts.
double PitchFeed(const TChartPitch& Pitch);

// The common threads of both kinds, as the chart offers them before the user edits the lists.
const std::vector<double>& DefaultInchPitches();
const std::vector<double>& DefaultMetricPitches();
inline constexpr double DefaultChartTolerance = 0.5; // per cent
inline constexpr double MaxChartTolerance = 10.0;    // per cent
// The sizes a list of gears to buy may hold.
inline constexpr int32_t MinBuyableTeeth = 10;
inline constexpr int32_t MaxBuyableTeeth = 200;

// Every size from 20 to 80 teeth, and 127 (which cuts metric threads on an inch leadscrew): what suppliers commonly
// sell, until the user keeps their own list.
const std::vector<int32_t>& DefaultBuyableTeeth();

// A pitch list as the user types it: numbers with the given decimal separator, separated by spaces or semicolons
// (and commas, unless the comma is the decimal separator). Returns false with BadItem the first item that is not
// a positive number.
bool ParsePitchList(const std::string& Text, const std::string& DecimalSeparator, std::vector<double>& Values,
                    std::string& BadItem);
// The list written back: "4; 4.5; 5" with the given decimal separator.
std::string FormatPitchList(const std::vector<double>& Values, const std::string& DecimalSeparator);

// A list of gear sizes as the user types it: tooth counts and ranges ("20-80"), separated by spaces, commas or
// semicolons. Sizes is sorted, each size once. Returns false with BadItem the first item that is not a whole number
// or range of MinBuyableTeeth to MaxBuyableTeeth.
bool ParseToothList(const std::string& Text, std::vector<int32_t>& Sizes, std::string& BadItem);
// The list written back, runs of three or more as ranges: "20-80; 127".
std::string FormatToothList(const std::vector<int32_t>& Sizes);

struct TChartConfig {
    std::vector<double> InchPitches;   // TPI
    std::vector<double> MetricPitches; // mm
    double TolerancePercent = DefaultChartTolerance;
    TSetupSelection Setups = AllSetups();
    bool GearToBuy = true; // look for the gear to buy for each pitch without a train
    // The sizes the gear to buy is chosen from (sorted, each once); the best pair is two of them.
    std::vector<int32_t> BuyableTeeth = DefaultBuyableTeeth();
    int32_t Starts = 1; // the starts of every thread of the chart: the trains cut the lead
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
    int32_t Gaps = 0;             // rows without a train
    std::vector<int32_t> Buyable; // the sizes the gear to buy was chosen from
    std::vector<int32_t> Fills;   // gaps filled by each size of Buyable
    int32_t BestBuyTeeth = 0;     // the one gear that fills the most gaps (0: none)
    int32_t BestBuyFills = 0;     // how many it fills
    // The pair of sizes (First <= Second; the same size twice is two gears) that fills more gaps than the best one
    // gear does, and the most of all pairs; 0 and 0 when no pair fills more.
    int32_t PairFirst = 0;
    int32_t PairSecond = 0;
    int32_t PairFills = 0;
    bool GearToBuyDone = false;     // the gear-to-buy search ran to its end
    std::vector<TThreadDial> Dials; // the machine's thread dial gears: a column each, after the note
    int32_t Starts = 1;             // the starts the chart's trains cut the lead of
    bool Cancelled = false;
};

// What the chart's note on a row says.
enum class TChartNote : uint8_t {
    None,    // a train within the tolerance, not exact
    Exact,   // an exact train
    NoTrain, // no train within the tolerance
};
TChartNote ChartNote(const TChartRow& Row);

// What the line on the gear to buy says.
enum class TChartBuySummary : uint8_t {
    NoGaps,       // every pitch has a train
    NotLookedFor, // the gear to buy was not looked for
    NoneFills,    // no size of the list fills a gap
    FillsTheOne,  // the one gap there is
    FillsAll,     // all the gaps (two or more)
    FillsSome,    // some of the gaps
};
TChartBuySummary ChartBuySummary(const TChartResult& Result);

// What the line on the pair to buy says; None: no line (no pair fills more than the best one gear).
enum class TChartPairSummary : uint8_t { None, FillsTheOne, FillsAll, FillsSome };
TChartPairSummary ChartPairSummary(const TChartResult& Result);

// Progress on a 0..1000 scale, on the calling thread.
using TChartProgress = std::function<void(int32_t Permille)>;

// Builds the chart over the gear set (its gears carrying the machine's DP). MAX_CALCS and MAX_SOLUTIONS play no
// part: the chart keeps one train per pitch, however many trains the search meets. It works on the distinct tooth
// counts (DistinctToothCounts): many lines of one tooth count cost what one line with their quantity does.
TChartResult BuildChart(const TGearset& Gearset, const TWorkingParams& Machine, const TChartConfig& Config,
                        const std::atomic<bool>* Cancel = nullptr, const TChartProgress& OnProgress = {});

// Where the texts of a chart table row stand. ChartTableRows: the pitch, its unit, the train, then a note;
// ChartBuyRows: the pitch, its unit, the gear to buy, then the train (data/uChartText.h makes the rows).
enum TChartColumn : uint8_t { ccPitch = 0, ccUnit, ccGearToBuy };
inline constexpr size_t ChartTrainFirst = ccUnit + 1;
inline constexpr size_t ChartBuyTrainFirst = ccGearToBuy + 1;
// A train's texts in a chart row, counted from its first: the grid's columns Driver to Twist, then these.
enum TChartTrainText : uint8_t { ctCuts = scTwist - scDriver + 1, ctErrorPercent, ctErrorPer25Mm, ctCount };

// A train's ctCount texts: the grid's texts of Driver to Twist, the pitch it cuts and its errors ("0" for an exact
// train); all empty when no train was found.
std::vector<std::string> ChartTrainTexts(const TChartTrain& Train, double StdFeed, const std::string& DecimalSeparator);
