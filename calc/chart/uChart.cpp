/*
 * Builds a threading chart and handles the pitch and gear lists behind it. BuildChart turns the
 * configured inch and metric pitches into rows. It then runs ChartSearch in phases of widening
 * windows, and each phase searches only the pitches still without a train. When the gear to buy is
 * wanted, the pitches left open then go to SearchGearsToBuy over the sorted, deduplicated buyable
 * sizes. Progress runs 0 to 1000, split evenly between chart and purchase when both run. The note
 * and summary functions read the finished result, and the parse and format functions turn the
 * user's list text into values and back.
 */
#include "calc/chart/uChart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/chart/uChartBuy.h"
#include "calc/model/uDistinctGears.h"
#include "calc/run/uCalcRun.h"
#include "calc/text/uFormat.h"

namespace {

// Relative windows tried one after the other: a pitch is settled by the first window in which any train turns up,
// since the best train lies in every window that holds a train. Each costs a whole walk of the quadrant, so there
// are few: within one walk every pitch's window already narrows to its best train so far (see ChartSearch), and
// the full tolerance is searched only for the pitches still open.
constexpr long double kPhaseWindows[] = {1e-5L, 1e-3L};

// Turns a search candidate into the row's train. An unfound candidate gives a default train with
// Found false. Exact follows ChartErrorKey, which gives zero for any error within kFeedTolerance.
TChartTrain MakeTrain(const TChartCandidate& c, const TChartPitch& Pitch) {
    TChartTrain t;
    if (!c.Found)
        return t;
    t.Found = true;
    t.Exact = c.ErrorKey == 0;
    t.Train = c.Train;
    const long double Feed = c.Train.Feed;
    const long double Wanted = PitchFeed(Pitch);
    // The pitch of the thread: the lead cut, over the starts.
    const long double Starts = Pitch.Starts;
    // The pitch actually cut, in the row's unit: an 8 TPI, single-start row whose train feeds
    // 3.175 mm gives 25.4 / 3.175 = 8. A 2-start metric row feeding 3.0 mm gives 1.5 mm.
    t.CutPitch = static_cast<double>(Pitch.Unit == TPitchUnit::Tpi ? 25.4L * Starts / Feed : Feed / Starts);
    // Exact trains show zero error even if the feed differs by up to kFeedTolerance. For example,
    // a wanted 3.175 fed at 3.18 gives a relative 0.001575, so 0.1575 per cent and 0.0394 mm over
    // 25 mm.
    const long double Relative = t.Exact ? 0.0L : (Feed - Wanted) / Wanted;
    t.ErrorPercent = static_cast<double>(Relative * 100.0L);
    t.ErrorPer25Mm = static_cast<double>(Relative * 25.0L);
    return t;
}

// Inch pitches go first, then metric, so row order and pitch indices match TChartResult::Rows.
std::vector<TChartPitch> ChartPitches(const TChartConfig& Config) {
    std::vector<TChartPitch> Pitches;
    for (const double v : Config.InchPitches)
        Pitches.push_back({v, TPitchUnit::Tpi, Config.Starts});
    for (const double v : Config.MetricPitches)
        Pitches.push_back({v, TPitchUnit::Mm, Config.Starts});
    return Pitches;
}

// An absolute tolerance in mm of feed: a 1.5 mm pitch at 0.5 per cent allows 0.0075 mm.
long double ToleranceOf(const TChartPitch& Pitch, double Percent) {
    return static_cast<long double>(PitchFeed(Pitch)) * Percent / 100.0L;
}

// Only values above zero gain a "+"; zero and negatives are left as FormatFixed writes them.
std::string Signed(double Value, int Decimals, const std::string& Dec) {
    const std::string Text = FormatFixed(Value, 0, Decimals, Dec);
    return Value > 0 ? "+" + Text : Text;
}

} // namespace

double PitchFeed(const TChartPitch& Pitch) {
    const double Feed = Pitch.Unit == TPitchUnit::Tpi
                            ? static_cast<double>(25.4L / static_cast<long double>(Pitch.Value))
                            : Pitch.Value;
    // Starts of 1 or less leave the feed alone. Two starts at 8 TPI give 3.175 * 2 = 6.35 mm.
    return Pitch.Starts > 1 ? Feed * Pitch.Starts : Feed;
}

const std::vector<double>& DefaultInchPitches() {
    static const std::vector<double> v{4,  4.5, 5,  6,  7,  8,  9,  10, 11, 11.5, 12, 13, 14, 16, 18, 19,
                                       20, 22,  24, 26, 27, 28, 32, 36, 40, 44,   48, 56, 64, 72, 80};
    return v;
}

const std::vector<double>& DefaultMetricPitches() {
    static const std::vector<double> v{0.2,  0.25, 0.3,  0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8, 1,
                                       1.25, 1.5,  1.75, 2,    2.5, 3,    3.5, 4,   4.5, 5,    5.5, 6};
    return v;
}

bool ParsePitchList(const std::string& Text, const std::string& DecimalSeparator, std::vector<double>& Values,
                    std::string& BadItem) {
    Values.clear();
    // When the comma is the decimal mark it belongs to the number, so only spaces, tabs, line
    // breaks and semicolons split items.
    const bool CommaSeparates = DecimalSeparator != ",";
    std::string Token;
    const auto Flush = [&]() {
        if (Token.empty())
            return true;
        std::string Plain = Token;
        // Every occurrence of the user's separator becomes '.', because std::from_chars reads only
        // '.'. This covers separators longer than one character.
        if (!DecimalSeparator.empty() && DecimalSeparator != ".")
            for (size_t at = Plain.find(DecimalSeparator); at != std::string::npos;
                 at = Plain.find(DecimalSeparator, at + 1))
                Plain.replace(at, DecimalSeparator.size(), ".");
        double v = 0;
        const auto [End, Code] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), v);
        // Rejects a partial parse such as "1.5x", infinities, NaN, zero and negatives. BadItem
        // reports the token as typed, not the rewritten one.
        if (Code != std::errc() || End != Plain.data() + Plain.size() || !std::isfinite(v) || !(v > 0)) {
            BadItem = Token;
            return false;
        }
        Values.push_back(v);
        Token.clear();
        return true;
    };
    for (const char c : Text) {
        const bool Separator =
            c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';' || (CommaSeparates && c == ',');
        if (!Separator) {
            Token += c;
            continue;
        }
        if (!Flush())
            return false;
    }
    // The last item has no separator after it, so it is flushed here. Empty or all-separator text
    // yields an empty list and true.
    return Flush();
}

std::string FormatPitchList(const std::vector<double>& Values, const std::string& DecimalSeparator) {
    std::string Text;
    for (size_t i = 0; i < Values.size(); ++i) {
        if (i > 0)
            Text += "; ";
        Text += FormatGeneral(Values[i], DecimalSeparator);
    }
    return Text;
}

const std::vector<int32_t>& DefaultBuyableTeeth() {
    static const std::vector<int32_t> v = [] {
        std::vector<int32_t> Sizes;
        for (int32_t t = 20; t <= 80; ++t)
            Sizes.push_back(t);
        // 127 goes after the 20 to 80 run, so the list stays ascending.
        Sizes.push_back(127);
        return Sizes;
    }();
    return v;
}

bool ParseToothList(const std::string& Text, std::vector<int32_t>& Sizes, std::string& BadItem) {
    Sizes.clear();
    const auto Number = [](const char* From, const char* To, int32_t& Value) {
        const auto [End, Code] = std::from_chars(From, To, Value);
        return Code == std::errc() && End == To && Value >= MinBuyableTeeth && Value <= MaxBuyableTeeth;
    };
    std::string Token;
    const auto Flush = [&]() {
        if (Token.empty())
            return true;
        const char* Begin = Token.data();
        const char* End = Begin + Token.size();
        const size_t Dash = Token.find('-');
        int32_t From = 0;
        int32_t To = 0;
        // A plain number is read as both ends of a one-size range. A range splits at its first
        // dash, and "80-20" fails From <= To. A leading minus leaves an empty first part, which
        // fails.
        const bool Good = Dash == std::string::npos
                              ? Number(Begin, End, From) && Number(Begin, End, To)
                              : Number(Begin, Begin + Dash, From) && Number(Begin + Dash + 1, End, To) && From <= To;
        if (!Good) {
            BadItem = Token;
            return false;
        }
        for (int32_t t = From; t <= To; ++t)
            Sizes.push_back(t);
        Token.clear();
        return true;
    };
    for (const char c : Text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ';' && c != ',') {
            Token += c;
            continue;
        }
        if (!Flush())
            return false;
    }
    if (!Flush())
        return false;
    // Overlapping input such as "20-30 25" keeps each size once, in ascending order.
    std::sort(Sizes.begin(), Sizes.end());
    Sizes.erase(std::unique(Sizes.begin(), Sizes.end()), Sizes.end());
    return true;
}

std::string FormatToothList(const std::vector<int32_t>& Sizes) {
    std::string Text;
    for (size_t i = 0; i < Sizes.size();) {
        size_t j = i;
        // Extends j over consecutive sizes; only runs of three or more become ranges. For example,
        // {20, 21, 22, 24, 25} gives "20-22; 24; 25".
        while (j + 1 < Sizes.size() && Sizes[j + 1] == Sizes[j] + 1)
            ++j;
        if (!Text.empty())
            Text += "; ";
        if (j >= i + 2) {
            Text += std::to_string(Sizes[i]) + "-" + std::to_string(Sizes[j]);
            i = j + 1;
        } else {
            Text += std::to_string(Sizes[i]);
            ++i;
        }
    }
    return Text;
}

TChartResult BuildChart(const TGearset& Given, const TWorkingParams& Machine, const TChartConfig& Config,
                        const std::atomic<bool>* Cancel, const TChartProgress& OnProgress) {
    // One train per pitch: only the tooth counts and their copies matter, not how the list writes them.
    const TGearset Gearset = DistinctToothCounts(Given);
    TChartResult Result;
    Result.Dials = MachineDials(Machine);
    Result.Starts = Config.Starts;
    // A NaN tolerance counts as zero, and any value is held within 0 to MaxChartTolerance.
    const double Percent =
        std::clamp(std::isnan(Config.TolerancePercent) ? 0.0 : Config.TolerancePercent, 0.0, MaxChartTolerance);
    Result.TolerancePercent = Percent;
    const std::vector<TChartPitch> Pitches = ChartPitches(Config);
    // Every pitch gets a row, even one that is never searched, so Rows lines up with Pitches by
    // index.
    for (const TChartPitch& p : Pitches)
        Result.Rows.push_back({p, {}, 0, {}});

    TChartSearchOptions Options;
    Options.Setups = Config.Setups;
    Options.Cancel = Cancel;
    const auto Report = [&](long double Permille) {
        if (OnProgress)
            OnProgress(static_cast<int32_t>(std::clamp(Permille, 0.0L, 1000.0L)));
    };

    // The phases of the chart itself, then the gear to buy.
    std::vector<long double> Phases;
    // Only the fixed windows narrower than the tolerance are kept, then the full tolerance ends
    // the list. At 0.5 per cent the phases are 1e-5, 1e-3 and 5e-3; at 0.05 per cent they are 1e-5
    // and 5e-4.
    for (const long double w : kPhaseWindows)
        if (w < Percent / 100.0L)
            Phases.push_back(w);
    Phases.push_back(Percent / 100.0L);
    // The chart takes half the progress scale when the gear-to-buy search follows, and all of it
    // otherwise.
    const long double ChartSpan = Config.GearToBuy ? 500.0L : 1000.0L;
    std::vector<size_t> Open;
    for (size_t i = 0; i < Pitches.size(); ++i)
        if (Pitches[i].Value > 0 && std::isfinite(PitchFeed(Pitches[i])))
            Open.push_back(i);
    for (size_t k = 0; k < Phases.size() && !Open.empty(); ++k) {
        std::vector<TChartTarget> Targets;
        for (const size_t i : Open) {
            const long double Tol = ToleranceOf(Pitches[i], Percent);
            // The phase window is relative to the feed but capped at the absolute tolerance, so
            // the last phase equals the tolerance.
            const long double Window = std::min(Tol, static_cast<long double>(PitchFeed(Pitches[i])) * Phases[k]);
            Targets.push_back({PitchFeed(Pitches[i]), static_cast<double>(Window)});
        }
        // Each phase gets an equal slice: with three phases over 500, phase 1 reports from 166.7
        // to 333.3.
        const long double From = ChartSpan * k / Phases.size();
        Options.OnProgress = [&](double Done) { Report(From + Done * ChartSpan / Phases.size()); };
        std::vector<TChartCandidate> Best;
        if (!ChartSearch(Gearset, Machine, Targets, Options, Best)) {
            Result.Cancelled = true;
            return Result;
        }
        std::vector<size_t> StillOpen;
        // Best is indexed like Targets, that is like Open, so Open[t] maps each result back to its
        // row. Pitches found now leave the search.
        for (size_t t = 0; t < Open.size(); ++t) {
            if (Best[t].Found)
                Result.Rows[Open[t]].Best = MakeTrain(Best[t], Pitches[Open[t]]);
            else
                StillOpen.push_back(Open[t]);
        }
        Open = StillOpen;
    }
    for (const TChartRow& r : Result.Rows)
        if (!r.Best.Found)
            ++Result.Gaps;
    // Buyable and Fills are set even when the purchase is not looked for, so Fills always has one
    // zero per size.
    Result.Buyable = Config.BuyableTeeth;
    std::sort(Result.Buyable.begin(), Result.Buyable.end());
    Result.Buyable.erase(std::unique(Result.Buyable.begin(), Result.Buyable.end()), Result.Buyable.end());
    Result.Fills.assign(Result.Buyable.size(), 0);
    if (!Config.GearToBuy) {
        Report(1000);
        return Result;
    }

    std::vector<TChartTarget> Targets;
    Targets.reserve(Open.size());
    // Only the searchable open pitches become gaps, each with its full tolerance in mm.
    for (const size_t i : Open)
        Targets.push_back({PitchFeed(Pitches[i]), static_cast<double>(ToleranceOf(Pitches[i], Percent))});
    Options.OnProgress = [&](double Done) { Report(500.0L + Done * 500.0L); };
    TGearsToBuy Buy;
    // SearchGearsToBuy expects ascending sizes, which the sort above provides.
    if (!SearchGearsToBuy(Gearset, Machine, Targets, Result.Buyable, Options, Buy)) {
        Result.Cancelled = true;
        return Result;
    }
    // Each gap's gear to buy: the best train of all sizes, ties going to the smaller gear, met first.
    const TChartCandidate None;
    // Each gap starts from an unfound candidate, so the first found train wins through
    // ChartBetter. The pointers stay valid because Buy outlives this loop.
    std::vector<const TChartCandidate*> RowBest(Open.size(), &None);
    for (size_t g = 0; g < Buy.Single.size(); ++g) {
        const TBuyOutcome& o = Buy.Single[g];
        Result.Fills[g] = o.Fills;
        for (size_t t = 0; t < Open.size(); ++t)
            if (ChartBetter(o.Best[t], *RowBest[t])) {
                RowBest[t] = &o.Best[t];
                Result.Rows[Open[t]].BuyTeeth = Result.Buyable[g];
                Result.Rows[Open[t]].Buy = MakeTrain(o.Best[t], Pitches[Open[t]]);
            }
    }
    // With no size filling a gap, BestBuyTeeth stays 0, which ChartBuySummary reads as NoneFills.
    if (Buy.BestSingle >= 0) {
        Result.BestBuyTeeth = Result.Buyable[static_cast<size_t>(Buy.BestSingle)];
        Result.BestBuyFills = Buy.Single[static_cast<size_t>(Buy.BestSingle)].Fills;
    }
    // No pair beating the best single gear leaves PairFirst at 0, which ChartPairSummary treats as
    // no pair line.
    if (Buy.PairFirst >= 0) {
        Result.PairFirst = Result.Buyable[static_cast<size_t>(Buy.PairFirst)];
        Result.PairSecond = Result.Buyable[static_cast<size_t>(Buy.PairSecond)];
        Result.PairFills = Buy.PairFills;
    }
    // Set only when the purchase search finished; the cancelled returns above leave it false.
    Result.GearToBuyDone = true;
    Report(1000);
    return Result;
}

TChartNote ChartNote(const TChartRow& Row) {
    if (!Row.Best.Found)
        return TChartNote::NoTrain;
    return Row.Best.Exact ? TChartNote::Exact : TChartNote::None;
}

TChartBuySummary ChartBuySummary(const TChartResult& Result) {
    // The order of checks matters: no gaps wins over everything. With 3 gaps and a best gear
    // filling 2, the result is FillsSome.
    if (Result.Gaps == 0)
        return TChartBuySummary::NoGaps;
    if (!Result.GearToBuyDone)
        return TChartBuySummary::NotLookedFor;
    if (Result.BestBuyTeeth == 0)
        return TChartBuySummary::NoneFills;
    if (Result.Gaps == 1)
        return TChartBuySummary::FillsTheOne;
    return Result.BestBuyFills >= Result.Gaps ? TChartBuySummary::FillsAll : TChartBuySummary::FillsSome;
}

TChartPairSummary ChartPairSummary(const TChartResult& Result) {
    // A pair line appears only when the pair fills strictly more gaps than the best single gear.
    if (!Result.GearToBuyDone || Result.PairFirst == 0 || Result.PairFills <= Result.BestBuyFills)
        return TChartPairSummary::None;
    if (Result.Gaps == 1)
        return TChartPairSummary::FillsTheOne;
    return Result.PairFills >= Result.Gaps ? TChartPairSummary::FillsAll : TChartPairSummary::FillsSome;
}

std::vector<std::string> ChartTrainTexts(const TChartTrain& t, double StdFeed, const std::string& Dec) {
    std::vector<std::string> Texts;
    // An unfound train still yields ctCount empty strings, so the row keeps its column count.
    if (!t.Found)
        return std::vector<std::string>(ctCount);
    // Driver to Twist, then the three texts below, make exactly ctCount entries.
    for (size_t c = scDriver; c <= scTwist; ++c)
        Texts.push_back(FormatSolutionCell(t.Train, 0, static_cast<TSolutionColumn>(c), StdFeed, Dec));
    Texts.push_back(FormatFixed(t.CutPitch, 0, 5, Dec));
    // An exact train shows a bare "0", with no sign or decimals.
    Texts.push_back(t.Exact ? "0" : Signed(t.ErrorPercent, 4, Dec));
    Texts.push_back(t.Exact ? "0" : Signed(t.ErrorPer25Mm, 4, Dec));
    return Texts;
}
