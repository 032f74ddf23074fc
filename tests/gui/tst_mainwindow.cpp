// The main window driven as a user would: range boxes, units, switches, runs, the progress dialog, sorting, export
// and the settings kept across a restart.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uRegInfo.h"
#include "data/uRunStatusText.h"
#include "render/uTrainDiagram.h"
#include "ui/fCalc.h"
#include "ui/fCheckTrain.h"
#include "ui/fKR9.h"
#include "ui/fMachines.h"
#include "ui/fWizard.h"
#include "ui/uExport.h"
#include "ui/uHelp.h"
#include "ui/uPartialAnswerLabel.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"
#include "ui/uTrainDiagramWidget.h"
#include "ui/uTrainStrip.h"

#include "MainWindowTestBase.h"

namespace {

// Builds the list compared when a train is checked: the setup number first, then each tooth count
// in order, all as text. Two trains match only when both the setup and the whole tooth sequence
// agree.
QStringList Teeth(const TTrainCheck& check) {
    QStringList texts{QString::number(check.Setup)};
    for (int32_t t : check.Teeth)
        texts << QString::number(t);
    return texts;
}

// The same train as Teeth() gives, from a row's record.
QStringList Teeth(const TCalcParams* train) {
    // A missing record yields a one-item list that no real train produces. A comparison against it
    // then fails with a readable value instead of dereferencing null.
    if (!train)
        return {QStringLiteral("no train")};
    TTrainCheck check;
    check.Setup = train->Setup;
    check.Teeth = TrainTeeth(*train);
    return Teeth(check);
}

} // namespace

class TestMainWindow : public TMainWindowTestBase {
    Q_OBJECT

private:
    static QString Setting(const TRegInfo& reg, const char* name) {
        return QString::number(reg.ReadRegFloat(QString::fromLatin1(name), -999), 'g', 17);
    }

    // Another window takes the activation and gives it back, as switching programs does.
    static void SwitchAwayAndBack(QWidget* window) {
        // A plain top-level widget is enough to take activation away. It is destroyed when this
        // helper returns.
        QWidget other;
        other.show();
        other.activateWindow();
        // A failed QVERIFY here returns only from this helper and records the failure. The calling
        // test goes on running after it.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    // Qt Test runs this before every test function and every data row. Each of them therefore
    // starts from a fresh sandbox built from the fixture gears, and a failed open fails that test
    // at once.
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }

    // Runs after every test function or data row, even one that failed, so no settings or files
    // carry over to the next.
    void cleanup() { CloseSandbox(); }

    // Checks what a window shows with no stored settings: TPI units with the range 8 to 120, the
    // filter off, all three setups on, the picture strip shown, an empty 13-column grid and Export
    // disabled until a run has filled it.
    void firstStart() {
        auto w = NewWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("KR9 Gear Calculator - 1.2"));
        QCOMPARE(w->StatusText(), QStringLiteral("KR9 Gear Calculator"));
        QVERIFY(w->rbTPI->isChecked());
        QCOMPARE(w->edtLow->text(), QStringLiteral("8"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("120"));
        QVERIFY(w->edtLow->isVisible());
        QVERIFY(!w->edtRed->isVisible());
        QVERIFY(w->ScrollBox1->isVisible());
        QVERIFY(!w->cbFilter->isChecked());
        QVERIFY(w->cbSetups[0]->isChecked() && w->cbSetups[1]->isChecked() && w->cbSetups[2]->isChecked());
        QCOMPARE(w->comMachine->currentText(), QStringLiteral("Corvane KR9"));
        // The leadscrew feed of the selected machine. Later tests derive their expected numbers
        // from it, for example 25.4 / 8 = 3.175 mm for the default low TPI.
        QCOMPARE(WorkingParams.STD_FEED, 3.175);
        QVERIFY(!w->actFileExport->isEnabled());
        QVERIFY(w->actCalculateWizard->isEnabled());
        QCOMPARE(w->StringGrid1->rowCount(), 0);
        QCOMPARE(w->StringGrid1->columnCount(), 13);
        QCOMPARE(w->StringGrid1->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Feed / rev \""));
        // The train picture has a fixed pixel size. The test expects its scroll box to be 239
        // pixels high, 26 more than the picture.
        QCOMPARE(w->Image1->pixmap().size(), QSize(856, 213));
        QCOMPARE(w->ScrollBox1->height(), 239);

        // Three quarters of the screen, an eighth of it as margins, and the placement written back.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // On an 800 x 600 screen this means the window sits at (100, 75) and is 600 x 450. The
        // checks that follow expect those same numbers to be written back to the settings.
        QCOMPARE(w->pos(), QPoint(screen.width() / 8, screen.height() / 8));
        QCOMPARE(w->size(), QSize(screen.width() * 3 / 4, screen.height() * 3 / 4));
        QCOMPARE(FReg->FormLeft(), screen.width() / 8);
        QCOMPARE(FReg->FormWidth(), screen.width() * 3 / 4);
        QCOMPARE(FReg->Units(), QStringLiteral("TPI"));
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // Holds each menu action to its object name, caption with mnemonic, shortcut and status tip.
    // It then checks the help page each region of the window is tied to.
    void actionsAndHelpKeywords() {
        auto w = NewWindow();
        struct {
            QAction* Action;
            const char* Name;
            const char* Caption;
            QKeySequence Key;
            const char* Hint;
        } rows[] = {
            {w->actFileExport, "actFileExport", "&Export", QKeySequence(Qt::CTRL | Qt::Key_E), ""},
            {w->actFileExit, "actFileExit", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4), "Exit the application"},
            {w->actCalculateStd, "actCalculateStd", "&Standard set...", QKeySequence(Qt::Key_F7),
             "Calculate using the standard KR9 gear set"},
            {w->actCalculateOnhand, "actCalculateOnhand", "&On hand...", QKeySequence(Qt::Key_F8),
             "Calculate using the gears on hand"},
            {w->actCalculateAll, "actCalculateAll", "&All...", QKeySequence(Qt::Key_F9),
             "Calculate using all permutations"},
            {w->actCalculateWizard, "actCalculateWizard", "&Wizard...", QKeySequence(Qt::Key_F10), ""},
            {w->actOptionsGears, "actOptionsGears", "&Gears...", QKeySequence(Qt::CTRL | Qt::Key_G),
             "Show or amend the list of gears"},
            {w->actOptionsMachines, "actOptionsMachines", "&Machines...", QKeySequence(Qt::CTRL | Qt::Key_M), ""},
            {w->actHelpContents, "actHelpContents", "&Contents", QKeySequence(), ""},
            {w->actHelpFAQ, "actHelpFAQ", "FA&Q", QKeySequence(), ""},
            {w->actHelpAbout, "actHelpAbout", "&About...", QKeySequence(), "About the application"},
        };
        // The null check runs first so a missing action fails with its name instead of crashing on
        // the calls below.
        for (const auto& row : rows) {
            QVERIFY2(row.Action, row.Name);
            // Looking the action up by object name proves the public member and the named child
            // are one object. Anything that finds actions by name relies on that.
            QCOMPARE(w->findChild<QAction*>(QString::fromLatin1(row.Name)), row.Action);
            QCOMPARE(row.Action->text(), QString::fromLatin1(row.Caption));
            QCOMPARE(row.Action->shortcut(), row.Key);
            QCOMPARE(row.Action->statusTip(), QString::fromLatin1(row.Hint));
        }
        // Each widget's help keyword is a dynamic property naming a page under MyHelp. Several
        // controls share one page: the range group and both X-over-Y boxes all point to the range
        // page.
        const std::pair<QWidget*, const char*> keywords[] = {
            {w.get(), "MyHelp/index.htm"},
            {w->gbSettings, "MyHelp/screen_range.htm"},
            {w->edtRed, "MyHelp/screen_range.htm"},
            {w->edtOver, "MyHelp/screen_range.htm"},
            {w->gbGeneral, "MyHelp/screen_settings.htm"},
            {w->gbCalculate, "MyHelp/screen_settings.htm"},
            {w->Image1, "MyHelp/screen_pictures.htm"},
            {w->comMachine, "MyHelp/options_machines.htm"},
            {w->StringGrid1, "MyHelp/screen_solutions.htm"},
        };
        // A widget without the property yields an empty QVariant, and so an empty string, which
        // fails against every keyword in the table.
        for (const auto& [widget, keyword] : keywords)
            QCOMPARE(widget->property(kHelpKeywordProperty).toString(), QString::fromLatin1(keyword));
    }

    // Each row picks a unit and a box, types a text, then states the error expected (empty for
    // none), the text left in the box, and the setting and value stored. Feeds are stored in mm
    // whatever unit is shown.
    void rangeBoxes_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");   // the box's text afterwards
        QTest::addColumn<QString>("setting"); // the setting written
        QTest::addColumn<double>("value");

        const QString none;
        // 10 TPI is a pitch of 25.4 / 10 = 2.54 mm. The low TPI gives the high feed, which is why
        // HighParam is written.
        QTest::newRow("TPI Lo 10") << "rbTPI"
                                   << "edtLow"
                                   << "10" << none << "10"
                                   << "HighParam" << 2.54;
        // Rejected: the box falls back to the default 8, and HighParam keeps 25.4 / 8 = 3.175.
        QTest::newRow("TPI Lo 0.05") << "rbTPI"
                                     << "edtLow"
                                     << "0.05"
                                     << "Range error: TPI must be in the range 0.1 to 10000"
                                     << "8"
                                     << "HighParam" << 3.175;
        // Text that is not a number brings no message in this row. The box goes back to 120, and
        // LowParam holds 25.4 / 120 = 0.21166….
        QTest::newRow("TPI Hi abc") << "rbTPI"
                                    << "edtHigh"
                                    << "abc" << none << "120"
                                    << "LowParam" << 0.21166666666666667;
        // In mm units 0 is accepted and stored as a zero feed. The two mm rows show each bound may
        // be zero.
        QTest::newRow("mm Lo 0") << "rbMm"
                                 << "edtLow"
                                 << "0" << none << "0"
                                 << "LowParam" << 0.0;
        QTest::newRow("mm Hi 0") << "rbMm"
                                 << "edtHigh"
                                 << "0" << none << "0"
                                 << "HighParam" << 0.0;
        // Above the 10 inch limit the box reverts to 3.175 / 25.4 = 0.125 inch, and the stored
        // high feed stays 3.175 mm.
        QTest::newRow("inch Hi 11") << "rbInch"
                                    << "edtHigh"
                                    << "11"
                                    << "Range error: Feed inch/rev must be in the range 0 to 10"
                                    << "0.125"
                                    << "HighParam" << 3.175;
        // A ratio divides the leadscrew feed. A high ratio of 5000 therefore gives the low feed
        // 3.175 / 5000, computed here in long double and then narrowed.
        QTest::newRow("ratio Hi 5000") << "rbRatio"
                                       << "edtHigh"
                                       << "5000" << none << "5000"
                                       << "LowParam" << static_cast<double>(3.175L / 5000.0L);
        // The same 5000 in the low box is over the ratio limit of 1000. The box goes back to ratio
        // 1, which is the 3.175 mm high feed unchanged.
        QTest::newRow("ratio Lo 5000") << "rbRatio"
                                       << "edtLow"
                                       << "5000"
                                       << "Range error: Ratio must be in the range 0.1 to 1000"
                                       << "1"
                                       << "HighParam" << 3.175;
        // The X-over-Y boxes keep their own settings, RedParam and OverParam, apart from the feed
        // range. A rejected entry restores 20 or 32.
        QTest::newRow("X 0.05") << "rbXoverY"
                                << "edtRed"
                                << "0.05"
                                << "Range error: Reduction must be in the range 0.1 to 10000"
                                << "20"
                                << "RedParam" << 20.0;
        // The lower bound for Over is 1. The next row shows 1 itself is accepted, so the check is
        // inclusive.
        QTest::newRow("Over 0.5") << "rbXoverY"
                                  << "edtOver"
                                  << "0.5"
                                  << "Range error: Over must be in the range 1 to 1000"
                                  << "32"
                                  << "OverParam" << 32.0;
        // Boundary row: exactly the lower limit, no message, stored as typed.
        QTest::newRow("Over 1") << "rbXoverY"
                                << "edtOver"
                                << "1" << none << "1"
                                << "OverParam" << 1.0;
    }

    // Drives one row of the table through the real controls, then checks the message queue, the
    // box text and the stored setting.
    void rangeBoxes() {
        QFETCH(QString, unit);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, setting);
        QFETCH(double, value);

        auto w = NewWindow();
        // The unit radio button is clicked first. The boxes then convert and validate in that
        // unit, and for X over Y the red and over boxes become visible.
        QTest::mouseClick(w->findChild<QRadioButton*>(unit), Qt::LeftButton);
        auto* edit = w->findChild<QLineEdit*>(box);
        QVERIFY(edit->isVisible());
        // Types into the box and moves the focus out of it. Leaving the box is what triggers
        // validation.
        TypeAndLeave(edit, typed);

        // Leaving the box ran its check exactly once.
        if (message.isEmpty())
            QCOMPARE(FPrompter.Messages, QStringList());
        else
            QCOMPARE(FPrompter.Messages, QStringList{message});
        QCOMPARE(edit->text(), shown);
        // The setting must exist, not just read back the default of -1. For rows with zero this
        // tells a stored 0 from a missing key.
        QVERIFY(FReg->Contains(setting));
        QCOMPARE(FReg->ReadRegFloat(setting, -1), value);

        // Leaving it again without a change checks again, and still only once.
        FPrompter.Messages.clear();
        // The box now holds valid text: the typed value, or the default it reverted to.
        edit->setFocus(Qt::TabFocusReason);
        // Clicking the filter check box takes the focus away from the unchanged box. The test
        // expects no new message, even for rows whose first entry was rejected.
        QTest::mouseClick(w->cbFilter, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(FPrompter.Messages.size(), 0);
    }

    // The feed range stays 0.21167 to 3.175 mm while the units change, and each unit shows it in
    // its own terms. In inches that is 0.21167 / 25.4 = 0.00833 and 3.175 / 25.4 = 0.125. As
    // ratios of the 3.175 leadscrew feed it is 1 and 15.
    void unitSwitchingKeepsTheRange() {
        auto w = NewWindow();
        struct {
            QRadioButton* Button;
            const char* Low;
            const char* High;
            const char* Units;
        } rows[] = {
            {w->rbMm, "0.211666666666667", "3.175", "Mm"},
            {w->rbInch, "0.00833333333333333", "0.125", "Inch"},
            {w->rbRatio, "1", "15", "Ratio"},
            {w->rbTPI, "8", "120", "TPI"},
        };
        for (const auto& row : rows) {
            QTest::mouseClick(row.Button, Qt::LeftButton);
            QCOMPARE(w->edtLow->text(), QString::fromLatin1(row.Low));
            QCOMPARE(w->edtHigh->text(), QString::fromLatin1(row.High));
            QCOMPARE(FReg->Units(), QString::fromLatin1(row.Units));
            QVERIFY(w->actCalculateWizard->isEnabled());
        }
        // X over Y hides the range boxes and disables the wizard. The feed range must still be
        // kept underneath, as the two checks on Range() show.
        QTest::mouseClick(w->rbXoverY, Qt::LeftButton);
        QCOMPARE(FReg->Units(), QStringLiteral("X over Y"));
        QVERIFY(!w->actCalculateWizard->isEnabled());
        QVERIFY(w->edtRed->isVisible() && w->edtOver->isVisible());
        QVERIFY(!w->edtLow->isVisible() && !w->edtHigh->isVisible() && !w->labLow->isVisible());
        QCOMPARE(w->edtRed->text(), QStringLiteral("20"));
        QCOMPARE(w->edtOver->text(), QStringLiteral("32"));
        // Range() reports the stored feeds in mm, unchanged by all the unit switches above.
        QCOMPARE(w->Range().LowFeed, 0.21166666666666667);
        QCOMPARE(w->Range().HighFeed, 3.175);
    }

    // Ratio boxes are derived from the leadscrew feed, so changing that feed must change the
    // ratios shown without changing the stored mm range.
    void ratioBoxesFollowTheLeadscrewFeed() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbRatio, Qt::LeftButton);
        QCOMPARE(w->edtLow->text(), QStringLiteral("1"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("15"));
        const double low = w->Range().LowFeed;
        const double high = w->Range().HighFeed;

        // The leadscrew feed doubled in the machines editor: the same feeds are now ratios 2 to 30.
        QPointer<TfrmMachines> editor;
        // Triggering the action opens the editor modally, and its event loop runs this zero-delay
        // timer. The editor is found and filled only after it is up, then closed with OK.
        QTimer::singleShot(0, [&] {
            editor = VisibleTopLevel<TfrmMachines>();
            QVERIFY(editor);
            editor->edtSTD_FEED->setFocus(Qt::TabFocusReason);
            editor->edtSTD_FEED->selectAll();
            QTest::keyClicks(editor->edtSTD_FEED, QStringLiteral("6.35"));
            editor->btnOKClick();
        });
        // This returns only after the modal editor has closed.
        w->actOptionsMachines->trigger();
        // QPointer goes null once the editor object is deleted, so this checks the editor has been
        // destroyed after OK and does not linger.
        QVERIFY(editor.isNull());
        QCOMPARE(WorkingParams.STD_FEED, 6.35);
        QCOMPARE(w->edtLow->text(), QStringLiteral("2"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("30"));

        // A run afterwards searches the feeds that were stored, and stores them again unchanged.
        w->actCalculateOnhand->trigger();
        // The ratios 2 to 30 are 6.35 / 3.175 and 6.35 / 0.21167. The run must use the stored mm
        // feeds, not ratios re-read from the boxes and converted back.
        QCOMPARE(w->Range().LowFeed, low);
        QCOMPARE(w->Range().HighFeed, high);
        QCOMPARE(FReg->ReadRegFloat(QStringLiteral("LowParam"), -1), low);
        QCOMPARE(FReg->ReadRegFloat(QStringLiteral("HighParam"), -1), high);

        // A feed changed without the editor (another part of the program) shows when the window is active again.
        WorkingParams.STD_FEED = 1.5875;
        // Refreshing on activation is the only path that can notice the direct change: 1.5875 /
        // 3.175 = 0.5 and 1.5875 / 0.21167 = 7.5.
        SwitchAwayAndBack(w.get());
        QCOMPARE(w->edtLow->text(), QStringLiteral("0.5"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("7.5"));
        QCOMPARE(w->Range().LowFeed, low);
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // After the machines editor's OK the list shows, and the window uses, the machine just made or edited: a copy
    // made with New under the name it was given, then that copy renamed in place.
    void machinesEditorOkSelectsThatMachine() {
        // The window should show the machine the editor just made or renamed, and the working
        // parameters and stored setting should follow it.
        auto w = NewWindow();
        // The copy's file path is made inside the temporary sandbox, so the machine file written
        // by New never leaves it.
        const QString copy = TempPath(QStringLiteral("user-machines/copy.ldf"));
        struct {
            bool New;
            QString Name;
        } steps[] = {{true, QStringLiteral("Bench copy")}, {false, QStringLiteral("Bench copy, renamed")}};
        // The two steps share one window, and the second renames the machine the first one made.
        // Their order therefore matters.
        for (const auto& step : steps) {
            QPointer<TfrmMachines> editor;
            QTimer::singleShot(0, [&] {
                editor = VisibleTopLevel<TfrmMachines>();
                QVERIFY(editor);
                if (step.New) {
                    // New asks for a file name through the prompter, and this queued answer
                    // supplies it. The proposed name adds " (2)" to the fixture machine's name.
                    FPrompter.FileAnswers = {copy};
                    QTest::mouseClick(editor->btnNew, Qt::LeftButton);
                    QCOMPARE(editor->edtNAME->text(), QStringLiteral("Corvane KR9 (2)"));
                }
                editor->edtNAME->setFocus(Qt::TabFocusReason);
                editor->edtNAME->selectAll();
                QTest::keyClicks(editor->edtNAME, step.Name);
                editor->btnOKClick();
            });
            w->actOptionsMachines->trigger();
            QVERIFY(editor.isNull());
            // Two entries, the fixture machine and the copy. After the rename the count is still
            // two, so the rename edited the copy in place and added no third machine.
            QCOMPARE(w->comMachine->count(), 2);
            QCOMPARE(w->comMachine->currentText(), step.Name);
            QCOMPARE(QString::fromStdString(WorkingParams.NAME), step.Name);
            QCOMPARE(QString::fromStdString(WorkingParams.FileName), copy);
            QCOMPARE(FReg->Machine(), step.Name);
        }
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // Long numbers in the range boxes must show from their first digit, with the cursor at 0. That
    // holds for a unit switch and for values the wizard writes.
    void longRangeTextsShowTheirStart() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbInch, Qt::LeftButton);
        QCOMPARE(w->edtLow->text(), QStringLiteral("0.00833333333333333"));
        // A cursor at the end of the text would scroll the box to the last digits. Position 0
        // keeps the leading digits in view.
        QCOMPARE(w->edtLow->cursorPosition(), 0);
        QCOMPARE(w->edtHigh->cursorPosition(), 0);

        // The wizard's bands are written into the boxes too.
        FReg->SetWizardValue(0.0123456789);
        FReg->SetWizardCalc(1);
        QTimer::singleShot(0, [&] {
            auto* wizard = VisibleTopLevel<TfrmWizard>();
            QVERIFY(wizard);
            wizard->accept();
        });
        w->actCalculateWizard->trigger();
        // More than eight characters guarantees text longer than a short box, so the cursor checks
        // below are not trivial.
        QVERIFY(w->edtLow->text().size() > 8);
        QCOMPARE(w->edtLow->cursorPosition(), 0);
        QCOMPARE(w->edtHigh->cursorPosition(), 0);
    }

    // Switching to X over Y swaps which boxes are visible. The settings group and the panel below
    // it must keep their height and place so the layout does not jump.
    void leftColumnKeepsItsHeightAcrossUnits() {
        auto w = NewWindow();
        const int height = w->gbSettings->height();
        const int settingsTop = w->pnlSettings->y();
        // X over Y comes twice, from the default unit and again from Ratio, so both ways into and
        // out of the swapped layout are covered.
        for (QRadioButton* unit : {w->rbXoverY, w->rbRatio, w->rbXoverY, w->rbTPI}) {
            QTest::mouseClick(unit, Qt::LeftButton);
            QApplication::processEvents();
            QCOMPARE(w->gbSettings->height(), height);
            QCOMPARE(w->pnlSettings->y(), settingsTop);
        }
    }

    // Compares a full on-hand run in the window with the same search run directly through the
    // core, then checks the grid's numbering, flags and column widths.
    void fullRunFillsTheGrid() {
        auto w = NewWindow();
        // A narrow band keeps the rows few: the model tester checks the whole model at every change.
        TypeAndLeave(w->edtLow, QStringLiteral("10"));
        TypeAndLeave(w->edtHigh, QStringLiteral("11"));
        // The tester watches every signal the grid's model emits during the run. Any rule it
        // breaks is reported as a Qt Test failure.
        QAbstractItemModelTester tester(w->StringGrid1->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        w->actCalculateOnhand->trigger();

        // The window keeps the result of its last run. Statuses is the list of texts shown during
        // the run, here only the start and the finish.
        const TSearchResult& result = w->LastResult();
        QVERIFY(result.SolutionCount > 0);
        QVERIFY(result.SolutionCount <= WorkingParams.MAX_SOLUTIONS);
        QCOMPARE(w->StatusText(), QStringLiteral("Done: %1 solutions found").arg(result.SolutionCount));
        // Two statuses, since the filter is off: no filtering step comes between them.
        QCOMPARE(result.Statuses.size(), size_t{2});
        QCOMPARE(RunStatusText(result.Statuses.at(0)), QStringLiteral("Calculating..."));
        QCOMPARE(RunStatusText(result.Statuses.at(1)),
                 QStringLiteral("Done: %1 solutions found").arg(result.SolutionCount));
        QCOMPARE(w->StringGrid1->rowCount(), result.SolutionCount);
        QVERIFY(w->actFileExport->isEnabled());

        // The grid holds what the run core makes of the same search, row for row.
        TGearset set;
        Gears.BuildGearset(gskOnHand, set);
        TRunConfig config;
        // The boxes hold 10 and 11 TPI. The higher TPI gives the lower feed: 25.4 / 11 = 2.309 mm
        // low and 25.4 / 10 = 2.54 mm high.
        config.LowFeed = static_cast<double>(25.4L / 11.0L);
        config.HighFeed = 2.54;
        const TSearchResult direct = RunSearch(set, config, WorkingParams, false);
        // The grid rows are compared as text formatted with the 3.175 leadscrew feed and "." as
        // the decimal separator.
        const std::vector<TSolutionRow> expected = ResultRows(direct, 3.175, ".");
        QCOMPARE(w->StringGrid1->Rows(), expected);

        // Setup 1's trains come first, numbered from 1; each row's cells are not editable.
        QCOMPARE(w->StringGrid1->CellText(0, 0), QStringLiteral("1"));
        QCOMPARE(w->StringGrid1->CellText(0, 11), QStringLiteral("1"));
        QVERIFY(w->StringGrid1->CellText(0, 6).startsWith(QStringLiteral("idler ")));
        QVERIFY(!(w->StringGrid1->model()->flags(w->StringGrid1->model()->index(0, 0)) & Qt::ItemIsEditable));
        // Columns are as wide as their widest text plus 16 pixels.
        const QFontMetrics metrics(w->StringGrid1->font());
        // The header title of column 1 counts too, measured in the header font, so a column of
        // short numbers is never narrower than its title.
        int widest = QFontMetrics(w->StringGrid1->horizontalHeader()->font()).horizontalAdvance(QStringLiteral("TPI"));
        for (int r = 0; r < w->StringGrid1->rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(w->StringGrid1->CellText(r, 1)));
        QCOMPARE(w->StringGrid1->columnWidth(1), widest + 16);
    }

    // Covers two empty runs: a TPI band far beyond the gears' reach, and a run with every setup
    // switched off.
    void runWithoutSolutionsOrSetups() {
        auto w = NewWindow();
        // 9999 to 10000 TPI is within the accepted range but has no train among the standard
        // gears.
        TypeAndLeave(w->edtLow, QStringLiteral("9999"));
        TypeAndLeave(w->edtHigh, QStringLiteral("10000"));
        QTest::mouseClick(w->cbFilter, Qt::LeftButton);
        w->actCalculateStd->trigger();
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 0 solutions found"));
        QCOMPARE(w->StringGrid1->rowCount(), 0);
        QVERIFY(!w->actFileExport->isEnabled());
        // The filter has nothing to do on an empty list, so it says nothing.
        QCOMPARE(w->LastResult().Statuses.size(), size_t{2});

        // The range goes back to the defaults, so any empty result below comes from the setups
        // being off and not from the band.
        TypeAndLeave(w->edtLow, QStringLiteral("8"));
        TypeAndLeave(w->edtHigh, QStringLiteral("120"));
        for (QCheckBox* box : w->cbSetups)
            QTest::mouseClick(box, Qt::LeftButton);
        // Each click turned one setup off, and the test expects the settings to follow at once,
        // before any run.
        QVERIFY(!FReg->SetupOn(SetupTable[0]) && !FReg->SetupOn(SetupTable[1]) && !FReg->SetupOn(SetupTable[2]));
        w->actCalculateOnhand->trigger();
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 0 solutions found"));
        // With no setup to search, the run's last position stays at 0.
        QCOMPARE(w->LastResult().LastPosition, 0);
    }

    // With the filter on, the result holds at most one train for each feed, sorted by feed, and
    // the run reports a filtering step.
    void filterKeepsOneTrainPerFeed() {
        auto w = NewWindow();
        QTest::mouseClick(w->cbFilter, Qt::LeftButton);
        QVERIFY(FReg->Filter());
        w->actCalculateOnhand->trigger();
        const TSearchResult& result = w->LastResult();
        // More than one solution is needed, or the ordering loops below would check nothing.
        QVERIFY(result.SolutionCount > 1);
        QCOMPARE(RunStatusText(result.Statuses.at(1)), QStringLiteral("Filtering: please wait..."));
        QCOMPARE(w->StatusText(), QStringLiteral("Done: %1 solutions found").arg(result.SolutionCount));
        // Ascending feed, no feed twice; the grid shows them in that order.
        for (int i = 1; i < result.SolutionCount; ++i)
            QVERIFY2(result.Solutions[i - 1].Feed < result.Solutions[i].Feed, qPrintable(QString::number(i)));
        // Column 3 is the mm feed, as the export header shows. Its neighbours may be equal because
        // the cell texts, not the stored feeds, are compared.
        for (int r = 1; r < w->StringGrid1->rowCount(); ++r) {
            double before = 0, after = 0;
            QVERIFY(TryStrToFloat(w->StringGrid1->CellText(r - 1, 3), before));
            QVERIFY(TryStrToFloat(w->StringGrid1->CellText(r, 3), after));
            QVERIFY2(before <= after, qPrintable(QStringLiteral("row %1").arg(r)));
        }
    }

    // MAX_SOLUTIONS caps how many rows are shown, and MAX_CALCS caps the search itself. The second
    // stops early and keeps a partial answer.
    void displayCap() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        const int found = w->LastResult().SolutionCount;
        QVERIFY(found > 3);

        // Exactly the cap: all shown, the ordinary text.
        WorkingParams.MAX_SOLUTIONS = found;
        w->actCalculateOnhand->trigger();
        QCOMPARE(w->StatusText(), QStringLiteral("Done: %1 solutions found").arg(found));
        QCOMPARE(w->StringGrid1->rowCount(), found);
        QVERIFY(!w->labPartial->isVisible());

        // Below the count found, the grid is cut to 3 rows while SolutionCount still reports every
        // train found.
        WorkingParams.MAX_SOLUTIONS = 3;
        w->actCalculateOnhand->trigger();
        QCOMPARE(w->StatusText(), QStringLiteral("Done: Only the first 3 will be displayed.  Use range settings and "
                                                 "filtering to reduce range of TPI/feed"));
        QCOMPARE(w->StringGrid1->rowCount(), 3);
        // The result keeps the full count. Only the display is cut, which is what lets the partial
        // line name both numbers.
        QCOMPARE(w->LastResult().SolutionCount, found);
        QVERIFY(w->actFileExport->isEnabled());
        // The status text stays as it was; the line under the grid says what the rows leave out.
        QVERIFY(w->labPartial->isVisible());
        QVERIFY2(w->labPartial->text().startsWith(
                     QStringLiteral("Only the first 3 of the %1 trains found are listed, in the order").arg(found)),
                 qPrintable(w->labPartial->text()));

        // The search limit stops it early; what was found before the stop stays.
        WorkingParams.MAX_SOLUTIONS = 1000;
        // Two calculations is far too few to finish. Stopped is set, and the trains found by then
        // are all listed.
        WorkingParams.MAX_CALCS = 2;
        w->actCalculateOnhand->trigger();
        QVERIFY(w->LastResult().Stopped);
        QVERIFY(w->LastResult().SolutionCount > 2);
        QVERIFY(w->LastResult().SolutionCount < found);
        QCOMPARE(w->StringGrid1->rowCount(), w->LastResult().SolutionCount);
        QVERIFY2(w->labPartial->text().startsWith(QStringLiteral("Partial answer: the search stopped in Setup ")) &&
                     w->labPartial->text().contains(QStringLiteral("MAX_CALCS (2)")),
                 qPrintable(w->labPartial->text()));
        // Puts the search limit back for any run that follows in this test.
        WorkingParams.MAX_CALCS = 50000;
    }

    // Presses Cancel in the progress dialog before the first progress call. The window must keep
    // the partial result and close the dialog.
    void cancelKeepsWhatWasFound() {
        auto w = NewWindow();
        QString caption;
        QString button;
        // The window calls this hook with its progress dialog while it is open. The cast assumes
        // the dialog is the calculation form.
        w->OnProgressDialog = [&](QDialog* dialog) {
            auto* calc = static_cast<TfrmCalc*>(dialog);
            caption = calc->windowTitle();
            button = calc->btnCancel->text();
            // The bar counts to 1000 and the dialog's timer ticks every 250 ms. Both are checked
            // from inside, while the dialog is up.
            QCOMPARE(calc->ProgressBar1->maximum(), 1000);
            QCOMPARE(calc->Timer1->interval(), 250);
            // Pressed before the search has reached its first progress call.
            QTest::mouseClick(calc->btnCancel, Qt::LeftButton);
            QVERIFY(calc->Finished());
            // Either the search is still running, or it ended and recorded the cancel. It must
            // never end as if it had finished normally.
            QVERIFY(!calc->SearchEnded() || calc->Result().Cancelled);
        };
        w->actCalculateAll->trigger();
        QCOMPARE(caption, QStringLiteral("Calculating..."));
        QCOMPARE(button, QStringLiteral("Cancel"));
        const TSearchResult& result = w->LastResult();
        QVERIFY(result.Cancelled);
        QVERIFY(result.Stopped);
        // RunDoneText gives the text the test expects the status bar to show for this result.
        QCOMPARE(w->StatusText(), RunDoneText(result));
        QCOMPARE(w->StringGrid1->rowCount(), result.Shown);
        QVERIFY2(w->labPartial->isVisible() && w->labPartial->text().startsWith(QStringLiteral(
                                                   "Partial answer: the search was cancelled in Setup 1")),
                 qPrintable(w->labPartial->text()));
        // No modal widget left means the progress dialog really closed after the cancel.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Status texts sent while the progress dialog is visible must be the running ones only. The
    // final Done text arrives after the dialog has gone.
    void doneTextWaitsForTheDialogToClose() {
        auto w = NewWindow();
        QTest::mouseClick(w->cbFilter, Qt::LeftButton);
        QStringList shownWhileOpen;
        w->OnProgressDialog = [&](QDialog* dialog) {
            auto* calc = static_cast<TfrmCalc*>(dialog);
            // The window's callback is copied by value before the member is replaced. Capturing
            // the member itself would make the new callback call itself.
            const auto forward = calc->OnStatus;
            // The wrapper first forwards the text, so the window updates as usual. It then records
            // the status bar text only while the dialog is still on screen.
            calc->OnStatus = [&, forward, calc](const QString& text) {
                forward(text);
                if (calc->isVisible())
                    shownWhileOpen << w->StatusText();
            };
        };
        w->actCalculateOnhand->trigger();
        // Calculating and Filtering, and no Done among them, since the filter is on and Done must
        // wait for the dialog to close.
        QCOMPARE(shownWhileOpen,
                 (QStringList{QStringLiteral("Calculating..."), QStringLiteral("Filtering: please wait...")}));
        QCOMPARE(w->StatusText(), RunDoneText(w->LastResult()));
        QVERIFY(w->StatusText().startsWith(QStringLiteral("Done: ")));
    }

    // Clicking a column title sorts by the number in each cell, not by its text. The sorted grid
    // is what gets exported.
    void sortingIsNumeric() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        TResultsGrid* grid = w->StringGrid1;
        QVERIFY(grid->rowCount() > 5);

        // Reads one column as numbers. For texts such as "idler 20" it keeps what follows the last
        // space, and a text without a space is read whole, since -1 + 1 = 0.
        const auto column = [grid](int c) {
            std::vector<double> values;
            for (int r = 0; r < grid->rowCount(); ++r) {
                QString text = grid->CellText(r, c);
                text = text.mid(text.lastIndexOf(u' ') + 1);
                double v = 0;
                // A text that does not parse leaves 0. Such cells sort as zero here.
                TryStrToFloat(text, v);
                values.push_back(v);
            }
            return values;
        };
        // A click on a title sorts ascending, a second one descending; the arrow follows.
        for (int c : {0, 1, 5, 6, 12}) {
            // Emitting the header's signal stands in for a click on the title without having to
            // find its pixel position.
            grid->horizontalHeader()->sectionClicked(c);
            std::vector<double> values = column(c);
            QVERIFY2(std::is_sorted(values.begin(), values.end()), qPrintable(QString::number(c)));
            QCOMPARE(grid->horizontalHeader()->sortIndicatorSection(), c);
            QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
            grid->horizontalHeader()->sectionClicked(c);
            values = column(c);
            QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
            QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        }
        // The rows stay whole: each keeps its own number.
        grid->horizontalHeader()->sectionClicked(0);
        // Sorting by column 0 ascending puts the rows back in run order. That proves every row
        // moved as a whole during the sorts above.
        QCOMPARE(grid->Rows(), ResultRows(w->LastResult(), 3.175, "."));

        // Rows of equal Setup keep the run's order, their numbers ascending, whichever way the column is sorted.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // The first click on a newly chosen column sorts ascending and the second descending,
            // matching the order of this loop.
            grid->horizontalHeader()->sectionClicked(11);
            QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), order);
            const std::vector<TSolutionRow> rows = grid->Rows();
            int ties = 0;
            for (size_t r = 2; r < rows.size(); ++r)
                if (rows[r][11] == rows[r - 1][11]) {
                    ++ties;
                    QVERIFY2(std::stoi(rows[r][0]) > std::stoi(rows[r - 1][0]), rows[r][0].c_str());
                }
            QVERIFY(ties > 0);
        }

        // What the user sees is what is exported.
        grid->horizontalHeader()->sectionClicked(12);
        // The queued name answers the export's save prompt, so no dialog is shown.
        FPrompter.FileAnswers.push_back(TempPath(QStringLiteral("sorted.csv")));
        w->actFileExport->trigger();
        QFile file(TempPath(QStringLiteral("sorted.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CsvBytes(grid->Rows()));
    }

    // The selected train must stay selected and drawn through every sort, and Check train must
    // open on it.
    void sortingKeepsTheSelectedTrain() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        TResultsGrid* grid = w->StringGrid1;
        QVERIFY(grid->rowCount() > 5);

        // A train from the middle, found in Setup 2 or 3 if there is one, so the sorts below move it.
        int row = grid->rowCount() / 2;
        // A real click in the middle row's cell selects it the way a user would, through the
        // view's mouse handling.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 1)).center());
        QCOMPARE(grid->currentRow(), row);
        const QStringList selected = grid->RowTexts(row);
        // The train strip draws the clicked row's train, with the same setup and teeth.
        QCOMPARE(Teeth(w->TrainStrip->Diagram()->Check()), Teeth(grid->RowSolution(row)));

        bool moved = false;
        // Eight sorts in all, two clicks on each of four columns. The selection and the picture
        // must follow the train each time.
        for (int column : {12, 5, 1, 0}) {
            for (int click = 0; click < 2; ++click) {
                grid->horizontalHeader()->sectionClicked(column);
                const QModelIndexList rows = grid->selectionModel()->selectedRows();
                QCOMPARE(rows.size(), 1);
                const int now = rows.first().row();
                QCOMPARE(grid->currentRow(), now);
                QCOMPARE(grid->RowTexts(now), selected);
                QVERIFY(w->TrainStrip->ShowsTrain());
                QCOMPARE(Teeth(w->TrainStrip->Diagram()->Check()), Teeth(grid->RowSolution(now)));
                // At least one sort must have moved the train to another row, or the checks above
                // would pass without proving anything.
                moved = moved || now != row;
            }
        }
        QVERIFY(moved);

        // Check train... starts from the same train the strip draws.
        QStringList checked;
        // Runs inside the Check train dialog's own event loop, reads the train it opened with,
        // then dismisses it.
        QTimer::singleShot(0, [&] {
            auto* dialog = VisibleTopLevel<TfrmCheckTrain>();
            QVERIFY(dialog);
            checked = Teeth(dialog->LastCheck());
            dialog->reject();
        });
        w->actCalculateCheck->trigger();
        QCOMPARE(checked, Teeth(grid->RowSolution(grid->currentRow())));
    }

    // Covers a cancelled export, a written file, and the next export opening on the last file's
    // name and folder.
    void exportWritesTheGridAndRemembersTheFile() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        QVERIFY(w->actFileExport->isEnabled());

        // Cancelled: nothing written, no setting changed.
        FPrompter.FileAnswers.push_back(QString());
        // An empty queued answer stands for cancelling the save prompt. No file is written and
        // ExportFile stays unset.
        w->actFileExport->trigger();
        QVERIFY(!FReg->Contains(QStringLiteral("ExportFile")));
        QCOMPARE(FPrompter.FileRequests.size(), size_t{1});
        QCOMPARE(
            FPrompter.FileRequests[0].Filter,
            QStringLiteral("Comma Separated Values (*.csv);;CSV for spreadsheets (semicolon) (*.csv);;Text (*.txt)"));
        // One recorded filter start, index 0, so the prompt opens on the first filter, the
        // comma-separated one.
        QCOMPARE(FPrompter.FilterStarts, QList<int>{0});
        QCOMPARE(FPrompter.FileRequests[0].DefaultSuffix, QStringLiteral("csv"));

        // The folder is made first, so the write can succeed and the folder can be checked as the
        // remembered path.
        const QString path = TempPath(QStringLiteral("out/first.csv"));
        QDir().mkpath(TempPath(QStringLiteral("out")));
        FPrompter.FileAnswers.push_back(path);
        w->actFileExport->trigger();
        QCOMPARE(FReg->ExportFile(), path);
        QCOMPARE(FReg->ExportPath(), TempPath(QStringLiteral("out/")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Titles that hold a space or a quote are quoted, and the quote inside "Feed / rev \"" is
        // doubled. Lines end in CR LF.
        QVERIFY(bytes.startsWith("No.,TPI,\"Feed / rev \"\"\",\"Feed / rev mm\",Reduction,Driver,\"Driven 1\",\"Driver "
                                 "1\",\"Driven 2\",\"Driver 2\",Leadscrew,Setup,Twist\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        // One CR LF for the title line plus one for each grid row, the last line included.
        QCOMPARE(bytes.count("\r\n"), w->StringGrid1->rowCount() + 1);
        QCOMPARE(bytes, CsvBytes(w->StringGrid1->Rows()));

        // The second export opens on the first one's name and folder.
        FPrompter.FileAnswers.push_back(QString());
        // Cancelled on purpose: only the name and folder the prompt was opened with are of
        // interest.
        w->actFileExport->trigger();
        QCOMPARE(FPrompter.FileRequests.back().FileName, path);
        QCOMPARE(FPrompter.FileRequests.back().Folder, TempPath(QStringLiteral("out/")));
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    void theRealSaveDialogAddsCsv() {
        // Every other test queues its answers; here the real dialog (Qt's own, which works offscreen) is typed into.
        auto w = NewWindow();
        // The run gives Export something to write. Without rows it stays disabled.
        w->actCalculateOnhand->trigger();
        // The remembered folder is the sandbox, so the file name typed below lands there.
        FReg->SetExportPath(TempPath() + u'/');
        // With no prompter set, the window opens the real save dialog.
        SetPrompter(nullptr);
        // Forces Qt's widget-based file dialog, whose name box can be found and typed into on any
        // platform.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        QTimer typist;
        // Polls every 20 ms until the save dialog is the active modal widget. It stops before
        // typing so the text goes in once.
        QObject::connect(&typist, &QTimer::timeout, [&typist] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            typist.stop();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // No name box found: the dialog is rejected so the test cannot hang waiting on it.
            if (!name) {
                dialog->reject();
                return;
            }
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("results"));
            // Return accepts the dialog with the bare name "results".
            QTest::keyClick(name, Qt::Key_Return);
        });
        typist.start(20);
        w->actFileExport->trigger();
        // Turned back off so later tests in the same process use the platform's dialogs again.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        // The dialog's default suffix added ".csv" to the bare name typed in.
        QCOMPARE(FReg->ExportFile(), TempPath(QStringLiteral("results.csv")));
        QVERIFY(QFile::exists(FReg->ExportFile()));
    }

    // A failed write must give one message naming the file and leave whatever was there before. A
    // later export must replace a file whole.
    void failedExportIsReportedAndLeavesTheOldFile() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();

        // A folder where the file should be: it cannot be replaced, and is left as it was.
        const QString blocked = TempPath(QStringLiteral("blocked.csv"));
        // A directory stands at the export path, so the file cannot be opened for writing there.
        QVERIFY(QDir().mkpath(blocked));
        FPrompter.FileAnswers.push_back(blocked);
        w->actFileExport->trigger();
        QCOMPARE(FPrompter.Messages.size(), 1);
        QVERIFY(FPrompter.Messages[0].contains(QStringLiteral("blocked.csv")));
        QVERIFY(QFileInfo(blocked).isDir());
        QCOMPARE(FReg->ExportFile(), blocked); // remembered before the write, as for any export

        // A folder that does not exist.
        FPrompter.Messages.clear();
        // The parent folder is never created, so the write fails and must leave no file behind.
        FPrompter.FileAnswers.push_back(TempPath(QStringLiteral("missing/x.csv")));
        w->actFileExport->trigger();
        QCOMPARE(FPrompter.Messages.size(), 1);
        QVERIFY(!QFile::exists(TempPath(QStringLiteral("missing/x.csv"))));

        // An earlier export stays whole when a later one into the same place cannot be finished.
        const QString earlier = TempPath(QStringLiteral("earlier.csv"));
        QString error;
        // Calls the writer directly, without the window, to set up a full earlier export.
        QVERIFY(WriteCsvFile(earlier, w->StringGrid1->Rows(), error));
        const QByteArray before = [&] {
            QFile f(earlier);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // Only the title line is written into the same file this time.
        QVERIFY(WriteCsvFile(earlier, {SolutionTitles()}, error)); // replaced whole, never appended
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), CsvBytes({SolutionTitles()}));
        // The second file is shorter than the first, so the first was truncated and not left in
        // place past the new end.
        QVERIFY(before.size() > f.size());
    }

    // The inner scope destroys the first window after closing it. The second window then reads
    // everything from the stored settings alone.
    void settingsSurviveARestart() {
        {
            auto w = NewWindow();
            QTest::mouseClick(w->rbMm, Qt::LeftButton);
            TypeAndLeave(w->edtLow, QStringLiteral("0.5"));
            TypeAndLeave(w->edtHigh, QStringLiteral("1.25"));
            QTest::mouseClick(w->cbFilter, Qt::LeftButton);
            QTest::mouseClick(w->cbPictures, Qt::LeftButton);
            QVERIFY(!w->ScrollBox1->isVisible());
            QTest::mouseClick(w->cbSetups[1], Qt::LeftButton);
            w->move(40, 30);
            w->resize(640, 560);
            // Closing stores the placement. The checks after the scope read the 40 and 640 written
            // then.
            w->close();
        }
        QCOMPARE(FReg->FormLeft(), 40);
        QCOMPARE(FReg->FormWidth(), 640);
        // State 0 is a normal window, neither minimised nor maximised.
        QCOMPARE(FReg->WindowState(), 0);

        // A fresh window on the same settings: mm units, the typed range, filter on, pictures off,
        // setup 2 off, and the same bounds.
        auto w = NewWindow();
        QVERIFY(w->rbMm->isChecked());
        QCOMPARE(w->edtLow->text(), QStringLiteral("0.5"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("1.25"));
        QVERIFY(w->cbFilter->isChecked());
        QVERIFY(!w->cbPictures->isChecked());
        QVERIFY(!w->ScrollBox1->isVisible());
        QVERIFY(w->cbSetups[0]->isChecked() && !w->cbSetups[1]->isChecked() && w->cbSetups[2]->isChecked());
        QCOMPARE(w->pos(), QPoint(40, 30));
        QCOMPARE(w->size(), QSize(640, 560));
    }

    // Each row stores bounds and a window state, says whether the bounds fit the screen, and gives
    // the state the window should open in.
    void placementRules_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("shownState");
        // The offscreen screen is 800 x 600; the window cannot be smaller than its controls need.
        QTest::newRow("normal") << 10 << 20 << 620 << 560 << 0 << true << 0;
        QTest::newRow("minimised comes back normal") << 10 << 20 << 620 << 560 << 1 << true << 0;
        QTest::newRow("maximised") << 10 << 20 << 620 << 560 << 2 << true << 2;
        QTest::newRow("negative left") << -5 << 20 << 620 << 560 << 0 << false << 0;
        QTest::newRow("too wide") << 10 << 20 << 100000 << 560 << 0 << false << 0;
        QTest::newRow("too low") << 10 << 2000000000 << 620 << 2000000000 << 0 << false << 0;
    }

    // Writes the row's stored placement, opens a window, and checks the bounds used and written
    // back. It then checks that activation does not move the window, and what closing stores.
    void placementRules() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, state);
        QFETCH(bool, fits);
        QFETCH(int, shownState);
        // These go into the settings before NewWindow, so the new window reads them while it
        // starts.
        FReg->SetFormLeft(left);
        FReg->SetFormTop(top);
        FReg->SetFormWidth(width);
        FReg->SetFormHeight(height);
        FReg->SetWindowState(state);

        auto w = NewWindow();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Bounds that do not fit fall back to the default placement, on 800 x 600 that is (100,
        // 75, 600, 450). In the "too low" row top plus height, 4000000000, does not fit an int,
        // and the test expects the default there too.
        const QRect expected =
            fits ? QRect(left, top, width, height)
                 : QRect(screen.width() / 8, screen.height() / 8, screen.width() * 3 / 4, screen.height() * 3 / 4);
        // Stored state 2 opens maximised. State 1 must not reopen minimised, as the next check and
        // the "minimised" row show.
        QCOMPARE(w->isMaximized(), shownState == 2);
        QVERIFY(!w->isMinimized());
        // The state written back is the one shown, so a stored 1 becomes 0.
        QCOMPARE(FReg->WindowState(), shownState);
        QCOMPARE(FReg->FormLeft(), expected.left());
        QCOMPARE(FReg->FormHeight(), expected.height());
        if (shownState == 0)
            QCOMPARE(QRect(w->pos(), w->size()), expected);

        // Another window taking the focus and giving it back does not move the window.
        if (shownState == 0)
            w->move(expected.left() + 1, expected.top() + 1);
        // Unlike SwitchAwayAndBack, this waits for no activation, only for pending events. A
        // window moved on activation would still show here.
        QWidget other;
        other.show();
        other.activateWindow();
        w->activateWindow();
        QApplication::processEvents();
        if (shownState == 0)
            QCOMPARE(w->pos(), QPoint(expected.left() + 1, expected.top() + 1));

        // Closed maximised: it comes back maximised, with the normal bounds kept.
        w->close();
        // Closing keeps the shown state. For a maximised window the normal bounds written are the
        // ones it opened with, not the maximised size.
        QCOMPARE(FReg->WindowState(), shownState);
        if (shownState == 2) {
            QCOMPARE(FReg->FormLeft(), expected.left());
            QCOMPARE(FReg->FormWidth(), expected.width());
        }
    }

    // Activation must neither move the window nor show an error box. Settings that cannot be
    // written are reported once, in the status bar.
    void activationDoesNotMoveTheWindowOrRepeatAnError() {
        auto w = NewWindow();
        w->move(w->pos() + QPoint(7, 5));
        const QPoint moved = w->pos();
        SwitchAwayAndBack(w.get());
        QCOMPARE(w->pos(), moved);

        // Settings that cannot be written (a folder stands where the file should be) show no error box at any
        // activation: the status bar says so, once.
        const QString blocked = TempPath(QStringLiteral("blocked.ini"));
        // A directory made at the settings path makes that store impossible to write.
        QVERIFY(QDir().mkpath(blocked));
        TRegInfo unwritable(blocked);
        // The window now reads and writes through the blocked store, so the next activation meets
        // the failure.
        SetRegInfo(&unwritable);
        SwitchAwayAndBack(w.get());
        QVERIFY2(w->StatusText().contains(QStringLiteral("blocked.ini")), qPrintable(w->StatusText()));
        w->SetStatusText(QStringLiteral("Done: 3 solutions found"));
        SwitchAwayAndBack(w.get());
        // The real store goes back before the last check and before the blocked one goes out of
        // scope at the end of the test.
        SetRegInfo(FReg.get());
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 3 solutions found"));
        QVERIFY2(FPrompter.Messages.isEmpty(), qPrintable(FPrompter.Messages.join(u'\n')));
    }
};

// Supplies main() for this test class. The .moc include below provides the meta-object code its
// slots need.
KR9_GUI_TEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
