#include "uCliChart.h"

#include <QDate>
#include <QLocale>
#include <sstream>

#include "uCliArgs.h"
#include "uCliShared.h"
#include "uGears.h"
#include "uGlobals.h"
#include "uNumbers.h"
#include "uRegInfo.h"

namespace {

TChartPdfWriter GPdfWriter;

const QStringList SetNames = {QStringLiteral("standard"), QStringLiteral("onhand"), QStringLiteral("all")};
const char* const GearsetTitles[] = {"Standard set", "On hand", "All"};

// A pitch list typed on the command line (the locale's decimal separator) or kept in the settings (a full stop).
std::vector<double> PitchList(const TCliArgs& args, const QString& name, const QString& stored) {
    std::vector<double> values;
    std::string error;
    if (args.Has(name)) {
        if (!ParsePitchList(args.Value(name).toStdString(), LocaleDecimalSeparator().toStdString(), values, error))
            throw ECliUsage(QStringLiteral("--%1: %2").arg(name, QString::fromStdString(error)));
        return values;
    }
    if (!ParsePitchList(stored.toStdString(), ".", values, error))
        throw ECliFailure(
            QStringLiteral("the stored %1 list cannot be read: %2").arg(name, QString::fromStdString(error)));
    return values;
}

void ParseSetups(const TCliArgs& args, TChartConfig& config, QString& text) {
    text = args.Has(QStringLiteral("setups")) ? args.Value(QStringLiteral("setups")) : QStringLiteral("123");
    bool used[3] = {false, false, false};
    for (const QChar c : text) {
        const int n = c.unicode() - '1';
        if (n < 0 || n > 2 || used[n])
            throw ECliUsage(
                QStringLiteral("--setups lists the setups 1, 2 and 3 as digits, each once (e.g. 13), not '%1'")
                    .arg(text));
        used[n] = true;
    }
    if (text.isEmpty())
        throw ECliUsage(QStringLiteral("--setups needs at least one of the digits 1, 2 and 3"));
    config.Setup1 = used[0];
    config.Setup2 = used[1];
    config.Setup3 = used[2];
    QStringList names;
    for (int i = 0; i < 3; ++i)
        if (used[i])
            names << QString::number(i + 1);
    text = names.join(QStringLiteral(", "));
}

} // namespace

void SetChartPdfWriter(TChartPdfWriter Writer) {
    GPdfWriter = std::move(Writer);
}

bool CliWantsChartPdf(const QStringList& args) {
    if (args.isEmpty() || args.first() != QLatin1String("chart"))
        return false;
    for (const QString& a : args)
        if (a == QLatin1String("--pdf") || a.startsWith(QLatin1String("--pdf=")))
            return true;
    return false;
}

int CmdChart(const QStringList& args, std::ostream& out, std::ostream& err) {
    const TCliArgs options(args,
                           {QStringLiteral("gears"), QStringLiteral("machine"), QStringLiteral("machine-name"),
                            QStringLiteral("set"), QStringLiteral("setups"), QStringLiteral("tolerance"),
                            QStringLiteral("inch"), QStringLiteral("metric"), QStringLiteral("pdf"),
                            QStringLiteral("output")},
                           {QStringLiteral("no-buy")});
    const int kind = options.Choice(QStringLiteral("set"), SetNames);
    TChartConfig config;
    QString setups;
    ParseSetups(options, config, setups);
    config.TolerancePercent = DefaultChartTolerance;
    if (options.Has(QStringLiteral("tolerance"))) {
        config.TolerancePercent = NumberOption(options, QStringLiteral("tolerance"));
        if (!(config.TolerancePercent >= 0 && config.TolerancePercent <= MaxChartTolerance))
            throw ECliUsage(
                QStringLiteral("--tolerance must be in the range 0 to %1 (per cent)").arg(MaxChartTolerance));
    }
    config.InchPitches = PitchList(options, QStringLiteral("inch"), RegInfo().ChartInchPitches());
    config.MetricPitches = PitchList(options, QStringLiteral("metric"), RegInfo().ChartMetricPitches());
    config.GearToBuy = !options.Switch(QStringLiteral("no-buy"));
    const bool pdf = options.Has(QStringLiteral("pdf"));
    if (pdf && !GPdfWriter)
        throw ECliFailure(QStringLiteral("this build cannot write PDF files"));

    TGears gears;
    LoadGearList(gears, options, err);
    LoadMachine(options, err);
    TGearset set;
    gears.BuildGearset(static_cast<uint8_t>(kind), set);
    gears.SetAllDP(WorkingParams.DP);
    const TChartResult result = BuildChart(set, WorkingParams, config);

    int exact = 0;
    for (const TChartRow& row : result.Rows)
        exact += row.Best.Exact ? 1 : 0;
    const std::string dec = LocaleDecimalSeparator().toStdString();
    WriteLine(err, QStringLiteral("Chart: %1 pitches, %2 exact, %3 without a train within %4 %")
                       .arg(result.Rows.size())
                       .arg(exact)
                       .arg(result.Gaps)
                       .arg(QString::fromStdString(FormatPitchList({result.TolerancePercent}, dec))));
    if (result.Gaps > 0 && config.GearToBuy)
        WriteLine(err, QString::fromStdString(ChartBestBuyText(result, dec)));

    if (pdf) {
        TCliChartPage page;
        page.MachineName = QString::fromStdString(WorkingParams.NAME);
        page.GearsetName = QString::fromLatin1(GearsetTitles[kind]);
        page.SetupsText = setups;
        page.DateText = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        page.StdFeed = WorkingParams.STD_FEED;
        page.DecimalSeparator = LocaleDecimalSeparator();
        QString error;
        if (!GPdfWriter(options.Value(QStringLiteral("pdf")), result, page, error))
            throw ECliFailure(error);
        if (!options.Has(QStringLiteral("output")))
            return 0;
    }
    std::ostringstream csv(std::ios::out | std::ios::binary);
    WriteChartCsv(csv, result, WorkingParams.STD_FEED, dec);
    const std::string bytes = csv.str();
    WriteOutput(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), options, out);
    return 0;
}
