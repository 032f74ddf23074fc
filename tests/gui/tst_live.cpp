// Answers as you type: once a search has run, every edit of the range, the unit, the machine, a setup or the filter
// runs it again after a short pause, with the menu's answer; half-typed input is marked and starts nothing; a newer
// edit stops the run in progress; a run that takes long shows its progress in the window, never a modal dialog.
// What is typed is a trial: the value in force changes only when a box is left. Runs are held on gates and waited
// for on the controller's state, never on a clock.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <QTreeWidget>

#include "MainWindowTestBase.h"
#include "data/uNumbers.h"
#include "data/uRunStatusText.h"
#include "ui/fCalc.h"
#include "ui/fGears.h"
#include "ui/fMachines.h"
#include "ui/uInputMarks.h"
#include "ui/uLiveProgress.h"
#include "ui/uLiveRun.h"
#include "ui/uPartialAnswerLabel.h"
#include "ui/uResultsGrid.h"

namespace {

// Everything a search shows and keeps: the grid's rows, the status, the line under the grid and the settings file.
struct TAnswer {
    std::vector<TSolutionRow> Rows;
    QString Status;
    QString Nearest; // empty while the line is hidden
    QByteArray Settings;
    bool Export = false;
};

// Holds the next live run of a window on a gate before its search; the runs after it go free.
struct TGatedRun {
    QSemaphore Gate;
    QPointer<TfrmCalc> Run;
    bool Taken = false;
    // A failed check leaves the test early: the worker must not stay on the gate.
    ~TGatedRun() { Gate.release(4); }

    void HoldNext(TfrmKR9& w) {
        w.Live()->OnRun = [this](TfrmCalc* run) {
            if (Taken)
                return;
            Taken = true;
            Run = run;
            run->BeforeSearch = [this] { Gate.acquire(); };
        };
    }
};

} // namespace

class TestLive : public TMainWindowTestBase {
    Q_OBJECT

private:
    TAnswer Answer(TfrmKR9& w) const {
        QFile ini(TempPath(QStringLiteral("kr9.ini")));
        const bool read = ini.open(QIODevice::ReadOnly);
        return {w.StringGrid1->Rows(), w.StatusText(), w.labNearest->isVisible() ? w.labNearest->text() : QString(),
                read ? ini.readAll() : QByteArray(), w.actFileExport->isEnabled()};
    }

    // The settings are not compared: the menu takes the boxes into the value in force, which typing never does.
    static void CompareAnswers(const TAnswer& live, const TAnswer& menu) {
        QCOMPARE(live.Rows, menu.Rows);
        QCOMPARE(live.Status, menu.Status);
        QCOMPARE(live.Nearest, menu.Nearest);
        QCOMPARE(live.Export, menu.Export);
    }

    QByteArray RangeSettings() const {
        QByteArray bytes;
        for (const char* name : {"LowParam", "HighParam", "RedParam", "OverParam"}) {
            const double v = FReg->ReadRegFloat(QString::fromLatin1(name), -1);
            bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
        return bytes;
    }

    // Types over a box's text one key at a time, as a user does, staying in the box.
    static void TypeOver(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    static void WaitForAnswer(TfrmKR9& w) { QTRY_VERIFY_WITH_TIMEOUT(!w.Live()->Busy(), 30000); }

    // After the answer of the edits: the menu's answer to the same choice, with nothing typed in between.
    void CheckAgainstMenu(TfrmKR9& w, QAction* menu) {
        WaitForAnswer(w);
        const TAnswer live = Answer(w);
        menu->trigger();
        CompareAnswers(live, Answer(w));
    }

    // A second machine, with a longer arm, so there is another to choose.
    bool AddSecondMachine() {
        QFile machine(ProgramPath(QStringLiteral("corvane_kr9.ldf")));
        if (!machine.open(QIODevice::ReadOnly))
            return false;
        QByteArray other = machine.readAll();
        other.replace("NAME=Corvane KR9", "NAME=Corvane KR9 long arm");
        other.replace("ARMA_MAX=88.9", "ARMA_MAX=95");
        QFile copy(ProgramPath(QStringLiteral("long_arm.ldf")));
        return copy.open(QIODevice::WriteOnly) && copy.write(other) == other.size();
    }

    // The machines editor, through its own code: the leadscrew feed of the machine in use set to Feed, then OK.
    static void ChangeLeadscrewFeed(TfrmKR9& w, const QString& feed) {
        QTimer::singleShot(0, [feed] {
            auto* editor = VisibleTopLevel<TfrmMachines>();
            QVERIFY(editor);
            editor->edtSTD_FEED->setFocus(Qt::TabFocusReason);
            editor->edtSTD_FEED->selectAll();
            QTest::keyClicks(editor->edtSTD_FEED, feed);
            editor->btnOKClick();
        });
        w.actOptionsMachines->trigger();
    }

    // The gears dialog, through its own code: the quantity on hand of the gear with Teeth set to Qty, then OK.
    void ChangeOnHand(TfrmKR9& w, int teeth, int qty) {
        QTimer::singleShot(0, [this, &w, teeth, qty] {
            QTreeWidget* list = w.frmGears->lvwGears;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(0) == QString::number(teeth)) {
                    FPrompter.InputAnswers = {QString::number(qty)};
                    w.frmGears->ChangeQty(list->topLevelItem(i));
                }
            w.frmGears->btnOK->click();
        });
        w.actOptionsGearsExecute();
    }

    // What a fresh search of the inputs on screen gives, worked out beside the window: the trial the boxes hold, the
    // unit, the setups, the filter, the machine and the gear list now.
    static TSearchResult FreshAnswer(TfrmKR9& w, const TRange& trial) {
        TGearset set;
        Gears.BuildGearset(static_cast<uint8_t>(w.Live()->Kind()), set);
        Gears.SetAllDP(WorkingParams.DP);
        TRunConfig config;
        config.LowFeed = trial.LowFeed;
        config.HighFeed = trial.HighFeed;
        config.RedValue = trial.RedValue;
        config.OverValue = trial.OverValue;
        config.XOverYRun = w.rbXoverY->isChecked();
        for (size_t i = 0; i < w.cbSetups.size(); ++i)
            config.Setups[i] = w.cbSetups[i]->isChecked();
        return RunSearch(set, config, WorkingParams, w.cbFilter->isChecked());
    }

    static TRange::TTrial TrialOnScreen(TfrmKR9& w) {
        TRange typed = w.Range();
        typed.Unit = w.rbTPI->isChecked()      ? TUnit::TPI
                     : w.rbInch->isChecked()   ? TUnit::Inch
                     : w.rbMm->isChecked()     ? TUnit::Mm
                     : w.rbXoverY->isChecked() ? TUnit::XoverY
                                               : TUnit::Ratio;
        for (const auto& [edit, box] : {std::pair{TRangeEdit::Low, w.edtLow}, std::pair{TRangeEdit::High, w.edtHigh},
                                        std::pair{TRangeEdit::Red, w.edtRed}, std::pair{TRangeEdit::Over, w.edtOver}})
            typed.Text(edit) = box->text();
        return typed.Trial(WorkingParams.STD_FEED);
    }

    // After the window has settled: the answer on screen is the one to the inputs on screen, or it is marked as not.
    static void CheckAnswerOnScreen(TfrmKR9& w) {
        QVERIFY(!w.Live()->Busy());
        const TRange::TTrial trial = TrialOnScreen(w);
        if (!trial.Problem.isEmpty() && w.AnswerStale()) {
            QVERIFY(!trial.Boxes.empty());
            return;
        }
        QVERIFY(!w.AnswerStale());
        // Not marked with a problem on screen: only an inverted band taken by the menu, whose answer is its own.
        if (!trial.Problem.isEmpty())
            for (TRangeEdit edit : trial.Boxes)
                QVERIFY(trial.Range.TextProblem(edit).isEmpty());
        const TSearchResult fresh = FreshAnswer(w, trial.Range);
        QCOMPARE(w.StringGrid1->Rows(),
                 ResultRows(fresh, WorkingParams.STD_FEED, LocaleDecimalSeparator().toStdString()));
        QCOMPARE(w.StatusText(), RunDoneText(fresh));
        QCOMPARE(w.labNearest->isVisible(), fresh.SolutionCount == 0);
        QVERIFY(!w.labPartial->isVisible() || fresh.SolutionCount > fresh.Shown || fresh.Stopped);
    }

    // The value in force as its bytes, and the same from the settings file.
    static QByteArray InForce(const TRange& r) {
        QByteArray bytes;
        for (double v : {r.LowFeed, r.HighFeed, r.RedValue, r.OverValue})
            bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        return bytes;
    }

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }
    void cleanup() { CloseSandbox(); }

    // Typing a pitch in mm/rev into Lo and Hi a key at a time: after each text the window holds exactly what F7
    // gives for that band, rows, order, status, the line under the grid and the settings, and no box ever opened.
    void typingGivesTheMenusAnswer() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        w->actCalculateStd->trigger();
        const int before = w->Live()->Answers();
        bool someRows = false;
        bool someEmpty = false;
        // The texts of one pitch as typed, then a wide band.
        const std::vector<std::pair<QString, QString>> bands = {
            {"1", "1"}, {"1.", "1."}, {"1.2", "1.2"}, {"1.25", "1.25"}, {"0.5", "2"}};
        for (const auto& [low, high] : bands) {
            TypeOver(w->edtLow, low);
            const double inForce = w->Range().HighFeed;
            const QByteArray stored = RangeSettings();
            TypeOver(w->edtHigh, high);
            QCOMPARE(w->edtHigh->text(), high);
            // Still in the box: a trial, searched but not taken.
            WaitForAnswer(*w);
            QCOMPARE(w->Range().HighFeed, inForce);
            QCOMPARE(RangeSettings(), stored);
            CheckAgainstMenu(*w, w->actCalculateStd);
            someRows = someRows || w->ShownRows() > 0;
            someEmpty = someEmpty || w->ShownRows() == 0;
            QVERIFY(w->Live()->Answers() > before);
        }
        // Both kinds of answer were compared: trains, and the nearest ones beside an empty band.
        QVERIFY(someRows && someEmpty);
        QVERIFY(FPrompter.Messages.isEmpty());
        QCOMPARE(w->Live()->Kind(), int{gskStandard});
    }

    // Each other input reruns the last gear set (here On hand) with the menu's answer, TPI 19 to 40 with the filter.
    void everyInputReruns_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("unit") << 0;
        QTest::newRow("filter") << 1;
        QTest::newRow("a setup") << 2;
        QTest::newRow("machine") << 3;
        QTest::newRow("X and Over") << 4;
    }
    void everyInputReruns() {
        QFETCH(int, change);
        // A second machine, so there is another to choose.
        QFile machine(ProgramPath(QStringLiteral("corvane_kr9.ldf")));
        QVERIFY(machine.open(QIODevice::ReadOnly));
        QByteArray other = machine.readAll();
        other.replace("NAME=Corvane KR9", "NAME=Corvane KR9 long arm");
        other.replace("ARMA_MAX=88.9", "ARMA_MAX=95");
        QFile copy(ProgramPath(QStringLiteral("long_arm.ldf")));
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(other) == other.size());
        copy.close();

        auto w = NewWindow();
        QVERIFY(w->comMachine->count() == 2);
        TypeAndLeave(w->edtLow, QStringLiteral("19"));
        TypeAndLeave(w->edtHigh, QStringLiteral("40"));
        w->actCalculateOnhand->trigger();
        const int before = w->Live()->Answers();
        switch (change) {
        case 0:
            QTest::mouseClick(w->rbMm, Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(w->cbFilter, Qt::LeftButton);
            break;
        case 2:
            QTest::mouseClick(w->cbSetups[1], Qt::LeftButton);
            break;
        case 3: {
            const int next = 1 - w->comMachine->currentIndex();
            w->comMachine->setCurrentIndex(next);
            emit w->comMachine->activated(next);
            break;
        }
        case 4:
            QTest::mouseClick(w->rbXoverY, Qt::LeftButton);
            TypeOver(w->edtRed, QStringLiteral("20"));
            TypeOver(w->edtOver, QStringLiteral("40"));
            break;
        }
        WaitForAnswer(*w);
        QVERIFY(w->Live()->Answers() > before);
        CheckAgainstMenu(*w, w->actCalculateOnhand);
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // Half-typed input: the box is marked with the reason, in its tooltip and the status line, nothing runs and no box
    // opens. Good text clears the mark, gives the status back and runs. Leaving the box, or F7, still does what it
    // always did with the text.
    void halfTypedInputIsMarkedAndStartsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a sign alone") << "-"
                                      << "\"-\" is not a valid number";
        QTest::newRow("letters") << "1e"
                                 << "\"1e\" is not a valid number";
        QTest::newRow("empty") << ""
                               << "\"\" is not a valid number";
        QTest::newRow("below the range") << "0.05"
                                         << "Range error: TPI must be in the range 0.1 to 10000";
    }
    void halfTypedInputIsMarkedAndStartsNothing() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        auto w = NewWindow();
        TypeAndLeave(w->edtLow, QStringLiteral("10"));
        TypeAndLeave(w->edtHigh, QStringLiteral("20"));
        w->actCalculateStd->trigger();
        const TAnswer shown = Answer(*w);
        const int before = w->Live()->Answers();

        TypeOver(w->edtLow, text);
        QCOMPARE(w->edtLow->property(kInputProblemProperty).toString(), reason);
        QCOMPARE(w->edtLow->toolTip(), reason);
        QVERIFY(!w->edtLow->styleSheet().isEmpty());
        QCOMPARE(w->StatusText(), reason);
        WaitForAnswer(*w);
        QCOMPARE(w->Live()->Answers(), before);
        QCOMPARE(w->StringGrid1->Rows(), shown.Rows);
        QVERIFY(FPrompter.Messages.isEmpty());

        // Mended: the mark goes, the grid says it is being updated, and the run follows.
        QVERIFY(w->AnswerStale());
        TypeOver(w->edtLow, QStringLiteral("12"));
        QCOMPARE(w->edtLow->property(kInputProblemProperty).toString(), QString());
        QVERIFY(w->edtLow->styleSheet().isEmpty());
        QCOMPARE(w->StatusText(), QStringLiteral("Updating…"));
        WaitForAnswer(*w);
        QVERIFY(!w->AnswerStale());
        CheckAgainstMenu(*w, w->actCalculateStd);
        QCOMPARE(w->Live()->Answers(), before + 1);

        // Leaving the box with it: a number out of range gives the range error, anything else the last value back.
        // The progress dialog of F7 took the activation; focus moves out of a box only in the active window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        TypeOver(w->edtLow, text);
        QTest::keyClick(w->edtLow, Qt::Key_Tab);
        QCOMPARE(w->edtLow->text(), QStringLiteral("12"));
        QCOMPARE(w->edtLow->property(kInputProblemProperty).toString(), QString());
        QCOMPARE(FPrompter.Messages.size(), reason.startsWith(QLatin1String("Range")) ? 1 : 0);
        if (!FPrompter.Messages.isEmpty())
            QCOMPARE(FPrompter.Messages[0], reason);
        WaitForAnswer(*w);

        // F7 over it: the same, then the run.
        FPrompter.Messages.clear();
        TypeOver(w->edtLow, text);
        w->actCalculateStd->trigger();
        QCOMPARE(w->edtLow->text(), QStringLiteral("12"));
        QCOMPARE(FPrompter.Messages.size(), reason.startsWith(QLatin1String("Range")) ? 1 : 0);
        QVERIFY(w->StatusText().startsWith(QLatin1String("Done: ")));
    }

    // Nothing follows the edits before the first search, nor while Live is off; the switch is kept in the settings
    // and is on at first.
    void followsOnlyWhenOnAndAfterASearch() {
        auto w = NewWindow();
        QVERIFY(w->cbLive->isChecked());
        QVERIFY(!FReg->Contains(QStringLiteral("Live")));
        TypeOver(w->edtLow, QStringLiteral("10"));
        QVERIFY(!w->Live()->Busy());
        QCOMPARE(w->Live()->Answers(), 0);

        w->actCalculateStd->trigger();
        QTest::mouseClick(w->cbLive, Qt::LeftButton);
        QVERIFY(!FReg->Live());
        TypeOver(w->edtLow, QStringLiteral("11"));
        TypeOver(w->edtHigh, QStringLiteral("abc"));
        QVERIFY(!w->Live()->Busy());
        QCOMPARE(w->Live()->Answers(), 0);
        // Off, half-typed text is not marked: it is only read when the box is left.
        QCOMPARE(w->edtHigh->property(kInputProblemProperty).toString(), QString());

        w.reset();
        w = NewWindow();
        QVERIFY(!w->cbLive->isChecked());
        QVERIFY(!w->Live()->Enabled());
        QTest::mouseClick(w->cbLive, Qt::LeftButton);
        QVERIFY(FReg->Live());
    }

    // A newer edit stops the run in progress: the first run, held on a gate, is told to stop, its answer is never
    // shown, and the window ends with the answer to the newer text.
    void aNewerEditStopsTheRunInProgress() {
        auto w = NewWindow();
        TypeAndLeave(w->edtLow, QStringLiteral("8"));
        TypeAndLeave(w->edtHigh, QStringLiteral("12"));
        w->actCalculateAll->trigger();
        const int before = w->Live()->Answers();

        TGatedRun first;
        first.HoldNext(*w);
        TypeOver(w->edtHigh, QStringLiteral("13"));
        QTRY_VERIFY(first.Run);
        QVERIFY(!first.Run->SearchEnded());
        TypeOver(w->edtHigh, QStringLiteral("14"));
        QTRY_VERIFY(first.Run->Finished()); // told to stop: search, filter and the nearest trains
        QVERIFY(w->Live()->Busy());
        first.Gate.release();
        WaitForAnswer(*w);
        QCOMPARE(w->Live()->Answers(), before + 1);
        QCOMPARE(w->edtHigh->text(), QStringLiteral("14"));
        w->Live()->OnRun = nullptr;
        CheckAgainstMenu(*w, w->actCalculateAll);
    }

    // A run still going after the delay shows its progress in the window, never a modal dialog: typing and clicks go
    // on during it, every key lands, and the newest input is what is answered. Stop (and Esc) end a run with what
    // it found, as Cancel from the menu does.
    void aLongRunShowsItsProgressInTheWindow() {
        auto w = NewWindow();
        w->actCalculateStd->trigger();
        w->Live()->ProgressDelayMs = 0;
        TGatedRun held;
        held.HoldNext(*w);
        TypeOver(w->edtHigh, QStringLiteral("100"));
        QTRY_VERIFY(held.Run);
        QTRY_VERIFY(w->Live()->ProgressShown());
        QVERIFY(w->pnlLiveProgress->isVisible());
        QVERIFY(!held.Run->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->AnswerStale());
        QCOMPARE(w->StatusText(), QStringLiteral("Updating…"));

        // Typing and a setup switch during the run: nothing is lost, the run is stopped and the newest input runs.
        QTest::keyClick(w->edtHigh, Qt::Key_Backspace);
        QTest::keyClick(w->edtHigh, Qt::Key_Backspace);
        QTest::keyClicks(w->edtHigh, QStringLiteral("30"));
        QTest::mouseClick(w->cbSetups[2], Qt::LeftButton);
        QCOMPARE(w->edtHigh->text(), QStringLiteral("130"));
        QVERIFY(!w->cbSetups[2]->isChecked());
        QTRY_VERIFY(held.Run->Finished());
        held.Gate.release();
        WaitForAnswer(*w);
        QVERIFY(!w->AnswerStale());
        QVERIFY(!w->pnlLiveProgress->isVisible());
        QCOMPARE(w->edtHigh->text(), QStringLiteral("130"));
        w->Live()->OnRun = nullptr;
        CheckAgainstMenu(*w, w->actCalculateStd);

        // Stop, by the button and by Esc: the run ends with what it found, shown as after Cancel.
        w->activateWindow(); // the menu's progress dialog took the activation
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        for (int how = 0; how < 2; ++how) {
            TGatedRun stopped;
            stopped.HoldNext(*w);
            const int before = w->Live()->Answers();
            TypeOver(w->edtHigh, how == 0 ? QStringLiteral("90") : QStringLiteral("80"));
            QTRY_VERIFY(w->Live()->ProgressShown());
            if (how == 0)
                QTest::mouseClick(w->pnlLiveProgress->btnStop, Qt::LeftButton);
            else
                QTest::keyClick(w->edtHigh, Qt::Key_Escape);
            QVERIFY2(stopped.Run->Finished(), how == 0 ? "Stop" : "Esc");
            stopped.Gate.release();
            WaitForAnswer(*w);
            QCOMPARE(w->Live()->Answers(), before + 1);
            QVERIFY(w->LastResult().Cancelled);
            QCOMPARE(w->StatusText(), RunDoneText(w->LastResult()));
            w->Live()->OnRun = nullptr;
        }
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // A later edit restarts Live's pause: with the first edit's pause an hour long and the second's none, the run
    // comes at once only if the second edit started the pause anew.
    void aLaterEditRestartsThePause() {
        auto w = NewWindow();
        w->actCalculateStd->trigger();
        const int before = w->Live()->Answers();
        w->Live()->PauseMs = 3600 * 1000;
        // Each key leaves a number to search (120 to 12 to 125), so nothing between them drops the pause.
        w->edtHigh->setFocus(Qt::TabFocusReason);
        w->edtHigh->end(false);
        QTest::keyClick(w->edtHigh, Qt::Key_Backspace);
        QCOMPARE(w->edtHigh->text(), QStringLiteral("12"));
        QVERIFY(w->Live()->Busy());
        QCOMPARE(w->Live()->Answers(), before);
        w->Live()->PauseMs = 0;
        QTest::keyClick(w->edtHigh, '5');
        QCOMPARE(w->edtHigh->text(), QStringLiteral("125"));
        QTRY_VERIFY_WITH_TIMEOUT(w->Live()->Answers() == before + 1, 30000);
        QVERIFY(!w->Live()->Busy());
        CheckAgainstMenu(*w, w->actCalculateStd);
    }

    // Stop leaves no pause running: nothing starts after it, however long the events are let run.
    void stopLeavesNoPauseRunning() {
        auto w = NewWindow();
        w->actCalculateStd->trigger();
        const int before = w->Live()->Answers();
        bool started = false;
        w->Live()->OnRun = [&started](TfrmCalc*) { started = true; };
        w->Live()->PauseMs = 0;
        TypeOver(w->edtHigh, QStringLiteral("100"));
        QVERIFY(w->Live()->Busy());
        w->Live()->Stop();
        QVERIFY(!w->Live()->Busy());
        // The pause was 0 ms: a timer still armed would have fired by the time the queue is empty.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!started);
        QCOMPARE(w->Live()->Answers(), before);
    }

    // Closing the window during a live run stops the run and closes.
    void closingDuringALiveRunStopsItAndCloses() {
        auto w = NewWindow();
        w->actCalculateAll->trigger();
        TGatedRun held;
        held.HoldNext(*w);
        TypeOver(w->edtHigh, QStringLiteral("100"));
        QTRY_VERIFY(held.Run);
        const QPointer<TfrmCalc> run = held.Run;
        held.Gate.release(); // the stop waits for the worker, which must not stay on the gate
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Live()->Busy());
        QVERIFY(!run);
    }

    // A search from the menu while a live run is going replaces it: the live answer never lands over the menu's.
    void aMenuSearchReplacesALiveRun() {
        auto w = NewWindow();
        w->actCalculateStd->trigger();
        const int before = w->Live()->Answers();
        TGatedRun held;
        held.HoldNext(*w);
        TypeOver(w->edtHigh, QStringLiteral("60"));
        QTRY_VERIFY(held.Run);
        held.Gate.release(); // the menu's stop waits for the worker, which must not stay on the gate
        w->actCalculateOnhand->trigger();
        QVERIFY(!held.Run);
        QVERIFY(!w->Live()->Busy());
        QCOMPARE(w->Live()->Answers(), before);
        QCOMPARE(w->Live()->Kind(), int{gskOnHand});
        w->Live()->OnRun = nullptr;
    }

    // The cases that gave wrong answers without a sign, each as a user meets it, under C and under German.
    void theCasesThatWentWrong_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("what");
        for (bool german : {false, true}) {
            const char* locale = german ? "de_DE: " : "C: ";
            if (german) {
                QTest::newRow("de_DE: 1.5 typed into Lo and Hi") << true << "full stop mm";
                QTest::newRow("de_DE: 11.5 typed into TPI") << true << "full stop TPI";
            }
            QTest::newRow(qPrintable(locale + QString("Machines OK"))) << german << "machines";
            QTest::newRow(qPrintable(locale + QString("gears OK"))) << german << "gears";
            QTest::newRow(qPrintable(locale + QString("inverted band"))) << german << "inverted";
            QTest::newRow(qPrintable(locale + QString("unit clicks"))) << german << "units";
        }
    }
    void theCasesThatWentWrong() {
        QFETCH(bool, german);
        QFETCH(QString, what);
        if (german)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto w = NewWindow();
        const QString comma = LocaleDecimalSeparator();

        if (what.startsWith(QLatin1String("full stop"))) {
            // The full stop is marked with what to type instead; leaving the box puts back the value in force
            // before the edit, never a prefix, and the grid goes back to that value's answer.
            const bool mm = what.endsWith(QLatin1String("mm"));
            if (mm)
                QTest::mouseClick(w->rbMm, Qt::LeftButton);
            w->actCalculateStd->trigger();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            const QByteArray stored = RangeSettings();
            const QString typed = mm ? QStringLiteral("1.5") : QStringLiteral("11.5");
            for (QLineEdit* box : {w->edtLow, w->edtHigh}) {
                const QString before = box->text();
                TypeOver(box, typed);
                QCOMPARE(box->text(), typed);
                const QString reason = QStringLiteral("use a comma: ") + QString(typed).replace('.', ',');
                QCOMPARE(box->property(kInputProblemProperty).toString(), reason);
                QCOMPARE(w->StatusText(), reason);
                WaitForAnswer(*w);
                QVERIFY(w->AnswerStale());
                QTest::keyClick(box, Qt::Key_Tab);
                QCOMPARE(box->text(), before);
                QCOMPARE(RangeSettings(), stored);
                WaitForAnswer(*w);
                CheckAnswerOnScreen(*w);
            }
            QCOMPARE(w->StatusText(), RunDoneText(w->LastResult()));
            QCOMPARE(w->ShownRows(), w->LastResult().Shown);
            QVERIFY(FPrompter.Messages.isEmpty());
            CheckAgainstMenu(*w, w->actCalculateStd);
            QCOMPARE(RangeSettings(), stored);
        } else if (what == QLatin1String("machines")) {
            // STD_FEED changed and OK: the grid is searched again for the machine as it is now.
            QTest::mouseClick(w->rbMm, Qt::LeftButton);
            TypeAndLeave(w->edtLow, QStringLiteral("0") + comma + QStringLiteral("5"));
            TypeAndLeave(w->edtHigh, QStringLiteral("1"));
            w->actCalculateStd->trigger();
            const int before = w->Live()->Answers();
            const std::vector<TSolutionRow> old = w->StringGrid1->Rows();
            ChangeLeadscrewFeed(*w, QStringLiteral("1") + comma + QStringLiteral("5875"));
            QCOMPARE(WorkingParams.STD_FEED, 1.5875);
            QVERIFY(w->AnswerStale() || w->Live()->Answers() > before);
            WaitForAnswer(*w);
            QCOMPARE(w->Live()->Answers(), before + 1);
            CheckAnswerOnScreen(*w);
            QVERIFY(w->StringGrid1->Rows() != old);
            CheckAgainstMenu(*w, w->actCalculateStd);
        } else if (what == QLatin1String("gears")) {
            // A gear's quantity on hand set to 0 and OK: the on-hand grid no longer lists trains with it.
            w->actCalculateOnhand->trigger();
            QVERIFY(w->ShownRows() > 0);
            const int teeth = w->LastResult().Solutions[0].Driver;
            const int before = w->Live()->Answers();
            ChangeOnHand(*w, teeth, 0);
            WaitForAnswer(*w);
            QCOMPARE(w->Live()->Answers(), before + 1);
            CheckAnswerOnScreen(*w);
            for (int32_t i = 0; i < w->LastResult().Shown; ++i)
                QVERIFY(w->LastResult().Solutions[static_cast<size_t>(i)].Driver != teeth);
            CheckAgainstMenu(*w, w->actCalculateOnhand);
        } else if (what == QLatin1String("inverted")) {
            // Hi typed as 19 passes through 1, below Lo 10: marked, nothing runs, no nearest line for it.
            TypeAndLeave(w->edtLow, QStringLiteral("10"));
            TypeAndLeave(w->edtHigh, QStringLiteral("12"));
            w->actCalculateStd->trigger();
            const int before = w->Live()->Answers();
            const QString nearest = w->labNearest->isVisible() ? w->labNearest->text() : QString();
            TypeOver(w->edtHigh, QStringLiteral("1"));
            const QString reason = QStringLiteral("Hi is below Lo: no train can be in the band");
            QCOMPARE(w->edtLow->property(kInputProblemProperty).toString(), reason);
            QCOMPARE(w->edtHigh->property(kInputProblemProperty).toString(), reason);
            QCOMPARE(w->StatusText(), reason);
            WaitForAnswer(*w);
            QCOMPARE(w->Live()->Answers(), before);
            QVERIFY(w->AnswerStale());
            QCOMPARE(w->labNearest->isVisible() ? w->labNearest->text() : QString(), nearest);
            QTest::keyClicks(w->edtHigh, QStringLiteral("9"));
            QCOMPARE(w->edtLow->property(kInputProblemProperty).toString(), QString());
            WaitForAnswer(*w);
            QCOMPARE(w->Live()->Answers(), before + 1);
            CheckAnswerOnScreen(*w);
        } else {
            // Clicking through the units, with the focus in a box, with and without Live: the band stays bit for bit.
            w->actCalculateStd->trigger();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            const QByteArray stored = RangeSettings();
            const QByteArray inForce = InForce(w->Range());
            for (int live = 0; live < 2; ++live) {
                for (QRadioButton* unit : {w->rbMm, w->rbInch, w->rbRatio, w->rbXoverY, w->rbTPI, w->rbMm, w->rbTPI}) {
                    QLineEdit* box = w->edtLow->isVisible() ? w->edtLow : w->edtRed;
                    box->setFocus(Qt::TabFocusReason);
                    QTest::mouseClick(unit, Qt::LeftButton);
                    QVERIFY(unit->isChecked());
                    WaitForAnswer(*w);
                    QCOMPARE(RangeSettings().left(16), stored.left(16)); // LowParam and HighParam
                    QCOMPARE(InForce(w->Range()), inForce);
                }
                if (live == 0) {
                    CheckAnswerOnScreen(*w);
                    QTest::mouseClick(w->cbLive, Qt::LeftButton);
                }
            }
            QVERIFY(FPrompter.Messages.isEmpty());
        }
    }

    // From a fixed seed, a few hundred random steps as a user takes them, under C and under German: keys into the
    // boxes one at a time (letters, a full stop, Backspace, Tab, Enter), unit clicks, setup and filter switches,
    // machine picks, the Machines editor and the gears dialog changed through their own code, runs held on the gate
    // while a key is typed. After each step settles: no key was dropped, the value in force changed only when a box
    // was left, the settings hold it, and the answer on screen is the one to the inputs on screen or is marked.
    void randomStepsKeepEveryAnswerTrue_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("C") << false;
        QTest::newRow("de_DE") << true;
    }
    void randomStepsKeepEveryAnswerTrue() {
        QFETCH(bool, german);
        if (german)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(AddSecondMachine());
        auto w = NewWindow();
        QRandomGenerator random(20261218u + (german ? 1u : 0u));
        const QString keys = QStringLiteral("0123456789012345.a-") + LocaleDecimalSeparator();
        w->actCalculateOnhand->trigger();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        const auto focusedBox = [&w]() -> QLineEdit* {
            for (QLineEdit* box : {w->edtLow, w->edtHigh, w->edtRed, w->edtOver})
                if (box->isVisible() && box->hasFocus())
                    return box;
            return nullptr;
        };
        const auto visibleBoxes = [&w] {
            return w->edtLow->isVisible() ? std::pair{w->edtLow, w->edtHigh} : std::pair{w->edtRed, w->edtOver};
        };
        for (int step = 0; step < 300; ++step) {
            const int roll = static_cast<int>(random.bounded(100));
            bool mayCommit = true;
            FPrompter.Messages.clear();
            if (roll < 50) {
                // A key, or Backspace, in the box with the focus (one is given the focus first if none has it).
                QLineEdit* box = focusedBox();
                if (!box) {
                    // The offscreen platform may leave the focus with a dialog just closed.
                    w->activateWindow();
                    QApplication::setActiveWindow(w.get());
                    QVERIFY(QTest::qWaitForWindowActive(w.get()));
                    box = random.bounded(2) ? visibleBoxes().first : visibleBoxes().second;
                    box->setFocus(Qt::TabFocusReason);
                    QVERIFY2(box->hasFocus(),
                             qPrintable(QStringLiteral("active %1, focus %2, open %3")
                                            .arg(w->isActiveWindow())
                                            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                             : QStringLiteral("none"))
                                            .arg([] {
                                                QStringList open;
                                                for (QWidget* t : QApplication::topLevelWidgets())
                                                    if (t->isVisible())
                                                        open << t->objectName();
                                                return open.join(',');
                                            }())));
                    // Taking the focus may leave another box: that is a commit of its own, checked here.
                    WaitForAnswer(*w);
                }
                const QByteArray force = InForce(w->Range());
                box->end(false);
                const QString before = box->text();
                TGatedRun held;
                const bool hold = random.bounded(5) == 0;
                if (hold)
                    held.HoldNext(*w);
                if (roll < 40) {
                    const QChar key = keys[static_cast<int>(random.bounded(keys.size()))];
                    QTest::keyClick(box, key.toLatin1());
                    QCOMPARE(box->text(), before + key);
                } else {
                    QTest::keyClick(box, Qt::Key_Backspace);
                    QCOMPARE(box->text(), before.left(before.size() - 1));
                }
                if (hold)
                    QTRY_VERIFY_WITH_TIMEOUT(held.Run || !w->Live()->Busy(), 30000);
                if (hold && held.Run) {
                    // While the run of that key is held, one more key: it lands, and the held run is stopped.
                    const QString mid = box->text();
                    QTest::keyClick(box, '5');
                    QCOMPARE(box->text(), mid + QLatin1Char('5'));
                }
                held.Gate.release(4);
                WaitForAnswer(*w);
                w->Live()->OnRun = nullptr;
                QCOMPARE(InForce(w->Range()), force);
                mayCommit = false;
            } else if (roll < 58) {
                QLineEdit* box = focusedBox();
                if (box)
                    QTest::keyClick(box, random.bounded(2) ? Qt::Key_Tab : Qt::Key_Return);
            } else if (roll < 66) {
                QAbstractButton* unit = w->gbUnits->findChildren<QRadioButton*>()[static_cast<int>(random.bounded(5))];
                QTest::mouseClick(unit, Qt::LeftButton);
            } else if (roll < 74) {
                QTest::mouseClick(w->cbSetups[random.bounded(static_cast<int>(w->cbSetups.size()))], Qt::LeftButton);
            } else if (roll < 78) {
                QTest::mouseClick(w->cbFilter, Qt::LeftButton);
            } else if (roll < 84) {
                const int next = 1 - w->comMachine->currentIndex();
                w->comMachine->setCurrentIndex(next);
                emit w->comMachine->activated(next);
            } else if (roll < 88) {
                const QStringList feeds = {QStringLiteral("1") + LocaleDecimalSeparator() + QStringLiteral("5875"),
                                           QStringLiteral("3") + LocaleDecimalSeparator() + QStringLiteral("175"),
                                           QStringLiteral("1") + LocaleDecimalSeparator() + QStringLiteral("5")};
                ChangeLeadscrewFeed(*w, feeds[static_cast<int>(random.bounded(3))]);
            } else if (roll < 93) {
                const int teeth[] = {20, 25, 30, 40, 45, 50};
                ChangeOnHand(*w, teeth[random.bounded(6)], static_cast<int>(random.bounded(2)));
            } else {
                // The menu's run of the set Live repeats: it takes the boxes, and Live's answer was the same.
                const TRange::TTrial trial = TrialOnScreen(*w);
                QAction* menu = w->Live()->Kind() == gskStandard ? w->actCalculateStd
                                : w->Live()->Kind() == gskOnHand ? w->actCalculateOnhand
                                                                 : w->actCalculateAll;
                if (trial.Problem.isEmpty())
                    CheckAgainstMenu(*w, menu);
                else
                    menu->trigger();
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w.get()));
            }
            WaitForAnswer(*w);
            // A dialog of the step took the activation: focus moves in the active window only.
            if (!w->isActiveWindow()) {
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w.get()));
                WaitForAnswer(*w);
            }
            if (!mayCommit)
                QVERIFY(FPrompter.Messages.isEmpty());
            // The settings hold the value in force, whatever happened.
            QCOMPARE(FReg->ReadRegFloat(QStringLiteral("LowParam"), -1), w->Range().LowFeed);
            QCOMPARE(FReg->ReadRegFloat(QStringLiteral("HighParam"), -1), w->Range().HighFeed);
            QCOMPARE(FReg->ReadRegFloat(QStringLiteral("RedParam"), 20), w->Range().RedValue);
            QCOMPARE(FReg->ReadRegFloat(QStringLiteral("OverParam"), 32), w->Range().OverValue);
            const auto log = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("step %d, roll %d: Lo '%s' Hi '%s' X '%s' Over '%s', status '%s'", step, roll,
                             qPrintable(w->edtLow->text()), qPrintable(w->edtHigh->text()),
                             qPrintable(w->edtRed->text()), qPrintable(w->edtOver->text()),
                             qPrintable(w->StatusText()));
            });
            CheckAnswerOnScreen(*w);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

KR9_GUI_TEST_MAIN(TestLive)

#include "tst_live.moc"
