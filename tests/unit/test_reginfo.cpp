// The settings store: first-run defaults, kinds kept bit for bit, wrong kinds read as defaults, no caching.
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

#include "data/uRegInfo.h"

namespace {

// The fixture gives each test its own ini path inside a temporary folder, so tests never share
// stored values.
class RegInfoStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's test mode moves standard paths into test locations, away from the user's real
        // folders.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FDir.isValid());
        FPath = FDir.filePath("KR9Gear.ini");
    }
    // Writes raw values the way another program (or a hand edit) might have left them.
    void Poke(const QString& name, const QVariant& v) {
        // QSettings flushes when s is destroyed at the end of the call, so a TRegInfo made
        // afterwards reads the value.
        QSettings s(FPath, QSettings::IniFormat);
        s.setValue(name, v);
    }
    QTemporaryDir FDir;
    QString FPath;
};

// Compares raw bytes, so negative zero differs from zero and a change in any stored double shows
// up even where == would not see it.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// The file does not exist yet, so every getter returns its default (-1 for each window edge and
// size), and Contains shows that reading a default stores nothing.
TEST_F(RegInfoStore, FirstRunDefaults) {
    const TRegInfo r(FPath);
    EXPECT_EQ(r.FormHeight(), -1);
    EXPECT_EQ(r.FormLeft(), -1);
    EXPECT_EQ(r.FormTop(), -1);
    EXPECT_EQ(r.FormWidth(), -1);
    EXPECT_EQ(r.WindowState(), 0);
    EXPECT_FALSE(r.Filter());
    EXPECT_TRUE(r.Pictures());
    EXPECT_TRUE(r.Live());
    EXPECT_TRUE(r.SetupOn(SetupTable[0]));
    EXPECT_TRUE(r.SetupOn(SetupTable[1]));
    EXPECT_TRUE(r.SetupOn(SetupTable[2]));
    EXPECT_EQ(r.LowParam(), 0.21166666666666667);
    EXPECT_EQ(r.HighParam(), 3.175);
    EXPECT_EQ(r.RedParam(), 20);
    EXPECT_EQ(r.OverParam(), 32);
    EXPECT_EQ(r.Machine(), "Corvane KR9");
    EXPECT_EQ(r.ExportFile(), "");
    EXPECT_EQ(r.ExportPath(), "");
    EXPECT_EQ(r.Units(), "");
    EXPECT_EQ(r.WizardCalc(), 1);
    EXPECT_EQ(r.WizardValue(), 1);
    EXPECT_EQ(r.ChartBuyable(), "20-80; 127");
    EXPECT_FALSE(r.Contains("Machine"));
}

// The values are chosen so that lossy storage fails: a path with a space, a negative left edge,
// 1/3, negative zero, the smallest denormal and the double just above 1.
TEST_F(RegInfoStore, EveryPropertyRoundTrips) {
    TRegInfo r(FPath);
    r.SetExportFile("/tmp/out put.csv");
    r.SetExportPath("/tmp");
    r.SetFormHeight(600);
    r.SetFormLeft(-5);
    r.SetFormTop(7);
    r.SetFormWidth(5);
    r.SetWindowState(2);
    r.SetFilter(true);
    r.SetPictures(false);
    r.SetLive(false);
    r.SetSetupOn(SetupTable[0], false);
    r.SetSetupOn(SetupTable[1], false);
    r.SetSetupOn(SetupTable[2], false);
    r.SetLowParam(0.5);
    r.SetHighParam(1.0 / 3.0);
    r.SetRedParam(-0.0);
    r.SetOverParam(std::numeric_limits<double>::denorm_min());
    r.SetMachine("Bench lathe");
    r.SetUnits("X over Y");
    r.SetWizardCalc(9);
    r.SetWizardValue(std::nextafter(1.0, 2.0));

    const TRegInfo other(FPath); // a fresh object sees everything: nothing lives in memory
    EXPECT_EQ(other.ExportFile(), "/tmp/out put.csv");
    EXPECT_EQ(other.ExportPath(), "/tmp");
    EXPECT_EQ(other.FormHeight(), 600);
    EXPECT_EQ(other.FormLeft(), -5);
    EXPECT_EQ(other.FormTop(), 7);
    EXPECT_EQ(other.FormWidth(), 5);
    EXPECT_EQ(other.WindowState(), 2);
    EXPECT_TRUE(other.Filter());
    EXPECT_FALSE(other.Pictures());
    EXPECT_FALSE(other.Live());
    EXPECT_FALSE(other.SetupOn(SetupTable[0]));
    EXPECT_FALSE(other.SetupOn(SetupTable[1]));
    EXPECT_FALSE(other.SetupOn(SetupTable[2]));
    EXPECT_EQ(other.LowParam(), 0.5);
    EXPECT_TRUE(SameBits(other.HighParam(), 1.0 / 3.0));
    EXPECT_TRUE(SameBits(other.RedParam(), -0.0));
    EXPECT_TRUE(SameBits(other.OverParam(), std::numeric_limits<double>::denorm_min()));
    EXPECT_EQ(other.Machine(), "Bench lathe");
    EXPECT_EQ(other.Units(), "X over Y");
    EXPECT_EQ(other.WizardCalc(), 9);
    EXPECT_TRUE(SameBits(other.WizardValue(), std::nextafter(1.0, 2.0)));
}

// The raw entry is read back through QSettings: a float must be stored as a byte array with
// exactly this byte pattern, not as text or a number.
TEST_F(RegInfoStore, FloatIsStoredAsEightLittleEndianBytes) {
    TRegInfo(FPath).SetLowParam(0.5);
    const QVariant raw = QSettings(FPath, QSettings::IniFormat).value("LowParam");
    ASSERT_EQ(raw.typeId(), QMetaType::QByteArray);
    EXPECT_EQ(raw.toByteArray(), QByteArray::fromHex("000000000000e03f"));
}

// Each entry has the wrong kind for its getter: text, an integer, a byte array of another length,
// a leading space or a number too big for an int. Every read must give the default instead of
// converting.
TEST_F(RegInfoStore, WrongKindsReadAsDefaults) {
    struct Case {
        const char* Name;
        QVariant Raw;
    };
    const Case cases[] = {
        {"HighParam", 3},                                       // a float stored as an integer
        {"LowParam", QByteArray("1234")},                       // a byte array of the wrong length
        {"OverParam", QString("32.5")},                         // a float stored as text
        {"FormWidth", QByteArray::fromHex("0000000000000040")}, // a float's bytes where an int belongs
        {"FormHeight", QString("tall")},
        {"FormTop", QString(" 7")},
        {"FormLeft", QString("99999999999")},
        {"Pictures", QString("yes")},
        {"Setup1", QByteArray::fromHex("0000000000000000")},
        {"Machine", QByteArray("Lathe")}, // bytes where a text belongs
    };
    for (const auto& c : cases)
        Poke(c.Name, c.Raw);
    const TRegInfo r(FPath);
    EXPECT_EQ(r.HighParam(), 3.175);
    EXPECT_EQ(r.LowParam(), 0.21166666666666667);
    EXPECT_EQ(r.OverParam(), 32);
    EXPECT_EQ(r.FormWidth(), -1);
    EXPECT_EQ(r.FormHeight(), -1);
    EXPECT_EQ(r.FormTop(), -1);
    EXPECT_EQ(r.FormLeft(), -1);
    EXPECT_TRUE(r.Pictures());
    EXPECT_TRUE(r.SetupOn(SetupTable[0]));
    EXPECT_EQ(r.Machine(), "Corvane KR9");
}

// Booleans are kept as integers and any non-zero value counts as on, 5 and -1 included, while
// ReadRegInteger still returns the 5 as written. An empty Machine text reads as the default.
TEST_F(RegInfoStore, BooleansAreIntegersAndEmptyMachineReadsDefault) {
    Poke("Pictures", 5);
    Poke("Filter", 0);
    Poke("Setup3", -1);
    Poke("Machine", QString());
    const TRegInfo r(FPath);
    EXPECT_TRUE(r.Pictures());
    EXPECT_FALSE(r.Filter());
    EXPECT_TRUE(r.SetupOn(SetupTable[2]));
    EXPECT_EQ(r.Machine(), "Corvane KR9");
    EXPECT_EQ(r.ReadRegInteger("Pictures", 0), 5);
}

// Two objects on one file see each other's writes at once, so no getter returns a value held from
// an earlier read.
TEST_F(RegInfoStore, NoCachingBetweenObjectsOnOneStore) {
    TRegInfo a(FPath);
    TRegInfo b(FPath);
    EXPECT_TRUE(b.SetupOn(SetupTable[1]));
    a.SetSetupOn(SetupTable[1], false);
    EXPECT_FALSE(b.SetupOn(SetupTable[1]));
    EXPECT_FALSE(a.SetupOn(SetupTable[1]));
    b.SetWizardValue(2.5);
    EXPECT_EQ(a.WizardValue(), 2.5);
    b.SetMachine("Other");
    EXPECT_EQ(a.Machine(), "Other");
    EXPECT_TRUE(a.Contains("Machine"));
}

// The store path runs through an existing file used as a folder, so the write fails. The setter
// must not throw, the value still reads as the default, and WriteFailure names both paths.
TEST_F(RegInfoStore, RefusedWriteDoesNothingAndSaysWhy) {
    // A file where the store's folder should be.
    const QString blocker = FDir.filePath("file");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TRegInfo r(blocker + "/sub/KR9Gear.ini");
    EXPECT_NO_THROW(r.SetFilter(true));
    EXPECT_FALSE(r.Filter());
    EXPECT_EQ(r.WriteFailure(), "Settings cannot be saved to \"" + blocker + "/sub/KR9Gear.ini\": \"" + blocker +
                                    "\" is a file, not a folder");
}

TEST(RegInfoInstance, DefaultIsTheUserStoreUnlessReplaced) {
    QStandardPaths::setTestModeEnabled(true);
    // With no store set, RegInfo() uses a store under the user's configuration location that ends
    // in the program's own folder and file name.
    EXPECT_TRUE(RegInfo().StorePath().endsWith("Quorlane/KR9Gear.conf")) << RegInfo().StorePath().toStdString();
    QTemporaryDir dir;
    TRegInfo mine(dir.filePath("x.ini"));
    SetRegInfo(&mine);
    EXPECT_EQ(&RegInfo(), &mine);
    // The store is reset to nullptr before mine goes out of scope, so RegInfo() no longer refers
    // to it; it then gives a different object.
    SetRegInfo(nullptr);
    EXPECT_NE(&RegInfo(), &mine);
}
