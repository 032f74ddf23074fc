// Every question whose answer can lose data: Enter and Escape on the real question box press the answer that loses
// nothing, so the file on disk and the edits in the window stay as they were.
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "data/uFileStamp.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "ui/fGears.h"
#include "ui/fMachines.h"
#include "ui/uPrompter.h"

#include "GuiTestBase.h"

namespace {

// Answers each question by showing the box Ask shows and pressing one key on it.
class TKeyPrompter : public TQueuedPrompter {
public:
    // The key pressed on every question box; each data row sets it before the question is raised.
    Qt::Key Key = Qt::Key_Return;

    // Records the question as the queued prompter does, then shows a real box with the same
    // buttons and presses Key on it. The answer is the index of the clicked button among those
    // buttons: -1 if none of them was clicked, -2 if the box never showed.
    int Ask(QWidget* parent, TMessageKind kind, const QString& text, const QStringList& choices,
            int safeChoice) override {
        // The base call stores the text, choices and safe choice that the checks at the end read;
        // its own answer is discarded.
        TQueuedPrompter::Ask(parent, kind, text, choices, safeChoice);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("KR9 Gear Calculator"), text, QMessageBox::NoButton,
                        parent);
        const QList<QPushButton*> buttons = AddQuestionButtons(box, choices, safeChoice);
        box.show();
        if (!QTest::qWaitForWindowExposed(&box))
            return -2;
        QTest::keyClick(&box, Key);
        return static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    }
};

// Stored as int in the data table and compared against the fetched int.
enum TQuestion { qRemoveGear, qGearsChangedElsewhere, qMachineChangedElsewhere };

} // namespace

class TestSafeAnswers : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aKeyPressedOutOfHabitLosesNothing_data();
    void aKeyPressedOutOfHabitLosesNothing();

private:
    TKeyPrompter FKeys;
};

void TestSafeAnswers::init() {
    QVERIFY(OpenSandbox());
    // A fresh prompter for each row, so Questions holds only the one question this row raises.
    FKeys = TKeyPrompter();
    SetPrompter(&FKeys);
}

void TestSafeAnswers::cleanup() {
    CloseSandbox();
}

// Every question with every key: three questions by three keys gives nine rows, named like "remove
// a gear, Escape".
void TestSafeAnswers::aKeyPressedOutOfHabitLosesNothing_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("key");
    const struct {
        const char* Name;
        TQuestion Question;
    } questions[] = {{"remove a gear", qRemoveGear},
                     {"gear list changed elsewhere", qGearsChangedElsewhere},
                     {"machine changed elsewhere", qMachineChangedElsewhere}};
    const struct {
        const char* Name;
        Qt::Key Key;
    } keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};
    for (const auto& q : questions)
        for (const auto& k : keys)
            QTest::addRow("%s, %s", q.Name, k.Name) << int(q.Question) << int(k.Key);
}

void TestSafeAnswers::aKeyPressedOutOfHabitLosesNothing() {
    QFETCH(int, question);
    QFETCH(int, key);
    FKeys.Key = Qt::Key(key);
    // The editor's DP is changed to 16, then the file on disk is rewritten behind it, so OK asks
    // whether to overwrite the change made elsewhere.
    if (question == qMachineChangedElsewhere) {
        const QString path = TempPath(QStringLiteral("bench.ldf"));
        ForgetMachineFiles();
        WorkingParams.NAME = "Bench lathe";
        WorkingParams.FileName = path.toStdString();
        QVERIFY(WriteAll(path, MachineFileText(WorkingParams, {})));
        LoadMachineFile(path, {});
        TfrmMachines editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        editor.edtDP->setFocus(Qt::MouseFocusReason);
        editor.edtDP->selectAll();
        QTest::keyClicks(editor.edtDP, QStringLiteral("16"));
        QTest::keyClick(editor.edtDP, Qt::Key_Tab);
        const QByteArray elsewhere = "NAME=Bench lathe, edited by hand\r\nDP=12\r\n";
        QVERIFY(WriteAll(path, elsewhere));
        QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        // Still open after OK: the pressed key gave the safe answer, so nothing was saved and the
        // file keeps the outside text.
        QVERIFY(editor.isVisible());
        QCOMPARE(ReadAll(path), elsewhere);
        // The edit in the editor survives the refusal.
        QCOMPARE(WorkingParams.DP, 16.0);
        editor.reject();
    } else {
        const QString path = TempPath(QStringLiteral("gears.txt"));
        QVERIFY(QFile::copy(QStringLiteral(KR9_FIXTURES_DIR "/dialogs/gears.txt"), path));
        // Owner read and write, so the dialog could write the copy if an answer allowed it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        TGears gears;
        gears.SetFilePath(path);
        gears.Load();
        // The fixture holds four gears; the checks below expect the same count after the safe
        // answer.
        QCOMPARE(gears.Count(), 4);
        const QByteArray elsewhere = "; changed elsewhere\r\n20|1|9\r\n60|1|1\r\n";
        TfrmGears dialog(nullptr, &gears);
        // Runs once ExecuteGearsDialog has the dialog's event loop going, so the clicks reach a
        // shown dialog.
        QTimer::singleShot(0, &dialog, [&] {
            // Closed however the checks end, so that a failed one fails the test instead of holding it.
            const auto close = qScopeGuard([&] { dialog.reject(); });
            if (question == qRemoveGear) {
                // Removing the second gear asks first; the safe answer leaves both the list and
                // the dialog's rows at four.
                dialog.lvwGears->setCurrentItem(dialog.lvwGears->topLevelItem(1));
                dialog.btnRemove->click();
                QCOMPARE(gears.Count(), 4);
                QCOMPARE(dialog.lvwGears->topLevelItemCount(), 4);
            } else {
                // The quantity prompt is answered with 5 without a box; only the later question
                // about the changed file goes to the key press.
                FKeys.InputAnswers = {QStringLiteral("5")};
                dialog.ChangeQty(dialog.lvwGears->topLevelItem(0));
                QVERIFY(WriteAll(path, elsewhere));
                dialog.btnOK->click();
                QVERIFY(dialog.isVisible());
                QCOMPARE(ReadAll(path), elsewhere);
                // The quantity typed in the dialog is kept in memory although the file was not
                // written.
                QCOMPARE(gears.Items(0)->OnHandQty(), 5);
            }
        });
        ExecuteGearsDialog(dialog);
    }
    // Exactly one question per row, and the choice marked safe is the one labelled Cancel.
    QCOMPARE(FKeys.Questions.size(), 1);
    QCOMPARE(FKeys.QuestionChoices[0].value(FKeys.SafeChoices[0]), QStringLiteral("Cancel"));
}

KR9_GUI_TEST_MAIN(TestSafeAnswers)

#include "tst_safe_answers.moc"
