// Answers as you type: once a search has run, every edit of the range, the unit, the machine, a setup or the filter
// runs it again after a short pause, with the menu's answer; half-typed input is marked and starts nothing; a newer
// edit stops the run in progress; a run that takes long shows the progress dialog with its Cancel. Runs are held
// on gates and waited for on the controller's state, never on a clock.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>

#include "MainWindowTestBase.h"
#include "ui/fCalc.h"
#include "ui/uInputMarks.h"
#include "ui/uLiveRun.h"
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

    static void CompareAnswers(const TAnswer& live, const TAnswer& menu) {
        QCOMPARE(live.Rows, menu.Rows);
        QCOMPARE(live.Status, menu.Status);
        QCOMPARE(live.Nearest, menu.Nearest);
        QCOMPARE(live.Settings, menu.Settings);
        QCOMPARE(live.Export, menu.Export);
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
            TypeOver(w->edtHigh, high);
            QCOMPARE(w->edtHigh->text(), high);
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

        // Mended: the mark goes, the status line is given back, and the run follows.
        TypeOver(w->edtLow, QStringLiteral("12"));
        QCOMPARE(w->edtLow->property(kInputProblemProperty).toString(), QString());
        QVERIFY(w->edtLow->styleSheet().isEmpty());
        QCOMPARE(w->StatusText(), shown.Status);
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

    // A run still going after the delay shows the normal progress dialog, modal, with the status line of a run from
    // the menu; its Cancel keeps what was found, as from the menu.
    void aLongRunShowsTheProgressDialog() {
        auto w = NewWindow();
        w->actCalculateStd->trigger();
        const int before = w->Live()->Answers();
        TGatedRun held;
        held.HoldNext(*w);
        TypeOver(w->edtHigh, QStringLiteral("100"));
        QTRY_VERIFY(held.Run);
        const QPointer<TfrmCalc> run = held.Run;
        QTRY_VERIFY(run->isVisible());
        QVERIFY(w->Live()->DialogShown());
        QVERIFY(run->isModal());
        QCOMPARE(w->StatusText(), QStringLiteral("Calculating..."));
        QVERIFY(QApplication::overrideCursor());

        QTest::mouseClick(run->btnCancel, Qt::LeftButton);
        held.Gate.release();
        WaitForAnswer(*w);
        QVERIFY(!run || !run->isVisible());
        QCOMPARE(w->Live()->Answers(), before + 1);
        QVERIFY(w->LastResult().Cancelled);
        QCOMPARE(w->StatusText(), QString::fromStdString(w->LastResult().DoneText()));
        QVERIFY(!QApplication::overrideCursor());
        w->Live()->OnRun = nullptr;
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
};

KR9_GUI_TEST_MAIN(TestLive)

#include "tst_live.moc"
