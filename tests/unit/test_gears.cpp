// The gear inventory: sizes, the gears.txt format, gear sets and saving.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DataTestLock.h"
#include "TestSupport.h"
#include "data/uErrors.h"
#include "data/uGears.h"

namespace {

class GearsFile : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FDir.isValid());
        FPath = FDir.filePath("gears.txt");
        FGears.SetFilePath(FPath);
    }
    QTemporaryDir FDir;
    QString FPath;
    TGears FGears;
};

} // namespace

TEST(Gear, SizesFollowDP) {
    struct Case {
        double DP, Radius, Pcd, Outside;
    };
    const Case cases[] = {{20, 12.7, 25.4, 27.94}, {10, 25.4, 50.8, 55.88}};
    TGears gears;
    gears.Append(20, 1, 1);
    for (const auto& c : cases) {
        gears.SetAllDP(c.DP);
        const TGear* g = gears.Items(0);
        EXPECT_DOUBLE_EQ(g->PitchRadiusMm(), c.Radius) << c.DP;
        EXPECT_DOUBLE_EQ(g->PcdMm(), c.Pcd) << c.DP;
        EXPECT_DOUBLE_EQ(g->OutsideDiaMm(), c.Outside) << c.DP;
    }
}

TEST(Gear, NewGearHasDP20) {
    TGears gears;
    gears.Append(40, 0, -3);
    EXPECT_EQ(gears.Items(0)->DP(), 20.0);
    EXPECT_EQ(gears.Items(0)->OnHandQty(), -3); // nothing checks the numbers
}

TEST(ParseGearsText, LineKinds) {
    struct Case {
        const char* Name;
        QByteArray Text;
        std::vector<std::array<int32_t, 3>> Expected;
    };
    const Case cases[] = {
        {"pipes", "20|1|2", {{20, 1, 2}}},
        {"commas", "20,1,2", {{20, 1, 2}}},
        {"mixed", "20,1|2", {{20, 1, 2}}},
        {"LF", "20|1|2\n25|0|1\n", {{20, 1, 2}, {25, 0, 1}}},
        {"CR", "20|1|2\r25|0|1", {{20, 1, 2}, {25, 0, 1}}},
        {"CRLF", "20|1|2\r\n25|0|1\r\n", {{20, 1, 2}, {25, 0, 1}}},
        {"mixed ends", "20|1|2\r\n\n25|0|1\r30|1|1", {{20, 1, 2}, {25, 0, 1}, {30, 1, 1}}},
        {"comments and blanks", "; a\r\n\r\n;20|1|1\r\n\r\n", {}},
        {"two fields", "20|1", {}},
        {"four fields", "20|1|2|3", {}},
        {"one trailing separator starts no field", "20|1|2|", {{20, 1, 2}}},
        {"two trailing separators", "20|1|2||", {}},
        {"leading separator", "|20|1|2", {}},
        {"letter", "20|x|2", {}},
        {"decimal", "20|1.0|2", {}},
        {"trailing blank", "20|1|2 ", {}},
        {"leading blanks allowed", " 20| 1|-2", {{20, 1, -2}}},
        {"out of range", "20|1|99999999999", {}},
        {"bad among good", "20|1|1\r\nbad\r\n25|1|1", {{20, 1, 1}, {25, 1, 1}}},
        {"duplicates kept", "20|1|1\r\n20|0|3", {{20, 1, 1}, {20, 0, 3}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        const auto got = ParseGearsText(c.Text);
        ASSERT_EQ(got.size(), c.Expected.size()) << c.Name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Teeth, c.Expected[i][0]) << c.Name;
            EXPECT_EQ(got[i].StdQty, c.Expected[i][1]) << c.Name;
            EXPECT_EQ(got[i].OnHandQty, c.Expected[i][2]) << c.Name;
        }
    }
}

TEST_F(GearsFile, SaveKeepsCommentsFirstAndNormalisesRecords) {
    // " ;note" starts with a blank, so it is no comment but a bad record: gone after the save.
    ASSERT_TRUE(WriteAll(FPath, "; head\r\n ;note\r\n20,1,2\n\n; middle\r25|0|1\r\nbad|line\r\n;tail\r\n20,1|0"));
    FGears.Load();
    ASSERT_EQ(FGears.Count(), 3);
    FGears.Items(1)->SetOnHandQty(4);
    FGears.Save();
    EXPECT_EQ(ReadAll(FPath), QByteArray("; head\r\n; middle\r\n;tail\r\n20|1|2\r\n25|0|4\r\n20|1|0\r\n"));

    TGears again;
    again.SetFilePath(FPath);
    again.Load();
    ASSERT_EQ(again.Count(), 3);
    EXPECT_EQ(again.Items(1)->OnHandQty(), 4);
}

// Gears added and removed in the dialog reach the file with its comments kept; a tooth count already listed (even
// twice, as a hand-edited file may have it) is not added again.
TEST_F(GearsFile, AddAndRemoveGearsKeepTheComments) {
    ASSERT_TRUE(WriteAll(FPath, "; head\r\n20|1|2\r\n; middle\r\n40|1|1\r\n30|0|3\r\n40|2|4\r\n"));
    FGears.Load();
    FGears.SetAllDP(10);
    EXPECT_TRUE(FGears.AddGear(127, 0, 1));
    ASSERT_EQ(FGears.Count(), 5);
    EXPECT_EQ(FGears.Items(4)->Teeth(), 127);
    EXPECT_EQ(FGears.Items(4)->DP(), 10.0); // sized as the other gears are
    for (int32_t listed : {20, 30, 40, 127})
        EXPECT_FALSE(FGears.AddGear(listed, 1, 1)) << listed;
    EXPECT_EQ(FGears.Count(), 5);

    FGears.RemoveGear(1); // the first of the two 40s
    FGears.RemoveGear(-1);
    FGears.RemoveGear(FGears.Count());
    ASSERT_EQ(FGears.Count(), 4);
    FGears.Save();
    EXPECT_EQ(ReadAll(FPath), QByteArray("; head\r\n; middle\r\n20|1|2\r\n30|0|3\r\n40|2|4\r\n127|0|1\r\n"));

    // The last gear removed: only the comments stay; the first added into an empty list has DP 20.
    while (FGears.Count() > 0)
        FGears.RemoveGear(0);
    FGears.Save();
    EXPECT_EQ(ReadAll(FPath), QByteArray("; head\r\n; middle\r\n"));
    EXPECT_TRUE(FGears.AddGear(-5, 0, 0) && FGears.Count() == 1);
    EXPECT_EQ(FGears.Items(0)->DP(), 20.0);
}

// Whether the file has been changed since the list read or wrote it: by content, not by time stamp.
TEST_F(GearsFile, ChangedOnDiskSinceReadOrWritten) {
    EXPECT_FALSE(FGears.ChangedOnDisk()); // never read: nothing to tell
    ASSERT_TRUE(WriteAll(FPath, "; mine\r\n20|1|1\r\n"));
    FGears.Load();
    EXPECT_FALSE(FGears.ChangedOnDisk());
    ASSERT_TRUE(WriteAll(FPath, "; mine\r\n20|1|1\r\n")); // written again, the same bytes
    EXPECT_FALSE(FGears.ChangedOnDisk());
    ASSERT_TRUE(WriteAll(FPath, "; mine\r\n20|1|5\r\n")); // another copy of the program saved
    EXPECT_TRUE(FGears.ChangedOnDisk());
    FGears.Save(); // overwritten: in step again
    EXPECT_FALSE(FGears.ChangedOnDisk());
    FGears.Load();
    EXPECT_FALSE(FGears.ChangedOnDisk());
    ASSERT_TRUE(QFile::remove(FPath));
    EXPECT_TRUE(FGears.ChangedOnDisk());

    // Missing when read, there now: changed. A folder in its place cannot be told, which counts as changed too.
    FGears.Load();
    EXPECT_FALSE(FGears.ChangedOnDisk());
    ASSERT_TRUE(WriteAll(FPath, "30|1|1\r\n"));
    EXPECT_TRUE(FGears.ChangedOnDisk());
    ASSERT_TRUE(QFile::remove(FPath));
    ASSERT_TRUE(QDir().mkpath(FPath));
    EXPECT_TRUE(FGears.ChangedOnDisk());

    // A folder when read: whatever is there later was never read, so it counts as changed.
    FGears.Load();
    EXPECT_TRUE(FGears.ReadFailed());
    ASSERT_TRUE(QDir().rmdir(FPath));
    ASSERT_TRUE(WriteAll(FPath, "30|1|1\r\n"));
    EXPECT_TRUE(FGears.ChangedOnDisk());
}

// Some editors start a UTF-8 file with a byte-order mark: it is not part of the first line, and a save writes none.
TEST_F(GearsFile, AByteOrderMarkIsSkippedAndNotWrittenBack) {
    for (const QByteArray& first : {QByteArray("20|1|1"), QByteArray("; head")}) {
        SCOPED_TRACE(first.toStdString());
        ASSERT_TRUE(WriteAll(FPath, "\xEF\xBB\xBF" + first + "\r\n30|0|2\r\n"));
        FGears.Load();
        EXPECT_TRUE(FGears.LoadNote().isEmpty()) << FGears.LoadNote().toStdString();
        ASSERT_EQ(FGears.Count(), first.startsWith(';') ? 1 : 2);
        EXPECT_EQ(FGears.Items(0)->Teeth(), first.startsWith(';') ? 30 : 20);
        FGears.Save();
        EXPECT_EQ(ReadAll(FPath),
                  first.startsWith(';') ? QByteArray("; head\r\n30|0|2\r\n") : QByteArray("20|1|1\r\n30|0|2\r\n"));
    }
}

// A gear list saved as UTF-16, or a file that is no text at all, is unreadable: not a list that happens to be empty.
TEST_F(GearsFile, AUtf16OrBinaryListIsUnreadable) {
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray("2\0"
                                                                    "0\0|\0"
                                                                    "1\0|\0"
                                                                    "1\0\r\0\n\0",
                                                                    16);
    const QByteArray binary("\x7F"
                            "ELF\x02\x01\x01\0\0\0",
                            10);
    for (const QByteArray& bytes : {utf16, binary}) {
        ASSERT_TRUE(WriteAll(FPath, bytes));
        FGears.Load();
        EXPECT_TRUE(FGears.ReadFailed());
        EXPECT_EQ(FGears.Count(), 0);
        EXPECT_TRUE(FGears.LoadNote().contains("not plain text")) << FGears.LoadNote().toStdString();
        EXPECT_TRUE(FGears.ChangedOnDisk()) << "never read, so never replaced unasked";
    }
}

TEST_F(GearsFile, LoadReplacesListAndMissingFileGivesEmptyList) {
    FGears.Append(99, 1, 1);
    FGears.Load(); // the file does not exist
    EXPECT_EQ(FGears.Count(), 0);

    ASSERT_TRUE(WriteAll(FPath, "20|1|1\r\n"));
    FGears.Append(99, 1, 1);
    FGears.Load();
    ASSERT_EQ(FGears.Count(), 1);
    EXPECT_EQ(FGears.Items(0)->Teeth(), 20);

    TGears dirAsFile;
    dirAsFile.SetFilePath(FDir.path());
    dirAsFile.Load();
    EXPECT_EQ(dirAsFile.Count(), 0);
}

TEST_F(GearsFile, SaveOnMissingFileThrowsAndCreatesNothing) {
    FGears.Append(20, 1, 1);
    try {
        FGears.Save();
        FAIL() << "Save on a missing file must throw";
    } catch (const EKR9FileError& e) {
        EXPECT_TRUE(e.Message().contains("gears.txt")) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(FPath));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(GearsFile, AFolderThatTakesNoNewFileIsSavedIntoInPlace) {
    // A folder that refuses new files leaves no room for the atomic write: the writable file is written in place,
    // and the save says it was not atomic.
    const QString sub = FDir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString path = sub + "/gears.txt";
    const QByteArray old = "; keep\r\n20|1|1\r\n";
    ASSERT_TRUE(WriteAll(path, old));
    TGears gears;
    gears.SetFilePath(path);
    gears.Load();
    gears.Items(0)->SetOnHandQty(5);
    {
        TFolderLock lock(sub);
        if (!lock.Locked())
            GTEST_SKIP() << "cannot make a folder refuse writes here";
        gears.Save();
        EXPECT_TRUE(gears.SaveNote().contains("not atomic")) << gears.SaveNote().toStdString();
    }
    EXPECT_EQ(ReadAll(path), "; keep\r\n20|1|5\r\n");
    EXPECT_FALSE(gears.ChangedOnDisk());
}

TEST(Gears, FindByTeethReturnsLastMatch) {
    TGears gears;
    gears.Append(20, 1, 1);
    gears.Append(30, 1, 1);
    gears.Append(20, 0, 3);
    EXPECT_EQ(gears.FindByTeeth(20), gears.Items(2));
    EXPECT_EQ(gears.FindByTeeth(30), gears.Items(1));
    EXPECT_EQ(gears.FindByTeeth(99), nullptr);
}

TEST(Gears, BuildGearsetKinds) {
    TGears gears;
    gears.Append(20, 1, 2);  // in every set
    gears.Append(25, 0, 0);  // only in All
    gears.Append(30, -1, 3); // negative standard quantity: no Standard entry
    gears.Append(35, 2, -4); // negative on hand: no On hand entry
    gears.Append(20, 1, 0);  // a duplicate tooth count is its own entry

    struct Case {
        uint8_t Kind;
        std::vector<std::pair<int, int32_t>> Expected; // (index in the list, count)
    };
    const Case cases[] = {
        {gskStandard, {{0, 1}, {3, 2}, {4, 1}}},
        {gskOnHand, {{0, 2}, {2, 3}}},
        {gskAll, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}},
        {3, {}},
        {255, {}},
    };
    for (const auto& c : cases) {
        TGearset set(7); // leftovers from an earlier run must go
        gears.BuildGearset(c.Kind, set);
        ASSERT_EQ(set.size(), c.Expected.size()) << int(c.Kind);
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(set[i].Gear, gears.Items(c.Expected[i].first)) << int(c.Kind);
            EXPECT_EQ(set[i].Count, c.Expected[i].second) << int(c.Kind);
        }
    }
}

TEST(Gears, EmptyListGivesEmptySets) {
    TGears gears;
    for (uint8_t kind : {0, 1, 2}) {
        TGearset set;
        gears.BuildGearset(kind, set);
        EXPECT_TRUE(set.empty());
    }
}

TEST(Gears, DefaultFilePathIsInPerUserDataFolder) {
    QStandardPaths::setTestModeEnabled(true);
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kr9gear_win32/gears.txt";
    EXPECT_EQ(TGears::DefaultFilePath(), expected);
    TGears gears;
    EXPECT_EQ(gears.FilePath(), expected);
}

TEST(Gears, InstallDefaultFileCopiesOnlyWhenMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shipped = dir.filePath("shipped.txt");
    ASSERT_TRUE(WriteAll(shipped, "; shipped\r\n20|1|1\r\n"));
    const QString target = dir.filePath("deep/er/kr9gear_win32/gears.txt");

    EXPECT_EQ(TGears::InstallDefaultFile(target, shipped), target);
    EXPECT_EQ(ReadAll(target), ReadAll(shipped));

    ASSERT_TRUE(WriteAll(target, "25|1|1\r\n"));
    EXPECT_EQ(TGears::InstallDefaultFile(target, shipped), QString()); // an existing list is never replaced
    EXPECT_EQ(ReadAll(target), QByteArray("25|1|1\r\n"));

    EXPECT_EQ(TGears::InstallDefaultFile(dir.filePath("other/gears.txt"), dir.filePath("none.txt")), QString());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("other/gears.txt")));
}
