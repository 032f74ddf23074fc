#include "cli/uCliSearch.h"

#include <QDir>
#include <chrono>
#include <optional>

#include "calc/run/uSearchRun.h"
#include "cli/uCliShared.h"
#include "data/uCsvFile.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uNearestText.h"
#include "data/uNumbers.h"
#include "data/uPartialText.h"
#include "data/uRange.h"
#include "data/uRegInfo.h"
#include "data/uRunStatusText.h"
#include "data/uThreadText.h"
#include "data/uWizard.h"

namespace {

// A progress line on a terminal, shown once a search has taken more than a second, rewritten in place.
class TProgressLine {
public:
    TProgressLine(std::ostream& err, bool enabled) : FErr(err), FEnabled(enabled) {}

    void Start() { FStart = std::chrono::steady_clock::now(); }

    void Update(int32_t position, int32_t count) {
        if (!FEnabled)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - FStart < std::chrono::seconds(1) || (FShown && now - FLast < std::chrono::milliseconds(200)))
            return;
        FLast = now;
        FShown = true;
        FErr << "\rSearching: " << position / 10 << "%, " << count << " found   " << std::flush;
    }

    void Clear() {
        if (!FShown)
            return;
        FErr << '\r' << std::string(40, ' ') << '\r' << std::flush;
        FShown = false;
    }

private:
    std::ostream& FErr;
    bool FEnabled;
    bool FShown = false;
    std::chrono::steady_clock::time_point FStart{};
    std::chrono::steady_clock::time_point FLast{};
};

// One gear list and machine, searched once or many times; every status text goes to err as the run reaches it.
class TSearchSession {
public:
    TSearchSession(const TCliArgs& args, std::ostream& err, bool errIsTerminal)
        : FErr(err), FProgress(err, errIsTerminal), FFilter(args.Switch(QStringLiteral("filter"))),
          FStarts(StartsOption(args)) {
        FKind = static_cast<uint8_t>(GearsetOption(args));
        FConfig.Setups = SetupsOption(args);
        LoadGearList(FGears, args, err, true);
        LoadMachine(args, err);
    }

    // After a search that finds nothing, the nearest trains on both sides go to err before the "Done: " text.
    void FindNearest(bool on) { FNearest = on; }

    int Run(const TRange& range) {
        // A thread of several starts is cut by the train for its lead: the same search as for the lead itself.
        FConfig.LowFeed = range.LowFeed * FStarts;
        FConfig.HighFeed = range.HighFeed * FStarts;
        FConfig.RedValue = range.RedValue;
        FConfig.OverValue = range.OverValue;
        FConfig.XOverYRun = range.Unit == TUnit::XoverY;
        FGears.BuildGearset(FKind, FGearset);
        FGears.SetAllDP(WorkingParams.DP);
        FProgress.Start();
        FResult = RunSearch(
            FGearset, FConfig, WorkingParams, FFilter, nullptr,
            [this](int32_t position, int32_t count) { FProgress.Update(position, count); },
            [this](const TRunStatus& status) { RunStatus(status); });
        FProgress.Clear();
        if (!FDone.isEmpty()) {
            if (FNearest && FResult->SolutionCount == 0 && FResult->Error.empty())
                ReportNearest(range.Unit);
            // What the answer leaves out, each on a line of its own before the "Done: " text.
            for (const QString& line : PartialAnswerLines(PartialAnswerOf(*FResult, FConfig, WorkingParams, FFilter),
                                                          range.Unit, WorkingParams.STD_FEED))
                ClosingStatus(line);
            Hold(StartsDoneText(FDone, FStarts));
            FDone.clear();
        }
        if (!FResult->Error.empty())
            FHeld << QStringLiteral("Error during the search: ") + QString::fromStdString(FResult->Error);
        return FResult->Shown;
    }

    // A status text, written after the closing texts held so far.
    void Status(const QString& text) {
        FProgress.Clear();
        ReleaseStatus();
        WriteLine(FErr, text);
    }

    // A run's "Done: " text, and the lines that belong with it, wait for ReleaseStatus: a line that reads as success
    // must not follow a failed write of the output.
    void Hold(const QString& text) {
        FProgress.Clear();
        FHeld << text;
    }

    // A line that belongs with the closing texts (the wizard's last text too): held with them when they are held.
    void ClosingStatus(const QString& text) {
        if (FHeld.isEmpty())
            Status(text);
        else
            FHeld << text;
    }

    void ReleaseStatus() {
        for (const QString& text : std::as_const(FHeld))
            WriteLine(FErr, text);
        FHeld.clear();
    }

    // The CSV of the last run (the title row alone before any run), to the file --output names through the
    // window's CSV file writer, or to out: the same bytes the window's export writes.
    void WriteCsv(const TCliArgs& options, std::ostream& out) const {
        const TSearchResult none;
        const TSearchResult& result = FResult ? *FResult : none;
        const size_t count = ResultRowCount(result);
        const TSolutionRowSource rows =
            ResultRowSource(result, WorkingParams.STD_FEED, LocaleDecimalSeparator().toStdString());
        if (OutputIsStandard(options)) {
            WriteOutput(CsvBytes(count, rows), options, out, FErr);
            return;
        }
        QString error;
        QString note;
        if (!WriteCsvFile(options.Value(QStringLiteral("output")), count, rows, error, &note))
            throw ECliFailure(error);
        if (!note.isEmpty())
            WriteLine(FErr, note);
    }

    // After a wizard that showed nothing: the nearest trains beside the band of its last search, as after a search.
    void ReportNearestOfLastBand(TUnit unit) {
        if (FResult && FResult->SolutionCount == 0 && !FResult->Cancelled && FResult->Error.empty())
            ReportNearest(unit);
    }

    bool Failed() const { return FResult && !FResult->Error.empty(); }
    const TSearchResult* LastResult() const { return FResult ? &*FResult : nullptr; }

private:
    void RunStatus(const TRunStatus& status) {
        if (status.Phase == TRunPhase::Done)
            FDone = RunStatusText(status); // told once the nearest trains and what the answer leaves out are known
        else
            Status(RunStatusText(status));
    }

    void ReportNearest(TUnit unit) {
        const TNearestTrains trains = FindNearestTrains(FGearset, FConfig, WorkingParams);
        const TNearestReport report = NearestReport(trains, FConfig, unit, WorkingParams);
        WriteLine(FErr, NearestLine(report.Below, true, unit));
        WriteLine(FErr, NearestLine(report.Above, false, unit));
    }

    std::ostream& FErr;
    TProgressLine FProgress;
    bool FFilter;
    int32_t FStarts;
    uint8_t FKind = 0;
    TRunConfig FConfig;
    TGears FGears;
    TGearset FGearset;
    std::optional<TSearchResult> FResult;
    QStringList FHeld;
    bool FNearest = false;
    QString FDone;
};

// Types the text into a range box and leaves it, as the window does before a run. Returns the range error, if any.
QString EnterRangeBox(TRange& range, TRangeEdit edit, const QString& text) {
    range.Text(edit) = text;
    const TRangeExit exit = range.Exit(edit, WorkingParams.STD_FEED);
    if (exit.Accepted)
        return {};
    return exit.Message.isEmpty() ? QStringLiteral("'%1' was not accepted").arg(text) : exit.Message;
}

TUnit UnitOption(const TCliArgs& args, bool allowXoverY) {
    const std::vector<TUnit> units = CliUnits(allowXoverY);
    QStringList names;
    for (const TUnit unit : units)
        names << QString::fromLatin1(UnitInfo(unit).CliName);
    return units[static_cast<size_t>(args.Choice(QStringLiteral("unit"), names))];
}

void Forbid(const TCliArgs& args, const QStringList& names, const QString& why) {
    for (const QString& name : names)
        if (args.Has(name))
            throw ECliUsage(QStringLiteral("--%1 %2").arg(name, why));
}

const QStringList SessionOptions = {QStringLiteral("gears"), QStringLiteral("machine"), QStringLiteral("machine-name"),
                                    QStringLiteral("set"),   QStringLiteral("setups"),  QStringLiteral("output"),
                                    QStringLiteral("starts")};

// Several starts are offered, as in the window, for the units of a pitch.
void CheckStartsUnit(const TCliArgs& args, TUnit unit) {
    if (StartsOption(args) > 1 && unit != TUnit::TPI && unit != TUnit::Mm)
        throw ECliUsage(QStringLiteral("--starts is used only with --unit tpi or mm"));
}

} // namespace

int CmdSearch(const QStringList& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    const TCliArgs options(args,
                           SessionOptions + QStringList{QStringLiteral("unit"), QStringLiteral("low"),
                                                        QStringLiteral("high"), QStringLiteral("x"),
                                                        QStringLiteral("y")},
                           {QStringLiteral("filter")});
    const TUnit unit = UnitOption(options, true);
    CheckStartsUnit(options, unit);
    const bool xy = !UnitInfo(unit).Band;
    const QString first = xy ? QStringLiteral("x") : QStringLiteral("low");
    const QString second = xy ? QStringLiteral("y") : QStringLiteral("high");
    if (xy)
        Forbid(options, {QStringLiteral("low"), QStringLiteral("high")}, QStringLiteral("is not used with --unit xy"));
    else
        Forbid(options, {QStringLiteral("x"), QStringLiteral("y")}, QStringLiteral("is used only with --unit xy"));
    // Texts that are not numbers are bad usage here; the window would silently keep the last value.
    NumberOption(options, first);
    NumberOption(options, second);

    TSearchSession session(options, err, errIsTerminal);
    TRange range;
    range.Unit = unit;
    range.FillAllTexts(WorkingParams.STD_FEED);
    for (const auto& [name, edit] : {std::pair{first, xy ? TRangeEdit::Red : TRangeEdit::Low},
                                     std::pair{second, xy ? TRangeEdit::Over : TRangeEdit::High}}) {
        const QString message = EnterRangeBox(range, edit, options.Value(name));
        if (!message.isEmpty()) {
            WriteLine(err, message);
            return 2;
        }
    }
    session.FindNearest(true);
    session.Run(range);
    session.WriteCsv(options, out);
    session.ReleaseStatus();
    return session.Failed() ? 1 : 0;
}

int CmdWizard(const QStringList& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    const TCliArgs options(args, SessionOptions + QStringList{QStringLiteral("answer"), QStringLiteral("unit")},
                           {QStringLiteral("filter")});
    const TUnit unit = UnitOption(options, false);
    CheckStartsUnit(options, unit);
    const double answer = NumberOption(options, QStringLiteral("answer"));
    const int kind = GearsetOption(options);

    TSearchSession session(options, err, errIsTerminal);
    // An answer whose first band the unit refuses is bad usage: no rows of some other band.
    const QString refused = WizardBandsRefused(answer, unit, WorkingParams.STD_FEED);
    if (!refused.isEmpty()) {
        WriteLine(err, refused);
        return 2;
    }
    // The band starts from the remembered range, as in the window, for a first box the unit refuses.
    TRange range;
    range.LoadSettings(RegInfo());
    range.Unit = unit;
    range.FillAllTexts(WorkingParams.STD_FEED);
    TWizardCallbacks callbacks;
    callbacks.Status = [&session](const QString& text) { session.Status(text); };
    callbacks.ApplyBand = [&range, &err](const QString& lowText, const QString& highText) {
        for (const auto& [edit, text] : {std::pair{TRangeEdit::Low, lowText}, std::pair{TRangeEdit::High, highText}}) {
            const QString message = EnterRangeBox(range, edit, text);
            if (!message.isEmpty())
                WriteLine(err, message);
        }
    };
    callbacks.Run = [&session, &range](int) { return session.Run(range); };
    // The trains cut the lead; the wizard measures in the pitch it was given.
    const long double starts = StartsOption(options);
    callbacks.Closest = [&session, unit, starts](double value) -> std::optional<long double> {
        const TSearchResult* last = session.LastResult();
        if (!last)
            return std::nullopt;
        const bool tpi = unit == TUnit::TPI;
        const double lead = static_cast<double>(tpi ? value / starts : value * starts);
        const std::optional<long double> closest = ClosestUnitValue(*last, lead, unit, WorkingParams.STD_FEED);
        if (!closest || starts == 1)
            return closest;
        return tpi ? *closest * starts : *closest / starts;
    };
    callbacks.Distance = [&session](const QString& text) { session.ClosingStatus(text); };
    callbacks.Finished = [&session](const QString& text) { session.ClosingStatus(text); };
    callbacks.NotFound = [&session, unit] { session.ReportNearestOfLastBand(unit); };
    RunWizard(answer, unit, kind, callbacks);
    session.WriteCsv(options, out);
    session.ReleaseStatus();
    return session.Failed() ? 1 : 0;
}
