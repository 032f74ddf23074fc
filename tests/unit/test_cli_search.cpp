// The command-line search and wizard: exact CSV bytes, range errors, output files, and the wizard's iterations.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <regex>

#include "test_cli_env.h"

namespace {

const char* const TitleRow = "No.,TPI,\"Feed / rev \"\"\",\"Feed / rev mm\",Reduction,Driver,\"Driven 1\",\"Driver 1\","
                             "\"Driven 2\",\"Driver 2\",Leadscrew,Setup,Twist\r\n";

QStringList SearchArgs(const QString& gears, const QStringList& more) {
    return QStringList{QStringLiteral("search"), QStringLiteral("--gears"), gears, QStringLiteral("--machine"),
                       ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"))} +
           more;
}

size_t RowCount(const std::string& csv) {
    size_t rows = 0;
    for (size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++rows;
    return rows;
}

} // namespace

// Whole runs on a small gear list and the shipped machine, compared byte for byte with the expected exports.
TEST_F(CliTest, SearchWritesTheExportBytes) {
    struct TCase {
        QStringList Args;
        const char* Expected;
    };
    const std::vector<TCase> cases = {
        {{"--set", "standard", "--unit", "tpi", "--low", "8", "--high", "20", "--setups", "1"},
         "expected_tpi_standard.csv"},
        {{"--set", "all", "--unit", "mm", "--low", "0.5", "--high", "0.6", "--filter"}, "expected_mm_all_filter.csv"},
        {{"--set", "onhand", "--unit", "xy", "--x", "20", "--y", "32", "--setups", "23"}, "expected_xy_onhand.csv"},
        {{"--set", "all", "--unit", "ratio", "--low", "2", "--high", "2.5", "--setups", "1"}, "expected_ratio_all.csv"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        const TCliOutcome outcome = Run(SearchArgs(Fixture("gears_small.txt"), c.Args));
        EXPECT_EQ(outcome.Code, 0) << outcome.Err;
        const std::string expected = ReadBytes(Fixture(c.Expected));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(outcome.Out, expected);
        const auto lines = outcome.ErrLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Calculating...");
        EXPECT_EQ(outcome.LastErrLine(), "Done: " + std::to_string(RowCount(expected) - 1) + " solutions found");
    }
    // A search reads the settings but never writes them.
    EXPECT_FALSE(QFileInfo::exists(SettingsPath));
}

TEST_F(CliTest, SearchWithoutSolutionsWritesTheTitleRow) {
    const TCliOutcome empty = Run(SearchArgs(
        Fixture("gears_one.txt"), {"--set", "standard", "--unit", "tpi", "--low", "8", "--high", "20", "--filter"}));
    EXPECT_EQ(empty.Code, 0);
    EXPECT_EQ(empty.Out, TitleRow);
    // The filter pass does not run on an empty list, so there is no "Filtering" text; without gears nothing is near.
    EXPECT_EQ(empty.Err, "Calculating...\nNearest below: none\nNearest above: none\nDone: 0 solutions found\n");
}

// A search that finds nothing names the nearest train on each side in the unit typed, before the "Done: " line;
// the CSV is the title row as before. Searching for the value given finds that very train.
TEST_F(CliTest, SearchWithoutSolutionsNamesTheNearestTrains) {
    struct TCase {
        QStringList Args;
        const char* Below;
        const char* Above;
    };
    const std::vector<TCase> cases = {
        // 18 TPI is 20 over 45 on the 8 TPI leadscrew; 19.2 TPI is 25 over 60.
        {{"--set", "onhand", "--unit", "tpi", "--low", "19", "--high", "19", "--setups", "1"},
         "Nearest below: 18 TPI (5.26 % below the band) with Setup 1: Driver = 20, Driven 1 = idler 60, Driver 1 = "
         "spacer 25, Leadscrew = 45",
         "Nearest above: 19.2 TPI (1.05 % above the band) with Setup 1: Driver = 25, Driven 1 = idler 50, Driver 1 = "
         "spacer 20, Leadscrew = 60"},
        // X / Y reads as the ratio, with the train's own fraction: 30 x 20 / (40 x 25) = 3 / 5.
        {{"--set", "standard", "--unit", "xy", "--x", "20", "--y", "33"},
         "Nearest below: ratio 0.6 (X / Y = 3 / 5) (1 % below the band) with Setup 2: Driver = 40, Driven 1 = 30, "
         "Driver 1 = 25, Driven 2 = idler 60, Leadscrew = 20",
         "Nearest above: ratio 0.622222222222222 (X / Y = 28 / 45) (2.67 % above the band) with Setup 2: Driver = 45, "
         "Driven 1 = 35, Driver 1 = 25, Driven 2 = idler 50, Leadscrew = 20"},
        {{"--set", "standard", "--unit", "mm", "--low", "0", "--high", "0.001"},
         "Nearest below: none",
         "Nearest above: 0.352777777777778 mm/rev (35178 % above the band) with Setup 3: Driver = 25, Driven 1 = 50, "
         "Driver 1 = 30, Driven 2 = 45, Driver 2 = 20, Leadscrew = 60"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Below);
        const TCliOutcome outcome = Run(SearchArgs(Fixture("gears_small.txt"), c.Args));
        EXPECT_EQ(outcome.Code, 0);
        EXPECT_EQ(outcome.Out, TitleRow);
        EXPECT_EQ(outcome.Err,
                  std::string("Calculating...\n") + c.Below + "\n" + c.Above + "\nDone: 0 solutions found\n");
    }

    // Without a band of its own the wizard's runs say nothing of the nearest trains.
    const TCliOutcome wizard =
        Run({"wizard", "--gears", Fixture("gears_small.txt"), "--set", "standard", "--unit", "tpi", "--answer", "19"});
    EXPECT_EQ(wizard.Err.find("Nearest"), std::string::npos);

    const TCliOutcome mm = Run(SearchArgs(Fixture("gears_small.txt"),
                                          {"--set", "standard", "--unit", "mm", "--low", "1.25", "--high", "1.25"}));
    std::smatch below;
    const std::string err = mm.Err;
    ASSERT_TRUE(std::regex_search(err, below, std::regex(R"(Nearest below: ([0-9.]+) mm/rev \(([0-9.]+) % below)")))
        << err;
    EXPECT_LT(std::stod(below[1].str()), 1.25);
    const QString value = QString::fromStdString(below[1].str());
    const TCliOutcome again = Run(
        SearchArgs(Fixture("gears_small.txt"), {"--set", "standard", "--unit", "mm", "--low", value, "--high", value}));
    EXPECT_GT(RowCount(again.Out), 1u);
    EXPECT_EQ(again.Err.find("Nearest"), std::string::npos);
    EXPECT_NE(again.Out.find(below[1].str().substr(0, 8)), std::string::npos);
}

// A list without gears, or whose every line was ignored, says so instead of searching nothing.
// A partial answer says so on a line of its own before the "Done: " line, which stays as it was; the CSV holds the
// rows shown. A search stopped at MAX_CALCS, and the row cap with Filter; a whole answer has no such line.
TEST_F(CliTest, SearchSaysWhenTheAnswerIsPartial) {
    struct TCase {
        const char* MachineLine; // replaces a line of the shipped machine
        bool Filter;
        const char* Partial; // the start of the line before "Done: "; empty for none
    };
    const TCase cases[] = {
        {"MAX_CALCS=40", false,
         "Partial answer: the search stopped in Setup 2 once it had found more than MAX_CALCS (40) "
         "trains; the trains listed cover "},
        {"MAX_SOLUTIONS=3", true, "Only 3 of the "},
        {"MAX_SOLUTIONS=1000", true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.MachineLine);
        QString machine = QString::fromUtf8(ReadAll(ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"))));
        const QString key = QString::fromLatin1(c.MachineLine).section(QLatin1Char('='), 0, 0);
        machine.replace(QRegularExpression(QStringLiteral("^%1=.*$").arg(key), QRegularExpression::MultilineOption),
                        QString::fromLatin1(c.MachineLine));
        const QString path = TempFile("partial.ldf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(machine.toUtf8());
        file.close();
        QStringList args = {"search",    "--gears", Fixture("gears_small.txt"),
                            "--machine", path,      "--set",
                            "standard",  "--unit",  "tpi",
                            "--low",     "8",       "--high",
                            "120"};
        if (c.Filter)
            args << "--filter";
        const TCliOutcome outcome = Run(args);
        EXPECT_EQ(outcome.Code, 0) << outcome.Err;
        const auto lines = outcome.ErrLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back().rfind("Done: ", 0), 0u) << outcome.Err;
        const std::string& before = lines[lines.size() - 2];
        if (*c.Partial)
            EXPECT_EQ(before.rfind(c.Partial, 0), 0u) << outcome.Err;
        else
            EXPECT_EQ(before.find("Partial answer"), std::string::npos) << outcome.Err;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.rfind("Partial answer", 0) == 0 || l.rfind("Only ", 0) == 0;
                                }),
                  *c.Partial ? 1 : 0)
            << outcome.Err;
    }
}

TEST_F(CliTest, SearchOverAListWithoutGearsSaysSo) {
    const QString badLines = TempFile("bad-lines.txt");
    ASSERT_TRUE(WriteAll(badLines, "20 | 2 | 2\r\n25 | 1 | 1\r\n"));
    const QString empty = Fixture("gears_empty.txt");
    struct TCase {
        QString Gears;
        std::string Message;
    };
    const TCase cases[] = {
        {empty, "The gear list \"" + empty.toStdString() + "\" holds no gears, so there is nothing to search"},
        {badLines, "2 lines of the gear list \"" + badLines.toStdString() +
                       "\" were ignored, as they are not three whole numbers separated by | or ,; the first: "
                       "\"20 | 2 | 2\". The gear list \"" +
                       badLines.toStdString() + "\" holds no gears, so there is nothing to search"},
    };
    for (const TCase& c : cases) {
        for (const char* command : {"search", "wizard"}) {
            SCOPED_TRACE(std::string(command) + " " + c.Gears.toStdString());
            const QStringList args =
                std::string(command) == "search"
                    ? SearchArgs(c.Gears, {"--set", "all", "--unit", "tpi", "--low", "8", "--high", "20"})
                    : QStringList{"wizard", "--gears", c.Gears, "--set", "all", "--unit", "tpi", "--answer", "8"};
            const TCliOutcome outcome = Run(args);
            EXPECT_EQ(outcome.Code, 1);
            EXPECT_EQ(outcome.Out, "");
            EXPECT_EQ(outcome.Err, "kr9gear-cli " + std::string(command) + ": " + c.Message + "\n");
        }
    }
    // Listing the gears tells the ignored lines on stderr and lists the rest.
    ASSERT_TRUE(WriteAll(badLines, "20 | 2 | 2\r\n25|1|1\r\n"));
    const TCliOutcome gears = Run({"gears", "--gears", badLines});
    EXPECT_EQ(gears.Code, 0);
    EXPECT_EQ(gears.Out.rfind("25 1 1 ", 0), 0u) << gears.Out;
    EXPECT_EQ(gears.Err, "1 line of the gear list \"" + badLines.toStdString() +
                             "\" was ignored, as it is not three whole numbers separated by | or ,: \"20 | 2 | 2\"\n");
}

TEST_F(CliTest, SearchOutputFileHoldsTheSameBytes) {
    const QString path = TempFile("result.csv");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer export that must be replaced whole\r\n");
    old.close();
    const QStringList range = {"--set", "standard", "--unit", "tpi", "--low", "8", "--high", "20", "--setups", "1"};
    const TCliOutcome toFile = Run(SearchArgs(Fixture("gears_small.txt"), range + QStringList{"--output", path}));
    EXPECT_EQ(toFile.Code, 0);
    EXPECT_EQ(toFile.Out, "");
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("expected_tpi_standard.csv")));
    EXPECT_EQ(toFile.LastErrLine().rfind("Done: ", 0), 0u);
}

// The range boxes' checks: each refused value gives its exact message as the last line on stderr and exit 2;
// the bounds themselves are accepted.
TEST_F(CliTest, SearchRangeChecks) {
    struct TCase {
        const char* Unit;
        const char* First;
        const char* Second;
        const char* Message; // empty: accepted
    };
    const std::vector<TCase> cases = {
        {"tpi", "0.05", "20", "Range error: TPI must be in the range 0.1 to 10000"},
        {"tpi", "8", "10001", "Range error: TPI must be in the range 0.1 to 10000"},
        {"tpi", "0.1", "10000", ""},
        {"inch", "-0.01", "0.1", "Range error: Feed inch/rev must be in the range 0 to 10"},
        {"inch", "0", "10", ""},
        {"mm", "0", "250.5", "Range error: Feed mm/rev must be in the range 0 to 250"},
        {"mm", "0", "250", ""},
        {"ratio", "5000", "6000", "Range error: Ratio must be in the range 0.1 to 1000"},
        {"ratio", "1000", "10000.1", "Range error: Ratio must be in the range 0.1 to 10000"},
        {"ratio", "0.1", "5000", ""},
        {"xy", "0.05", "32", "Range error: Reduction must be in the range 0.1 to 10000"},
        {"xy", "20", "0.5", "Range error: Over must be in the range 1 to 1000"},
        {"xy", "10000", "1000", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Unit) + " " + c.First + " " + c.Second);
        const bool xy = std::string(c.Unit) == "xy";
        const TCliOutcome outcome =
            Run(SearchArgs(Fixture("gears_one.txt"), {"--set", "standard", "--unit", c.Unit, xy ? "--x" : "--low",
                                                      c.First, xy ? "--y" : "--high", c.Second}));
        if (*c.Message) {
            EXPECT_EQ(outcome.Code, 2);
            EXPECT_EQ(outcome.Out, "");
            EXPECT_EQ(outcome.Err, std::string(c.Message) + "\n");
        } else {
            EXPECT_EQ(outcome.Code, 0) << outcome.Err;
            EXPECT_EQ(outcome.Out, TitleRow);
        }
    }
}

// Under a decimal-comma locale the boxes take commas, the low box's message shows its bounds with a comma, and
// every fractional number of the export is quoted.
TEST_F(CliTest, SearchUsesTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TCliOutcome point = Run(
        SearchArgs(Fixture("gears_small.txt"), {"--set", "standard", "--unit", "tpi", "--low", "8.5", "--high", "20"}));
    EXPECT_EQ(point.Code, 2);
    EXPECT_NE(point.Err.find("--low: '8.5' is not a number (decimal separator ',')"), std::string::npos) << point.Err;

    const TCliOutcome refused = Run(SearchArgs(
        Fixture("gears_small.txt"), {"--set", "standard", "--unit", "tpi", "--low", "0,05", "--high", "20"}));
    EXPECT_EQ(refused.Code, 2);
    EXPECT_EQ(refused.Err, "Range error: TPI must be in the range 0,1 to 10000\n");

    const TCliOutcome comma = Run(SearchArgs(Fixture("gears_small.txt"), {"--set", "standard", "--unit", "tpi", "--low",
                                                                          "8,0", "--high", "20", "--setups", "1"}));
    EXPECT_EQ(comma.Code, 0);
    const std::string expected = ReadBytes(Fixture("expected_tpi_standard.csv"));
    EXPECT_EQ(RowCount(comma.Out), RowCount(expected));
    const std::string firstRow = comma.Out.substr(comma.Out.find("\r\n") + 2);
    EXPECT_TRUE(std::regex_search(firstRow, std::regex(R"(^1,"\s*\d+,\d{6}","\d,\d{8}","\d,\d{7}",)")))
        << firstRow.substr(0, 80);
}

TEST_F(CliTest, SearchUsesTheRememberedOrNamedMachine) {
    const QStringList range = {"--gears",  Fixture("gears_small.txt"),
                               "--set",    "standard",
                               "--unit",   "tpi",
                               "--low",    "8",
                               "--high",   "20",
                               "--setups", "1"};
    const std::string expected = ReadBytes(Fixture("expected_tpi_standard.csv"));
    EXPECT_EQ(Run(QStringList{"search"} + range).Out, expected);
    EXPECT_EQ(Run(QStringList{"search", "--machine-name", "Corvane KR9"} + range).Out, expected);

    // A remembered machine that is not in the catalogue: the last one read is used, and the output says so.
    TRegInfo(SettingsPath).SetMachine(QStringLiteral("Gone"));
    const TCliOutcome gone = Run(QStringList{"search"} + range);
    EXPECT_EQ(gone.Code, 0);
    EXPECT_EQ(gone.ErrLines().front(), "The remembered machine 'Gone' is not in the catalogue; using 'Corvane KR9'");
    EXPECT_EQ(gone.Out, expected);
}

TEST_F(CliTest, SearchShowsNoProgressLineForAShortRun) {
    const TCliOutcome outcome = Run(
        SearchArgs(Fixture("gears_small.txt"), {"--set", "standard", "--unit", "tpi", "--low", "8", "--high", "20"}),
        true);
    EXPECT_EQ(outcome.Code, 0);
    EXPECT_EQ(outcome.Err.find('\r'), std::string::npos);
}

// The wizard's export is that of a plain search over the band of its last iteration.
TEST_F(CliTest, WizardFindsATrainAndExportsTheLastRun) {
    const TCliOutcome wizard = Run({"wizard", "--gears", Fixture("gears_small.txt"), "--machine",
                                    ResourcePath(QStringLiteral("machines/corvane_kr9.ldf")), "--set", "all", "--unit",
                                    "tpi", "--answer", "8"});
    EXPECT_EQ(wizard.Code, 0);
    const auto lines = wizard.ErrLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Calculating iteration #1: from 7.999992 to 8.000008");
    EXPECT_EQ(lines[1], "Calculating...");
    std::smatch found;
    const std::string last = wizard.LastErrLine();
    ASSERT_TRUE(std::regex_match(last, found, std::regex(R"(Finished on iteration #(\d+))"))) << wizard.Err;
    EXPECT_EQ(lines[lines.size() - 2], "Closest train: 8 TPI, the answer itself");
    const std::string band = "Calculating iteration #" + found[1].str() + ": from ";
    std::string low, high;
    for (const std::string& line : lines)
        if (line.rfind(band, 0) == 0) {
            const std::string rest = line.substr(band.size());
            low = rest.substr(0, rest.find(" to "));
            high = rest.substr(rest.find(" to ") + 4);
        }
    ASSERT_FALSE(low.empty());
    const TCliOutcome search = Run(
        SearchArgs(Fixture("gears_small.txt"), {"--set", "all", "--unit", "tpi", "--low", QString::fromStdString(low),
                                                "--high", QString::fromStdString(high)}));
    EXPECT_GT(RowCount(search.Out), 1u);
    EXPECT_EQ(wizard.Out, search.Out);
    EXPECT_FALSE(QFileInfo::exists(SettingsPath));
}

// The line before the wizard's last says how far the closest train of the last run lies from the answer: 11.52 TPI
// is 25 over 60 and 50 over 30 in Setup 2.
TEST_F(CliTest, WizardSaysHowFarTheClosestTrainIs) {
    const TCliOutcome wizard = Run(
        {"wizard", "--gears", Fixture("gears_small.txt"), "--set", "standard", "--unit", "tpi", "--answer", "11.5"});
    EXPECT_EQ(wizard.Code, 0);
    const auto lines = wizard.ErrLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Closest train: 11.52 TPI, 0.02 TPI (0.174 %) above the answer");
    EXPECT_EQ(lines.back(), "Finished on iteration #12");
    EXPECT_NE(wizard.Out.find("\"  11.520000\""), std::string::npos);
}

TEST_F(CliTest, WizardGivesUpAfterTwentyIterations) {
    const QString path = TempFile("wizard.csv");
    const TCliOutcome wizard = Run({"wizard", "--gears", Fixture("gears_one.txt"), "--set", "standard", "--unit", "mm",
                                    "--answer", "200", "--output", path});
    EXPECT_EQ(wizard.Code, 0);
    EXPECT_EQ(wizard.Out, "");
    EXPECT_EQ(ReadBytes(path), TitleRow);
    const auto lines = wizard.ErrLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Calculating iteration #", 0) == 0; }),
              20);
    // Once the half-width passes 50 the upper end is held at what the box accepts.
    EXPECT_NE(wizard.Err.find("Calculating iteration #20: from 95.1424 to 250\n"), std::string::npos) << wizard.Err;
    EXPECT_EQ(wizard.LastErrLine(), "Finished 20 iterations without finding a solution");
}

// A wizard that ends without a train names the nearest trains beside its last band, as a search of that band does,
// before its closing lines.
TEST_F(CliTest, WizardThatFindsNothingNamesTheNearestTrains) {
    const TCliOutcome wizard = Run({"wizard", "--gears", Fixture("gears_small.txt"), "--machine",
                                    ResourcePath(QStringLiteral("machines/corvane_kr9.ldf")), "--set", "standard",
                                    "--unit", "mm", "--answer", "200"});
    EXPECT_EQ(wizard.Code, 0);
    const auto lines = wizard.ErrLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "Finished 20 iterations without finding a solution");
    EXPECT_EQ(lines[lines.size() - 2], "Done: 0 solutions found");
    const TCliOutcome search = Run(SearchArgs(
        Fixture("gears_small.txt"), {"--set", "standard", "--unit", "mm", "--low", "95.1424", "--high", "250"}));
    const auto searched = search.ErrLines();
    ASSERT_GE(searched.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 4], searched[searched.size() - 3]);
    EXPECT_EQ(lines[lines.size() - 3], searched[searched.size() - 2]);
    EXPECT_EQ(lines[lines.size() - 4].rfind("Nearest below: 9.525 mm/rev", 0), 0u) << wizard.Err;
    EXPECT_EQ(lines[lines.size() - 3], "Nearest above: none");
}

// An answer whose first band the unit refuses is bad usage: the range message, exit 2, no rows of another band
// (later, wider bands that the unit would accept are not searched either).
TEST_F(CliTest, WizardWithoutABandTheUnitAcceptsFails) {
    struct TCase {
        const char* Unit;
        const char* Answer;
        const char* Message; // empty: the wizard runs
    };
    const TCase cases[] = {
        {"tpi", "-5", "Range error: TPI must be in the range 0.1 to 10000"},
        {"tpi", "0", "Range error: TPI must be in the range 0.1 to 10000"},
        {"tpi", "1e7", "Range error: TPI must be in the range 0.1 to 10000"},
        {"mm", "-5", "Range error: Feed mm/rev must be in the range 0 to 250"},
        {"inch", "-0.5", "Range error: Feed inch/rev must be in the range 0 to 10"},
        {"ratio", "-2", "Range error: Ratio must be in the range 0.1 to 1000"},
        {"tpi", "10001", "Range error: TPI must be in the range 0.1 to 10000"},
        {"ratio", "2000", "Range error: Ratio must be in the range 0.1 to 1000"},
        {"mm", "300", "Range error: Feed mm/rev must be in the range 0 to 250"},
        {"tpi", "8", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Unit) + " " + c.Answer);
        const TCliOutcome outcome = Run(
            {"wizard", "--gears", Fixture("gears_small.txt"), "--set", "all", "--unit", c.Unit, "--answer", c.Answer});
        if (*c.Message) {
            EXPECT_EQ(outcome.Code, 2);
            EXPECT_EQ(outcome.Out, "");
            EXPECT_EQ(outcome.Err, std::string(c.Message) + "\n");
        } else {
            EXPECT_EQ(outcome.Code, 0) << outcome.Err;
            EXPECT_EQ(outcome.Out.rfind(TitleRow, 0), 0u);
        }
    }
}
