// Machine definition files: reading with its conversion messages, defaults, and writing.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "DataTestLock.h"
#include "TestSupport.h"
#include "data/uFileStamp.h"
#include "data/uGlobals.h"

namespace {

// Fixture for tests that work through the program's global machine state. Each test starts from an
// empty MachineList, a MachineCount of zero, a blank WorkingParams and the C locale, and writes
// its files into a temporary folder that goes away with the fixture.
class MachineFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's test mode points the standard locations at test folders, so nothing the program
        // looks up there touches the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // With the C locale, numbers read and written use a full stop. Tests that need a comma set
        // their own locale for the duration.
        QLocale::setDefault(QLocale::c());
        // The folder is made when the fixture is built. Without it, every Write below would point
        // into nothing.
        ASSERT_TRUE(FDir.isValid());
        // The globals outlive a test within one process. Since nameless machines are numbered by
        // their position in the list, a leftover count would change the expected "Un-named N".
        MachineList.clear();
        MachineCount = 0;
        WorkingParams = TWorkingParams();
    }
    // Restores the C locale even after a failing test, so a locale set there cannot leak into the
    // next test of any suite.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A failed write marks the test failed but still returns the path, so the load that follows
    // reports its own error as well.
    QString Write(const QString& name, const QByteArray& content) {
        const QString path = FDir.filePath(name);
        EXPECT_TRUE(WriteAll(path, content));
        return path;
    }
    // Loads and returns the messages shown, in order.
    QStringList Load(const QString& path) {
        QStringList messages;
        // The handler is called once per conversion error, so the list holds the messages in the
        // order the loader emits them.
        LoadMachineFile(path, [&](const QString& m) { messages << m; });
        return messages;
    }

    QTemporaryDir FDir;
};

// Compares every numeric field with the built-in machine. NAME and FileName are left out because
// SetDefaultParams clears them, a failed load empties them, and callers check them on their own.
void ExpectDefaultsExceptNames(const TWorkingParams& p) {
    const TWorkingParams d = DefaultWorkingParams();
    EXPECT_EQ(p.ARMA_MIN, d.ARMA_MIN);
    EXPECT_EQ(p.ARMA_MAX, d.ARMA_MAX);
    EXPECT_EQ(p.ARMB_MIN, d.ARMB_MIN);
    EXPECT_EQ(p.ARMB_MAX, d.ARMB_MAX);
    EXPECT_EQ(p.CLEARANCE, d.CLEARANCE);
    EXPECT_EQ(p.CLEARANCE_G, d.CLEARANCE_G);
    EXPECT_EQ(p.DRIVER_TO_LEADSCREW, d.DRIVER_TO_LEADSCREW);
    EXPECT_EQ(p.MAX_CALCS, d.MAX_CALCS);
    EXPECT_EQ(p.MAX_DRIVER, d.MAX_DRIVER);
    EXPECT_EQ(p.MAX_SOLUTIONS, d.MAX_SOLUTIONS);
    EXPECT_EQ(p.ROTATE_MIN, d.ROTATE_MIN);
    EXPECT_EQ(p.ROTATE_MAX, d.ROTATE_MAX);
    EXPECT_EQ(p.STD_FEED, d.STD_FEED);
    EXPECT_EQ(p.XOFFSET, d.XOFFSET);
    EXPECT_EQ(p.YOFFSET, d.YOFFSET);
    EXPECT_EQ(p.DP, d.DP);
}

} // namespace

TEST(MachineDefaults, SetDefaultParamsGivesTheBuiltInMachine) {
    WorkingParams.FileName = "x.ldf";
    WorkingParams.NAME = "x";
    SetDefaultParams();
    ExpectDefaultsExceptNames(WorkingParams);
    // Two defaults are pinned to exact values, so a change to the built-in machine shows up here
    // as well as in the shipped file's test.
    EXPECT_EQ(WorkingParams.ARMB_MAX, 123.825);
    EXPECT_EQ(WorkingParams.XOFFSET, -61.9125);
    // The distance is not a stored constant but is derived from the two offsets.
    EXPECT_EQ(WorkingParams.DRIVER_TO_LEADSCREW, DriverToLeadscrew(-61.9125, 90.4875));
    EXPECT_TRUE(WorkingParams.FileName.empty());
    EXPECT_TRUE(WorkingParams.NAME.empty());
}

// Each case writes one file and loads it into a freshly cleared list. When the file gives no
// usable value, DP stays at 20, MAX_CALCS at 50000 and the name becomes "Un-named 1". Keys match
// without regard to case and a byte-order mark is skipped. A blank before the sign makes the key
// "NAME " and so no match at all. The value is everything after the first sign, blanks included.
TEST_F(MachineFile, ReadingRules) {
    struct Case {
        const char* Name;
        QByteArray Content;
        std::string ExpectedName;
        QStringList ExpectedMessages;
        double DP;
        int32_t MaxCalcs;
    };
    // The first line with a key wins, even with an empty value, which leaves the default and
    // raises no message. A float accepts a trailing blank, while an integer accepts a leading one
    // and rejects a trailing one. Messages follow the loader's fixed key order, not the file's
    // order.
    const Case cases[] = {
        {"only comments", "// nothing\r\n//\r\n", "Un-named 1", {}, 20, 50000},
        {"lower-case key", "name=Bench lathe\r\n", "Bench lathe", {}, 20, 50000},
        {"byte-order mark", "\xEF\xBB\xBFNAME=Bench lathe\r\n", "Bench lathe", {}, 20, 50000},
        {"blank before sign", "NAME = Bench lathe\r\n", "Un-named 1", {}, 20, 50000},
        {"blanks kept in value", "NAME=  Bench lathe \r\n", "  Bench lathe ", {}, 20, 50000},
        {"grouped integer", "MAX_CALCS=50,000\r\n", "Un-named 1", {"Error converting number: 50,000"}, 20, 50000},
        {"letters for a float", "DP=abc\r\n", "Un-named 1", {"Error converting number: abc"}, 20, 50000},
        {"first key wins", "DP=16\r\nDP=32\r\n", "Un-named 1", {}, 16, 50000},
        {"first key wins even when empty", "dp=\r\nDP=32\r\n", "Un-named 1", {}, 20, 50000},
        {"value after first sign", "NAME=a=b\r\n", "a=b", {}, 20, 50000},
        {"LF and CR endings", "NAME=N\nDP=10\rMAX_CALCS=7", "N", {}, 10, 7},
        {"blank after value", "DP=16 \r\nMAX_CALCS= 7\r\n", "Un-named 1", {}, 16, 7},
        {"blank after integer", "MAX_CALCS=7 \r\n", "Un-named 1", {"Error converting number: 7 "}, 20, 50000},
        {"messages in key order",
         "DP=x\r\nNAME=n\r\nMAX_CALCS=y\r\nARMA_MIN=z\r\n",
         "n",
         {"Error converting number: z", "Error converting number: y", "Error converting number: x"},
         20,
         50000},
        // Every key faulty, written in the order a file is saved: the messages still come in the reading order.
        {"every message in key order",
         "NAME=n\r\nARMA_MIN=a1\r\nARMA_MAX=a2\r\nARMB_MIN=b1\r\nARMB_MAX=b2\r\nCLEARANCE=c\r\nCLEARANCE_G=g\r\n"
         "MAX_CALCS=i1\r\nMAX_SOLUTIONS=i3\r\nMAX_DRIVER=i2\r\nROTATE_MIN=r1\r\nROTATE_MAX=r2\r\nSTD_FEED=f\r\n"
         "XOFFSET=x\r\nYOFFSET=y\r\nDP=p\r\nDRIVER_TO_LEADSCREW=d\r\n",
         "n",
         {"Error converting number: a1", "Error converting number: a2", "Error converting number: b1",
          "Error converting number: b2", "Error converting number: c", "Error converting number: g",
          "Error converting number: d", "Error converting number: i1", "Error converting number: i2",
          "Error converting number: i3", "Error converting number: r1", "Error converting number: r2",
          "Error converting number: f", "Error converting number: x", "Error converting number: y",
          "Error converting number: p"},
         20,
         50000},
    };
    // Clearing before every case makes each load the first entry, so a nameless machine is always
    // "Un-named 1".
    for (const auto& c : cases) {
        MachineList.clear();
        MachineCount = 0;
        const QString path = Write("m.ldf", c.Content);
        EXPECT_EQ(Load(path), c.ExpectedMessages) << c.Name;
        EXPECT_EQ(WorkingParams.NAME, c.ExpectedName) << c.Name;
        EXPECT_EQ(WorkingParams.DP, c.DP) << c.Name;
        EXPECT_EQ(WorkingParams.MAX_CALCS, c.MaxCalcs) << c.Name;
        // FileName records the path exactly as it was passed to the loader.
        EXPECT_EQ(WorkingParams.FileName, path.toStdString()) << c.Name;
        // A load appends exactly one entry, even when some values failed to convert.
        ASSERT_EQ(MachineCount, 1) << c.Name;
        EXPECT_EQ(MachineList[0].NAME, c.ExpectedName) << c.Name;
    }
}

// Every key is read, but DRIVER_TO_LEADSCREW is recomputed from the offsets. With XOFFSET -30 and
// YOFFSET 40 the result is 50, the hypotenuse of a 30, 40 triangle.
TEST_F(MachineFile, AllKeysAreReadAndDistanceIsRecomputed) {
    const QString path = Write("full.ldf", "NAME=Full\r\nARMA_MIN=1\r\nARMA_MAX=2\r\nARMB_MIN=3\r\nARMB_MAX=4\r\n"
                                           "CLEARANCE=5\r\nCLEARANCE_G=6\r\nMAX_CALCS=7\r\nMAX_DRIVER=8\r\n"
                                           "MAX_SOLUTIONS=9\r\nROTATE_MIN=-10\r\nROTATE_MAX=11\r\nSTD_FEED=2.5\r\n"
                                           "XOFFSET=-30\r\nYOFFSET=40\r\nDP=12\r\nDRIVER_TO_LEADSCREW=5\r\n");
    EXPECT_TRUE(Load(path).isEmpty());
    const TWorkingParams& p = WorkingParams;
    EXPECT_EQ(p.ARMA_MIN, 1);
    EXPECT_EQ(p.ARMA_MAX, 2);
    EXPECT_EQ(p.ARMB_MIN, 3);
    EXPECT_EQ(p.ARMB_MAX, 4);
    EXPECT_EQ(p.CLEARANCE, 5);
    EXPECT_EQ(p.CLEARANCE_G, 6);
    EXPECT_EQ(p.MAX_CALCS, 7);
    EXPECT_EQ(p.MAX_DRIVER, 8);
    EXPECT_EQ(p.MAX_SOLUTIONS, 9);
    EXPECT_EQ(p.ROTATE_MIN, -10);
    EXPECT_EQ(p.ROTATE_MAX, 11);
    EXPECT_EQ(p.STD_FEED, 2.5);
    EXPECT_EQ(p.XOFFSET, -30);
    EXPECT_EQ(p.YOFFSET, 40);
    EXPECT_EQ(p.DP, 12);
    EXPECT_EQ(p.DRIVER_TO_LEADSCREW, 50); // the file's 5 never survives

    // A faulty distance is still checked and reported, then recomputed all the same.
    const QString bad = Write("bad.ldf", "DRIVER_TO_LEADSCREW=far\r\n");
    // The distance's text still goes through conversion and produces its message, though the value
    // is then replaced.
    EXPECT_EQ(Load(bad), QStringList{"Error converting number: far"});
    // This file sets no offsets, so the recomputation uses the built-in ones.
    EXPECT_EQ(WorkingParams.DRIVER_TO_LEADSCREW, DriverToLeadscrew(-61.9125, 90.4875));
}

// Loads are named, nameless, nameless. Nameless entries take their 1-based position, so the third
// entry becomes "Un-named 3" and the second "Un-named 2".
TEST_F(MachineFile, NamelessMachinesAreNumberedByPositionAndListGrowsByTen) {
    const QString named = Write("named.ldf", "NAME=A\r\n");
    const QString nameless = Write("nameless.ldf", "DP=16\r\n");
    Load(named);
    Load(nameless);
    Load(nameless);
    EXPECT_EQ(WorkingParams.NAME, "Un-named 3");
    EXPECT_EQ(MachineList[1].NAME, "Un-named 2");
    // MachineList grows in blocks of ten: three entries leave a size of 10, and eleven entries
    // leave a size of 20, while MachineCount holds the number actually used.
    EXPECT_EQ(MachineList.size(), 10u);
    for (int k = 0; k < 8; ++k)
        Load(named);
    EXPECT_EQ(MachineCount, 11);
    EXPECT_EQ(MachineList.size(), 20u);

    // Entries are copies: changing the machine in use leaves the list alone.
    WorkingParams.DP = 99;
    EXPECT_EQ(MachineList[10].DP, 20);
}

TEST_F(MachineFile, CommaLocaleReadsBothFormsAndWritesComma) {
    LocaleGuard g(QLocale(QLocale::German, QLocale::Germany));
    // In a comma locale both spellings read as 1.5. The loader replaces a full stop with the
    // locale's separator before converting.
    for (const char* line : {"STD_FEED=1.5", "STD_FEED=1,5"}) {
        EXPECT_TRUE(Load(Write("c.ldf", line)).isEmpty()) << line;
        EXPECT_EQ(WorkingParams.STD_FEED, 1.5) << line;
    }
    // The message shows the text after the full stop was replaced.
    EXPECT_EQ(Load(Write("c.ldf", "STD_FEED=1.x")), QStringList{"Error converting number: 1,x"});
    // A failed conversion leaves the value it had before the load, which here is the built-in
    // default.
    EXPECT_EQ(WorkingParams.STD_FEED, 3.175);

    WorkingParams.STD_FEED = 1.5;
    // Writing uses the locale's decimal comma. The time given only feeds the stamp line.
    const QByteArray text = MachineFileText(WorkingParams, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(text.contains("\r\nSTD_FEED=1,5\r\n"));
    EXPECT_TRUE(text.contains("\r\nXOFFSET=-61,9125\r\n"));
}

// Compares the written text with the shipped file line by line, except the fourth line, which
// holds the update stamp.
TEST_F(MachineFile, WrittenTextMatchesTheShippedLayout) {
    // The shipped file was written in this very layout; only the time stamp differs.
    const QByteArray shipped = ReadAll(ResourcePath("machines/corvane_kr9.ldf"));
    ASSERT_FALSE(shipped.isEmpty());
    TWorkingParams p = DefaultWorkingParams();
    p.NAME = "Corvane KR9";
    p.FileName = "corvane_kr9.ldf";
    const QDateTime when(QDate(2026, 12, 15), QTime(4, 0, 0));
    const QByteArray text = MachineFileText(p, when);

    EXPECT_TRUE(text.endsWith("\r\nDP=20\r\n"));
    // Equal counts of CR LF pairs, lone CRs and lone LFs show that every one of the 42 lines ends
    // in CR LF.
    EXPECT_EQ(text.count("\r\n"), 42);
    EXPECT_EQ(text.count('\n'), 42);
    EXPECT_EQ(text.count('\r'), 42);

    QList<QByteArray> got = text.split('\n');
    QList<QByteArray> want = shipped.split('\n');
    ASSERT_EQ(got.size(), want.size());
    // Splitting on LF leaves each line's CR in place, so the expected stamp ends in CR. Its date
    // and time use the default locale's short and long formats.
    const QByteArray stamp = ("// Updated: " + QLocale().toString(when.date(), QLocale::ShortFormat) + " " +
                              QLocale().toString(when.time(), QLocale::LongFormat) + "\r")
                                 .toUtf8();
    EXPECT_EQ(got[3], stamp);
    got.removeAt(3);
    want.removeAt(3);
    EXPECT_EQ(got, want);
}

// Awkward values survive a save and a load. Fractions come back within a relative 1e-14, which
// allows for about fifteen significant digits in the file. Small and huge magnitudes, -1 and the
// largest int32 come back exact.
TEST_F(MachineFile, SaveAndReadBackGivesTheSameMachine) {
    SetDefaultParams();
    TWorkingParams& p = WorkingParams;
    p.NAME = "Drehbank M\xc3\xbcller \xe2\x80\x94 1/3";
    p.ARMA_MIN = 1.0 / 3.0;
    p.ARMB_MAX = 123456.789012345;
    p.ROTATE_MIN = -0.1;
    p.STD_FEED = 25.4 / 13;
    p.XOFFSET = -1e-5;
    p.YOFFSET = 2.5e7;
    p.MAX_CALCS = -1;
    p.MAX_DRIVER = 2147483647;
    const QString path = FDir.filePath("saved.ldf");
    p.FileName = path.toStdString();
    // SaveMachineFile writes WorkingParams to its own FileName and reports failure by throwing.
    ASSERT_NO_THROW(SaveMachineFile());
    // A snapshot is taken because loading overwrites WorkingParams in place.
    const TWorkingParams before = p;

    EXPECT_TRUE(Load(path).isEmpty());
    const auto same15 = [](double a, double b) { return a == b || std::fabs(a - b) <= std::fabs(b) * 1e-14; };
    EXPECT_EQ(p.NAME, before.NAME);
    EXPECT_EQ(p.FileName, before.FileName);
    EXPECT_TRUE(same15(p.ARMA_MIN, before.ARMA_MIN));
    EXPECT_TRUE(same15(p.ARMB_MAX, before.ARMB_MAX));
    EXPECT_EQ(p.ROTATE_MIN, before.ROTATE_MIN);
    EXPECT_TRUE(same15(p.STD_FEED, before.STD_FEED));
    EXPECT_EQ(p.XOFFSET, before.XOFFSET);
    EXPECT_EQ(p.YOFFSET, before.YOFFSET);
    EXPECT_EQ(p.MAX_CALCS, -1);
    EXPECT_EQ(p.MAX_DRIVER, 2147483647);
    // As with any load, the distance is recomputed from the saved offsets.
    EXPECT_EQ(p.DRIVER_TO_LEADSCREW, DriverToLeadscrew(-1e-5, 2.5e7));

    // The name goes out as its UTF-8 bytes, with no byte-order mark.
    const QByteArray bytes = ReadAll(path);
    // The file opens with a comment line and no byte-order mark.
    EXPECT_TRUE(bytes.startsWith("//\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nNAME=Drehbank M\xc3\xbcller \xe2\x80\x94 1/3\r\n"));
}

// The thread dial's keys are optional: a file without them reads as before (no dial, 8 marks) and is written back
// byte for byte; a file with them keeps them through a save, as one group after DP.
TEST_F(MachineFile, ThreadDialKeysRoundTripAndStayAwayWhenAbsent) {
    // The text of the machine in use, under one file name whichever file it was read from.
    const auto text = [] {
        // The file name is fixed so that texts compare equal whichever path was loaded, and the
        // time is fixed so the stamp matches too.
        TWorkingParams p = WorkingParams;
        p.FileName = "m.ldf";
        return MachineFileText(p, QDateTime(QDate(2026, 12, 15), QTime(4, 0, 0)));
    };
    // A file without dial keys gives no dial and 8 marks, writes the same 42 lines without any
    // DIAL key, and reads back to the identical text.
    const QString plain = Write("plain.ldf", ReadAll(ResourcePath("machines/corvane_kr9.ldf")));
    EXPECT_TRUE(Load(plain).isEmpty());
    EXPECT_EQ(WorkingParams.DIAL_TEETH, 0);
    EXPECT_EQ(WorkingParams.DIAL_TEETH2, 0);
    EXPECT_EQ(WorkingParams.DIAL_MARKS, 8);
    const QByteArray first = text();
    EXPECT_FALSE(first.contains("DIAL"));
    EXPECT_EQ(first.count("\r\n"), 42);
    const QString again = Write("again.ldf", first);
    Load(again);
    EXPECT_EQ(text(), first);

    // Dial keys also match without regard to case. A bad DIAL_MARKS reports its message and keeps
    // 8.
    const QString dial = Write("dial.ldf", "NAME=Mini\r\nDIAL_TEETH=40\r\ndial_teeth2=42\r\nDIAL_MARKS=x\r\n");
    EXPECT_EQ(Load(dial), QStringList{QStringLiteral("Error converting number: x")});
    EXPECT_EQ(WorkingParams.DIAL_TEETH, 40);
    EXPECT_EQ(WorkingParams.DIAL_TEETH2, 42);
    EXPECT_EQ(WorkingParams.DIAL_MARKS, 8);
    const QByteArray withDial = text();
    // The dial keys are written as a group after DP, behind a blank line and a comment line.
    EXPECT_TRUE(withDial.endsWith("\r\nDP=20\r\n\r\n// Thread dial: teeth of its gear (and of a second gear to swap "
                                  "in), marks around it\r\nDIAL_TEETH=40\r\nDIAL_TEETH2=42\r\nDIAL_MARKS=8\r\n"));
    const QString saved = Write("saved-dial.ldf", withDial);
    Load(saved);
    EXPECT_EQ(WorkingParams.DIAL_TEETH, 40);
    EXPECT_EQ(WorkingParams.DIAL_TEETH2, 42);
    EXPECT_EQ(text(), withDial);

    // Marks other than 8 alone are a dial setting worth keeping.
    WorkingParams.DIAL_TEETH = 0;
    WorkingParams.DIAL_TEETH2 = 0;
    WorkingParams.DIAL_MARKS = 4;
    // With both teeth zero, marks other than 8 are enough to write the whole group.
    EXPECT_TRUE(text().endsWith("DIAL_TEETH=0\r\nDIAL_TEETH2=0\r\nDIAL_MARKS=4\r\n"));
}

// Whatever the name (or the path) holds, the file keeps its 42 lines: a line break cannot smuggle a key in. Every
// field reads back equal; the name too, except that whatever ends a line comes back as a blank.
TEST_F(MachineFile, NamesCannotInjectKeys) {
    struct TCase {
        const char* Label;
        std::string Name;
        std::string ReadBack;
    };
    // Every character that ends a line, including the Unicode line and paragraph separators, comes
    // back as one blank, so CR LF gives two blanks. Other control characters, NUL, tab, sign and
    // comment mark come back exactly as written.
    const std::vector<TCase> cases = {
        {"LF", "Evil\nDP=1\nMAX_DRIVER=5", "Evil DP=1 MAX_DRIVER=5"},
        {"CR", "Evil\rDP=1", "Evil DP=1"},
        {"CR LF", "Evil\r\nSTD_FEED=9", "Evil  STD_FEED=9"},
        {"NUL", std::string("Nul\0DP=1", 8), std::string("Nul\0DP=1", 8)},
        {"other line ends",
         std::string("a\x0b"
                     "b\x0c"
                     "c\xc2\x85"
                     "d\xe2\x80\xa8"
                     "e\xe2\x80\xa9"
                     "f"),
         "a b c d e f"},
        {"other controls",
         std::string("a\x7f"
                     "b\x01"
                     "c\xc2\x80"),
         std::string("a\x7f"
                     "b\x01"
                     "c\xc2\x80")},
        {"equals sign", "a=b==c", "a=b==c"},
        {"comment mark", "//not a comment", "//not a comment"},
        {"tab", "Tab\tbed", "Tab\tbed"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        SetDefaultParams();
        TWorkingParams& p = WorkingParams;
        p.NAME = c.Name;
        p.ARMA_MAX = 77.5;
        p.DP = 16;
        p.MAX_DRIVER = 48;
        // A path may hold a line break on this system; its comment line does not break either.
        const QString path = FDir.filePath(QStringLiteral("m\nDP=2.ldf"));
        p.FileName = path.toStdString();
        ASSERT_NO_THROW(SaveMachineFile());
        const TWorkingParams before = p;
        const QByteArray bytes = ReadAll(path);
        // Still 42 CR LF lines: neither the name nor the path added a line a reader could take for
        // a key.
        EXPECT_EQ(bytes.count("\r\n"), 42);
        EXPECT_EQ(bytes.count('\n'), 42);
        EXPECT_EQ(bytes.count('\r'), 42);

        // The list is cleared so that the read-back does not depend on entries left by earlier
        // cases.
        MachineList.clear();
        MachineCount = 0;
        EXPECT_TRUE(Load(path).isEmpty());
        EXPECT_EQ(p.NAME, c.ReadBack);
        EXPECT_EQ(p.FileName, before.FileName);
        // DP, ARMA_MAX and MAX_DRIVER were set away from their defaults, so a smuggled "DP=1" or
        // "MAX_DRIVER=5" that took effect would show here.
        EXPECT_EQ(p.DP, 16.0);
        EXPECT_EQ(p.ARMA_MAX, 77.5);
        EXPECT_EQ(p.MAX_DRIVER, 48);
        EXPECT_EQ(p.STD_FEED, before.STD_FEED);
        EXPECT_EQ(p.XOFFSET, before.XOFFSET);
        EXPECT_EQ(p.MAX_CALCS, before.MAX_CALCS);
        EXPECT_EQ(p.CLEARANCE_G, before.CLEARANCE_G);
        EXPECT_EQ(p.ROTATE_MIN, before.ROTATE_MIN);
    }
    // Tab and the paragraph separator count as control characters; accented letters, an equals
    // sign and slashes do not.
    EXPECT_TRUE(HasControlCharacters(QStringLiteral("a\tb")));
    EXPECT_TRUE(HasControlCharacters(QString(QChar(0x2029))));
    EXPECT_FALSE(HasControlCharacters(QStringLiteral("Drehbank M\u00fcller = // 1/3")));
}

// A machine file read or written by the program, then changed by someone else, is told apart; one the program never
// read, a deleted one and one that cannot be read are as they must be.
TEST_F(MachineFile, ChangedOnDiskSinceReadOrWritten) {
    const QString path = Write("bench.ldf", "NAME=Bench\r\nDP=16\r\n");
    // A file the program never read has no recorded state and reports no change.
    EXPECT_FALSE(MachineFileChangedOnDisk(path)); // not read yet
    Load(path);
    EXPECT_FALSE(MachineFileChangedOnDisk(path));
    // Writing the same bytes again does not count as a change; different bytes do.
    Write("bench.ldf", "NAME=Bench\r\nDP=16\r\n");
    EXPECT_FALSE(MachineFileChangedOnDisk(path));
    Write("bench.ldf", "NAME=Bench\r\nDP=12\r\n");
    EXPECT_TRUE(MachineFileChangedOnDisk(path));
    // Spelled another way, the same file.
    EXPECT_TRUE(MachineFileChangedOnDisk(FDir.path() + QStringLiteral("/./bench.ldf")));
    ASSERT_NO_THROW(SaveMachineFile());
    // Saving records the file's new state, so the program's own write is not reported as a change.
    EXPECT_FALSE(MachineFileChangedOnDisk(path));
    ASSERT_TRUE(QFile::remove(path));
    // A deleted file that had been read counts as changed. An empty path and a file never read do
    // not.
    EXPECT_TRUE(MachineFileChangedOnDisk(path));
    EXPECT_FALSE(MachineFileChangedOnDisk(QString()));
    EXPECT_FALSE(MachineFileChangedOnDisk(FDir.filePath("never-read.ldf")));
}

// Saving rewrites the whole file in the standard 42-line layout, dropping the user's comments and
// unknown keys.
TEST_F(MachineFile, SaveReplacesTheWholeFile) {
    const QString path = Write("old.ldf", "NAME=Old\r\n// my own note\r\nEXTRA=1\r\n");
    Load(path);
    ASSERT_NO_THROW(SaveMachineFile());
    const QByteArray bytes = ReadAll(path);
    EXPECT_FALSE(bytes.contains("my own note"));
    EXPECT_FALSE(bytes.contains("EXTRA"));
    EXPECT_EQ(bytes.count("\r\n"), 42);
}

TEST_F(MachineFile, UnreadableFileThrowsAndAppendsNothing) {
    Load(Write("first.ldf", "NAME=First\r\n"));
    // A missing file and a folder both count as unreadable.
    for (const QString& path : {FDir.filePath("missing.ldf"), FDir.path()}) {
        WorkingParams.DP = 99;
        try {
            LoadMachineFile(path, {});
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const EKR9FileError& e) {
            // The error message names the path that failed.
            EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
        }
        // The loader reset WorkingParams to the defaults before failing, so the 99 set above is
        // gone. No entry is appended, and the count stays at the one earlier load.
        ExpectDefaultsExceptNames(WorkingParams);
        EXPECT_TRUE(WorkingParams.FileName.empty());
        EXPECT_TRUE(WorkingParams.NAME.empty());
        EXPECT_EQ(MachineCount, 1);
    }
}

// Saving with an empty FileName throws. With a folder that refuses new files, the save still
// succeeds by writing the existing file directly.
TEST_F(MachineFile, ASaveWithoutAFileThrowsAndALockedFolderIsSavedIntoInPlace) {
    WorkingParams = DefaultWorkingParams();
    WorkingParams.NAME = "No file";
    EXPECT_THROW(SaveMachineFile(), EKR9FileError); // no file name at all

    const QString sub = FDir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString path = sub + "/m.ldf";
    ASSERT_TRUE(WriteAll(path, "NAME=Old\r\n"));
    Load(path);
    WorkingParams.NAME = "New";
    {
        TFolderLock lock(sub);
        // Some environments cannot make a folder refuse writes, and there the test is skipped
        // rather than failed.
        if (!lock.Locked())
            GTEST_SKIP() << "cannot make a folder refuse writes here";
        // The writable file is written in place, as no temporary file can be made beside it.
        SaveMachineFile();
    }
    EXPECT_TRUE(ReadAll(path).contains("NAME=New\r\n"));
    EXPECT_EQ(WorkingParams.NAME, "New");
}

TEST(LdfHelpers, SplitLinesAndLookUp) {
    // CR LF, LF and CR each end a line, and the final line break leaves no empty last entry.
    const QStringList lines = SplitLines("a=1\r\nB=2\nc=3\rno sign\r\n=empty key\r\n");
    EXPECT_EQ(lines, (QStringList{"a=1", "B=2", "c=3", "no sign", "=empty key"}));
    // Lookup ignores case. A line without a sign matches no key, and an absent key gives an empty
    // text.
    EXPECT_EQ(ReadLdfText(lines, "A"), "1");
    EXPECT_EQ(ReadLdfText(lines, "b"), "2");
    EXPECT_EQ(ReadLdfText(lines, "no sign"), "");
    EXPECT_EQ(ReadLdfText(lines, "d"), "");

    int32_t i = 5;
    // An absent key raises no message, so an empty handler is enough.
    ReadLdfInteger(lines, "d", i, {}); // absent: untouched, no handler needed
    EXPECT_EQ(i, 5);
    double x = 1.25;
    QStringList messages;
    // 1e400 overflows a double, so it is reported and the old value is kept.
    ReadLdfFloat(SplitLines("X=1e400"), "x", x, [&](const QString& m) { messages << m; });
    EXPECT_EQ(x, 1.25);
    EXPECT_EQ(messages, QStringList{"Error converting number: 1e400"});
}
