// The results grid over the search result: the model and its sort proxy hold to Qt's model rules, a sorted row
// still holds the train the run found, the widths are those of every text measured, and a run that shows the most
// rows (250 000) makes only the texts in sight (bench/bench_grid times it).
#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "MainWindowTestBase.h"
#include "RunGate.h"
#include "ui/fCalc.h"
#include "ui/uResultsGrid.h"
#include "ui/uSolutionModel.h"
#include "ui/uTrainDiagramWidget.h"
#include "ui/uTrainStrip.h"

namespace {

bool SameTrain(const TCalcParams& a, const TCalcParams& b) {
    return TrainTeeth(a) == TrainTeeth(b) && a.Setup == b.Setup && a.Feed == b.Feed && a.Twist == b.Twist;
}

// The width rule of the grid, measured the long way: every text of the column, the title in the header's font.
int WidestPlus16(const TResultsGrid& grid, int column) {
    int widest = QFontMetrics(grid.horizontalHeader()->font())
                     .horizontalAdvance(grid.model()->headerData(column, Qt::Horizontal).toString());
    const QFontMetrics cells(grid.font());
    for (int r = 0; r < grid.rowCount(); ++r)
        widest = std::max(widest, cells.horizontalAdvance(grid.CellText(r, column)));
    return widest + 16;
}

} // namespace

class TestResultsGrid : public TMainWindowTestBase {
    Q_OBJECT

private slots:
    void cleanup() { CloseSandbox(); }

    void modelAndProxyKeepTheModelRules() {
        QVERIFY(OpenSandbox(FixtureGears()));
        auto w = NewWindow();
        TResultsGrid* grid = w->StringGrid1;
        // Watched through runs, sorts, an empty result and a run again; the rows are kept few, since the tester
        // walks the whole model at every change.
        QAbstractItemModelTester source(grid->Solutions(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester shown(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        TypeAndLeave(w->edtLow, QStringLiteral("10"));
        TypeAndLeave(w->edtHigh, QStringLiteral("11"));
        w->actCalculateOnhand->trigger();
        QVERIFY(grid->rowCount() > 5);
        grid->selectRow(2);
        for (int column : {int(scTwist), int(scDriven1), int(scNo)})
            for (int click = 0; click < 2; ++click)
                grid->horizontalHeader()->sectionClicked(column);
        TypeAndLeave(w->edtLow, QStringLiteral("10000"));
        TypeAndLeave(w->edtHigh, QStringLiteral("10000"));
        w->actCalculateOnhand->trigger();
        QCOMPARE(grid->rowCount(), 0);
        TypeAndLeave(w->edtLow, QStringLiteral("10"));
        TypeAndLeave(w->edtHigh, QStringLiteral("11"));
        w->actCalculateOnhand->trigger();
        QVERIFY(grid->rowCount() > 5);
        QCOMPARE(grid->model()->columnCount(), int(SolutionColumnCount));
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(),
                     QString::fromLatin1(SolutionColumnTitles[static_cast<size_t>(c)]));
    }

    // After any sort, in either direction, the selected row holds the very train the run found under its number,
    // and the strip draws that train.
    void afterASortTheSelectedRowIsTheResultsRecord() {
        QVERIFY(OpenSandbox(FixtureGears()));
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        TResultsGrid* grid = w->StringGrid1;
        QVERIFY(grid->rowCount() > 100);
        const TSearchResult& result = w->LastResult();
        const int picked = grid->rowCount() * 2 / 3;
        grid->selectRow(picked);
        const TCalcParams train = result.Solutions[static_cast<size_t>(picked)];

        for (int column = 0; column < int(SolutionColumnCount); ++column)
            for (int click = 0; click < 2; ++click) {
                grid->horizontalHeader()->sectionClicked(column);
                const QModelIndexList rows = grid->selectionModel()->selectedRows();
                QCOMPARE(rows.size(), 1);
                const int now = rows.first().row();
                QCOMPARE(grid->currentRow(), now);
                const int number = grid->CellText(now, scNo).toInt();
                QCOMPARE(number, picked + 1);
                QVERIFY(grid->RowSolution(now) == &result.Solutions[static_cast<size_t>(number) - 1]);
                QVERIFY(SameTrain(*grid->RowSolution(now), train));
                const TTrainCheck& drawn = w->TrainStrip->Diagram()->Check();
                QCOMPARE(drawn.Setup, train.Setup);
                QVERIFY(drawn.Teeth == TrainTeeth(train));
            }
    }

    void widthsAreTheWidestTextPlus16() {
        QVERIFY(OpenSandbox(FixtureGears()));
        auto w = NewWindow();
        TResultsGrid* grid = w->StringGrid1;
        // A run of many trains of all three setups, then one that finds none: the titles alone.
        w->actCalculateAll->trigger();
        QVERIFY(grid->rowCount() > 500);
        for (int c = 0; c < grid->columnCount(); ++c)
            QCOMPARE(grid->columnWidth(c), WidestPlus16(*grid, c));
        TypeAndLeave(w->edtLow, QStringLiteral("10000"));
        TypeAndLeave(w->edtHigh, QStringLiteral("10000"));
        w->actCalculateOnhand->trigger();
        QCOMPARE(grid->rowCount(), 0);
        for (int c = 0; c < grid->columnCount(); ++c)
            QCOMPARE(grid->columnWidth(c), WidestPlus16(*grid, c));
    }

    // The most rows a run shows, reached by pressing Cancel once that many trains are found: every row is there,
    // only the rows in sight had their texts made, and the window closes straight away.
    void aRunOf250000RowsShowsThemAllAtOnce() {
        QVERIFY(OpenSandbox(ShippedGears()));
        auto w = NewWindow();
        WorkingParams.MAX_CALCS = 10'000'000;
        WorkingParams.MAX_SOLUTIONS = 250'000;
        w->rbMm->click();
        TypeAndLeave(w->edtLow, QStringLiteral("0"));
        TypeAndLeave(w->edtHigh, QStringLiteral("250"));

        // The searching thread waits, once it has counted that many, until Cancel has been pressed.
        bool cancelled = false;
        TGate gate;
        bool reached = false; // read and written by the searching thread only
        w->OnProgressDialog = [&](QDialog* dialog) {
            auto* calc = static_cast<TfrmCalc*>(dialog);
            calc->OnSearchProgress = [&, calc] {
                if (reached || calc->CountFound() < 250'000)
                    return;
                reached = true;
                QMetaObject::invokeMethod(
                    calc,
                    [&, calc] {
                        QTest::mouseClick(calc->btnCancel, Qt::LeftButton);
                        cancelled = true;
                        gate.Open();
                    },
                    Qt::QueuedConnection);
                gate.Wait();
            };
        };
        w->actCalculateAll->trigger();
        w->OnProgressDialog = nullptr;

        const TSearchResult& result = w->LastResult();
        QVERIFY(cancelled);
        QVERIFY(result.Cancelled);
        QVERIFY(result.SolutionCount >= 250'000);
        TResultsGrid* grid = w->StringGrid1;
        QCOMPARE(grid->rowCount(), 250'000);
        QCOMPARE(w->ShownRows(), 250'000);
        QVERIFY(w->StatusText().startsWith(QStringLiteral("Done: Only the first 250000 will be displayed.")));
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // Painted, the grid has asked only for the rows in sight.
        grid->repaint();
        QApplication::processEvents();
        const int inSight = grid->viewport()->height() / grid->rowHeight(0) + 2;
        QVERIFY(grid->Solutions()->CellsFormatted() > 0);
        QVERIFY2(grid->Solutions()->CellsFormatted() <= int64_t{inSight} * int(SolutionColumnCount),
                 qPrintable(QString::number(grid->Solutions()->CellsFormatted())));
        for (const int row : {0, 124'999, 249'999}) {
            QStringList texts;
            for (const std::string& text :
                 FormatSolutionRow(result.Solutions[static_cast<size_t>(row)], row + 1, WorkingParams.STD_FEED, "."))
                texts << QString::fromStdString(text);
            QCOMPARE(grid->RowTexts(row), texts);
        }

        // Sorted, the last row still answers, in the order the texts compare.
        grid->horizontalHeader()->sectionClicked(scTpi);
        QCOMPARE(grid->rowCount(), 250'000);
        for (int r = 1; r < grid->rowCount(); r += 997)
            QVERIFY(CompareCellTexts(grid->CellText(r - 1, scTpi), grid->CellText(r, scTpi)) <= 0);
        grid->selectRow(249'999);
        QVERIFY(grid->RowSolution(249'999));

        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        w.reset();
    }
};

KR9_GUI_TEST_MAIN(TestResultsGrid)
#include "tst_results_grid.moc"
