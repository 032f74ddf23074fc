/*
 * Runs the chart command. Options fill a TChartConfig, and pitch and buyable lists fall back to
 * the ones stored in the settings: a bad list typed on the command line is a usage error (2), a
 * bad stored list a failure (1). The gear list and machine are loaded, the gear set is built, and
 * BuildChart runs while a progress line is kept on err. A summary and, when pitches lack a train,
 * the gear-to-buy advice also go to err. The PDF is written when asked for, and the CSV goes to
 * the output unless only a PDF was requested.
 */
#include "cli/uCliChart.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <string>

#include "cli/uCliArgs.h"
#include "cli/uCliShared.h"
#include "data/uChartText.h"
#include "data/uCsvFile.h"
#include "data/uGears.h"
#include "data/uGearsetKinds.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uRegInfo.h"
#include "data/uThreadText.h"
#include "render/uChartPage.h"

namespace {

// An option's value refused, with the reason.
QString BadOptionText(const QString& name, const QString& reason) {
    //: %1 is the option's name, %2 why its value was refused.
    return QCoreApplication::translate("TCliChart", "--%1: %2").arg(name, reason);
}

// A list kept in the settings that no longer reads.
QString StoredListText(const QString& name, const QString& reason) {
    //: %1 is the option's name (e.g. "buyable"), %2 why the list cannot be read.
    return QCoreApplication::translate("TCliChart", "the stored %1 list cannot be read: %2").arg(name, reason);
}

// A pitch list typed on the command line (the locale's decimal separator) or kept in the settings (a full stop).
std::vector<double> PitchList(const TCliArgs& args, const QString& name, const QString& stored) {
    std::vector<double> values;
    std::string error;
    // A typed list is read with the locale's decimal separator and a stored one with a full stop,
    // so both read alike whatever the locale.
    if (args.Has(name)) {
        if (!ParsePitchList(args.Value(name).toStdString(), LocaleDecimalSeparator().toStdString(), values, error))
            throw ECliUsage(BadOptionText(name, PitchListErrorText(error)));
        return values;
    }
    if (!ParsePitchList(stored.toStdString(), ".", values, error))
        throw ECliFailure(StoredListText(name, PitchListErrorText(error)));
    return values;
}

// The gear sizes to buy from, typed on the command line or kept in the settings.
std::vector<int32_t> BuyableList(const TCliArgs& args) {
    const QString name = QStringLiteral("buyable");
    std::vector<int32_t> sizes;
    std::string error;
    if (args.Has(name)) {
        if (!ParseToothList(args.Value(name).toStdString(), sizes, error))
            throw ECliUsage(BadOptionText(name, ToothListErrorText(error)));
        return sizes;
    }
    // Same split as for the pitch lists: only the stored list's error is a failure rather than a
    // usage error.
    if (!ParseToothList(RegInfo().ChartBuyable().toStdString(), sizes, error))
        throw ECliFailure(StoredListText(name, ToothListErrorText(error)));
    return sizes;
}

// The chart's progress on a terminal, once it has taken a second: the pitches first, then the gear to buy, which
// can take much longer on a large list.
class TChartProgressLine {
public:
    // FStart is set at construction, so the one-second delay counts from when the progress object
    // is made.
    TChartProgressLine(std::ostream& err, bool enabled) : FErr(err), FEnabled(enabled) {}
    ~TChartProgressLine() {
        // Blanks the line with FWidth spaces between carriage returns so the next text on err
        // starts on a clean line; nothing is written if the line never appeared.
        if (FShown)
            FErr << '\r' << std::string(static_cast<size_t>(FWidth), ' ') << '\r' << std::flush;
    }
    TChartProgressLine(const TChartProgressLine&) = delete;
    TChartProgressLine& operator=(const TChartProgressLine&) = delete;

    void Update(int32_t permille, bool buying) {
        const auto now = std::chrono::steady_clock::now();
        // Nothing is shown during the first second, and after that at most one redraw per 200 ms;
        // the first redraw ignores FLast because FShown is still false.
        if (!FEnabled || now - FStart < std::chrono::seconds(1) ||
            (FShown && now - FLast < std::chrono::milliseconds(200)))
            return;
        FLast = now;
        FShown = true;
        // The per mille is shown as a whole per cent, e.g. 537 shows 53%.
        const QByteArray text =
            (buying ? QCoreApplication::translate("TCliChart", "Gear to buy: %1%").arg(permille / 10)
                    : QCoreApplication::translate("TCliChart", "Chart: %1%").arg(permille / 10))
                .toLocal8Bit();
        // FWidth keeps the widest text seen plus its three trailing spaces, so the destructor's
        // blanking covers the longest line; the trailing spaces also cover what is left of a
        // longer earlier text when it is rewritten.
        FWidth = std::max(FWidth, static_cast<int>(text.size()) + 3);
        FErr << '\r' << text.constData() << "   " << std::flush;
    }

private:
    std::ostream& FErr;
    bool FEnabled;
    bool FShown = false;
    int FWidth = 0;
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point FLast{};
};

} // namespace

// Looked at in main before any application object exists, to choose the graphical one.
bool CliWantsChartPdf(const QStringList& args) {
    return CommandHasOption(args, QStringLiteral("chart"), QStringLiteral("pdf"));
}

int CmdChart(const QStringList& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    const TCliArgs options(args,
                           {QStringLiteral("gears"), QStringLiteral("machine"), QStringLiteral("machine-name"),
                            QStringLiteral("set"), QStringLiteral("setups"), QStringLiteral("tolerance"),
                            QStringLiteral("inch"), QStringLiteral("metric"), QStringLiteral("buyable"),
                            QStringLiteral("pdf"), QStringLiteral("output"), QStringLiteral("starts")},
                           {QStringLiteral("no-buy")});
    const int kind = GearsetOption(options);
    TChartConfig config;
    config.Setups = SetupsOption(options);
    config.TolerancePercent = DefaultChartTolerance;
    if (options.Has(QStringLiteral("tolerance"))) {
        config.TolerancePercent = NumberOption(options, QStringLiteral("tolerance"));
        // Written negated so that a NaN, for which both comparisons are false, is refused too.
        if (!(config.TolerancePercent >= 0 && config.TolerancePercent <= MaxChartTolerance))
            throw ECliUsage(
                QStringLiteral("--tolerance must be in the range 0 to %1 (per cent)").arg(MaxChartTolerance));
    }
    config.InchPitches = PitchList(options, QStringLiteral("inch"), RegInfo().ChartInchPitches());
    config.MetricPitches = PitchList(options, QStringLiteral("metric"), RegInfo().ChartMetricPitches());
    config.GearToBuy = !options.Switch(QStringLiteral("no-buy"));
    config.BuyableTeeth = BuyableList(options);
    config.Starts = StartsOption(options);
    const bool pdf = options.Has(QStringLiteral("pdf"));
    // Checked before any file is loaded, so a run without a graphical application stops before
    // doing work.
    if (pdf)
        RequireGraphicalApplication(QStringLiteral("--pdf"));

    TGears gears;
    LoadGearList(gears, options, err);
    LoadMachine(options, err);
    TGearset set;
    gears.BuildGearset(static_cast<uint8_t>(kind), set);
    gears.SetAllDP(WorkingParams.DP);
    TChartResult result;
    {
        // Scoped to the BuildChart call so the destructor clears the progress line before the
        // summary is printed on err.
        TChartProgressLine progress(err, errIsTerminal);
        // The gear to buy takes the second half of the scale.
        result = BuildChart(set, WorkingParams, config, nullptr, [&progress, &config](int32_t permille) {
            // With gear to buy on, each half of BuildChart's 0 to 1000 scale is stretched to a
            // full 0 to 1000: 250 shows "Chart: 50%" and 750 shows "Gear to buy: 50%". Without it
            // the value passes through.
            const bool buying = config.GearToBuy && permille >= 500;
            progress.Update(config.GearToBuy ? (buying ? (permille - 500) * 2 : permille * 2) : permille, buying);
        });
    }

    // Counts the rows whose best train is exact.
    int exact = 0;
    for (const TChartRow& row : result.Rows)
        exact += row.Best.Exact ? 1 : 0;
    const std::string dec = LocaleDecimalSeparator().toStdString();
    // One pitch has a sentence of its own: English has no plural forms of its own to pick from.
    const int pitches = static_cast<int>(result.Rows.size());
    // A single pitch gets its own sentence; the other case uses %n so translations can pick their
    // plural forms.
    const QString summary =
        pitches == 1
            ? QCoreApplication::translate("TCliChart", "Chart: 1 pitch, %1 exact, %2 without a train within %3 %")
            //: %n pitches; %1 of them exact, %2 without a train within the tolerance %3 (per cent).
            : QCoreApplication::translate("TCliChart", "Chart: %n pitches, %1 exact, %2 without a train within %3 %",
                                          nullptr, pitches);
    WriteLine(err, StartsDoneText(summary.arg(exact)
                                      .arg(result.Gaps)
                                      .arg(QString::fromStdString(FormatPitchList({result.TolerancePercent}, dec))),
                                  config.Starts));
    // The advice is only printed when some pitch has no train within the tolerance and gear to buy
    // was not switched off.
    if (result.Gaps > 0 && config.GearToBuy) {
        WriteLine(err, ChartBestBuyText(result, dec, TChartWords::Shown));
        const QString pair = ChartBestPairText(result, TChartWords::Shown);
        if (!pair.isEmpty())
            WriteLine(err, pair);
    }

    if (pdf) {
        TChartPageInfo page;
        page.MachineName = QString::fromStdString(WorkingParams.NAME);
        page.GearsetName = GearsetTitle(kind);
        page.SetupsText = QString::fromStdString(ChosenSetupsText(config.Setups));
        page.DateText = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        page.StdFeed = WorkingParams.STD_FEED;
        page.DecimalSeparator = LocaleDecimalSeparator();
        QString error;
        if (!SaveChartPdf(options.Value(QStringLiteral("pdf")), result, page, DefaultChartPageSize(), error))
            throw ECliFailure(error);
        // With --pdf and no --output the run ends here and no CSV is written; with both, the PDF
        // and the CSV are written.
        if (!options.Has(QStringLiteral("output")))
            return 0;
    }
    WriteOutput(ChartCsvBytes(result, WorkingParams.STD_FEED, dec), options, out, err);
    return 0;
}
