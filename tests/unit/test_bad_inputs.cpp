// Bad inputs from outside, each with what must happen: it works, or a clear message names the file and what is
// wrong, and nothing already held is lost. Gear lists, machine files, the settings file, the range boxes, output
// files, and searches over absurd machine values.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "BadInputTools.h"
#include "TestSupport.h"
#include "calc/run/uSearchRun.h"
#include "data/uCatalogue.h"
#include "data/uErrors.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uInputFile.h"
#include "data/uRange.h"
#include "data/uRegInfo.h"
#include "data/uRunStatusText.h"
#include "test_cli_env.h"

namespace {

// Flattens the list into one row of teeth, standard quantity and on-hand quantity per gear, in
// list order, so a whole list is compared with expected data in a single EXPECT_EQ.
std::vector<std::vector<int32_t>> GearRows(const TGears& gears) {
    std::vector<std::vector<int32_t>> rows;
    for (int i = 0; i < gears.Count(); ++i)
        rows.push_back({gears.Items(i)->Teeth(), gears.Items(i)->StdQty(), gears.Items(i)->OnHandQty()});
    return rows;
}

// The message of the file error thrown by call, or empty when none was thrown.
template <typename F> std::string FileErrorOf(F call) {
    // Only EKR9FileError is caught; any other exception leaves this function and reaches the test.
    // An empty string therefore means the call returned normally, which is why tests compare it
    // with "" to assert that a save succeeded.
    try {
        call();
    } catch (const EKR9FileError& e) {
        return e.Message().toStdString();
    }
    return {};
}

// Gives each test a fresh temporary folder and a TGears pointed at gears.txt inside it. The file
// does not exist until a test writes it, so every test writes its content before calling Load.
class BadGearsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before any path inside a folder that could not be made is
        // used.
        ASSERT_TRUE(FDir.isValid());
        Path = FDir.filePath(QStringLiteral("gears.txt"));
        Gears.SetFilePath(Path);
    }
    QTemporaryDir FDir;
    QString Path;
    TGears Gears;
};

} // namespace

// --- Gear lists --------------------------------------------------------------------------------------------------

TEST_F(BadGearsFile, DamagedLinesAreSkippedAndTheRestLoads) {
    // One mebibyte of the digit 7: as a line it is one enormous number, and as the third field it
    // is a quantity far past 32 bits; both lines must be dropped without stopping the load.
    const QByteArray megaLine(1 << 20, '7');
    struct TCase {
        const char* Name;
        QByteArray Content;
        std::vector<std::vector<int32_t>> Gears;
    };
    // The QByteArray lengths are given explicitly so the embedded NUL bytes stay in the content
    // instead of ending it. In BeyondThirtyTwoBits only the exact int32_t extremes, 2147483647 and
    // -2147483648, survive; 4294967296, 2147483648, -2147483649 and the quantity 99999999999 each
    // drop their whole line. Zero and negative values inside the range are kept as written. The
    // BinaryNoise literal is split after \xbf so the hex escape does not swallow the digits that
    // follow.
    const std::vector<TCase> cases = {
        {"NulInsideAField", QByteArray("20|1|2\0\n30|1\0|1\n40|1|1\n", 24), {{40, 1, 1}}},
        {"NulOnItsOwnLine", QByteArray("\0\n25|1|1\n", 9), {{25, 1, 1}}},
        {"BeyondThirtyTwoBits",
         "4294967296|1|1\n2147483648|1|1\n-2147483649|0|0\n20|99999999999|1\n2147483647|1|1\n-2147483648|0|0\n",
         {{2147483647, 1, 1}, {-2147483648, 0, 0}}},
        {"ZeroAndNegativeTeethAreKept", "0|1|1\n-20|1|1\n20|-1|-2\n", {{0, 1, 1}, {-20, 1, 1}, {20, -1, -2}}},
        {"MegabyteLineOfDigits", megaLine + "\n20|1|1\n", {{20, 1, 1}}},
        {"MegabyteField", "20|1|" + megaLine + "\n25|1|1", {{25, 1, 1}}},
        {"BinaryNoise",
         QByteArray("\xff\xfe\x00\x01|\x80|\x7f\r\r\n\xef\xbb\xbf"
                    "20|1|1\n",
                    20),
         {}},
    };
    // Every case overwrites the same file and reloads the fixture's one TGears, so each
    // expectation also shows that Load replaces what the previous case left rather than adding to
    // it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteAll(Path, c.Content));
        Gears.Load();
        EXPECT_EQ(GearRows(Gears), c.Gears);
        // What loaded is what a save writes and a load reads again; only the damaged lines are gone.
        ASSERT_EQ(FileErrorOf([&] { Gears.Save(); }), "");
        // A second TGears reads the file back, so the round trip is checked against the bytes on
        // disk and not against anything the first object keeps in memory.
        TGears again;
        again.SetFilePath(Path);
        again.Load();
        EXPECT_EQ(GearRows(again), c.Gears);
    }
}

TEST_F(BadGearsFile, HugeCommentAndHundredThousandLinesSurviveASave) {
    // A comment line of one mebibyte and CRLF line endings throughout; the final check compares
    // bytes, so a save must reproduce comments, line endings and number formats exactly.
    QByteArray content = "; " + QByteArray(1 << 20, 'c') + "\r\n";
    // Teeth cycle through 10 to 209 and standard quantity through 0 to 2, while the on-hand
    // quantity equals the line index, so the last gear, index 99999, must hold 99999.
    for (int i = 0; i < 100000; ++i)
        content +=
            QByteArray::number(i % 200 + 10) + '|' + QByteArray::number(i % 3) + '|' + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(WriteAll(Path, content));
    Gears.Load();
    ASSERT_EQ(Gears.Count(), 100000);
    EXPECT_EQ(Gears.Items(99999)->OnHandQty(), 99999);
    Gears.Save();
    EXPECT_EQ(ReadAll(Path), content);
}

TEST_F(BadGearsFile, MissingFolderOrUnreadableFileGivesAnEmptyListAndASaveThatNamesTheFile) {
    struct TCase {
        const char* Name;
        QString Path;
        const char* Reason;
    };
    // A folder with a .txt name, so the refusal has to come from the entry's type and not its
    // extension.
    const QString folder = FDir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Only regular files are read: a FIFO or a device is never opened (the FIFO's writer would feed it a gear), and
    // a list past 16 MB is refused whole.
    TFedFifo fifo(FDir.filePath(QStringLiteral("fifo.txt")), "20|1|1\n");
    // Without the FIFO the Fifo case would be testing a missing file instead, so the test stops if
    // mkfifo failed.
    ASSERT_TRUE(fifo.Made());
    // A symbolic link to /dev/zero, which would never reach end of file if it were read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), FDir.filePath(QStringLiteral("zero.txt"))));
    const QString huge = FDir.filePath(QStringLiteral("huge.txt"));
    // A valid gear line followed by 16 MiB of comment characters, so the file is 7 bytes over 16
    // MiB and only its size can explain the refusal.
    ASSERT_TRUE(WriteAll(huge, "20|1|1\n" + QByteArray(16 * 1024 * 1024, ';')));
    const std::vector<TCase> cases = {
        {"Missing", FDir.filePath(QStringLiteral("missing.txt")), "does not exist"},
        {"Folder", folder, "folder"},
        {"Fifo", FDir.filePath(QStringLiteral("fifo.txt")), "not a regular file"},
        {"LinkToADevice", FDir.filePath(QStringLiteral("zero.txt")), "not a regular file"},
        {"LargerThan16MB", huge, "larger than 16 MB"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Gears.SetFilePath(c.Path);
        // The gear added before the load must be gone afterwards: a load that cannot read the file
        // still empties the list.
        Gears.Append(20, 1, 1);
        Gears.Load();
        EXPECT_EQ(Gears.Count(), 0);
        const std::string note = Gears.LoadNote().toStdString();
        // rfind from position 0 can only match at the start, so this checks that the note begins
        // with the quoted path exactly as it was set.
        EXPECT_EQ(note.rfind("Cannot read the gear list \"" + c.Path.toStdString() + "\": ", 0), 0u) << note;
        EXPECT_NE(note.find(c.Reason), std::string::npos) << note;
        // A gear is added again so the save has content; the count check after it shows that a
        // failed save leaves the list in memory untouched.
        Gears.Append(20, 1, 1);
        const std::string message = FileErrorOf([&] { Gears.Save(); });
        // The save's message is searched for the path in native separators, while the load note
        // above quotes it as given.
        EXPECT_NE(message.find(QDir::toNativeSeparators(c.Path).toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        EXPECT_EQ(Gears.Count(), 1) << "the list in memory keeps the user's changes";
    }
    // The failed saves neither created the missing file nor replaced the folder with a file.
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("missing.txt"))));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The size limit is inclusive: a list of exactly 16 MB is read, one a byte longer is refused.
TEST_F(BadGearsFile, AListOfExactly16MBIsReadAndOneByteMoreIsRefused) {
    const QByteArray gear = "20|1|1\n";
    // With extra 0 the file is exactly MaxDataFileSize bytes and loads its one gear; with extra 1
    // it is one byte over and loads nothing.
    for (const qint64 extra : {0, 1}) {
        SCOPED_TRACE(extra);
        // Pads with semicolons after the 7-byte gear line, e.g. MaxDataFileSize − 7 of them for
        // extra 0, so the total is MaxDataFileSize + extra.
        const QByteArray content = gear + QByteArray(MaxDataFileSize - gear.size() + extra, ';');
        ASSERT_TRUE(WriteAll(Path, content));
        Gears.Load();
        EXPECT_EQ(Gears.Count(), extra == 0 ? 1 : 0);
        EXPECT_EQ(Gears.LoadNote().contains(QStringLiteral("larger than 16 MB")), extra == 1);
    }
}

// Lines skipped as malformed are counted and the first is quoted; a list without gears says so.
TEST_F(BadGearsFile, IgnoredLinesAndAnEmptyListAreTold) {
    const QString quoted = QStringLiteral("the gear list \"") + Path + QStringLiteral("\"");
    struct TCase {
        const char* Name;
        QByteArray Content;
        int Gears;
        QString Note;
    };
    // Whole shows what is accepted: a comment, a blank line and a comma in place of a bar, giving
    // two gears and no note. Blanks around the bars reject a line. SeveralBadLines counts abc,
    // 20|1 and 30|1|1|1 but not the comment, and switches to the plural wording with "the first".
    // A long line is quoted as its first 60 characters and an ellipsis. When nothing loads, the
    // ignored-lines note and the empty-list note are joined by ". ".
    const std::vector<TCase> cases = {
        {"Whole", "; mine\r\n20|1|1\r\n\r\n25,1|2\r\n", 2, QString()},
        {"BlanksAroundTheBars", "20 | 2 | 2\r\n25|1|1\r\n", 1,
         QStringLiteral("1 line of ") + quoted +
             QStringLiteral(" was ignored, as it is not three whole numbers separated by | or ,: \"20 | 2 | 2\"")},
        {"SeveralBadLines", "; x\nabc\n20|1\n25|1|1\n30|1|1|1\n", 1,
         QStringLiteral("3 lines of ") + quoted +
             QStringLiteral(" were ignored, as they are not three whole numbers separated by | or ,; the first: "
                            "\"abc\"")},
        {"LongLineQuotedShort", QByteArray(100, '7') + "\n20|1|1\n", 1,
         QStringLiteral("1 line of ") + quoted +
             QStringLiteral(" was ignored, as it is not three whole numbers separated by | or ,: \"") +
             QString(60, u'7') + QStringLiteral("...\"")},
        {"OnlyComments", "; nothing but comments\r\n;\r\n", 0,
         QStringLiteral("The gear list \"") + Path + QStringLiteral("\" holds no gears")},
        {"NothingUsable", "20 | 2 | 2\n", 0,
         QStringLiteral("1 line of ") + quoted +
             QStringLiteral(" was ignored, as it is not three whole numbers separated by | or ,: \"20 | 2 | 2\". ") +
             QStringLiteral("The gear list \"") + Path + QStringLiteral("\" holds no gears")},
    };
    // The expected note is compared whole, so any change to its wording or punctuation fails here.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteAll(Path, c.Content));
        Gears.Load();
        EXPECT_EQ(Gears.Count(), c.Gears);
        EXPECT_EQ(Gears.LoadNote(), c.Note);
    }
}

TEST_F(BadGearsFile, UnreadableFileLoadsEmptyAndIsNotOverwritten) {
    const QByteArray content = "; mine\r\n20|1|1\r\n";
    ASSERT_TRUE(WriteAll(Path, content));
    {
        // The guard removes every permission until the block ends; the final read below runs after
        // it has put them back.
        TUnreadableFile unreadable(Path);
        // A user who can still open the file, such as the superuser, cannot see this refusal, so
        // the test is skipped.
        if (!unreadable.Unreadable())
            GTEST_SKIP() << "this user reads every file";
        // Load on an unreadable file gives an empty list, and the Append then makes a list that a
        // save could write.
        Gears.Load();
        EXPECT_EQ(Gears.Count(), 0);
        Gears.Append(25, 1, 1);
        const std::string message = FileErrorOf([&] { Gears.Save(); });
        EXPECT_NE(message.find(QDir::toNativeSeparators(Path).toStdString()), std::string::npos) << message;
    }
    // The failed save left the file byte for byte as it was, so the unreadable content was not
    // replaced by the one-gear list in memory.
    EXPECT_EQ(ReadAll(Path), content);
}

TEST_F(BadGearsFile, ReadOnlyFileOnSaveKeepsTheFileAndTheListInMemory) {
    const QByteArray content = "; mine\r\n20|1|1\r\n";
    ASSERT_TRUE(WriteAll(Path, content));
    Gears.Load();
    // The on-hand quantity is changed so the later successful save has something to write: the
    // expected file ends in 20|1|5.
    Gears.Items(0)->SetOnHandQty(5);
    {
        // TFileLock removes write permission, and for the superuser also sets the immutable
        // attribute, until the block ends.
        TFileLock lock(Path);
        if (!lock.Locked())
            GTEST_SKIP() << "cannot make the file read-only for this user";
        const std::string message = FileErrorOf([&] { Gears.Save(); });
        EXPECT_NE(message.find(QDir::toNativeSeparators(Path).toStdString()), std::string::npos) << message;
    }
    // After the lock is gone the file is still the original, and the change is still held in
    // memory.
    EXPECT_EQ(ReadAll(Path), content);
    EXPECT_EQ(Gears.Items(0)->OnHandQty(), 5);
    Gears.Save(); // unlocked again, the change reaches the file
    // Only the on-hand field changed; the comment line and the CRLF endings are written back as
    // they were.
    EXPECT_EQ(ReadAll(Path), "; mine\r\n20|1|5\r\n");
}

// --- Machine files -----------------------------------------------------------------------------------------------

namespace {

// LoadMachineFile appends to the global MachineList and MachineCount and sets WorkingParams, so
// every test clears the list and count and sets the C locale both before and after it runs.
class BadMachineFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        MachineList.clear();
        MachineCount = 0;
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        MachineList.clear();
        MachineCount = 0;
    }
    // Loads the bytes as a machine file; returns the conversion messages.
    QStringList Load(const QByteArray& content, const char* name = "machine.ldf") {
        const QString path = FDir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(WriteAll(path, content));
        QStringList messages;
        // Each conversion message is collected in order; the values read land in the global
        // WorkingParams, which the tests inspect next.
        LoadMachineFile(path, [&](const QString& m) { messages << m; });
        return messages;
    }
    QTemporaryDir FDir;
};

} // namespace

TEST_F(BadMachineFile, AbsurdNumbersLoadAsWrittenOrKeepTheDefaultWithAMessage) {
    struct TCase {
        const char* Line;
        double TWorkingParams::*Field;
        double Expected;
        const char* Message; // empty: none
    };
    const double kMax = std::numeric_limits<double>::max();
    // Finite numbers load as written, even 0, negatives, 1e308, the subnormal 1e-320 and the
    // largest double. NaN and infinity in any spelling, a hex number and values beyond double's
    // range such as 1e400 keep the default, which is 20 for DP and 15.24 for CLEARANCE, and
    // produce one message quoting the value.
    const std::vector<TCase> cases = {
        {"DP=0", &TWorkingParams::DP, 0, ""},
        {"DP=-20", &TWorkingParams::DP, -20, ""},
        {"DP=1e308", &TWorkingParams::DP, 1e308, ""},
        {"DP=1e-320", &TWorkingParams::DP, 1e-320, ""},
        {"DP=nan", &TWorkingParams::DP, 20, "Error converting number: nan"},
        {"DP=NaN", &TWorkingParams::DP, 20, "Error converting number: NaN"},
        {"DP=inf", &TWorkingParams::DP, 20, "Error converting number: inf"},
        {"DP=-Infinity", &TWorkingParams::DP, 20, "Error converting number: -Infinity"},
        {"DP=1e400", &TWorkingParams::DP, 20, "Error converting number: 1e400"},
        {"DP=0x14", &TWorkingParams::DP, 20, "Error converting number: 0x14"},
        {"STD_FEED=-3.175", &TWorkingParams::STD_FEED, -3.175, ""},
        {"ARMA_MAX=1.7976931348623157e308", &TWorkingParams::ARMA_MAX, kMax, ""},
        {"CLEARANCE=1e309", &TWorkingParams::CLEARANCE, 15.24, "Error converting number: 1e309"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // Reset per case so the check below sees exactly one machine appended by this load, even
        // when a value was refused.
        MachineCount = 0;
        const QStringList messages = Load(QByteArray(c.Line) + "\r\n");
        // The member pointer selects which field of WorkingParams this case set.
        EXPECT_EQ(WorkingParams.*c.Field, c.Expected);
        EXPECT_EQ(messages,
                  std::string(c.Message).empty() ? QStringList() : QStringList{QString::fromLatin1(c.Message)});
        EXPECT_EQ(MachineCount, 1) << "the machine is still appended";
    }
}

TEST_F(BadMachineFile, IntegerLimitsOutsideThirtyTwoBitsKeepTheDefault) {
    struct TCase {
        const char* Line;
        int32_t TWorkingParams::*Field;
        int32_t Expected;
        bool Message;
    };
    // Every value within int32_t loads as written, including 0, negatives and 2147483647; one past
    // either end, a 23-digit number, or a fraction such as 1.5 for MAX_DRIVER keeps the default
    // (50000 and 60) and adds a message.
    const std::vector<TCase> cases = {
        {"MAX_CALCS=0", &TWorkingParams::MAX_CALCS, 0, false},
        {"MAX_CALCS=-1", &TWorkingParams::MAX_CALCS, -1, false},
        {"MAX_CALCS=2147483647", &TWorkingParams::MAX_CALCS, 2147483647, false},
        {"MAX_CALCS=2147483648", &TWorkingParams::MAX_CALCS, 50000, true},
        {"MAX_CALCS=-2147483649", &TWorkingParams::MAX_CALCS, 50000, true},
        {"MAX_CALCS=99999999999999999999999", &TWorkingParams::MAX_CALCS, 50000, true},
        {"MAX_SOLUTIONS=-5", &TWorkingParams::MAX_SOLUTIONS, -5, false},
        {"MAX_DRIVER=1.5", &TWorkingParams::MAX_DRIVER, 60, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const QStringList messages = Load(QByteArray(c.Line) + "\n");
        EXPECT_EQ(WorkingParams.*c.Field, c.Expected);
        ASSERT_EQ(messages.size(), c.Message ? 1 : 0);
        if (c.Message) {
            // section(u'=', 1) takes the text after the first '=', e.g. "2147483648" from
            // "MAX_CALCS=2147483648", which is the value the message must quote.
            EXPECT_EQ(messages[0],
                      QStringLiteral("Error converting number: ") + QString::fromLatin1(c.Line).section(u'=', 1));
        }
    }
}

TEST_F(BadMachineFile, LongAndBadlyEncodedNamesLoadAndSurviveASave) {
    const QByteArray longName(10000, 'N');
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        std::string Expected; // UTF-8
    };
    // Bytes that are not valid UTF-8 are taken as Latin-1, one character per byte, while
    // WorkingParams.NAME holds UTF-8; a NUL inside the name is kept too.
    const std::vector<TCase> cases = {
        {"TenThousandCharacters", longName, longName.toStdString()},
        {"Utf8", "Drehbank M\xc3\xbcller", "Drehbank M\xc3\xbcller"},
        // A file from an 8-bit tool: read as Latin-1, so the letter survives instead of a replacement character.
        {"Latin1", "Drehbank M\xfcller", "Drehbank M\xc3\xbcller"},
        {"LoneBytes", "\xff\xfe\x80", "\xc3\xbf\xc3\xbe\xc2\x80"},
        {"Nul", QByteArray("A\0B", 3), std::string("A\0B", 3)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MachineCount = 0;
        // No messages, and DP=16 from the next line loads, so even a 10000-character or binary
        // name ends at its own line ending.
        EXPECT_TRUE(Load("NAME=" + c.Bytes + "\r\nDP=16\r\n").isEmpty());
        EXPECT_EQ(WorkingParams.NAME, c.Expected);
        EXPECT_EQ(WorkingParams.DP, 16);
        // The editor writes it back; the next read gives the same name.
        SaveMachineFile();
        MachineCount = 0;
        // Reads back from the file name the save used, taken from WorkingParams, with no message
        // callback.
        LoadMachineFile(QString::fromStdString(WorkingParams.FileName), {});
        EXPECT_EQ(WorkingParams.NAME, c.Expected);
        // The saved file has 42 lines whatever the name, so neither a long name nor an embedded
        // NUL adds or removes a line.
        EXPECT_EQ(SplitLines(ReadAll(QString::fromStdString(WorkingParams.FileName))).size(), 42);
    }
}

TEST_F(BadMachineFile, FolderInsteadOfAFileIsAnErrorNamingIt) {
    const QString folder = FDir.filePath(QStringLiteral("odd.ldf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder path makes LoadMachineFile throw EKR9FileError, whose message must name the path
    // and say that it is a folder.
    const std::string message = FileErrorOf([&] { LoadMachineFile(folder, {}); });
    EXPECT_NE(message.find(folder.toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find("folder"), std::string::npos) << message;
    // The failed load appends nothing and leaves WorkingParams at its defaults: an empty name and
    // DP 20.
    EXPECT_EQ(MachineCount, 0);
    EXPECT_TRUE(WorkingParams.NAME.empty());
    EXPECT_EQ(WorkingParams.DP, 20);

    // The catalogue lists files only: the folder is passed over without a word, the real machine beside it is listed.
    ASSERT_TRUE(QFile::copy(ResourcePath(QStringLiteral("machines/corvane_kr9.ldf")),
                            FDir.filePath(QStringLiteral("corvane_kr9.ldf"))));
    // The program folder becomes the temporary folder and the user folder a path that is never
    // created, so the scan sees only the copied machine file and odd.ldf.
    SetProgramFolder(FDir.path());
    SetUserMachinesFolder(FDir.filePath(QStringLiteral("no-user-folder")));
    QStringList reported;
    ScanMachineFiles([&](const QString& m) { reported << m; });
    ASSERT_EQ(MachineCount, 1);
    EXPECT_EQ(MachineList[0].NAME, "Corvane KR9");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
    // Cleared again so later tests do not scan this temporary folder.
    SetProgramFolder(QString());
    SetUserMachinesFolder(QString());
}

// A FIFO, a link to a device or a file past 16 MB among the machine files is never opened or read whole: each is
// reported by name and skipped, and the machines beside it are listed.
TEST_F(BadMachineFile, SpecialAndHugeFilesAreSkippedWithAMessageNamingThem) {
    ASSERT_TRUE(QFile::copy(ResourcePath(QStringLiteral("machines/corvane_kr9.ldf")),
                            FDir.filePath(QStringLiteral("corvane_kr9.ldf"))));
    TFedFifo fifo(FDir.filePath(QStringLiteral("fifo.ldf")), "NAME=From the pipe\n");
    ASSERT_TRUE(fifo.Made());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), FDir.filePath(QStringLiteral("zero.ldf"))));
    ASSERT_TRUE(WriteAll(FDir.filePath(QStringLiteral("huge.ldf")), "NAME=Huge\n" + QByteArray(16 * 1024 * 1024, '/')));
    SetProgramFolder(FDir.path());
    SetUserMachinesFolder(FDir.filePath(QStringLiteral("no-user-folder")));
    QStringList reported;
    ScanMachineFiles([&](const QString& m) { reported << m; });
    // The folders are reset before the ASSERTs below, so a failed assertion cannot leave them
    // pointing at the temporary folder.
    SetProgramFolder(QString());
    SetUserMachinesFolder(QString());
    ASSERT_EQ(MachineCount, 1);
    EXPECT_EQ(MachineList[0].NAME, "Corvane KR9");
    // Three reports, one each for the FIFO, the oversized file and the device link; the valid
    // machine file gives none.
    ASSERT_EQ(reported.size(), 3) << reported.join(u'\n').toStdString();
    // Expected in alphabetical order of file name, and each message quotes the full path and the
    // reason.
    const std::pair<const char*, const char*> expected[] = {{"fifo.ldf", "it is not a regular file"},
                                                            {"huge.ldf", "it is larger than 16 MB"},
                                                            {"zero.ldf", "it is not a regular file"}};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(reported[static_cast<qsizetype>(i)], QStringLiteral("Cannot read machine file \"%1\": %2")
                                                           .arg(FDir.filePath(QString::fromLatin1(expected[i].first)),
                                                                QString::fromLatin1(expected[i].second)));
}

// --- Searches over absurd machines -------------------------------------------------------------------------------

namespace {

struct TSmallInventory {
    // Ten gears, one of each tooth count, 127 among them, each with quantities of 1.
    TSmallInventory() {
        for (int32_t teeth : {20, 25, 30, 35, 40, 45, 50, 55, 60, 127})
            List.Append(teeth, 1, 1);
    }
    // Builds a set of the given kind from the list and then sets every gear's DP, so callers pass
    // the machine's DP to match the machine under test.
    TGearset Set(uint8_t kind, double dp) {
        TGearset set;
        List.BuildGearset(kind, set);
        List.SetAllDP(dp);
        return set;
    }
    TGears List;
};

// A feed band from 0 to 250; every other TRunConfig field keeps its default.
TRunConfig WideBand() {
    TRunConfig config;
    config.LowFeed = 0;
    config.HighFeed = 250;
    return config;
}

} // namespace

// Values no file can hold (NaN, infinities) are set directly; the search must finish and list only real trains.
TEST(BadMachineSearch, AbsurdValuesFinishWithoutFaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* Name;
        double TWorkingParams::*Field;
        double Value;
    };
    const std::vector<TCase> cases = {
        {"DP0", &TWorkingParams::DP, 0},
        {"DPNegative", &TWorkingParams::DP, -20},
        {"DPNaN", &TWorkingParams::DP, nan},
        {"DPInf", &TWorkingParams::DP, inf},
        {"DPHuge", &TWorkingParams::DP, 1e308},
        {"DPTiny", &TWorkingParams::DP, 1e-308},
        {"StdFeed0", &TWorkingParams::STD_FEED, 0},
        {"StdFeedNaN", &TWorkingParams::STD_FEED, nan},
        {"StdFeedInf", &TWorkingParams::STD_FEED, inf},
        {"XOffsetNaN", &TWorkingParams::XOFFSET, nan},
        {"YOffsetHuge", &TWorkingParams::YOFFSET, 1e308},
        {"DriverDistanceInf", &TWorkingParams::DRIVER_TO_LEADSCREW, inf},
        {"ArmMaxInf", &TWorkingParams::ARMA_MAX, inf},
        {"ArmMinNegative", &TWorkingParams::ARMB_MIN, -1e308},
        {"RotateNaN", &TWorkingParams::ROTATE_MIN, nan},
        {"ClearanceNegative", &TWorkingParams::CLEARANCE, -1e308},
        {"ClearanceGNaN", &TWorkingParams::CLEARANCE_G, nan},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWorkingParams machine = DefaultWorkingParams();
        // Only this one field differs from the default machine, so a fault can be traced to a
        // single value.
        machine.*c.Field = c.Value;
        TSmallInventory inventory;
        // The gears take the machine's DP, so a NaN, infinite or negative DP reaches the gears as
        // well as the machine.
        TGearset set = inventory.Set(gskAll, machine.DP);
        // The fourth argument turns on filtering, as in the memory-bound tests below.
        const TSearchResult result = RunSearch(set, WideBand(), machine, true);
        EXPECT_EQ(result.Error, "");
        EXPECT_EQ(RunDoneText(result).toStdString().rfind("Done: ", 0), 0u) << RunDoneText(result).toStdString();
        // Only the first SolutionCount entries are checked, and every listed train must have a
        // finite feed and twist.
        for (int32_t i = 0; i < result.SolutionCount; ++i) {
            const TCalcParams& s = result.Solutions[static_cast<size_t>(i)];
            ASSERT_TRUE(std::isfinite(s.Feed) && std::isfinite(s.Twist)) << i;
        }
        // The rows can always be written, whatever the numbers.
        EXPECT_EQ(ResultRows(result, machine.STD_FEED, ".").size(), static_cast<size_t>(result.Shown) + 1);
    }
}

TEST(BadMachineSearch, LimitsOfZeroOrBelowStopAtOnceAndShowNothing) {
    // Zero, -1 and the smallest int32_t must all count as limits already reached.
    for (int32_t limit : {0, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(limit);
        TWorkingParams machine = DefaultWorkingParams();
        machine.MAX_SOLUTIONS = limit;
        machine.MAX_CALCS = limit;
        TSmallInventory inventory;
        TGearset set = inventory.Set(gskAll, machine.DP);
        const TSearchResult result = RunSearch(set, WideBand(), machine, false);
        // The run reports itself stopped, shows nothing, and ResultRows gives only its single
        // extra row.
        EXPECT_TRUE(result.Stopped);
        EXPECT_EQ(result.Shown, 0);
        EXPECT_EQ(ResultRows(result, machine.STD_FEED, ".").size(), 1u);
    }
}

// --- Memory bound of a run ---------------------------------------------------------------------------------------

TEST(SearchMemoryBound, DefaultsAreStated) {
    const TRunLimits limits;
    EXPECT_EQ(limits.Solutions, 1000000);
    EXPECT_EQ(limits.Rows, 250000);
    EXPECT_EQ(limits.Feeds, 1000000);
    // TCalcParams is pinned at 48 bytes, so the default of 1000000 held solutions costs 48000000
    // bytes.
    EXPECT_EQ(sizeof(TCalcParams), 48u);
}

namespace {

std::vector<std::string> RowTexts(const TSearchResult& result, const TWorkingParams& machine) {
    std::vector<std::string> texts;
    // Each cell is followed by ';', e.g. cells a and b give "a;b;", so two row lists compare as
    // plain strings.
    for (const TSolutionRow& row : ResultRows(result, machine.STD_FEED, "."))
        texts.push_back(std::accumulate(row.begin(), row.end(), std::string(),
                                        [](std::string a, const std::string& b) { return std::move(a) + b + ';'; }));
    return texts;
}

} // namespace

// Past the trains a run holds whole, it holds the first rows and, filtering, the filter's train of each feed, and
// counts the rest: the rows, the count and the text are those of a run that held everything.
TEST(SearchMemoryBound, ARunPastWhatItHoldsWholeGivesTheSameRowsAndCount) {
    TWorkingParams machine = DefaultWorkingParams();
    // MAX_CALCS at the int32_t maximum keeps that limit from ending either run, leaving TRunLimits
    // as the only bound.
    machine.MAX_CALCS = std::numeric_limits<int32_t>::max();
    machine.MAX_SOLUTIONS = 60;
    TSmallInventory inventory;
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter ? "filtered" : "unfiltered");
        TGearset full = inventory.Set(gskAll, machine.DP);
        const TSearchResult whole = RunSearch(full, WideBand(), machine, filter);
        // The reference run holds everything and finds more than 400 trains, so the bounded run,
        // which may hold 200, really goes past its bound.
        ASSERT_TRUE(whole.HeldWhole);
        ASSERT_GT(whole.TrainsFound, 400);
        TRunLimits limits;
        // Only Solutions is lowered; the other limits keep their defaults.
        limits.Solutions = 200;
        TGearset set = inventory.Set(gskAll, machine.DP);
        const TSearchResult bounded = RunSearch(set, WideBand(), machine, filter, nullptr, {}, {}, limits);
        // Going past the bound is neither a stop nor a reached limit: counts, shown rows, row
        // texts and statuses must all match the reference.
        EXPECT_FALSE(bounded.HeldWhole);
        EXPECT_FALSE(bounded.Stopped);
        EXPECT_FALSE(bounded.LimitReached);
        EXPECT_EQ(bounded.TrainsFound, whole.TrainsFound);
        EXPECT_EQ(bounded.SolutionCount, whole.SolutionCount);
        EXPECT_EQ(bounded.Shown, whole.Shown);
        // Unfiltered, it keeps at most MAX_SOLUTIONS, 60, solutions; filtered, at most one per
        // counted solution of the reference.
        EXPECT_LE(bounded.Solutions.size(), filter ? size_t(whole.SolutionCount) : size_t(60));
        EXPECT_EQ(RowTexts(bounded, machine), RowTexts(whole, machine));
        EXPECT_EQ(bounded.Statuses, whole.Statuses);
    }
}

// A filtered run that meets more distinct feeds than it may hold stops at the next progress call and says so.
TEST(SearchMemoryBound, AFilteredRunWithTooManyFeedsStopsWithAClearText) {
    TWorkingParams machine = DefaultWorkingParams();
    machine.MAX_CALCS = std::numeric_limits<int32_t>::max();
    machine.MAX_SOLUTIONS = 50;
    TSmallInventory inventory;
    TRunLimits limits;
    limits.Solutions = 100;
    // Feeds 150 is below what this wide filtered search meets, so the feed bound is what ends the
    // run.
    limits.Feeds = 150;
    std::vector<int32_t> counts;
    TGearset set = inventory.Set(gskAll, machine.DP);
    // The progress callback records the second argument of each call in counts.
    const TSearchResult result = RunSearch(
        set, WideBand(), machine, true, nullptr, [&](int32_t, int32_t n) { counts.push_back(n); }, {}, limits);
    EXPECT_TRUE(result.LimitReached);
    EXPECT_TRUE(result.Stopped);
    EXPECT_FALSE(result.StoppedAtMaxCalcs);
    EXPECT_FALSE(result.Cancelled);
    // The count passes 150 because the run stops only at a progress call, after more feeds were
    // met; 50 are shown, the MAX_SOLUTIONS set above.
    EXPECT_GT(result.SolutionCount, 150);
    EXPECT_EQ(result.Shown, 50);
    // The usual text about the first 50 is followed by a note that names the bound of 150 distinct
    // feeds.
    EXPECT_EQ(RunDoneText(result).toStdString(),
              "Done: Only the first 50 will be displayed.  Use range settings and filtering to "
              "reduce range of TPI/feed (the search stopped once it had met more than 150 distinct feeds, "
              "the most one filtered search keeps; narrow the range)");
}

TEST(SearchMemoryBound, MaxCalcsBelowTheLimitStopsAsBeforeWithoutTheNote) {
    TWorkingParams machine = DefaultWorkingParams();
    // A MAX_CALCS of 100 is met before the 200-solution bound, so the run stops at the calculation
    // limit.
    machine.MAX_CALCS = 100;
    machine.MAX_SOLUTIONS = 1000;
    TSmallInventory inventory;
    TRunLimits limits;
    limits.Solutions = 200;
    TGearset set = inventory.Set(gskAll, machine.DP);
    const TSearchResult result = RunSearch(set, WideBand(), machine, false, nullptr, {}, {}, limits);
    EXPECT_TRUE(result.Stopped);
    EXPECT_TRUE(result.StoppedAtMaxCalcs);
    EXPECT_FALSE(result.LimitReached);
    // The done text carries no note about the memory bound, only the solution count.
    EXPECT_EQ(RunDoneText(result).toStdString(), "Done: " + std::to_string(result.SolutionCount) + " solutions found");
}

// --- The settings file -------------------------------------------------------------------------------------------

TEST(BadSettingsFile, DamagedByHandEveryGetterGivesItsDefault) {
    // Four damaged files: binary bytes with NULs, an unclosed section with values of the wrong
    // type or form, a mebibyte of '[', and 100000 '=' after a valid header.
    const std::vector<QByteArray> contents = {
        QByteArray("\0\0\0\xff\xfe garbage \x80\n", 17),
        "[General\nLowParam=@ByteArray(\\0\\0)\nHighParam=3.5\nRedParam=@ByteArray(too long for a double)\n"
        "OverParam=@Variant(\\0\\0\\0\\x7f)\nFormHeight=12abc\nFormLeft=99999999999\nFormTop=\nFormWidth=1e3\n"
        "WindowState=@ByteArray(\\x1)\nFilter=yes\nPictures=\nSetup1=-\nWizardCalc=+\nWizardValue=1.5\n"
        "Machine=@ByteArray(x)\nUnits=@Invalid()\nExportFile=@Variant(garbage)\n",
        QByteArray(1 << 20, '['),
        "[General]\n" + QByteArray(100000, '=') + "\n",
    };
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(n);
        const QString path = dir.filePath(QStringLiteral("s%1.ini").arg(n++));
        ASSERT_TRUE(WriteAll(path, content));
        // Every getter must return its default for each file, e.g. -1 for the form geometry and 0
        // for the window state.
        const TRegInfo reg(path);
        EXPECT_EQ(reg.FormHeight(), -1);
        EXPECT_EQ(reg.FormLeft(), -1);
        EXPECT_EQ(reg.FormTop(), -1);
        EXPECT_EQ(reg.FormWidth(), -1);
        EXPECT_EQ(reg.WindowState(), 0);
        EXPECT_FALSE(reg.Filter());
        EXPECT_TRUE(reg.Pictures());
        EXPECT_TRUE(reg.SetupOn(SetupTable[0]));
        EXPECT_EQ(reg.LowParam(), 0.21166666666666667);
        EXPECT_EQ(reg.HighParam(), 3.175);
        EXPECT_EQ(reg.RedParam(), 20);
        EXPECT_EQ(reg.OverParam(), 32);
        EXPECT_EQ(reg.WizardCalc(), 1);
        EXPECT_EQ(reg.WizardValue(), 1);
        EXPECT_EQ(reg.Machine(), QStringLiteral("Corvane KR9"));
        EXPECT_EQ(reg.Units(), QString());
        EXPECT_EQ(reg.ExportFile(), QString());
    }
}

// A store that refuses writes never stops the program: the write does nothing, throws nothing, and says why.
TEST(BadSettingsFile, AStoreThatCannotBeWrittenIsToldAndNothingEscapes) {
    QTemporaryDir dir;
    // A file where the settings folder would be, so the settings path beneath it cannot be
    // created.
    const QString blockingFile = dir.filePath(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(WriteAll(blockingFile, "a file where the settings folder belongs"));
    const QString folderAsFile = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folderAsFile));
    const QString readOnly = dir.filePath(QStringLiteral("read-only.ini"));
    // The read-only file holds a Filter key, so the test can show that reading still works and, at
    // the end, that the file was not changed.
    ASSERT_TRUE(WriteAll(readOnly, "[General]\nFilter=1\n"));
    const QString smallDisk = dir.filePath(QStringLiteral("small-disk"));
    struct TCase {
        const char* Name;
        QString Path;
        const char* Reason;
    };
    const std::vector<TCase> cases = {
        {"SettingsFolderIsAFile", blockingFile + QStringLiteral("/kr9.ini"), "is a file, not a folder"},
        {"SettingsFileIsAFolder", folderAsFile, "it is a folder"},
        {"ReadOnlyFile", readOnly, "read-only"},
        {"FullDisk", smallDisk + QStringLiteral("/kr9.ini"), "disk is full"},
    };
    QStringList told;
    // The handler collects every refusal message for the whole test; it is removed after the loop.
    SetSettingsWriteFailureHandler([&](const QString& message) { told << message; });
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        told.clear();
        // Both guards live for one case only, so the lock is removed and the tmpfs unmounted
        // before the next case.
        std::unique_ptr<TFileLock> lock;
        std::unique_ptr<TSmallDisk> disk;
        if (c.Path == readOnly) {
            lock = std::make_unique<TFileLock>(readOnly);
            if (!lock->Locked()) {
                // A read-only file is expected to be possible for any user, so failing to lock it
                // is a failure, not a skip.
                ADD_FAILURE() << "cannot make the file read-only";
                continue;
            }
        }
        if (c.Path.startsWith(smallDisk)) {
            disk = std::make_unique<TSmallDisk>(smallDisk, QStringLiteral("64k"));
            if (!disk->Mounted()) {
                // Mounting needs the superuser, so without it this case is reported as skipped and
                // the loop moves on.
                std::cout << "[  SKIPPED ] FullDisk: mounting a small tmpfs needs root\n";
                continue;
            }
            // Fill takes the last free blocks, so even the first small write of settings fails.
            disk->Fill();
        }
        TRegInfo reg(c.Path);
        EXPECT_NO_THROW(reg.SetLowParam(0.5));
        EXPECT_NO_THROW(reg.SetMachine(QStringLiteral("Bench lathe")));
        // Only the read-only file exists and holds Filter, so Contains is true for it alone.
        EXPECT_EQ(reg.Contains(QStringLiteral("Filter")), c.Path == readOnly) << "reading works on";
        const std::string message = reg.WriteFailure().toStdString();
        EXPECT_EQ(message.rfind("Settings cannot be saved to \"", 0), 0u) << message;
        EXPECT_NE(message.find(c.Path.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        // Two setters, two refusals, each reaching the handler with the same text that
        // WriteFailure returns.
        EXPECT_EQ(told, (QStringList{reg.WriteFailure(), reg.WriteFailure()})) << "every refusal reaches the handler";
    }
    SetSettingsWriteFailureHandler({});
    // After the lock is gone, the read-only file still holds its original two lines.
    EXPECT_EQ(ReadAll(readOnly), "[General]\nFilter=1\n");
}

TEST_F(CliTest, DamagedSettingsFileStillShowsEverySetting) {
    // The explicit length keeps the NUL byte; the file has an unclosed section header and values
    // of the wrong form.
    ASSERT_TRUE(WriteAll(SettingsPath, QByteArray("[General\n\xff\0LowParam=@ByteArray(\\0)\nFilter=maybe\n", 44)));
    // The settings command must still succeed and print the default machine.
    const TCliOutcome outcome = Run({QStringLiteral("settings")});
    EXPECT_EQ(outcome.Code, 0) << outcome.Err;
    EXPECT_NE(outcome.Out.find("Machine=Corvane KR9"), std::string::npos) << outcome.Out;
}

// --- Range boxes -------------------------------------------------------------------------------------------------

namespace {

struct TBox {
    TUnit Unit;
    TRangeEdit Edit;
};

// The ten boxes: low and high for each of the four feed units, and Red and Over for X over Y.
const TBox kBoxes[] = {{TUnit::TPI, TRangeEdit::Low},    {TUnit::TPI, TRangeEdit::High},
                       {TUnit::Inch, TRangeEdit::Low},   {TUnit::Inch, TRangeEdit::High},
                       {TUnit::Mm, TRangeEdit::Low},     {TUnit::Mm, TRangeEdit::High},
                       {TUnit::Ratio, TRangeEdit::Low},  {TUnit::Ratio, TRangeEdit::High},
                       {TUnit::XoverY, TRangeEdit::Red}, {TUnit::XoverY, TRangeEdit::Over}};

} // namespace

// Every box, fed what is not a number in the locale, quietly shows the stored value again and keeps it; 1.5 in the
// locale's own form is taken.
TEST(BadRangeText, EveryBoxKeepsItsValueForTextThatIsNotANumber) {
    struct TLocaleCase {
        QLocale Locale;
        const char* Good;
        const char* Foreign;
    };
    // Each locale pairs its own form of 1.5 with the other's, so 1,5 is foreign in C and 1.5 is
    // foreign in German.
    const TLocaleCase locales[] = {{QLocale::c(), "1.5", "1,5"},
                                   {QLocale(QLocale::German, QLocale::Germany), "1,5", "1.5"}};
    const char* const notNumbers[] = {"abc",   "",     "   ",          "1e400",    "-1e400", "nan",
                                      "NaN",   "inf",  "-inf",         "Infinity", "1 5",    "1,5,0",
                                      "1.5.0", "0x10", "\xef\xbc\x91", "1e",       "--1",    "."};
    for (const TLocaleCase& lc : locales) {
        // The default locale is changed for each locale case and set back to C after the loops.
        QLocale::setDefault(lc.Locale);
        for (const TBox& box : kBoxes) {
            std::vector<QString> texts;
            for (const char* t : notNumbers)
                texts.push_back(QString::fromUtf8(t));
            texts.push_back(QString::fromLatin1(lc.Foreign));
            for (const QString& text : texts) {
                SCOPED_TRACE(lc.Locale.name().toStdString() + " " + UnitSettingName(box.Unit).toStdString() + " box " +
                             std::to_string(static_cast<int>(box.Edit)) + " '" + text.toStdString() + "'");
                TRange range;
                range.Unit = box.Unit;
                // Fills every box from the range's values, so shown is what the box held before
                // the bad text.
                range.FillAllTexts(3.175);
                const QString shown = range.Text(box.Edit);
                // Text returns a reference, so this assignment stands for typing into the box.
                range.Text(box.Edit) = text;
                const TRangeExit exit = range.Exit(box.Edit, 3.175);
                EXPECT_TRUE(exit.DisplayRestored);
                EXPECT_TRUE(exit.SettingsWritten);
                EXPECT_TRUE(exit.Message.isEmpty()) << exit.Message.toStdString();
                EXPECT_EQ(range.Text(box.Edit), shown);
                // The value shown is read back and stored again: the same value, to its 15 digits.
                const TRange untouched;
                EXPECT_NEAR(range.LowFeed, untouched.LowFeed, 1e-14 * untouched.LowFeed);
                EXPECT_NEAR(range.HighFeed, untouched.HighFeed, 1e-14 * untouched.HighFeed);
                EXPECT_EQ(range.RedValue, untouched.RedValue);
                EXPECT_EQ(range.OverValue, untouched.OverValue);
            }
            TRange range;
            range.Unit = box.Unit;
            range.FillAllTexts(3.175);
            // The locale's own form of 1.5 is accepted in every box.
            range.Text(box.Edit) = QString::fromLatin1(lc.Good);
            EXPECT_TRUE(range.Exit(box.Edit, 3.175).Accepted) << lc.Good;
        }
    }
    QLocale::setDefault(QLocale::c());
}

// A stored value a box would refuse (a feed of 0 shown as threads per inch, a damaged setting) shows as the nearest
// value the box accepts, so every box holds a number that leaving it takes back without a message.
TEST(BadRangeText, NoBoxShowsAValueItWouldRefuse) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* Name;
        double LowFeed, HighFeed, Red, Over;
        TUnit Unit;
        const char* First;  // Lo, or X
        const char* Second; // Hi, or Over
    };
    // In threads per inch, a feed of 3.175 mm shows as 25.4 / 3.175 = 8 and a feed of 0 as 10000;
    // negative, huge, NaN or infinite values and an X or Y outside its range show as the nearest
    // accepted value, and InRangeUnchanged shows 0.21166666666666667 to 15 significant digits.
    const TCase cases[] = {
        {"FeedZeroAsTPI", 0, 3.175, 20, 32, TUnit::TPI, "8", "10000"},
        {"BothZeroAsTPI", 0, 0, 20, 32, TUnit::TPI, "10000", "10000"},
        {"FeedZeroAsRatio", 0, 3.175, 20, 32, TUnit::Ratio, "1", "10000"},
        {"HighFeedAsRatio", 1, 250, 20, 32, TUnit::Ratio, "0.1", "3.175"},
        {"NegativeFeedAsMm", -1, 3.175, 20, 32, TUnit::Mm, "0", "3.175"},
        {"NegativeFeedAsTPI", -1, 3.175, 20, 32, TUnit::TPI, "8", "0.1"},
        {"HugeFeedAsInch", 0, 1e300, 20, 32, TUnit::Inch, "0", "10"},
        {"NaNFeedAsMm", nan, inf, 20, 32, TUnit::Mm, "0", "250"},
        {"XYOutOfRange", 1, 2, 0, 5000, TUnit::XoverY, "0.1", "1000"},
        {"XYNaN", 1, 2, nan, -inf, TUnit::XoverY, "0.1", "1"},
        {"InRangeUnchanged", 0.21166666666666667, 3.175, 20, 32, TUnit::Mm, "0.211666666666667", "3.175"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRange range;
        range.LowFeed = c.LowFeed;
        range.HighFeed = c.HighFeed;
        range.RedValue = c.Red;
        range.OverValue = c.Over;
        range.Unit = c.Unit;
        range.FillAllTexts(3.175);
        const bool xy = c.Unit == TUnit::XoverY;
        const TRangeEdit first = xy ? TRangeEdit::Red : TRangeEdit::Low;
        const TRangeEdit second = xy ? TRangeEdit::Over : TRangeEdit::High;
        EXPECT_EQ(range.Text(first).toStdString(), c.First);
        EXPECT_EQ(range.Text(second).toStdString(), c.Second);
        // Leaving each box must take the shown value back without a message.
        for (TRangeEdit edit : {first, second}) {
            const TRangeExit exit = range.Exit(edit, 3.175);
            EXPECT_TRUE(exit.Accepted) << exit.Message.toStdString();
            EXPECT_TRUE(exit.Message.isEmpty()) << exit.Message.toStdString();
        }
    }
}

// --- Output files ------------------------------------------------------------------------------------------------

namespace {

// Command-line arguments for a search over every gear in millimetres from 0 to 250, writing its
// results to output.
QStringList WideSearch(const QString& output) {
    return {QStringLiteral("search"),
            QStringLiteral("--gears"),
            ResourcePath(QStringLiteral("gears.txt")),
            QStringLiteral("--machine"),
            ResourcePath(QStringLiteral("machines/corvane_kr9.ldf")),
            QStringLiteral("--set"),
            QStringLiteral("all"),
            QStringLiteral("--unit"),
            QStringLiteral("mm"),
            QStringLiteral("--low"),
            QStringLiteral("0"),
            QStringLiteral("--high"),
            QStringLiteral("250"),
            QStringLiteral("--output"),
            output};
}

} // namespace

TEST_F(CliTest, ExportOntoAFullDiskFailsNamingTheFileAndKeepsTheOldOne) {
    const QString folder = TempFile("small-disk");
    // The disk is not filled: the small earlier export fits, and the test expects this search's
    // export not to fit in 64 KiB.
    TSmallDisk disk(folder, QStringLiteral("64k"));
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = QDir(folder).filePath(QStringLiteral("result.csv"));
    ASSERT_TRUE(WriteAll(path, "an earlier export\r\n"));
    const TCliOutcome outcome = Run(WideSearch(path));
    // The command exits with 1, and its last error line names the file.
    EXPECT_EQ(outcome.Code, 1);
    EXPECT_NE(outcome.LastErrLine().find(path.toStdString()), std::string::npos) << outcome.Err;
    // The earlier export survives whole, and no other file, hidden ones included, is left in the
    // folder.
    EXPECT_EQ(ReadAll(path), "an earlier export\r\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("result.csv")})
        << "no half-written temporary file is left behind";
}

TEST_F(CliTest, SearchOverAbsurdMachineFilesFinishes) {
    // Two entries hold two settings each, joined by CRLF, so both land in the same machine file.
    const char* const lines[] = {"DP=0",
                                 "DP=-20",
                                 "DP=1e308",
                                 "STD_FEED=0",
                                 "STD_FEED=1e308",
                                 "XOFFSET=1.7e308\r\nYOFFSET=1.7e308",
                                 "MAX_CALCS=0",
                                 "MAX_CALCS=-1",
                                 "MAX_SOLUTIONS=-1",
                                 "ARMA_MIN=1e308\r\nARMB_MAX=-1e308"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const QString machine = TempFile("absurd.ldf");
        // Each machine file is a name line followed by the absurd setting.
        ASSERT_TRUE(WriteAll(machine, QByteArray("NAME=Absurd\r\n") + line + "\r\n"));
        const TCliOutcome outcome =
            Run({QStringLiteral("search"), QStringLiteral("--gears"), Fixture("gears_small.txt"),
                 QStringLiteral("--machine"), machine, QStringLiteral("--set"), QStringLiteral("all"),
                 QStringLiteral("--unit"), QStringLiteral("mm"), QStringLiteral("--low"), QStringLiteral("0"),
                 QStringLiteral("--high"), QStringLiteral("250")});
        // Each search exits with 0 and ends its error output with the done text.
        EXPECT_EQ(outcome.Code, 0) << outcome.Err;
        EXPECT_EQ(outcome.LastErrLine().rfind("Done: ", 0), 0u) << outcome.Err;
    }
}
