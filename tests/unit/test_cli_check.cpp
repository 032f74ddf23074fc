// The check command: the report of one train, its usage errors, and --png where nothing can draw.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "cli/uCli.h"
#include "cli/uCliCheck.h"

namespace {

// Holds the exit code and both streams of one run; Code starts at 0, but Check always overwrites
// it with what RunCli returns.
struct TOutcome {
    int Code = 0;
    std::string Out, Err;
};

// Makes "check" the command and appends the shipped machine file, so each case names only its own
// options and every case runs on that machine.
TOutcome Check(QStringList args) {
    args.prepend(QStringLiteral("check"));
    args << QStringLiteral("--machine") << ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"));
    std::ostringstream out, err;
    TOutcome o;
    o.Code = RunCli(args, out, err);
    o.Out = out.str();
    o.Err = err.str();
    return o;
}

// Drops one trailing line feed, then keeps what follows the last remaining one. With no line feed
// left, find_last_of gives npos and npos + 1 wraps to 0, so the whole text is kept: for
// "a\nVerdict: fits\n" the result is "Verdict: fits".
std::string LastLine(const std::string& text) {
    std::string t = text;
    if (!t.empty() && t.back() == '\n')
        t.pop_back();
    return t.substr(t.find_last_of('\n') + 1);
}

} // namespace

// A train that does not fit still exits 0; the report ends with a verdict line, and each case
// compares only that last line.
TEST(CliCheck, ReportsFeedTestsAndVerdict) {
    struct Case {
        const char* Setup;
        const char* Train;
        const char* Verdict;
    };
    // Trains are six tooth counts in the order of the header line checked below: driver, driven 1,
    // driver 1, driven 2, driver 2, leadscrew. 0 marks an empty place, and Setup 1 also takes the
    // words idler, spacer and N/A.
    const Case cases[] = {
        {"1", "25,idler 70,spacer 30,N/A,N/A,20", "Verdict: fits"},
        {"2", "35,30,25,60,0,20", "Verdict: fits"},
        {"3", "40,25,20,50,35,45", "Verdict: fits"},
        {"1", "48,75,20,0,0,47", "Verdict: does not fit: rotation pre-test"},
        {"2", "20,20,20,20,0,65", "Verdict: does not fit: raised-arm stud placing"},
        {"3", "20,25,20,45,20,80", "Verdict: does not fit: twist"},
        // The driver too close to the leadscrew gear (Setups 1 and 3) or to B (Setup 3): failing tests like any other.
        {"1", "50,25,20,0,0,127", "Verdict: does not fit: clearance to leadscrew gear"},
        {"3", "75,48,38,38,20,94", "Verdict: does not fit: driver clearance to leadscrew gear"},
        {"3", "60,25,20,90,80,35", "Verdict: does not fit: driver clearance to horizontal-arm driver"},
    };
    for (const Case& k : cases) {
        const TOutcome o = Check({QStringLiteral("--setup"), QString::fromLatin1(k.Setup), QStringLiteral("--train"),
                                  QString::fromLatin1(k.Train)});
        EXPECT_EQ(o.Code, 0) << o.Err;
        EXPECT_EQ(LastLine(o.Out), k.Verdict) << k.Train;
    }
    const TOutcome o = Check({QStringLiteral("--setup"), QStringLiteral("2"), QStringLiteral("--train"),
                              QStringLiteral("35,30,25,60,0,20")});
    EXPECT_EQ(o.Out.substr(0, o.Out.find('\n')),
              "Setup 2 on Corvane KR9 (DP 20): driver 35, driven 30, driver 25, idler 60, leadscrew 20");
    // Worked: 30 x 20 / (35 x 25) = 600 / 875 = 0.685714. Then 5.485714 / 0.685714 = 8, 1 /
    // 5.485714 = 0.18229167 inch/rev, and 0.18229167 x 25.4 = 4.6302083 mm/rev.
    EXPECT_NE(o.Out.find("\nFeed: 4.6302083 mm/rev, 0.18229167 inch/rev, 5.485714 TPI, reduction 0.685714\n"),
              std::string::npos);
    EXPECT_NE(o.Out.find("\n  PASS  twist: 4.2688 deg, within -20 to 15\n"), std::string::npos);

    // A negative clearance means the gear circles overlap. The expected text spans three lines, so
    // it also pins their order: raised arm, then the failing clearance, then the rotation
    // pre-test.
    const TOutcome close = Check({QStringLiteral("--setup"), QStringLiteral("1"), QStringLiteral("--train"),
                                  QStringLiteral("50,25,20,0,0,127")});
    EXPECT_NE(close.Out.find("\n  PASS  raised arm: r = 96.5200 mm, within 41.275 to 123.825\n"
                             "  FAIL  clearance to leadscrew gear: -2.7540 mm (the circles overlap), less than the 3 "
                             "needed\n  PASS  rotation pre-test:"),
              std::string::npos)
        << close.Out;

    // A failing line says what was found, not the rule as if it held.
    const TOutcome bad = Check({QStringLiteral("--setup"), QStringLiteral("3"), QStringLiteral("--train"),
                                QStringLiteral("75,20,75,20,75,20")});
    EXPECT_EQ(bad.Code, 0);
    EXPECT_NE(
        bad.Out.find("\n  FAIL  horizontal-arm pair: driven 20 has fewer teeth than driver 75 (must have more)\n"),
        std::string::npos)
        << bad.Out;
}

// Each refused command line exits 2, leaves standard output empty and names its problem. The cases
// are a missing or out-of-range --setup, a train of other than six counts, a non-number, a gear
// where the setup has no place for one, and 0 where the setup needs a gear.
TEST(CliCheck, BadUsageExitsWithTwo) {
    const struct {
        QStringList Args;
        const char* Says;
    } cases[] = {
        {{QStringLiteral("--train"), QStringLiteral("35,30,25,60,0,20")}, "--setup"},
        {{QStringLiteral("--setup"), QStringLiteral("4"), QStringLiteral("--train"),
          QStringLiteral("35,30,25,60,0,20")},
         "--setup must be one of 1|2|3"},
        {{QStringLiteral("--setup"), QStringLiteral("2"), QStringLiteral("--train"), QStringLiteral("35,30,25")},
         "six tooth counts"},
        {{QStringLiteral("--setup"), QStringLiteral("2"), QStringLiteral("--train"), QStringLiteral("35,30,x,60,0,20")},
         "'x' is not a tooth count"},
        {{QStringLiteral("--setup"), QStringLiteral("1"), QStringLiteral("--train"),
          QStringLiteral("25,70,30,60,0,20")},
         "Driven 2 has no gear in Setup 1"},
        {{QStringLiteral("--setup"), QStringLiteral("3"), QStringLiteral("--train"),
          QStringLiteral("40,25,20,50,0,45")},
         "Driver 2 needs a gear"},
    };
    for (const auto& k : cases) {
        const TOutcome o = Check(k.Args);
        EXPECT_EQ(o.Code, 2) << k.Says;
        EXPECT_NE(o.Err.find(k.Says), std::string::npos) << o.Err;
        EXPECT_TRUE(o.Out.empty());
    }
}

TEST(CliCheck, DrawingNeedsAGraphicalApplication) {
    // Run without the graphical application the program starts for a drawing: a clear failure, no report half
    // written, no picture.
    const TOutcome o = Check({QStringLiteral("--setup"), QStringLiteral("2"), QStringLiteral("--train"),
                              QStringLiteral("35,30,25,60,0,20"), QStringLiteral("--png"), QStringLiteral("x.png")});
    // This is exit 1, a failure, not the usage code 2. Standard output stays empty, so no report
    // is printed before the drawing fails.
    EXPECT_EQ(o.Code, 1);
    EXPECT_NE(o.Err.find("--png: there is no graphical application to draw with"), std::string::npos) << o.Err;
    EXPECT_TRUE(o.Out.empty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.png")));
    // The image check looks at the command as well as the option: --png=x.png under check counts,
    // while --png under chart does not.
    EXPECT_TRUE(CliWantsTrainImage({QStringLiteral("check"), QStringLiteral("--png=x.png")}));
    EXPECT_FALSE(CliWantsTrainImage({QStringLiteral("chart"), QStringLiteral("--png"), QStringLiteral("x.png")}));
}
