// The machine catalogue: which files are read, in what order, and which machine ends up in use.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"

namespace {

// Each test gets empty program, user and settings folders in new temporary directories, with the
// catalogue's folder overrides pointed at them and two gears whose DP a selected machine can
// overwrite.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // Test mode makes QStandardPaths hand out test-only locations, so nothing here touches the
        // real user's data folders.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FProgram.isValid());
        ASSERT_TRUE(FUser.isValid());
        ASSERT_TRUE(FStore.isValid());
        FUserMachines = FUser.filePath("machines");
        SetProgramFolder(FProgram.path());
        SetUserMachinesFolder(FUserMachines);
        // The settings file sits in its own temporary folder, so the "Machine" value written by
        // selecting a machine is discarded with the test.
        FReg = std::make_unique<TRegInfo>(FStore.filePath("KR9Gear.ini"));
        FGears.Append(20, 1, 1);
        FGears.Append(40, 1, 1);
        // MachineList, MachineCount and WorkingParams are globals shared by every test; clearing
        // them keeps one test's catalogue and machine from showing through in the next.
        MachineList.clear();
        MachineCount = 0;
        WorkingParams = TWorkingParams();
    }
    // Clearing the overrides keeps later tests from pointing at temporary folders that are deleted
    // with the fixture.
    void TearDown() override {
        SetProgramFolder(QString());
        SetUserMachinesFolder(QString());
    }
    static void Write(const QString& folder, const QString& name, const QByteArray& content) {
        QDir().mkpath(folder);
        ASSERT_TRUE(WriteAll(folder + "/" + name, content));
    }
    // The lambda collects every message the scan reports, so tests can count them and check their
    // text.
    TMachineListFill Fill() {
        return FillMachineList(*FReg, FGears, [this](const QString& m) { FMessages << m; });
    }
    QStringList CatalogueNames() const {
        QStringList names;
        for (int32_t i = 0; i < MachineCount; ++i)
            names << QString::fromStdString(MachineList[size_t(i)].NAME);
        return names;
    }

    QTemporaryDir FProgram, FUser, FStore;
    QString FUserMachines;
    std::unique_ptr<TRegInfo> FReg;
    TGears FGears;
    QStringList FMessages;
};

} // namespace

// Only .ldf files are read, and in file-name order rather than by NAME. With no machine
// remembered, the one named "Corvane KR9" is chosen: index 1 here, its DP 16 goes to both gears
// and its name is written to the settings.
TEST_F(Catalogue, ListsInFileNameOrderAndSelectsTheDefaultName) {
    Write(FProgram.path(), "b_corvane.ldf", "NAME=Corvane KR9\r\nDP=16\r\n");
    Write(FProgram.path(), "a_bench.ldf", "NAME=Bench lathe\r\nDP=24\r\n");
    Write(FProgram.path(), "notes.txt", "NAME=Not a machine\r\n");
    const TMachineListFill fill = Fill();
    EXPECT_EQ(fill.Names, (QStringList{"Bench lathe", "Corvane KR9"}));
    EXPECT_EQ(fill.Selected, 1);
    EXPECT_EQ(WorkingParams.NAME, "Corvane KR9");
    EXPECT_EQ(WorkingParams.DP, 16);
    EXPECT_EQ(FGears.Items(0)->DP(), 16);
    EXPECT_EQ(FGears.Items(1)->DP(), 16);
    EXPECT_EQ(FReg->ReadRegString("Machine"), "Corvane KR9"); // selecting writes the setting
    EXPECT_TRUE(FMessages.isEmpty());
}

// A remembered name matches a file's NAME only with the same letter case, so nothing is selected
// and the settings and gear DPs stay as they were.
TEST_F(Catalogue, NamesMatchWithLetterCase) {
    FReg->SetMachine("Bench lathe");
    Write(FProgram.path(), "a.ldf", "NAME=bench lathe\r\nDP=24\r\n");
    const TMachineListFill fill = Fill();
    EXPECT_EQ(fill.Names, QStringList{"bench lathe"});
    EXPECT_EQ(fill.Selected, -1);
    EXPECT_EQ(FReg->Machine(), "Bench lathe");    // the setting is left alone
    EXPECT_EQ(FGears.Items(0)->DP(), 20);         // the gears keep their DP
    EXPECT_EQ(WorkingParams.NAME, "bench lathe"); // the last file read stays in use

    // WorkingParams already holds this file's DP 24 from the scan; the next lines show that a name
    // differing only in case, set after DP is changed to 1, reloads nothing.
    ActivateMachine("BENCH LATHE");
    EXPECT_EQ(WorkingParams.DP, 24);
    WorkingParams.DP = 1;
    ActivateMachine("Bench lathe"); // no match: nothing changes
    EXPECT_EQ(WorkingParams.DP, 1);
}

// Both files with the same name are listed, and the later file is the one put in use, so Selected
// is 1 and DP is 32.
TEST_F(Catalogue, DuplicateNamesBothListedLastOneWins) {
    Write(FProgram.path(), "1.ldf", "NAME=Corvane KR9\r\nDP=16\r\n");
    Write(FProgram.path(), "2.ldf", "NAME=Corvane KR9\r\nDP=32\r\n");
    Write(FProgram.path(), "3.ldf", "NAME=Other\r\nDP=8\r\n");
    const TMachineListFill fill = Fill();
    EXPECT_EQ(fill.Names, (QStringList{"Corvane KR9", "Corvane KR9", "Other"}));
    EXPECT_EQ(fill.Selected, 1);
    EXPECT_EQ(WorkingParams.DP, 32);
    EXPECT_EQ(FGears.Items(0)->DP(), 32);

    // Picking the first item puts the second file's values in use as well.
    SelectMachine(fill.Names[0], *FReg);
    EXPECT_EQ(WorkingParams.DP, 32);
    EXPECT_EQ(WorkingParams.FileName, (FProgram.path() + "/2.ldf").toStdString());
}

// A file without NAME is listed as "Un-named" plus its 1-based place in the list; that name is
// remembered on selection, and a rescan matches it again at index 1.
TEST_F(Catalogue, NamelessFilesAreNumberedAndSelectable) {
    Write(FProgram.path(), "a.ldf", "NAME=First\r\n");
    Write(FProgram.path(), "b.ldf", "DP=12\r\n");
    const TMachineListFill fill = Fill();
    EXPECT_EQ(fill.Names, (QStringList{"First", "Un-named 2"}));
    SelectMachine("Un-named 2", *FReg);
    EXPECT_EQ(WorkingParams.DP, 12);
    EXPECT_EQ(FReg->Machine(), "Un-named 2");
    EXPECT_EQ(Fill().Selected, 1);
}

// User machines follow the shipped ones, and "b.LDF" shows the extension is matched in either
// letter case.
TEST_F(Catalogue, UserFolderComesAfterProgramFolder) {
    Write(FProgram.path(), "z.ldf", "NAME=Shipped\r\n");
    Write(FUserMachines, "a.ldf", "NAME=Mine\r\n");
    Write(FUserMachines, "b.LDF", "NAME=Mine too\r\n");
    EXPECT_EQ(Fill().Names, (QStringList{"Shipped", "Mine", "Mine too"}));
    EXPECT_EQ(WorkingParams.NAME, "Mine too"); // no remembered match: the last file read

    // A folder that is not there adds nothing.
    SetUserMachinesFolder(FUser.filePath("absent"));
    EXPECT_EQ(Fill().Names, QStringList{"Shipped"});
}

// A link to a missing file cannot be read: it is reported by file name and left out, while a file
// whose DP does not convert is reported but still listed and used.
TEST_F(Catalogue, UnreadableFileIsReportedAndScanGoesOn) {
    Write(FProgram.path(), "a.ldf", "NAME=Before\r\n");
    ASSERT_TRUE(QFile::link(FProgram.filePath("nowhere"), FProgram.filePath("b_broken.ldf")));
    Write(FProgram.path(), "c.ldf", "NAME=After\r\nDP=x\r\n");
    const TMachineListFill fill = Fill();
    EXPECT_EQ(fill.Names, (QStringList{"Before", "After"}));
    ASSERT_EQ(FMessages.size(), 2);
    EXPECT_TRUE(FMessages[0].contains("b_broken.ldf")) << FMessages[0].toStdString();
    EXPECT_EQ(FMessages[1], "Error converting number: x"); // faulty values still reported, machine listed
    EXPECT_EQ(WorkingParams.NAME, "After");
}

// With no files, the catalogue holds one built-in machine with the default values and no file
// name, and the gears' DP is left at 20.
TEST_F(Catalogue, NoFilesGivesTheBuiltInMachine) {
    const TMachineListFill fill = Fill();
    EXPECT_EQ(fill.Names, QStringList{"Corvane KR9"});
    EXPECT_EQ(fill.Selected, 0);
    ASSERT_EQ(MachineCount, 1);
    const TWorkingParams d = DefaultWorkingParams();
    EXPECT_EQ(WorkingParams.NAME, "Corvane KR9");
    EXPECT_TRUE(WorkingParams.FileName.empty());
    EXPECT_EQ(WorkingParams.DP, d.DP);
    EXPECT_EQ(WorkingParams.ARMB_MAX, d.ARMB_MAX);
    EXPECT_EQ(WorkingParams.DRIVER_TO_LEADSCREW, d.DRIVER_TO_LEADSCREW);
    EXPECT_EQ(FGears.Items(0)->DP(), 20);

    // A rescan empties the catalogue first.
    Write(FProgram.path(), "a.ldf", "NAME=Real\r\n");
    EXPECT_EQ(Fill().Names, QStringList{"Real"});
    EXPECT_EQ(MachineCount, 1);
}

// Without an override, user machines live under the per-user generic data location in
// "kr9gear_win32/machines".
TEST(CatalogueFolders, DefaultUserFolderIsPerUserData) {
    QStandardPaths::setTestModeEnabled(true);
    SetUserMachinesFolder(QString());
    EXPECT_EQ(UserMachinesFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kr9gear_win32/machines");
    SetProgramFolder("/some/where");
    EXPECT_EQ(ProgramFolder(), "/some/where");
    SetProgramFolder(QString());
}

// ProgramFolderFor prefers .ldf files beside the executable, then share/kr9gear beside the
// executable's parent, then falls back to the executable's folder.
TEST(CatalogueFolders, InstalledLayoutFindsSharedFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("bin");
    const QString share = root.filePath("share/kr9gear");
    QDir().mkpath(bin);
    QDir().mkpath(share);
    EXPECT_EQ(ProgramFolderFor(bin), bin); // nothing anywhere: the executable's folder
    QFile(share + "/kr9.ldf").open(QIODevice::WriteOnly);
    EXPECT_EQ(ProgramFolderFor(bin), share);
    QFile(bin + "/local.ldf").open(QIODevice::WriteOnly);
    EXPECT_EQ(ProgramFolderFor(bin), bin); // files beside the executable win (a build tree)
}

// A new machine gets a name no machine of the catalogue has; a name is taken when another file carries it.
TEST_F(Catalogue, NewMachinesGetNamesOfTheirOwn) {
    struct TCase {
        const char* Name;
        QStringList Taken;
        const char* Unique;
    };
    // The first free " (n)" from 2 upward is added; a trailing numbered suffix is replaced rather
    // than stacked, "(left)" is kept as part of the name, and "%" sequences are treated as plain
    // text.
    const TCase Cases[] = {
        {"Corvane KR9", {"Corvane KR9"}, "Corvane KR9 (2)"},
        {"Corvane KR9", {"Corvane KR9", "Corvane KR9 (2)", "Corvane KR9 (3)"}, "Corvane KR9 (4)"},
        {"Corvane KR9 (2)", {"Corvane KR9", "Corvane KR9 (2)"}, "Corvane KR9 (3)"},
        {"Lathe (left)", {"Lathe (left)"}, "Lathe (left) (2)"},
        {"", {""}, " (2)"},
        {"Lathe %2", {"Lathe %2"}, "Lathe %2 (2)"},
        {"%1", {"%1", "%1 (2)"}, "%1 (3)"},
        {"%1 (2)", {"%1 (2)"}, "%1 (3)"},
    };
    for (const TCase& c : Cases)
        EXPECT_EQ(UniqueMachineName(c.Name, c.Taken), c.Unique) << c.Name;

    Write(FProgram.path(), "1.ldf", "NAME=Corvane KR9\r\n");
    Write(FProgram.path(), "2.ldf", "NAME=Bench\r\n");
    Fill();
    EXPECT_EQ(::CatalogueNames(), (QStringList{"Corvane KR9", "Bench"}));
    const QString Own = FProgram.path() + "/1.ldf";
    // The file at the given path does not count against its own name, and the match is
    // case-sensitive, so "corvane kr9" is free.
    EXPECT_FALSE(MachineNameTaken("Corvane KR9", Own)); // its own name
    EXPECT_TRUE(MachineNameTaken("Bench", Own));
    EXPECT_TRUE(MachineNameTaken("Corvane KR9", FProgram.path() + "/new.ldf")); // a copy about to be saved
    EXPECT_FALSE(MachineNameTaken("corvane kr9", FProgram.path() + "/new.ldf"));
}
