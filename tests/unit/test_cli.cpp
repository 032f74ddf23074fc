// The command-line front end: usage, help, exit codes, and the commands that show gears, machines and settings.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "BadInputTools.h"
#include "test_cli_env.h"

namespace {

// Joins the given lines with a newline after each one, the last included, so the result can be
// compared with whole program output; an empty list gives an empty string.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + '\n';
    return text;
}

} // namespace

// The version string and the usage text go to stdout with exit code 0, and stderr stays empty.
TEST_F(CliTest, VersionAndHelp) {
    const TCliOutcome version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, "kr9gear-cli 1.2.0\n");
    EXPECT_EQ(version.Err, "");

    const TCliOutcome help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.Code, 0);
    EXPECT_NE(help.Out.find("Usage: kr9gear-cli COMMAND"), std::string::npos);
    // Each subcommand's own --help must open with its usage line, so a subcommand that fell back
    // to the general help would fail here.
    for (const char* command : {"gears", "machine", "machines", "settings", "search", "wizard"}) {
        SCOPED_TRACE(command);
        const TCliOutcome outcome = Run({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(outcome.Code, 0);
        // rfind with a start position of 0 can only match at the front, so comparing the result
        // with 0 checks that the output begins with the usage line.
        EXPECT_EQ(outcome.Out.rfind("Usage: kr9gear-cli " + std::string(command), 0), 0u) << outcome.Out;
        EXPECT_EQ(outcome.Err, "");
    }
}

// Every kind of bad usage ends with a message on stderr naming the problem, nothing on stdout, and exit code 2.
TEST_F(CliTest, BadUsageExitsWithTwo) {
    // A real, readable gear list and shipped machine file, so that each case below fails on the
    // option being tested and not on a file.
    const QString gears = Fixture("gears_small.txt");
    const QString machine = ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"));
    // One case pairs the arguments with a fragment that must appear somewhere in stderr, not the
    // whole message.
    struct TCase {
        QStringList Args;
        const char* Expected;
    };
    // The cases cover options and values, including values given with "=": a missing command,
    // unknown words, a missing or malformed value, out-of-range setup lists, repeated options and
    // options that conflict.
    const std::vector<TCase> cases = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"gears", "--colour"}, "unknown option --colour"},
        {{"gears", "--dp"}, "option --dp needs a value"},
        {{"gears", "--dp", "0"}, "--dp must be greater than 0"},
        {{"gears", "--dp", "abc"}, "--dp: 'abc' is not a number"},
        {{"gears", "--gears", gears, "--gears", gears}, "option --gears is given more than once"},
        {{"gears", "stray"}, "unexpected argument 'stray'"},
        {{"machine"}, "option --machine is required"},
        {{"machines", "--filter"}, "unknown option --filter"},
        {{"search", "--gears", gears, "--unit", "tpi", "--low", "8", "--high", "20"}, "option --set is required"},
        {{"search", "--gears", gears, "--set", "some", "--unit", "tpi", "--low", "8", "--high", "20"},
         "--set must be one of standard|onhand|all, not 'some'"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "TPI", "--low", "8", "--high", "20"},
         "--unit must be one of tpi|inch|mm|ratio|xy"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8"}, "option --high is required"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "eight", "--high", "20"},
         "--low: 'eight' is not a number"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20", "--x", "1"},
         "--x is used only with --unit xy"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "xy", "--x", "1", "--y", "2", "--low", "1"},
         "--low is not used with --unit xy"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20", "--setups", "14"},
         "--setups lists the setups 1, 2 and 3"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20", "--setups", "11"},
         "--setups lists the setups 1, 2 and 3"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20",
          "--setups=", "--filter"},
         "--setups needs at least one"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20", "--filter=yes"},
         "option --filter takes no value"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20", "--machine-name",
          "Lathe of Theseus"},
         "no machine named 'Lathe of Theseus'"},
        {{"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "20", "--machine",
          machine, "--machine-name", "Corvane KR9"},
         "give either --machine or --machine-name, not both"},
        {{"wizard", "--gears", gears, "--set", "all", "--unit", "xy", "--answer", "8"},
         "--unit must be one of tpi|inch|mm|ratio, not 'xy'"},
        {{"wizard", "--gears", gears, "--set", "all", "--unit", "tpi", "--answer", "8 tpi"},
         "--answer: '8 tpi' is not a number"},
    };
    // SCOPED_TRACE prints the joined arguments of a failing case, since all cases share these
    // three checks.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
        const TCliOutcome outcome = Run(c.Args);
        EXPECT_EQ(outcome.Code, 2);
        EXPECT_EQ(outcome.Out, "");
        // Only a substring is looked for, so extra context around the message does not break the
        // test.
        EXPECT_NE(outcome.Err.find(c.Expected), std::string::npos) << outcome.Err;
    }
}

// A missing or unreadable input file, or an output file that cannot be written, names the file and exits with 1.
TEST_F(CliTest, FileProblemsExitWithOne) {
    // A path inside the temporary folder that is never created, so any command given it must fail
    // to open it.
    const QString missing = TempFile("no-such-file.txt");
    const QString gears = Fixture("gears_small.txt");
    const QString search = QStringLiteral("search");
    // Named like data files but not regular files: never opened (each FIFO's writer would feed it a valid file).
    TFedFifo fifoGears(TempFile("fifo-gears.txt"), "20|1|1\n25|1|1\n");
    // The FIFO's contents would parse as a machine named From the pipe, so a failure here shows
    // that the path was refused before being read.
    TFedFifo fifoMachine(TempFile("fifo.ldf"), "NAME=From the pipe\n");
    // FIFOs may not be creatable everywhere; ASSERT stops the test rather than running the cases
    // against absent paths.
    ASSERT_TRUE(fifoGears.Made() && fifoMachine.Made());
    const QString hugeGears = TempFile("huge-gears.txt");
    // Two valid gear rows followed by 16 MiB of ';' characters: the start reads as a normal list,
    // yet every command given this file must still stop with exit code 1.
    ASSERT_TRUE(WriteAll(hugeGears, "20|1|1\n25|1|1\n" + QByteArray(16 * 1024 * 1024, ';')));
    const QString utf16Gears = TempFile("utf16-gears.txt");
    // The length 18 is passed explicitly because the literal holds NUL bytes, and the char-pointer
    // constructor alone would stop at the first of them.
    ASSERT_TRUE(WriteAll(utf16Gears, QByteArray("\xFF\xFE"
                                                "2\0"
                                                "0\0|\0"
                                                "1\0|\0"
                                                "1\0\r\0\n\0",
                                                18)));
    struct TCase {
        QStringList Args;
        QString Named;
    };
    // Each case pairs the arguments with the path that must be named in stderr, covering FIFOs, a
    // device, a folder, the oversized and UTF-16 files, missing files, and an output folder that
    // does not exist.
    const std::vector<TCase> cases = {
        {{"gears", "--gears", TempFile("fifo-gears.txt")}, TempFile("fifo-gears.txt")},
        {{"machine", "--machine", TempFile("fifo.ldf")}, TempFile("fifo.ldf")},
        {{"machine", "--machine", QStringLiteral("/dev/zero")}, QStringLiteral("/dev/zero")},
        {{search, "--gears", hugeGears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "9"}, hugeGears},
        {{"gears", "--gears", missing}, missing},
        {{"gears", "--gears", ProgramDir}, ProgramDir},
        {{"gears", "--gears", hugeGears}, hugeGears},
        {{"chart", "--gears", hugeGears, "--set", "all", "--output", TempFile("chart.csv")}, hugeGears},
        {{"chart", "--gears", utf16Gears, "--set", "all", "--output", TempFile("chart.csv")}, utf16Gears},
        {{"gears", "--gears", utf16Gears}, utf16Gears},
        {{"machine", "--machine", missing}, missing},
        {{search, "--gears", missing, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "9"}, missing},
        {{search, "--gears", gears, "--machine", missing, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "9"},
         missing},
        {{search, "--gears", gears, "--set", "standard", "--unit", "tpi", "--low", "8", "--high", "9", "--output",
          TempFile("no-such-folder/out.csv")},
         TempFile("no-such-folder/out.csv")},
    };
    // Every failure must print nothing on stdout and give exit code 1.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
        const TCliOutcome outcome = Run(c.Args);
        EXPECT_EQ(outcome.Code, 1);
        EXPECT_EQ(outcome.Out, "");
        // The expected path is converted to native separators because that is the form the program
        // prints.
        EXPECT_NE(outcome.Err.find(QDir::toNativeSeparators(c.Named).toStdString()), std::string::npos) << outcome.Err;
    }
    // Both chart cases name this output file; it must not exist afterwards, so the list is checked
    // before any output is written.
    EXPECT_FALSE(QFileInfo::exists(TempFile("chart.csv"))) << "nothing is made from a list that was not read";
}

// With no --dp the default pitch is used; in each expected row the first size equals teeth over
// pitch (20 teeth give 1.000 inch, 25.40 mm) and the second adds two teeth (1.100, 27.94).
TEST_F(CliTest, GearsListsTeethQuantitiesAndSizes) {
    const TCliOutcome standard = Run({"gears", "--gears", Fixture("gears_small.txt")});
    EXPECT_EQ(standard.Code, 0);
    EXPECT_EQ(standard.Err, "");
    // Rows appear in file order, with teeth first, followed by the two quantity columns and then
    // the sizes.
    EXPECT_EQ(standard.Out, Lines({"20 1 1 1.000 25.40 1.100 27.94", "25 1 1 1.250 31.75 1.350 34.29",
                                   "30 1 0 1.500 38.10 1.600 40.64", "35 1 1 1.750 44.45 1.850 46.99",
                                   "40 1 2 2.000 50.80 2.100 53.34", "45 1 1 2.250 57.15 2.350 59.69",
                                   "50 1 1 2.500 63.50 2.600 66.04", "60 1 1 3.000 76.20 3.100 78.74",
                                   "127 0 1 6.350 161.29 6.450 163.83"}));

    // A coarser pitch doubles every size; the locale's separator is used throughout.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // At --dp 10 the 20-tooth gear gives 20/10 = 2,000 and 22/10 = 2,200, with commas taken from
    // the German locale set just above.
    const TCliOutcome coarse = Run({"gears", "--gears", Fixture("gears_small.txt"), "--dp", "10"});
    EXPECT_EQ(coarse.Code, 0);
    EXPECT_EQ(coarse.Out.substr(0, coarse.Out.find('\n')), "20 1 1 2,000 50,80 2,200 55,88");
}

TEST_F(CliTest, GearsWithoutAFileInstallsTheShippedList) {
    // The user's copy is expected under the temporary data folder that the test environment points
    // the program at.
    const QString userFile = TempFile("data/kr9gear_win32/gears.txt");
    const TCliOutcome first = Run({"gears"});
    EXPECT_EQ(first.Code, 0);
    ASSERT_TRUE(QFileInfo::exists(userFile));
    // The creation notice goes to stderr, so stdout carries only the gear rows.
    EXPECT_NE(first.Err.find("Created " + QDir::toNativeSeparators(userFile).toStdString()), std::string::npos)
        << first.Err;
    // The installed file must be a byte-for-byte copy of the shipped list.
    EXPECT_EQ(ReadBytes(userFile), ReadBytes(ProgramFile("gears.txt")));
    // The shipped list yields 26 gear rows, one per output line.
    EXPECT_EQ(std::count(first.Out.begin(), first.Out.end(), '\n'), 26);
    EXPECT_EQ(first.Out.substr(0, first.Out.find('\n')), "20 1 1 1.000 25.40 1.100 27.94");

    // The second time the user's own list is read as it stands.
    ASSERT_TRUE(WriteAll(userFile, "; mine\r\n33|0|4\r\n"));
    const TCliOutcome second = Run({"gears"});
    EXPECT_EQ(second.Code, 0);
    EXPECT_EQ(second.Err, "");
    // The only row: 33 teeth at the default pitch give 33/20 = 1.650 and 35/20 = 1.750.
    EXPECT_EQ(second.Out, "33 0 4 1.650 41.91 1.750 44.45\n");
}

TEST_F(CliTest, MachineShowsEveryFieldInItsWrittenForm) {
    // Every key is printed in a fixed order as KEY=value, with the numbers written out in full.
    const TCliOutcome shipped = Run({"machine", "--machine", ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"))});
    EXPECT_EQ(shipped.Code, 0);
    EXPECT_EQ(shipped.Err, "");
    EXPECT_EQ(shipped.Out,
              Lines({"ARMA_MIN=41.275", "ARMA_MAX=88.9", "ARMB_MIN=41.275", "ARMB_MAX=123.825", "CLEARANCE=15.24",
                     "CLEARANCE_G=3", "DRIVER_TO_LEADSCREW=109.640983726433", "MAX_CALCS=50000", "MAX_DRIVER=60",
                     "MAX_SOLUTIONS=1000", "NAME=Corvane KR9", "ROTATE_MIN=-20", "ROTATE_MAX=15", "STD_FEED=3.175",
                     "XOFFSET=-61.9125", "YOFFSET=90.4875", "DP=20"}));

    // Faulty values are reported in key order and keep their defaults; the file's own distance is ignored.
    const TCliOutcome faulty = Run({"machine", "--machine", Fixture("bench_lathe.ldf")});
    EXPECT_EQ(faulty.Code, 0);
    EXPECT_EQ(faulty.Err, "Error converting number: 50,000\nError converting number: abc\n");
    // MAX_CALCS keeps 50000 because "50,000" failed to convert, and DRIVER_TO_LEADSCREW matches
    // the shipped machine's value.
    EXPECT_NE(faulty.Out.find("\nDRIVER_TO_LEADSCREW=109.640983726433\nMAX_CALCS=50000\n"), std::string::npos);
    EXPECT_NE(faulty.Out.find("\nNAME=Bench lathe\n"), std::string::npos);
    EXPECT_NE(faulty.Out.find("\nSTD_FEED=2.5\n"), std::string::npos);
    EXPECT_NE(faulty.Out.find("\nDP=20\n"), std::string::npos);

    // A file read on its own is the first of its list, however many were read before.
    for (int i = 0; i < 2; ++i) {
        const TCliOutcome nameless = Run({"machine", "--machine", Fixture("nameless.ldf")});
        EXPECT_EQ(nameless.Code, 0);
        EXPECT_NE(nameless.Out.find("\nNAME=Un-named 1\n"), std::string::npos) << nameless.Out;
    }
}

TEST_F(CliTest, MachinesMarksTheRememberedMachine) {
    // Copies the faulty machine file next to the program, so the catalogue holds two machines.
    ASSERT_TRUE(QFile::copy(Fixture("bench_lathe.ldf"), ProgramFile("bench_lathe.ldf")));
    const std::string benchLine =
        "Bench lathe\t" + QDir::toNativeSeparators(ProgramFile("bench_lathe.ldf")).toStdString() + "\n";
    const std::string corvaneLine =
        "Corvane KR9\t" + QDir::toNativeSeparators(ProgramFile("corvane_kr9.ldf")).toStdString() + "\n";

    const TCliOutcome remembered = Run({"machines"});
    EXPECT_EQ(remembered.Code, 0);
    // The remembered machine is prefixed with "* " and the others with two spaces; with nothing
    // stored, Corvane KR9, the default name, is marked.
    EXPECT_EQ(remembered.Out, "  " + benchLine + "* " + corvaneLine);
    // The faulty values of the bench lathe are reported while the catalogue is read.
    EXPECT_EQ(remembered.Err, "Error converting number: 50,000\nError converting number: abc\n");

    // A temporary store writes the remembered name to the settings file before the next run reads
    // it.
    TRegInfo(SettingsPath).SetMachine(QStringLiteral("Bench lathe"));
    EXPECT_EQ(Run({"machines"}).Out, "* " + benchLine + "  " + corvaneLine);

    // Names are compared exactly: no machine is marked, and the output says why.
    TRegInfo(SettingsPath).SetMachine(QStringLiteral("bench lathe"));
    const TCliOutcome unknown = Run({"machines"});
    EXPECT_EQ(unknown.Code, 0);
    EXPECT_EQ(unknown.Out, "  " + benchLine + "  " + corvaneLine);
    // The notice follows the conversion errors of the bench lathe, so only the last stderr line is
    // checked.
    EXPECT_EQ(unknown.LastErrLine(), "The remembered machine 'bench lathe' is not in the catalogue");
}

TEST_F(CliTest, SettingsShowsValuesAndMarksDefaults) {
    const TCliOutcome fresh = Run({"settings"});
    EXPECT_EQ(fresh.Code, 0);
    // On a fresh run every key shows its default value, followed by " (default)".
    EXPECT_EQ(fresh.Out,
              Lines({"ExportFile= (default)",
                     "ExportPath= (default)",
                     "FormHeight=-1 (default)",
                     "FormLeft=-1 (default)",
                     "FormTop=-1 (default)",
                     "FormWidth=-1 (default)",
                     "WindowState=0 (default)",
                     "Filter=false (default)",
                     "Pictures=true (default)",
                     "PicturesHeight=-1 (default)",
                     "Live=true (default)",
                     "Setup1=true (default)",
                     "Setup2=true (default)",
                     "Setup3=true (default)",
                     "LowParam=0.211666666666667 (default)",
                     "HighParam=3.175 (default)",
                     "RedParam=20 (default)",
                     "OverParam=32 (default)",
                     "Machine=Corvane KR9 (default)",
                     "Units= (default)",
                     "WizardCalc=1 (default)",
                     "WizardValue=1 (default)",
                     "ChartInchPitches=4; 4.5; 5; 6; 7; 8; 9; 10; 11; 11.5; 12; 13; 14; 16; 18; 19; 20; 22; "
                     "24; 26; 27; 28; 32; 36; 40; 44; 48; 56; 64; 72; 80 (default)",
                     "ChartMetricPitches=0.2; 0.25; 0.3; 0.35; 0.4; 0.45; 0.5; 0.6; 0.7; 0.75; 0.8; 1; 1.25; "
                     "1.5; 1.75; 2; 2.5; 3; 3.5; 4; 4.5; 5; 5.5; 6 (default)",
                     "ChartTolerance=0.5 (default)",
                     "ChartGearset=1 (default)",
                     "ChartBuyable=20-80; 127 (default)",
                     "Starts=1 (default)",
                     "ExportFormat= (default)",
                     "Language= (default)"}));
    // Every key the settings store reads is listed: a key added to the store and not here fails.
    QFile source(QStringLiteral(KR9_RESOURCES_DIR "/../data/uRegInfo.cpp"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString code = QString::fromUtf8(source.readAll());
    // Captures the key of each ReadReg call whose name is written as a QStringLiteral; a key built
    // any other way is not matched.
    static const QRegularExpression read(QStringLiteral("ReadReg[A-Za-z]*\\(QStringLiteral\\(\"([A-Za-z0-9]+)\"\\)"));
    int keys = 0;
    for (const QRegularExpressionMatch& m : read.globalMatch(code)) {
        ++keys;
        // The leading newline and the trailing "=" make the key match a whole line start, so one
        // key name that is a prefix of another cannot pass for it.
        EXPECT_NE(("\n" + fresh.Out).find("\n" + m.captured(1).toStdString() + "="), std::string::npos)
            << m.captured(1).toStdString();
    }
    // A lower bound, so a pattern that stopped matching cannot pass by checking nothing.
    EXPECT_GE(keys, 25);
    // Showing the settings writes none of them.
    EXPECT_FALSE(QFileInfo::exists(SettingsPath));

    // Stores three changed values and an empty machine name; the remaining keys are left unset.
    TRegInfo store(SettingsPath);
    store.SetLowParam(0.5);
    store.SetFilter(true);
    store.SetUnits(QStringLiteral("Mm"));
    store.SetMachine(QString());
    const TCliOutcome stored = Run({"settings"});
    EXPECT_NE(stored.Out.find("\nFilter=true\n"), std::string::npos) << stored.Out;
    EXPECT_NE(stored.Out.find("\nLowParam=0.5\n"), std::string::npos);
    EXPECT_NE(stored.Out.find("\nUnits=Mm\n"), std::string::npos);
    // A stored empty machine name reads as the default name, but it is a stored value.
    EXPECT_NE(stored.Out.find("\nMachine=Corvane KR9\n"), std::string::npos);
    // A key that was never stored still shows its default marker next to the stored ones.
    EXPECT_NE(stored.Out.find("\nHighParam=3.175 (default)\n"), std::string::npos);
}
