// The machines editor: the boxes, their exit checks, and what OK, Cancel and New write.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../unit/DataTestLock.h"
#include "data/uCatalogue.h"
#include "data/uFileStamp.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "ui/fMachines.h"
#include "ui/uPrompter.h"

#include "GuiTestBase.h"

namespace {

// Bytes put in bench.ldf before each test. A file still equal to them shows the editor wrote
// nothing, since what the editor writes begins with "//\r\n// File:    ", as
// okWritesOnlyWhenSomethingChanged checks.
const QByteArray Marker("marker: not written by the editor\r\n");

// Compares the listed fields one by one, FileName included. The tests use it to show that a
// refused text or a Cancel left WorkingParams as it was, and that the editor's Backup matches the
// machine it opened with.
bool SameMachine(const TWorkingParams& a, const TWorkingParams& b) {
    return a.ARMA_MIN == b.ARMA_MIN && a.ARMA_MAX == b.ARMA_MAX && a.ARMB_MIN == b.ARMB_MIN &&
           a.ARMB_MAX == b.ARMB_MAX && a.CLEARANCE == b.CLEARANCE && a.CLEARANCE_G == b.CLEARANCE_G &&
           a.DRIVER_TO_LEADSCREW == b.DRIVER_TO_LEADSCREW && a.FileName == b.FileName && a.MAX_CALCS == b.MAX_CALCS &&
           a.MAX_DRIVER == b.MAX_DRIVER && a.MAX_SOLUTIONS == b.MAX_SOLUTIONS && a.NAME == b.NAME &&
           a.ROTATE_MIN == b.ROTATE_MIN && a.ROTATE_MAX == b.ROTATE_MAX && a.STD_FEED == b.STD_FEED &&
           a.XOFFSET == b.XOFFSET && a.YOFFSET == b.YOFFSET && a.DP == b.DP;
}

// Types a text into a box the way a user does, replacing what was there.
void Type(QLineEdit* box, const QString& text) {
    // The box must own the focus first, because the checks tested here run when focus leaves the
    // box; selectAll and Backspace then empty it before the new text is typed key by key.
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Returns what follows "key=" on the first line that starts with it, trimmed, which also drops the
// CR of a CRLF line: "DP=16\r" gives "16". No such line gives "<absent>", so a missing key can
// never pass for an empty value.
QString Line(const QByteArray& file, const QByteArray& key) {
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return QStringLiteral("<absent>");
}

} // namespace

// Each slot runs between init and cleanup, in a sandbox of its own. FPrompter collects the
// messages, questions and file-name requests the editor raises, and hands back the answers a test
// preset in FileAnswers and AskAnswers, so no real dialog opens.
class TestMachines : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boxesShowTheMachine_data();
    void boxesShowTheMachine();
    void leavingABoxChecksIt_data();
    void leavingABoxChecksIt();
    void okWritesOnlyWhenSomethingChanged_data();
    void okWritesOnlyWhenSomethingChanged();
    void okTakesOverTheBoxStillBeingTyped_data();
    void okTakesOverTheBoxStillBeingTyped();
    void okWithARefusedBoxStaysOpenAndReportsOnce();
    void aFailedWriteKeepsTheEditorOpen();
    void cancelPutsTheMachineBack_data();
    void cancelPutsTheMachineBack();
    void newWritesANewFile_data();
    void newWritesANewFile();
    void newStartsInTheUserFolderWhenTheProgramFolderIsNotWritable();
    void newInAnInstalledCopySavesInTheUserFolder();
    void aMachineWithoutAFileIsSavedAsNew();
    void executeReleasesTheEditor();
    void moduleAndDPFollowEachOther();
    void okAfterTheFileChangedElsewhereAsks_data();
    void okAfterTheFileChangedElsewhereAsks();
    void nameRefusesLineBreaksAndControls_data();
    void nameRefusesLineBreaksAndControls();
    void machinesEditorLabelsFit();

private:
    // Sandbox path of bench.ldf, the file WorkingParams points at unless a test points it
    // elsewhere.
    QString FPath;

    // Waits for the window to become active, because focus moves such as Tab out of a box only
    // take effect in an active window, and the exit checks depend on them.
    void Open(TfrmMachines& editor) {
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
    }
};

void TestMachines::init() {
    // The sandbox must be open before any TempPath call, since the folders and the file below all
    // live inside it.
    QVERIFY(OpenSandbox());
    SetProgramFolder(TempPath());
    // The per-user folder is only a path here; it is not created, and
    // newStartsInTheUserFolderWhenTheProgramFolderIsNotWritable relies on it being absent.
    SetUserMachinesFolder(TempPath(QStringLiteral("user/machines")));
    FPath = TempPath(QStringLiteral("bench.ldf"));
    // Each test writes its own bench.ldf: what an earlier one wrote there is not an edit made elsewhere.
    ForgetMachineFiles();
    // Every test starts from the machine "Bench lathe" tied to bench.ldf; the catalogue tests
    // compare names against this one.
    WorkingParams.NAME = "Bench lathe";
    WorkingParams.FileName = FPath.toStdString();
    // The file holds Marker, not a machine, so any write the editor makes shows up as a
    // difference.
    QVERIFY(WriteAll(FPath, Marker));
}

void TestMachines::cleanup() {
    CloseSandbox();
}

// Each row lists the box texts in the order of the boxes list in boxesShowTheMachine. The comma
// row expects the same values with a comma as decimal separator, and integers such as 50000
// without grouping.
void TestMachines::boxesShowTheMachine_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("full stop") << false
                               << QStringList{"Bench lathe", "41.275",   "88.9",    "41.275", "123.825", "15.24",
                                              "3",           "50000",    "60",      "1000",   "-20",     "15",
                                              "3.175",       "-61.9125", "90.4875", "20"};
    QTest::newRow("comma") << true << QStringList{"Bench lathe", "41,275",   "88,9",    "41,275", "123,825", "15,24",
                                                  "3",           "50000",    "60",      "1000",   "-20",     "15",
                                                  "3,175",       "-61,9125", "90,4875", "20"};
}

// The locale is set before the editor is built, because the boxes and the filename tooltip are
// already filled before show, as the tooltip check shows.
void TestMachines::boxesShowTheMachine() {
    QFETCH(bool, comma);
    QFETCH(QStringList, texts);
    if (comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfrmMachines editor;
    QCOMPARE(editor.windowTitle(), QStringLiteral("Machines editor"));
    QCOMPARE(editor.size(), QSize(470, 464));
    // The tooltip carries the full path, while the label text is only checked for its ending after
    // show.
    QCOMPARE(editor.labFilename->toolTip(), FPath);
    editor.show();
    QVERIFY(editor.labFilename->text().endsWith(QStringLiteral("bench.ldf")));
    const QList<QLineEdit*> boxes{
        editor.edtNAME,       editor.edtARMA_MIN,      editor.edtARMA_MAX,    editor.edtARMB_MIN,
        editor.edtARMB_MAX,   editor.edtCLEARANCE,     editor.edtCLEARANCE_G, editor.edtMAX_CALCS,
        editor.edtMAX_DRIVER, editor.edtMAX_SOLUTIONS, editor.edtROTATE_MIN,  editor.edtROTATE_MAX,
        editor.edtSTD_FEED,   editor.edtXOFFSET,       editor.edtYOFFSET,     editor.edtDP};
    QCOMPARE(boxes.size(), texts.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i]->text(), texts[i]);
        // Each box's objectName is the member's name, which lets leavingABoxChecksIt find a box by
        // name with findChild.
        QCOMPARE(editor.findChild<QLineEdit*>(boxes[i]->objectName()), boxes[i]);
    }
    // Only filling the boxes must not count as a change, and the backup kept for Cancel must equal
    // the machine as opened.
    QVERIFY(!editor.Changed());
    QVERIFY(SameMachine(editor.Backup(), WorkingParams));
    QCOMPARE(editor.btnOK->text(), QStringLiteral("OK"));
    QCOMPARE(editor.btnCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(editor.btnNew->text(), QStringLiteral("New"));
}

// Columns: box name, text typed, German locale or not, the one message expected (empty for none),
// and whether Changed() turns true. A text equal in value to the current one, such as "20.000" for
// DP 20 or "3.175e0", is accepted but is not a change. A float may carry blanks on either side, an
// integer only in front. 2147483648 is one above the largest 32-bit int. Names compare
// case-sensitively and keep their blanks. Module "1.27" is the module already shown for DP 20,
// since 25.4 / 20 = 1.27.
void TestMachines::leavingABoxChecksIt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    QTest::newRow("float not a number") << "edtDP"
                                        << "abc" << false << "Invalid number abc" << false;
    QTest::newRow("float same value") << "edtDP"
                                      << "20" << false << "" << false;
    QTest::newRow("float same value written longer") << "edtDP"
                                                     << "20.000" << false << "" << false;
    QTest::newRow("float with blanks") << "edtDP"
                                       << " 16 " << false << "" << true;
    QTest::newRow("float negative length") << "edtARMA_MIN"
                                           << "-5" << false << "" << true;
    QTest::newRow("float exponent") << "edtSTD_FEED"
                                    << "3.175e0" << false << "" << false;
    QTest::newRow("float empty") << "edtXOFFSET"
                                 << "" << false << "Invalid number " << false;
    QTest::newRow("float grouping") << "edtROTATE_MIN"
                                    << "1,000" << false << "Invalid number 1,000" << false;
    QTest::newRow("comma accepted") << "edtCLEARANCE"
                                    << "1,5" << true << "" << true;
    QTest::newRow("full stop refused under comma") << "edtCLEARANCE"
                                                   << "1.5" << true << "Invalid number 1.5" << false;
    QTest::newRow("integer with decimals") << "edtMAX_DRIVER"
                                           << "12.5" << false << "Invalid integer 12.5" << false;
    QTest::newRow("integer blank before") << "edtMAX_DRIVER"
                                          << " 48" << false << "" << true;
    QTest::newRow("integer blank after") << "edtMAX_DRIVER"
                                         << "48 " << false << "Invalid integer 48 " << false;
    QTest::newRow("integer too big") << "edtMAX_CALCS"
                                     << "2147483648" << false << "Invalid integer 2147483648" << false;
    QTest::newRow("integer same") << "edtMAX_SOLUTIONS"
                                  << "1000" << false << "" << false;
    QTest::newRow("name blank") << "edtNAME"
                                << "" << false << "Name cannot be blank" << false;
    QTest::newRow("name same") << "edtNAME"
                               << "Bench lathe" << false << "" << false;
    QTest::newRow("name other case") << "edtNAME"
                                     << "bench lathe" << false << "" << true;
    QTest::newRow("name blanks kept") << "edtNAME"
                                      << "  Mini " << false << "" << true;
    QTest::newRow("module not a number") << "edtModule"
                                         << "abc" << false << "Invalid number abc" << false;
    QTest::newRow("module zero") << "edtModule"
                                 << "0" << false << "Invalid number 0" << false;
    QTest::newRow("module negative") << "edtModule"
                                     << "-1" << false << "Invalid number -1" << false;
    QTest::newRow("module as shown") << "edtModule"
                                     << "1.27" << false << "" << false;
    QTest::newRow("module 1") << "edtModule"
                              << "1" << false << "" << true;
    QTest::newRow("module with a comma") << "edtModule"
                                         << "1,5" << true << "" << true;
}

// Types into one box, then Tabs out so its exit check runs, and checks the message, the focus,
// Changed() and the field written to WorkingParams.
void TestMachines::leavingABoxChecksIt() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, comma);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    if (comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Copied before the editor exists, so it matches the machine as the editor found it.
    const TWorkingParams before = WorkingParams;
    TfrmMachines editor;
    Open(editor);
    auto* edit = editor.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    Type(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);

    // At most one message is expected: a refused text is reported once per check, never repeated.
    QCOMPARE(FPrompter.Messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(editor.Changed(), changed);
    // A refused text keeps the focus in its box and leaves the field alone; the box keeps the text as typed.
    QCOMPARE(QApplication::focusWidget() == edit, !message.isEmpty());
    QCOMPARE(edit->text(), typed);
    if (!changed)
        QVERIFY(SameMachine(WorkingParams, before));
    if (box == QLatin1String("edtNAME") && changed)
        QCOMPARE(QString::fromStdString(WorkingParams.NAME), typed);
    if (box == QLatin1String("edtDP") && changed)
        QCOMPARE(WorkingParams.DP, 16.0);
    if (box == QLatin1String("edtModule") && changed) {
        double module = 0;
        QVERIFY(TryStrToFloat(typed, module));
        // The expected DP is computed as 25.4L / module in long double, then narrowed to double
        // and compared exactly: module 1 gives 25.4, module "1,5" gives about 16.933.
        QCOMPARE(WorkingParams.DP, static_cast<double>(25.4L / module));
        // Setting the module rewrites the DP box from the new DP.
        QCOMPARE(editor.edtDP->text(), FloatToStrGeneral(WorkingParams.DP));
    }
    if (box == QLatin1String("edtCLEARANCE") && changed)
        QCOMPARE(WorkingParams.CLEARANCE, 1.5);
    if (box == QLatin1String("edtMAX_DRIVER") && changed)
        QCOMPARE(WorkingParams.MAX_DRIVER, 48);
    // Nothing is written while the editor is open.
    QCOMPARE(ReadAll(FPath), Marker);
}

// Columns: box to type into (empty for none), text, and whether OK must rewrite the file. Retyping
// DP as 20, its current value, counts as no change.
void TestMachines::okWritesOnlyWhenSomethingChanged_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing typed") << ""
                                   << "" << false;
    QTest::newRow("same value retyped") << "edtDP"
                                        << "20" << false;
    QTest::newRow("new DP") << "edtDP"
                            << "16" << true;
    QTest::newRow("new name") << "edtNAME"
                              << "Bench lathe II" << true;
}

// OK closes with Accepted in every row and raises no message. The file is rewritten only when a
// change was made.
void TestMachines::okWritesOnlyWhenSomethingChanged() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, written);
    TfrmMachines editor;
    Open(editor);
    if (!box.isEmpty()) {
        Type(editor.findChild<QLineEdit*>(box), typed);
        QTest::keyClick(editor.findChild<QLineEdit*>(box), Qt::Key_Tab);
    }
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(FPrompter.Messages.isEmpty());
    const QByteArray file = ReadAll(FPath);
    if (!written) {
        QCOMPARE(file, Marker);
        return;
    }
    // A written file starts with the editor's header comment, not with Marker.
    QVERIFY(file.startsWith("//\r\n// File:    "));
    QCOMPARE(Line(file, "NAME"), QString::fromStdString(WorkingParams.NAME));
    // Only the DP row changes DP; the name row must still write DP 20.
    QCOMPARE(Line(file, "DP"), box == QLatin1String("edtDP") ? QStringLiteral("16") : QStringLiteral("20"));
}

// The mouse row clicks OK. The keyboard row calls btnOKClick directly, so focus never leaves the
// box and the box's exit check never runs first. OK must take the typed text over either way.
void TestMachines::okTakesOverTheBoxStillBeingTyped_data() {
    QTest::addColumn<bool>("mouse");
    QTest::newRow("mouse click") << true;
    QTest::newRow("keyboard, focus still in the box") << false;
}

void TestMachines::okTakesOverTheBoxStillBeingTyped() {
    QFETCH(bool, mouse);
    TfrmMachines editor;
    Open(editor);
    // No Tab after typing: the box is still being edited when OK is pressed.
    Type(editor.edtXOFFSET, QStringLiteral("-60"));
    if (mouse)
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    else
        editor.btnOKClick();
    QVERIFY(!editor.isVisible());
    // The typed -60 reaches both the machine and the file.
    QCOMPARE(WorkingParams.XOFFSET, -60.0);
    QCOMPARE(Line(ReadAll(FPath), "XOFFSET"), QStringLiteral("-60"));
}

// "9O" ends in a letter O, so the number is refused. OK must report it once, put the focus back in
// the box, keep the editor open and leave Marker in the file.
void TestMachines::okWithARefusedBoxStaysOpenAndReportsOnce() {
    TfrmMachines editor;
    Open(editor);
    Type(editor.edtYOFFSET, QStringLiteral("9O"));
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(editor.isVisible());
    // Exactly one message, not one from leaving the box plus one from OK.
    QCOMPARE(FPrompter.Messages, QStringList{"Invalid number 9O"});
    QCOMPARE(QApplication::focusWidget(), editor.edtYOFFSET);
    QCOMPARE(ReadAll(FPath), Marker);

    // Each press of OK reports it once more, and still writes nothing.
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(editor.isVisible());
    // Each further OK adds exactly one more message.
    QCOMPARE(FPrompter.Messages.size(), 2);
    QCOMPARE(ReadAll(FPath), Marker);

    // Once mended, OK goes through.
    Type(editor.edtYOFFSET, QStringLiteral("90"));
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    // The corrected text passes without another message, and OK writes it.
    QCOMPARE(FPrompter.Messages.size(), 2);
    QCOMPARE(Line(ReadAll(FPath), "YOFFSET"), QStringLiteral("90"));
}

void TestMachines::aFailedWriteKeepsTheEditorOpen() {
    // A folder where the file should be: the write cannot replace it.
    const QString blocked = TempPath(QStringLiteral("blocked.ldf"));
    // A directory now sits at the file's path, so writing the machine file there fails.
    QVERIFY(QDir().mkpath(blocked));
    WorkingParams.FileName = blocked.toStdString();
    TfrmMachines editor;
    Open(editor);
    Type(editor.edtDP, QStringLiteral("12"));
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(editor.isVisible());
    QCOMPARE(FPrompter.Messages.size(), 1);
    // The failure is reported once, and the message names the file that could not be written.
    QVERIFY2(FPrompter.Messages[0].contains(QStringLiteral("blocked.ldf")), qPrintable(FPrompter.Messages[0]));
    // The edit is kept in the machine, the box and Changed(), so OK can be tried again or Cancel
    // can undo it.
    QCOMPARE(WorkingParams.DP, 12.0);
    QCOMPARE(editor.edtDP->text(), QStringLiteral("12"));
    QVERIFY(editor.Changed());
}

// Each row leaves the editor another way: the Cancel button, Escape, or closing the window.
void TestMachines::cancelPutsTheMachineBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close";
}

// Leaving a box writes its value into WorkingParams at once, as the XOFFSET check shows. Cancel
// must therefore restore the backup, including the name.
void TestMachines::cancelPutsTheMachineBack() {
    QFETCH(QString, how);
    const TWorkingParams before = WorkingParams;
    TfrmMachines editor;
    Open(editor);
    Type(editor.edtXOFFSET, QStringLiteral("-10"));
    QTest::keyClick(editor.edtXOFFSET, Qt::Key_Tab);
    Type(editor.edtNAME, QStringLiteral("Renamed"));
    QTest::keyClick(editor.edtNAME, Qt::Key_Tab);
    QCOMPARE(WorkingParams.XOFFSET, -10.0);
    // A refused text in the box being left does not stand in the way of Cancel.
    Type(editor.edtDP, QStringLiteral("abc"));
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(editor.edtDP, Qt::Key_Escape);
    else
        editor.close();
    QVERIFY(!editor.isVisible());
    // Every way of leaving gives Rejected, restores the machine exactly and writes nothing.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QVERIFY(FPrompter.Messages.isEmpty());
    QVERIFY(SameMachine(WorkingParams, before));
    QCOMPARE(ReadAll(FPath), Marker);
}

// Columns: the answer to the file-name request, relative to the sandbox (empty means the request
// was cancelled), the file expected, and whether OK or Cancel follows. "copy" shows that the ldf
// suffix is added.
void TestMachines::newWritesANewFile_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("then");
    QTest::newRow("then OK with a new name") << "copy.ldf"
                                             << "copy.ldf"
                                             << "ok";
    QTest::newRow("then Cancel") << "copy.ldf"
                                 << "copy.ldf"
                                 << "cancel";
    QTest::newRow("suffix added") << "copy"
                                  << "copy.ldf"
                                  << "ok";
    QTest::newRow("cancelled") << ""
                               << ""
                               << "ok";
}

// New asks for a file name, writes the current machine there at once under a name no listed
// machine uses, and points the editor at that file. OK then refuses a name already taken; Cancel
// restores the old machine but leaves the new file on disk.
void TestMachines::newWritesANewFile() {
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(QString, then);
    const TWorkingParams before = WorkingParams;
    // The catalogue holds another machine of this name: a copy must not take it.
    TWorkingParams other = WorkingParams;
    other.FileName = TempPath(QStringLiteral("other.ldf")).toStdString();
    MachineList = {other};
    MachineCount = 1;
    TfrmMachines editor;
    Open(editor);
    Type(editor.edtDP, QStringLiteral("10"));
    // A null QString as answer stands for a cancelled request.
    FPrompter.FileAnswers = {answer.isEmpty() ? QString() : TempPath(answer)};
    QTest::mouseClick(editor.btnNew, Qt::LeftButton);

    QCOMPARE(FPrompter.FileRequests.size(), size_t(1));
    const auto& request = FPrompter.FileRequests[0];
    QCOMPARE(request.Title, QStringLiteral("Name for new file"));
    QCOMPARE(request.Filter, QStringLiteral("LDF files (*.ldf)"));
    QCOMPARE(request.DefaultSuffix, QStringLiteral("ldf"));
    // The request starts in the program folder set in init, since that folder takes new files.
    QCOMPARE(request.Folder, TempPath());
    QVERIFY(editor.isVisible());

    if (expected.isEmpty()) {
        // Cancelled: the machine still points at its old file and keeps its name, which OK then writes.
        QCOMPARE(editor.edtNAME->text(), QStringLiteral("Bench lathe"));
        QCOMPARE(QString::fromStdString(WorkingParams.FileName), FPath);
        // A cancelled New creates no file; bench.ldf is still the only .ldf in the sandbox.
        QCOMPARE(QDir(TempPath()).entryList({"*.ldf"}, QDir::Files), QStringList{"bench.ldf"});
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        // With New cancelled, OK still writes the DP edit to the old file.
        QCOMPARE(Line(ReadAll(FPath), "DP"), QStringLiteral("10"));
        return;
    }
    const QString newPath = TempPath(expected);
    // After New, the machine and the tooltip point at the new file.
    QCOMPARE(QString::fromStdString(WorkingParams.FileName), newPath);
    QCOMPARE(editor.labFilename->toolTip(), newPath);
    // The new file is written by New itself, before OK, with the DP typed earlier.
    QCOMPARE(Line(ReadAll(newPath), "DP"), QStringLiteral("10"));
    // The copy is proposed a name no machine has.
    QCOMPARE(Line(ReadAll(newPath), "NAME"), QStringLiteral("Bench lathe (2)"));
    // The new file still counts as a change, so Cancel can undo it, and the name box gets the
    // focus so the name can be retyped.
    QVERIFY(editor.Changed());
    QCOMPARE(QApplication::focusWidget(), editor.edtNAME);

    if (then == QLatin1String("ok")) {
        // The name of the machine it was copied from is refused, and the box keeps the focus.
        Type(editor.edtNAME, QStringLiteral("Bench lathe"));
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        QVERIFY(editor.isVisible());
        QCOMPARE(FPrompter.Messages,
                 QStringList{QStringLiteral(
                     "A machine named \"Bench lathe\" is already in the list. Give this one a name of its own.")});
        FPrompter.Messages.clear();
        // The refused name never reaches the machine; it keeps the proposed one.
        QCOMPARE(QString::fromStdString(WorkingParams.NAME), QStringLiteral("Bench lathe (2)"));
        Type(editor.edtNAME, QStringLiteral("Bench lathe, fine feeds"));
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QCOMPARE(Line(ReadAll(newPath), "NAME"), QStringLiteral("Bench lathe, fine feeds"));
    } else {
        QTest::mouseClick(editor.btnCancel, Qt::LeftButton);
        QVERIFY(SameMachine(WorkingParams, before));
        QCOMPARE(Line(ReadAll(newPath), "NAME"), QStringLiteral("Bench lathe (2)"));
    }
    // Neither path touches the original file, and no message is left over.
    QCOMPARE(ReadAll(FPath), Marker);
    QVERIFY(FPrompter.Messages.isEmpty());
}

// A program folder that does not exist cannot take new files. NewMachineFileFolder then creates
// the per-user folder and returns it; once the program folder is back, it is returned again.
void TestMachines::newStartsInTheUserFolderWhenTheProgramFolderIsNotWritable() {
    SetProgramFolder(TempPath(QStringLiteral("no such folder")));
    const QString user = TempPath(QStringLiteral("user/machines"));
    QVERIFY(!QFileInfo::exists(user));
    QCOMPARE(NewMachineFileFolder(), user);
    QVERIFY(QFileInfo(user).isDir());
    SetProgramFolder(TempPath());
    QCOMPARE(NewMachineFileFolder(), TempPath());
}

// An installed copy: the program's folder refuses new files and the per-user folder does not exist yet. New makes
// the folder, starts there, and the machine saved there is listed with the shipped ones.
void TestMachines::newInAnInstalledCopySavesInTheUserFolder() {
    const QString program = TempPath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program));
    // The shipped machine is a real machine file, so the later scan lists it.
    QVERIFY(WriteAll(QDir(program).filePath(QStringLiteral("bench.ldf")), MachineFileText(WorkingParams, {})));
    SetProgramFolder(program);
    const QString user = TempPath(QStringLiteral("user/machines"));
    // Neither the per-user folder nor its parent exists yet.
    QVERIFY(!QFileInfo::exists(TempPath(QStringLiteral("user"))));
    // Where the program's folder takes new files (a build), New starts there but makes the per-user folder all the
    // same, so its path can be typed.
    QCOMPARE(NewMachineFileFolder(), program);
    QVERIFY(QFileInfo(user).isDir());
    // Removing it again makes the New below have to create the folder itself.
    QVERIFY(QDir(TempPath(QStringLiteral("user"))).removeRecursively());

    TFolderLock lock(program);
    // Locked() false means the folder could not be made to refuse new files, and the rest of the
    // test is skipped.
    if (!lock.Locked())
        QSKIP("cannot make a folder refuse new files for this user");

    TfrmMachines editor;
    Open(editor);
    const QString mine = QDir(user).filePath(QStringLiteral("mine.ldf"));
    FPrompter.FileAnswers = {mine};
    QTest::mouseClick(editor.btnNew, Qt::LeftButton);
    QCOMPARE(FPrompter.FileRequests.size(), size_t{1});
    // The request starts in the per-user folder, which New has just created again.
    QCOMPARE(FPrompter.FileRequests[0].Folder, user);
    QVERIFY(QFileInfo(user).isDir());
    Type(editor.edtNAME, QStringLiteral("My lathe"));
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QVERIFY(FPrompter.Messages.isEmpty());
    // OK writes the renamed machine into the file chosen in the per-user folder.
    QCOMPARE(Line(ReadAll(mine), "NAME"), QStringLiteral("My lathe"));

    // The scan expects exactly these two names in this order: the program folder's machine, then
    // the one in the per-user folder.
    ScanMachineFiles({});
    QStringList names;
    for (int32_t i = 0; i < MachineCount; ++i)
        names << QString::fromStdString(MachineList[static_cast<size_t>(i)].NAME);
    QCOMPARE(names, (QStringList{"Bench lathe", "My lathe"}));
}

// DefaultWorkingParams carries no file, so the tooltip is empty. OK with no change closes without
// asking for a file. With a change, OK asks for a file name first; a cancelled request keeps the
// editor open with the edit, and a given name is written.
void TestMachines::aMachineWithoutAFileIsSavedAsNew() {
    WorkingParams = DefaultWorkingParams();
    WorkingParams.NAME = "Corvane KR9";
    TfrmMachines editor;
    Open(editor);
    QCOMPARE(editor.labFilename->toolTip(), QString());

    // Unchanged: OK writes nothing and asks nothing.
    editor.btnOKClick();
    QVERIFY(FPrompter.FileRequests.empty());
    QVERIFY(!editor.isVisible());

    // A second editor, because the first has already closed.
    TfrmMachines second;
    Open(second);
    Type(second.edtMAX_DRIVER, QStringLiteral("40"));
    // The name asked for is cancelled: nothing written, the editor stays open with the edit.
    FPrompter.FileAnswers = {QString()};
    QTest::mouseClick(second.btnOK, Qt::LeftButton);
    QVERIFY(second.isVisible());
    QCOMPARE(FPrompter.FileRequests.size(), size_t(1));
    // The edit survives the cancelled save.
    QCOMPARE(WorkingParams.MAX_DRIVER, 40);

    FPrompter.FileAnswers = {TempPath(QStringLiteral("kr9.ldf"))};
    QTest::mouseClick(second.btnOK, Qt::LeftButton);
    QVERIFY(!second.isVisible());
    QCOMPARE(second.result(), int(QDialog::Accepted));
    const QByteArray file = ReadAll(TempPath(QStringLiteral("kr9.ldf")));
    QCOMPARE(Line(file, "MAX_DRIVER"), QStringLiteral("40"));
    QCOMPARE(Line(file, "NAME"), QStringLiteral("Corvane KR9"));
}

// The module box shows 25.4 / DP and follows DP's box; a module typed sets DP, which OK writes.
void TestMachines::moduleAndDPFollowEachOther() {
    TfrmMachines editor;
    Open(editor);
    QCOMPARE(editor.edtModule->text(), QStringLiteral("1.27"));
    // Beside DP in its row, and after it in the tab order.
    QCOMPARE(editor.edtModule->geometry().center().y(), editor.edtDP->geometry().center().y());
    // The module box sits to the right of the DP box, on the same centre line.
    QVERIFY(editor.edtModule->geometry().left() > editor.edtDP->geometry().right());

    Type(editor.edtDP, QStringLiteral("16"));
    QTest::keyClick(editor.edtDP, Qt::Key_Tab);
    QCOMPARE(editor.edtModule->text(), QStringLiteral("1.5875"));
    // Tab from DP lands on the module box, so module follows DP in the tab order.
    QCOMPARE(QApplication::focusWidget(), editor.edtModule);
    // No pitch, no module; leaving the empty box as it is asks nothing.
    Type(editor.edtDP, QStringLiteral("0"));
    QTest::keyClick(editor.edtDP, Qt::Key_Tab);
    QCOMPARE(editor.edtModule->text(), QString());
    QCOMPARE(QApplication::focusWidget(), editor.edtModule);
    QTest::keyClick(editor.edtModule, Qt::Key_Tab);
    QVERIFY(FPrompter.Messages.isEmpty());

    // No Tab follows: OK itself must take over the module and set DP.
    Type(editor.edtModule, QStringLiteral("1"));
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(WorkingParams.DP, 25.4);
    // A DP of 25.4 is written as "25.4".
    QCOMPARE(Line(ReadAll(FPath), "DP"), QStringLiteral("25.4"));
    QVERIFY(FPrompter.Messages.isEmpty());
}

// Each row is the answer to the question OK asks: 0 overwrite, 1 reload, 2 cancel, and -1 the
// question closed without a choice.
void TestMachines::okAfterTheFileChangedElsewhereAsks_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("overwrite") << 0;
    QTest::newRow("reload") << 1;
    QTest::newRow("cancel") << 2;
    QTest::newRow("closed") << -1;
}

// The machine's file changed in a text editor between the editor's start and OK: OK asks. Overwrite writes the
// machine shown; Reload shows the file as it is now and stays open; Cancel stays open and writes nothing.
void TestMachines::okAfterTheFileChangedElsewhereAsks() {
    QFETCH(int, choice);
    // A real machine file is written and loaded, so the machine holds a read of the file that
    // later changes can be compared against.
    QVERIFY(WriteAll(FPath, MachineFileText(WorkingParams, {})));
    LoadMachineFile(FPath, {});
    TfrmMachines editor;
    Open(editor);
    Type(editor.edtDP, QStringLiteral("16"));
    QTest::keyClick(editor.edtDP, Qt::Key_Tab);
    const QByteArray elsewhere = "NAME=Bench lathe, edited by hand\r\nDP=12\r\nMAX_DRIVER=48\r\n";
    // The file is replaced behind the editor's back after the edit; its DP, name and MAX_DRIVER
    // differ from the machine shown.
    QVERIFY(WriteAll(FPath, elsewhere));

    FPrompter.AskAnswers = {choice};
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    // OK asks exactly one question, naming the file, and shows no message.
    QCOMPARE(FPrompter.Questions.size(), 1);
    QVERIFY2(FPrompter.Questions[0].startsWith(FPath + QStringLiteral(" has been changed since it was read")),
             qPrintable(FPrompter.Questions[0]));
    QVERIFY(FPrompter.Messages.isEmpty());
    // Only overwrite closes the editor; reload, cancel and a closed question keep it open.
    QCOMPARE(editor.isVisible(), choice != 0);
    if (choice == 0) {
        // Overwrite writes the machine shown, with the edited DP and the old name.
        QCOMPARE(Line(ReadAll(FPath), "DP"), QStringLiteral("16"));
        QCOMPARE(Line(ReadAll(FPath), "NAME"), QStringLiteral("Bench lathe"));
        return;
    }
    if (choice == 1) {
        QCOMPARE(editor.edtNAME->text(), QStringLiteral("Bench lathe, edited by hand"));
        QCOMPARE(editor.edtDP->text(), QStringLiteral("12"));
        // The module box shows 25.4 / 12 to 15 significant digits.
        QCOMPARE(editor.edtModule->text(), QString::number(25.4 / 12, 'g', 15));
        QCOMPARE(editor.edtMAX_DRIVER->text(), QStringLiteral("48"));
        QCOMPARE(WorkingParams.DP, 12.0);
        // After reload the editor counts as unchanged, so the next OK neither asks nor writes.
        QVERIFY(!editor.Changed());
        // In step with the file now: OK closes without asking again or writing.
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QCOMPARE(FPrompter.Questions.size(), 1);
    } else {
        // Cancel and a closed question keep the edit in the machine, unwritten.
        QCOMPARE(WorkingParams.DP, 16.0);
        editor.reject();
    }
    // Except for overwrite, the file keeps the text written elsewhere.
    QCOMPARE(ReadAll(FPath), elsewhere);
}

void TestMachines::nameRefusesLineBreaksAndControls_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("refused");
    QTest::newRow("LF") << QStringLiteral("Evil\nDP=1\nMAX_DRIVER=5") << true;
    QTest::newRow("CR") << QStringLiteral("Evil\rDP=1") << true;
    // The length is given as 8, so the NUL and the text after it stay in the string.
    QTest::newRow("NUL") << QString::fromUtf16(u"Nul\0DP=1", 8) << true;
    QTest::newRow("tab") << QStringLiteral("Tab\tbed") << true;
    // U+2028 is a line separator, refused as the other rows are.
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b") << true;
    QTest::newRow("equals sign") << QStringLiteral("a=b") << false;
    QTest::newRow("comment mark") << QStringLiteral("//x") << false;
}

// A name pasted with line breaks or other control characters is refused as a blank one is; "=" and "//" are plain
// characters of a name and come back from the file as typed.
void TestMachines::nameRefusesLineBreaksAndControls() {
    QFETCH(QString, pasted);
    QFETCH(bool, refused);
    TfrmMachines editor;
    Open(editor);
    // setText puts in the whole string at once, as a paste does, control characters included; the
    // box has the focus first so Tab runs its exit check.
    editor.edtNAME->setFocus(Qt::MouseFocusReason);
    editor.edtNAME->setText(pasted);
    QTest::keyClick(editor.edtNAME, Qt::Key_Tab);
    if (refused) {
        QCOMPARE(FPrompter.Messages,
                 QStringList{QStringLiteral("Name cannot contain line breaks or other control characters")});
        QCOMPARE(QApplication::focusWidget(), editor.edtNAME);
        // The refused name reaches neither the machine nor Changed().
        QCOMPARE(WorkingParams.NAME, std::string("Bench lathe"));
        QVERIFY(!editor.Changed());
        // OK does not take it over either: the editor stays open and writes nothing.
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        QVERIFY(editor.isVisible());
        QCOMPARE(ReadAll(FPath), Marker);
        editor.reject();
        return;
    }
    QVERIFY(FPrompter.Messages.isEmpty());
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    // Reading the files back finds one machine, and its name equals the pasted text, "=" and "//"
    // included.
    ScanMachineFiles({});
    QCOMPARE(MachineCount, 1);
    QCOMPARE(QString::fromStdString(MachineList[0].NAME), pasted);
}

// ExecuteMachinesEditor opens the editor and waits for it to close. A zero-time timer runs inside
// that wait, finds the visible editor among the top-level widgets, types DP 8 and presses OK.
void TestMachines::executeReleasesTheEditor() {
    QPointer<TfrmMachines> seen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TfrmMachines*>(w); editor && editor->isVisible())
                seen = editor;
        QVERIFY(seen);
        Type(seen->edtDP, QStringLiteral("8"));
        seen->btnOKClick();
    });
    QCOMPARE(ExecuteMachinesEditor(nullptr), int(QDialog::Accepted));
    // The QPointer is null after the call returns, so the editor no longer exists by then.
    QVERIFY(seen.isNull());
    // The OK pressed from inside the timer wrote DP 8.
    QCOMPARE(Line(ReadAll(FPath), "DP"), QStringLiteral("8"));
}

// Checks that every label with text, except the filename label, gets at least the size it asks for
// and lies inside the dialog.
void TestMachines::machinesEditorLabelsFit() {
    TfrmMachines editor;
    editor.show();
    // Being shown is enough here, since nothing needs the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.size(), QSize(470, 464));
    int labels = 0;
    for (QLabel* label : editor.findChildren<QLabel*>()) {
        if (label == editor.labFilename || label->text().isEmpty())
            continue;
        ++labels;
        const QString what = label->text();
        // A word-wrapped label needs its minimum width and the height its text takes at its
        // current width; any other label needs its sizeHint.
        const QSize need = label->wordWrap()
                               ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                               : label->sizeHint();
        QVERIFY2(label->width() >= need.width() && label->height() >= need.height(), qPrintable(what));
        QVERIFY2(editor.rect().contains(label->geometry()), qPrintable(what));
    }
    // At least 16 labels must have been checked, so an empty search cannot pass.
    QVERIFY(labels >= 16);
    // The buttons still sit inside the dialog, below the last box.
    QVERIFY(editor.rect().contains(editor.btnOK->geometry()));
    // OK must lie below the DP box, the lowest box.
    QVERIFY(editor.btnOK->geometry().top() > editor.edtDP->geometry().bottom());
}

KR9_GUI_TEST_MAIN(TestMachines)

#include "tst_machines.moc"
