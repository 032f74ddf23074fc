// Cancel in the progress dialog of a large run answers in every phase: during the search, the filter's sort and the
// rest of the filter. Each case prints how long the dialog took to close after the click; the bound checked is
// generous, for a loaded machine (the figures themselves are the point).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "calc/run/uSearchRun.h"
#include "data/uGlobals.h"
#include "ui/fCalc.h"
#include "ui/fKR9.h"

#include "MainWindowTestBase.h"

class TestProgressCancel : public TMainWindowTestBase {
    Q_OBJECT

private:
    // A click on Cancel and the dialog's close, in ms since the run started.
    struct TCancelTimes {
        qint64 Clicked = -1;
        qint64 Closed = -1;
        bool WhileSearching = false; // the run had not returned when Cancel was pressed
        qint64 Latency() const { return Closed - Clicked; }
    };

    static QByteArray ShippedGears() {
        QFile f(QStringLiteral(KR9_RESOURCES_DIR "/gears.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The shipped gears as All, TPI 8 to 120, with room for three million trains: a run of several seconds whose
    // filter sorts millions. Arm(dialog, clock, times) schedules the click.
    TCancelTimes Run(TfrmKR9& w, bool Filter,
                     const std::function<void(TfrmCalc*, const QElapsedTimer&, TCancelTimes&)>& Arm) {
        WorkingParams.MAX_CALCS = 3'000'000;
        w.cbFilter->setChecked(Filter);
        TCancelTimes Times;
        QElapsedTimer Clock;
        w.OnProgressDialog = [&](QDialog* Dialog) {
            auto* Calc = static_cast<TfrmCalc*>(Dialog);
            connect(Calc, &QDialog::finished, Calc, [&] { Times.Closed = Clock.elapsed(); });
            Arm(Calc, Clock, Times);
        };
        Clock.start();
        w.actCalculateAll->trigger();
        w.OnProgressDialog = nullptr;
        WorkingParams.MAX_CALCS = 50000;
        return Times;
    }

    static void Click(TfrmCalc* Calc, const QElapsedTimer& Clock, TCancelTimes& Times) {
        Times.WhileSearching = !Calc->SearchEnded();
        Times.Clicked = Clock.elapsed();
        QTest::mouseClick(Calc->btnCancel, Qt::LeftButton);
    }

    // Pressed After ms into the filter, as the dialog's status shows it.
    TCancelTimes CancelInTheFilter(TfrmKR9& w, int After) {
        return Run(w, true, [After](TfrmCalc* Calc, const QElapsedTimer& Clock, TCancelTimes& Times) {
            const auto Forward = Calc->OnStatus;
            Calc->OnStatus = [=, &Clock, &Times](const QString& Text) {
                Forward(Text);
                if (Text == QLatin1String(StatusFiltering))
                    QTimer::singleShot(After, Calc, [=, &Clock, &Times] { Click(Calc, Clock, Times); });
            };
        });
    }

private slots:
    void init() { QVERIFY(OpenSandbox(ShippedGears())); }
    void cleanup() { CloseSandbox(); }

    void cancelInTheSearch() {
        auto w = NewWindow();
        // Filter off: the run ends with the search.
        const TCancelTimes Times = Run(*w, false, [](TfrmCalc* Calc, const QElapsedTimer& Clock, TCancelTimes& T) {
            QTimer::singleShot(400, Calc, [=, &Clock, &T] { Click(Calc, Clock, T); });
        });
        QVERIFY(Times.WhileSearching);
        qInfo("Cancel in the search: the dialog closed %lld ms after the click", Times.Latency());
        QVERIFY(Times.Latency() >= 0);
        QVERIFY(Times.Latency() < 1500);
        const TSearchResult& Result = w->LastResult();
        QVERIFY(Result.Cancelled);
        QVERIFY(Result.SolutionCount < 3'000'000);
        QCOMPARE(w->StatusText(), QString::fromStdString(Result.DoneText()));
    }

    void cancelInTheSearchStillFilters() {
        auto w = NewWindow();
        // Filter on: the trains found are filtered as after a complete search.
        const TCancelTimes Times = Run(*w, true, [](TfrmCalc* Calc, const QElapsedTimer& Clock, TCancelTimes& T) {
            QTimer::singleShot(400, Calc, [=, &Clock, &T] { Click(Calc, Clock, T); });
        });
        QVERIFY(Times.WhileSearching);
        const TSearchResult& Result = w->LastResult();
        qInfo("Cancel in the search, filter on: the dialog closed %lld ms after the click, %d trains filtered",
              Times.Latency(), Result.SolutionCount);
        QVERIFY(Result.Cancelled);
        QVERIFY(!Result.FilterCancelled);
        QVERIFY(Times.Latency() < 5000);
    }

    void cancelInTheFilter_data() {
        QTest::addColumn<int>("after");
        QTest::newRow("as the filter starts") << 0;
        QTest::newRow("into the sort") << 150;
        QTest::newRow("later in the filter") << 400;
    }

    void cancelInTheFilter() {
        QFETCH(int, after);
        auto w = NewWindow();
        const TCancelTimes Times = CancelInTheFilter(*w, after);
        const TSearchResult& Result = w->LastResult();
        QVERIFY(Times.Clicked >= 0);
        // Only a click at once is sure to come before the filter ends.
        if (after > 0 && !Result.FilterCancelled)
            QSKIP("the filter ended before the click");
        qInfo("Cancel %d ms into the filter of %d trains: the dialog closed %lld ms after the click", after,
              Result.SolutionCount, Times.Latency());
        QVERIFY(Result.FilterCancelled);
        QVERIFY(Result.DoneText().find(FilterCancelledNote) != std::string::npos);
        QCOMPARE(w->StatusText(), QString::fromStdString(Result.DoneText()));
        QVERIFY(Times.Latency() >= 0);
        QVERIFY(Times.Latency() < 1500);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestProgressCancel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progress_cancel.moc"
