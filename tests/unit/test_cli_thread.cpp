// The thread dial and multi-start threads on the command line: the check's dial marks and starts, the chart's dial
// columns, and a search for a thread of two starts that is the search for its lead.
#include <QFile>

#include "test_cli_env.h"

namespace {

QString Fixture(const char* name) {
    return FixturePath(QStringLiteral("cli/") + QLatin1String(name));
}

// Compares with the expected file; KR9_WRITE_CLI_FIXTURES=1 writes it instead.
void ExpectFixture(const std::string& got, const char* name) {
    const QString path = Fixture(name);
    if (qEnvironmentVariableIsSet("KR9_WRITE_CLI_FIXTURES")) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(got));
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(got, f.readAll().toStdString()) << name;
}

} // namespace

TEST_F(CliTest, CheckTellsTheDialMarksAndHowToIndexTheStarts) {
    // 11 TPI on an 8 TPI leadscrew with a 32-tooth dial: marks 1 3 5 7. Two starts of 22 TPI: the driver's 40 teeth
    // move on 20, or the dial's mark 2 finds the second start.
    const TCliOutcome r = Run({"check", "--setup", "1", "--train", "40,60,30,0,0,55", "--starts", "2", "--machine",
                               Fixture("dial_lathe.ldf")});
    ASSERT_EQ(r.Code, 0) << r.Err;
    ExpectFixture(r.Out, "expected_check_starts.txt");

    // Without --starts and on a machine without a dial, the report is as it always was.
    const QStringList plain = {"check",
                               "--setup",
                               "1",
                               "--train",
                               "40,60,30,0,0,55",
                               "--machine",
                               ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"))};
    const TCliOutcome before = Run(plain);
    const TCliOutcome one = Run(plain + QStringList{"--starts", "1"});
    EXPECT_EQ(one.Out, before.Out);
    EXPECT_EQ(before.Out.find("dial"), std::string::npos);

    for (const char* bad : {"0", "13", "x", "1.5"}) {
        const TCliOutcome b = Run(plain + QStringList{"--starts", QString::fromLatin1(bad)});
        EXPECT_EQ(b.Code, 2) << bad;
        EXPECT_NE(b.Err.find("--starts"), std::string::npos) << b.Err;
    }
}

TEST_F(CliTest, ChartGivesADialColumnPerDialGear) {
    // A 2 mm leadscrew with dial gears of 40 and 42 teeth: which gear each metric pitch needs.
    const TCliOutcome r = Run({"chart", "--machine", Fixture("mini_lathe.ldf"), "--gears",
                               ResourcePath(QStringLiteral("gears.txt")), "--set", "all", "--inch", "", "--metric",
                               "0.3;0.4;0.5;0.6;0.7;0.75;1;1.25;1.5;2;2.5;3", "--tolerance", "0", "--no-buy"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    ExpectFixture(r.Out, "expected_chart_dial.csv");
    EXPECT_NE(r.Out.find(",Note,\"Dial 40\",\"Dial 42\"\r\n"), std::string::npos);
}

TEST_F(CliTest, SearchForTwoStartsIsTheSearchForTheLead) {
    const QString gears = ResourcePath(QStringLiteral("gears.txt"));
    const TCliOutcome twoStarts = Run({"search", "--set", "standard", "--unit", "tpi", "--low", "24", "--high", "24",
                                       "--starts", "2", "--gears", gears});
    const TCliOutcome lead =
        Run({"search", "--set", "standard", "--unit", "tpi", "--low", "12", "--high", "12", "--gears", gears});
    ASSERT_EQ(twoStarts.Code, 0) << twoStarts.Err;
    ASSERT_EQ(lead.Code, 0) << lead.Err;
    EXPECT_GT(lead.Out.size(), 200u);
    EXPECT_EQ(twoStarts.Out, lead.Out);
    EXPECT_NE(twoStarts.LastErrLine().find("(lead = 2 × pitch)"), std::string::npos) << twoStarts.Err;
    EXPECT_EQ(lead.LastErrLine().find("lead"), std::string::npos) << lead.Err;

    // Several starts belong to the units of a pitch.
    const TCliOutcome ratio = Run({"search", "--set", "standard", "--unit", "ratio", "--low", "1", "--high", "2",
                                   "--starts", "2", "--gears", gears});
    EXPECT_EQ(ratio.Code, 2);
}
