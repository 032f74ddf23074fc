// The chart command: the same CSV bytes as the window's export, the pitch lists and the sizes to buy from the
// settings or the options, usage errors, and a PDF asked for where no page painter is registered.
#include <sstream>

#include "calc/chart/uChart.h"
#include "cli/uCliChart.h"
#include "data/uChartText.h"
#include "data/uGears.h"
#include "test_cli_env.h"

namespace {

QStringList ChartArgs(const QStringList& more) {
    return QStringList{QStringLiteral("chart"), QStringLiteral("--machine"),
                       ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"))} +
           more;
}

// The chart the command should write, worked out directly over the shipped standard set.
std::string ExpectedCsv(const TChartConfig& Config) {
    TGears Gears;
    Gears.SetFilePath(ResourcePath(QStringLiteral("gears.txt")));
    Gears.Load();
    TGearset Set;
    Gears.BuildGearset(gskStandard, Set);
    Gears.SetAllDP(20);
    const TChartResult r = BuildChart(Set, DefaultWorkingParams(), Config);
    std::ostringstream Out(std::ios::out | std::ios::binary);
    WriteChartCsv(Out, r, 3.175, ".");
    return Out.str();
}

} // namespace

TEST_F(CliTest, ChartWritesTheChartCsv) {
    TChartConfig Config;
    Config.InchPitches = DefaultInchPitches();
    Config.MetricPitches = DefaultMetricPitches();
    Config.TolerancePercent = 0.01;
    const QString Gears = ResourcePath(QStringLiteral("gears.txt"));
    const TCliOutcome r = Run(ChartArgs({"--gears", Gears, "--set", "standard", "--tolerance", "0.01"}));
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, ExpectedCsv(Config));
    EXPECT_NE(r.Err.find("Chart: 55 pitches"), std::string::npos) << r.Err;

    // Lists kept in the settings are used; options override them.
    RegInfo().SetChartInchPitches(QStringLiteral("8; 11.5"));
    RegInfo().SetChartMetricPitches(QString());
    Config.InchPitches = {8, 11.5};
    Config.MetricPitches = {};
    Config.TolerancePercent = 0.5;
    const TCliOutcome Stored = Run(ChartArgs({"--gears", Gears, "--set", "standard"}));
    ASSERT_EQ(Stored.Code, 0) << Stored.Err;
    EXPECT_EQ(Stored.Out, ExpectedCsv(Config));
    Config.InchPitches = {10};
    Config.MetricPitches = {1.25};
    const TCliOutcome Given =
        Run(ChartArgs({"--gears", Gears, "--set", "standard", "--inch", "10", "--metric", "1.25"}));
    ASSERT_EQ(Given.Code, 0) << Given.Err;
    EXPECT_EQ(Given.Out, ExpectedCsv(Config));

    // One pitch is counted as one.
    const TCliOutcome One = Run(ChartArgs({"--gears", Gears, "--set", "standard", "--inch", "8", "--metric", ""}));
    ASSERT_EQ(One.Code, 0) << One.Err;
    EXPECT_NE(One.Err.find("Chart: 1 pitch, 1 exact, 0 without a train within 0.5 %"), std::string::npos) << One.Err;
}

TEST_F(CliTest, ChartBuysFromTheListGiven) {
    // At 0.01 % the standard set leaves 18 gaps. The sizes to buy come from --buyable, else from the settings; the
    // best pair is named on standard error after the best gear, and the CSV is the window's.
    const QString Gears = ResourcePath(QStringLiteral("gears.txt"));
    TChartConfig Config;
    Config.InchPitches = DefaultInchPitches();
    Config.MetricPitches = DefaultMetricPitches();
    Config.TolerancePercent = 0.01;
    Config.BuyableTeeth = {24, 36, 44, 63, 66, 127};
    const TCliOutcome r = Run(
        ChartArgs({"--gears", Gears, "--set", "standard", "--tolerance", "0.01", "--buyable", "24,36 44;63 66 127"}));
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, ExpectedCsv(Config));
    EXPECT_NE(r.Err.find("Buy 2: a 63 and a 63 fill 13 of the 18 gaps.\n"), std::string::npos) << r.Err;

    RegInfo().SetChartBuyable(QStringLiteral("63"));
    Config.BuyableTeeth = {63};
    const TCliOutcome Stored = Run(ChartArgs({"--gears", Gears, "--set", "standard", "--tolerance", "0.01"}));
    ASSERT_EQ(Stored.Code, 0) << Stored.Err;
    EXPECT_EQ(Stored.Out, ExpectedCsv(Config));
    EXPECT_NE(Stored.Err.find("A 63-tooth gear fills"), std::string::npos) << Stored.Err;

    // A list that cannot be read is a usage error that names the bad size; a stored one, a failure.
    for (const char* Bad : {"20-80;12x", "300", "80-20"}) {
        const TCliOutcome e = Run(ChartArgs({"--gears", Gears, "--set", "standard", "--buyable", Bad}));
        EXPECT_EQ(e.Code, 2) << Bad << "\n" << e.Err;
        EXPECT_TRUE(e.Out.empty());
        EXPECT_NE(e.Err.find("--buyable: Not a gear size (10 to 200 teeth): "), std::string::npos) << e.Err;
    }
    RegInfo().SetChartBuyable(QStringLiteral("twenty"));
    const TCliOutcome e = Run(ChartArgs({"--gears", Gears, "--set", "standard"}));
    EXPECT_EQ(e.Code, 1) << e.Err;
    EXPECT_NE(e.Err.find("the stored buyable list cannot be read: Not a gear size (10 to 200 teeth): twenty"),
              std::string::npos)
        << e.Err;
}

TEST_F(CliTest, ChartUsageErrors) {
    const QString Gears = ResourcePath(QStringLiteral("gears.txt"));
    const QStringList Bad[] = {
        {"--gears", Gears},
        {"--gears", Gears, "--set", "some"},
        {"--gears", Gears, "--set", "all", "--tolerance", "11"},
        {"--gears", Gears, "--set", "all", "--tolerance", "-1"},
        {"--gears", Gears, "--set", "all", "--tolerance", "x"},
        {"--gears", Gears, "--set", "all", "--inch", "8;zero"},
        {"--gears", Gears, "--set", "all", "--setups", "4"},
    };
    for (const QStringList& Args : Bad) {
        const TCliOutcome r = Run(ChartArgs(Args));
        EXPECT_EQ(r.Code, 2) << Args.join(u' ').toStdString() << "\n" << r.Err;
        EXPECT_TRUE(r.Out.empty());
    }
    // Without the graphical application the program starts for a PDF, none can be made: a failure, not a crash.
    const TCliOutcome Pdf = Run(ChartArgs({"--gears", Gears, "--set", "standard", "--pdf", TempFile("c.pdf")}));
    EXPECT_EQ(Pdf.Code, 1);
    EXPECT_NE(Pdf.Err.find("--pdf: there is no graphical application to draw with"), std::string::npos) << Pdf.Err;
    EXPECT_FALSE(QFile::exists(TempFile("c.pdf")));
    EXPECT_TRUE(CliWantsChartPdf({"chart", "--pdf=x.pdf"}));
    EXPECT_FALSE(CliWantsChartPdf({"search", "--pdf", "x.pdf"}));
}
