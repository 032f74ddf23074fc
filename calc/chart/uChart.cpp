#include "calc/chart/uChart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>

#include "calc/model/uDistinctGears.h"
#include "calc/run/uCalcRun.h"
#include "calc/text/uCsv.h"
#include "calc/text/uFormat.h"

namespace {

// Relative windows tried one after the other: a pitch is settled by the first window in which any train turns up,
// since the best train lies in every window that holds a train. Each costs a whole walk of the quadrant, so there
// are few: within one walk every pitch's window already narrows to its best train so far (see ChartSearch), and
// the full tolerance is searched only for the pitches still open.
constexpr long double kPhaseWindows[] = {1e-5L, 1e-3L};

TChartTrain MakeTrain(const TChartCandidate& c, const TChartPitch& Pitch) {
    TChartTrain t;
    if (!c.Found)
        return t;
    t.Found = true;
    t.Exact = c.ErrorKey == 0;
    t.Train = c.Train;
    const long double Feed = c.Train.Feed;
    const long double Wanted = PitchFeed(Pitch);
    t.CutPitch = static_cast<double>(Pitch.Unit == TPitchUnit::Tpi ? 25.4L / Feed : Feed);
    const long double Relative = t.Exact ? 0.0L : (Feed - Wanted) / Wanted;
    t.ErrorPercent = static_cast<double>(Relative * 100.0L);
    t.ErrorPer25Mm = static_cast<double>(Relative * 25.0L);
    return t;
}

std::vector<TChartPitch> ChartPitches(const TChartConfig& Config) {
    std::vector<TChartPitch> Pitches;
    for (const double v : Config.InchPitches)
        Pitches.push_back({v, TPitchUnit::Tpi});
    for (const double v : Config.MetricPitches)
        Pitches.push_back({v, TPitchUnit::Mm});
    return Pitches;
}

long double ToleranceOf(const TChartPitch& Pitch, double Percent) {
    return static_cast<long double>(PitchFeed(Pitch)) * Percent / 100.0L;
}

// The gear set with one more copy of a gear of Teeth: an existing entry gets the copy, otherwise a new entry goes in
// before the first gear with more teeth. Returns the entry's index.
int32_t AddGear(TGearset& Set, std::deque<TGear>& Owned, int32_t Teeth, double DP) {
    for (size_t i = 0; i < Set.size(); ++i)
        if (Set[i].Gear->Teeth() == Teeth) {
            ++Set[i].Count;
            return static_cast<int32_t>(i);
        }
    Owned.emplace_back(Teeth, 0, 0);
    Owned.back().SetDP(DP);
    size_t At = 0;
    while (At < Set.size() && Set[At].Gear->Teeth() <= Teeth)
        ++At;
    Set.insert(Set.begin() + static_cast<std::ptrdiff_t>(At), TGearsetItem{&Owned.back(), 1});
    return static_cast<int32_t>(At);
}

std::string Signed(double Value, int Decimals, const std::string& Dec) {
    const std::string Text = FormatFixed(Value, 0, Decimals, Dec);
    return Value > 0 ? "+" + Text : Text;
}

std::string PercentText(double Percent, const std::string& Dec) {
    return FormatGeneral(Percent, Dec) + " %";
}

// The train's columns: the grid's Driver to Leadscrew texts, the setup and the twist.
void AppendTrain(std::vector<std::string>& Row, const TChartTrain& t, double StdFeed, const std::string& Dec) {
    if (!t.Found) {
        Row.insert(Row.end(), ctCount, std::string());
        return;
    }
    for (size_t c = scDriver; c <= scTwist; ++c)
        Row.push_back(FormatSolutionCell(t.Train, 0, static_cast<TSolutionColumn>(c), StdFeed, Dec));
    Row.push_back(FormatFixed(t.CutPitch, 0, 5, Dec));
    Row.push_back(t.Exact ? "0" : Signed(t.ErrorPercent, 4, Dec));
    Row.push_back(t.Exact ? "0" : Signed(t.ErrorPer25Mm, 4, Dec));
}

std::string UnitText(TPitchUnit Unit) {
    return Unit == TPitchUnit::Tpi ? "TPI" : "mm";
}

// The titles of a chart table: the lead columns, the train's (the grid's Driver to Twist, then the chart's own) and
// the closing ones.
std::vector<std::string> ChartTitles(std::vector<std::string> Lead, const std::vector<std::string>& Closing) {
    for (size_t c = scDriver; c <= scTwist; ++c)
        Lead.emplace_back(SolutionColumnTitles[c]);
    Lead.insert(Lead.end(), {"Cuts", "Error %", "Error mm / 25 mm"});
    Lead.insert(Lead.end(), Closing.begin(), Closing.end());
    return Lead;
}

} // namespace

double PitchFeed(const TChartPitch& Pitch) {
    return Pitch.Unit == TPitchUnit::Tpi ? static_cast<double>(25.4L / static_cast<long double>(Pitch.Value))
                                         : Pitch.Value;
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
                    std::string& Error) {
    Values.clear();
    const bool CommaSeparates = DecimalSeparator != ",";
    std::string Token;
    const auto Flush = [&]() {
        if (Token.empty())
            return true;
        std::string Plain = Token;
        if (!DecimalSeparator.empty() && DecimalSeparator != ".")
            for (size_t at = Plain.find(DecimalSeparator); at != std::string::npos;
                 at = Plain.find(DecimalSeparator, at + 1))
                Plain.replace(at, DecimalSeparator.size(), ".");
        double v = 0;
        const auto [End, Code] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), v);
        if (Code != std::errc() || End != Plain.data() + Plain.size() || !std::isfinite(v) || !(v > 0)) {
            Error = "Not a pitch: " + Token;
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

TChartResult BuildChart(const TGearset& Given, const TWorkingParams& Machine, const TChartConfig& Config,
                        const std::atomic<bool>* Cancel, const TChartProgress& OnProgress) {
    // One train per pitch: only the tooth counts and their copies matter, not how the list writes them.
    const TGearset Gearset = DistinctToothCounts(Given);
    TChartResult Result;
    const double Percent =
        std::clamp(std::isnan(Config.TolerancePercent) ? 0.0 : Config.TolerancePercent, 0.0, MaxChartTolerance);
    Result.TolerancePercent = Percent;
    const std::vector<TChartPitch> Pitches = ChartPitches(Config);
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
    for (const long double w : kPhaseWindows)
        if (w < Percent / 100.0L)
            Phases.push_back(w);
    Phases.push_back(Percent / 100.0L);
    const long double ChartSpan = Config.GearToBuy ? 500.0L : 1000.0L;
    std::vector<size_t> Open;
    for (size_t i = 0; i < Pitches.size(); ++i)
        if (Pitches[i].Value > 0 && std::isfinite(PitchFeed(Pitches[i])))
            Open.push_back(i);
    for (size_t k = 0; k < Phases.size() && !Open.empty(); ++k) {
        std::vector<TChartTarget> Targets;
        for (const size_t i : Open) {
            const long double Tol = ToleranceOf(Pitches[i], Percent);
            const long double Window = std::min(Tol, static_cast<long double>(PitchFeed(Pitches[i])) * Phases[k]);
            Targets.push_back({PitchFeed(Pitches[i]), static_cast<double>(Window)});
        }
        const long double From = ChartSpan * k / Phases.size();
        Options.OnProgress = [&](double Done) { Report(From + Done * ChartSpan / Phases.size()); };
        std::vector<TChartCandidate> Best;
        if (!ChartSearch(Gearset, Machine, Targets, Options, Best)) {
            Result.Cancelled = true;
            return Result;
        }
        std::vector<size_t> StillOpen;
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
    Result.Fills.assign(static_cast<size_t>(BuyTeethTo - BuyTeethFrom + 1), 0);
    if (!Config.GearToBuy) {
        Report(1000);
        return Result;
    }

    // Each tooth count in turn is added to the set, and only trains that use it are looked at: a gap has no train
    // of the set itself within the tolerance, so every train found there needs the new gear.
    std::vector<TChartTarget> Targets;
    for (const size_t i : Open)
        Targets.push_back({PitchFeed(Pitches[i]), static_cast<double>(ToleranceOf(Pitches[i], Percent))});
    std::vector<TChartCandidate> BestBuy(Open.size());
    std::vector<long double> ErrorSums(Result.Fills.size(), 0);
    for (int32_t Teeth = BuyTeethFrom; Teeth <= BuyTeethTo && !Open.empty(); ++Teeth) {
        TGearset Set = Gearset;
        std::deque<TGear> Owned;
        Options.MustUse = AddGear(Set, Owned, Teeth, Machine.DP);
        const long double From = 500.0L + 500.0L * (Teeth - BuyTeethFrom) / (BuyTeethTo - BuyTeethFrom + 1);
        Options.OnProgress = [&](double Done) { Report(From + Done * 500.0L / (BuyTeethTo - BuyTeethFrom + 1)); };
        std::vector<TChartCandidate> Best;
        if (!ChartSearch(Set, Machine, Targets, Options, Best)) {
            Result.Cancelled = true;
            break;
        }
        const auto g = static_cast<size_t>(Teeth - BuyTeethFrom);
        for (size_t t = 0; t < Open.size(); ++t) {
            if (!Best[t].Found)
                continue;
            ++Result.Fills[g];
            ErrorSums[g] += Best[t].ErrorKey / Targets[t].Feed;
            // Ties go to the smaller gear, met first.
            if (ChartBetter(Best[t], BestBuy[t])) {
                BestBuy[t] = Best[t];
                Result.Rows[Open[t]].BuyTeeth = Teeth;
                Result.Rows[Open[t]].Buy = MakeTrain(Best[t], Pitches[Open[t]]);
            }
        }
    }
    if (Result.Cancelled)
        return Result;
    Result.GearToBuyDone = true;
    for (size_t g = 0; g < Result.Fills.size(); ++g) {
        if (Result.Fills[g] == 0)
            continue;
        const auto Best = static_cast<size_t>(Result.BestBuyTeeth - BuyTeethFrom);
        // Most gaps filled, then the smaller total error, then the smaller gear.
        if (Result.BestBuyTeeth == 0 || Result.Fills[g] > Result.Fills[Best] ||
            (Result.Fills[g] == Result.Fills[Best] && ErrorSums[g] < ErrorSums[Best])) {
            Result.BestBuyTeeth = static_cast<int32_t>(g) + BuyTeethFrom;
            Result.BestBuyFills = Result.Fills[g];
        }
    }
    Report(1000);
    return Result;
}

std::vector<std::vector<std::string>> ChartTableRows(const TChartResult& Result, double StdFeed,
                                                     const std::string& DecimalSeparator) {
    std::vector<std::vector<std::string>> Rows;
    Rows.push_back(ChartTitles({"Pitch", "Unit"}, {"Note"}));
    for (const TChartRow& r : Result.Rows) {
        std::vector<std::string> Row{FormatGeneral(r.Pitch.Value, DecimalSeparator), UnitText(r.Pitch.Unit)};
        AppendTrain(Row, r.Best, StdFeed, DecimalSeparator);
        if (r.Best.Found)
            Row.push_back(r.Best.Exact ? "exact" : "");
        else
            Row.push_back("no train within " + PercentText(Result.TolerancePercent, DecimalSeparator));
        Rows.push_back(Row);
    }
    return Rows;
}

std::vector<std::vector<std::string>> ChartBuyRows(const TChartResult& Result, double StdFeed,
                                                   const std::string& DecimalSeparator) {
    std::vector<std::vector<std::string>> Rows;
    Rows.push_back(ChartTitles({"Pitch", "Unit", "Gear to buy"}, {}));
    for (const TChartRow& r : Result.Rows) {
        if (r.Best.Found)
            continue;
        std::vector<std::string> Row{FormatGeneral(r.Pitch.Value, DecimalSeparator), UnitText(r.Pitch.Unit),
                                     r.BuyTeeth > 0 ? std::to_string(r.BuyTeeth) : std::string("none")};
        AppendTrain(Row, r.Buy, StdFeed, DecimalSeparator);
        Rows.push_back(Row);
    }
    return Rows;
}

std::string ChartBestBuyText(const TChartResult& Result, const std::string& DecimalSeparator) {
    if (Result.Gaps == 0)
        return "Every pitch has a train within " + PercentText(Result.TolerancePercent, DecimalSeparator) + ".";
    if (!Result.GearToBuyDone)
        return "The gear to buy was not looked for.";
    if (Result.BestBuyTeeth == 0)
        return "No single gear of " + std::to_string(BuyTeethFrom) + " to " + std::to_string(BuyTeethTo) +
               " teeth fills a gap.";
    const std::string Gear = std::string(ArticleForNumber(Result.BestBuyTeeth)) + " " +
                             std::to_string(Result.BestBuyTeeth) + "-tooth gear fills ";
    const std::string Gaps = std::to_string(Result.Gaps);
    if (Result.Gaps == 1)
        return Gear + "the 1 gap.";
    if (Result.BestBuyFills >= Result.Gaps)
        return Gear + "all " + Gaps + " gaps.";
    return Gear + std::to_string(Result.BestBuyFills) + " of the " + Gaps + " gaps.";
}

void WriteChartCsv(std::ostream& Out, const TChartResult& Result, double StdFeed, const std::string& DecimalSeparator) {
    WriteCsv(Out, ChartTableRows(Result, StdFeed, DecimalSeparator));
    if (Result.Gaps == 0)
        return;
    Out << "\r\n";
    WriteCsv(Out, ChartBuyRows(Result, StdFeed, DecimalSeparator));
    WriteCsv(Out, {{ChartBestBuyText(Result, DecimalSeparator)}});
}
