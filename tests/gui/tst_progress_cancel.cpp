// Cancel in the progress dialog of a large run, pressed in each phase of the run: during the search and as the
// filter starts. The run waits on a gate in the phase under test until the click has landed, so the click always
// falls in that phase, however fast or slow the machine. (How soon the dialog closes after a click is measured in
// bench/bench_cancel, not here.)
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "calc/run/uSearchRun.h"
#include "data/uGlobals.h"
#include "ui/fCalc.h"
#include "ui/fKR9.h"

#include "MainWindowTestBase.h"
#include "RunGate.h"

namespace {

enum class TPhase { Search, FilterStart };

} // namespace

class TestProgressCancel : public TMainWindowTestBase {
    Q_OBJECT

private:
    struct TClick {
        bool Done = false;
        bool WhileSearching = false; // the run had not returned when Cancel was pressed
    };

    // The shipped gears as All, TPI 8 to 120, with room for half a million trains (all held whole): a run whose search
    // and filter would each take a while. The searching thread stops at the first moment of Phase, asks the GUI thread
    // to click Cancel, and waits until it has.
    TClick Run(TfrmKR9& w, bool Filter, TPhase Phase) {
        WorkingParams.MAX_CALCS = 500'000;
        w.cbFilter->setChecked(Filter);
        TClick Click;
        TGate Gate;
        bool Reached = false; // read and written by the searching thread only
        w.OnProgressDialog = [&](QDialog* Dialog) {
            auto* Calc = static_cast<TfrmCalc*>(Dialog);
            const auto HoldAndCancel = [&, Calc] {
                if (Reached)
                    return;
                Reached = true;
                QMetaObject::invokeMethod(
                    Calc,
                    [&, Calc] {
                        Click.WhileSearching = !Calc->SearchEnded();
                        QTest::mouseClick(Calc->btnCancel, Qt::LeftButton);
                        Click.Done = true;
                        Gate.Open();
                    },
                    Qt::QueuedConnection);
                Gate.Wait();
            };
            if (Phase == TPhase::Search)
                Calc->OnSearchProgress = HoldAndCancel;
            else
                Calc->OnRunStatus = [HoldAndCancel](const std::string& Text) {
                    if (Text == StatusFiltering)
                        HoldAndCancel();
                };
        };
        w.actCalculateAll->trigger();
        w.OnProgressDialog = nullptr;
        WorkingParams.MAX_CALCS = 50000;
        return Click;
    }

private slots:
    void init() { QVERIFY(OpenSandbox(ShippedGears())); }
    void cleanup() { CloseSandbox(); }

    void cancelInTheSearch_data() {
        QTest::addColumn<bool>("filter");
        QTest::newRow("filter off: the run ends with the search") << false;
        QTest::newRow("filter on: the trains found are filtered as after a whole search") << true;
    }

    void cancelInTheSearch() {
        QFETCH(bool, filter);
        auto w = NewWindow();
        const TClick Click = Run(*w, filter, TPhase::Search);
        QVERIFY(Click.Done);
        QVERIFY(Click.WhileSearching);
        const TSearchResult& Result = w->LastResult();
        QVERIFY(Result.Cancelled);
        QVERIFY(Result.Stopped);
        QVERIFY(!Result.FilterCancelled);
        QVERIFY(Result.SolutionCount < 500'000);
        QCOMPARE(w->StatusText(), QString::fromStdString(Result.DoneText()));
        QVERIFY(Result.DoneText().find(FilterCancelledNote) == std::string::npos);
    }

    void cancelAsTheFilterStarts() {
        auto w = NewWindow();
        const TClick Click = Run(*w, true, TPhase::FilterStart);
        QVERIFY(Click.Done);
        QVERIFY(Click.WhileSearching);
        const TSearchResult& Result = w->LastResult();
        // The search itself ran to its end; the filter stopped, and the trains are shown as the search left them.
        QVERIFY(!Result.Cancelled);
        QVERIFY(Result.FilterCancelled);
        QVERIFY(Result.SolutionCount > 0);
        QVERIFY(Result.DoneText().find(FilterCancelledNote) != std::string::npos);
        QCOMPARE(w->StatusText(), QString::fromStdString(Result.DoneText()));
    }
};

KR9_GUI_TEST_MAIN(TestProgressCancel)

#include "tst_progress_cancel.moc"
