// The train drawing: painting any check, saving it, the grid row it comes from, the strip that shows the selected
// row, and the check-train dialog.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <limits>
#include <memory>

#include "calc/run/uCalcRun.h"
#include "data/uGlobals.h"
#include "data/uTrainReportText.h"
#include "render/uTrainDiagram.h"
#include "ui/fCheckTrain.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"
#include "ui/uTrainDiagramWidget.h"
#include "ui/uTrainStrip.h"

#include "GuiTestBase.h"

namespace {

// The worked trains of the three setups, as the search records them.
std::vector<TCalcParams> WorkedTrains() {
    std::vector<TCalcParams> trains(3);
    trains[0] = {25, 70, 30, 0, 0, 20, 1, 3.96875, 3.973};
    trains[1] = {35, 30, 25, 60, 0, 20, 2, 4.630208, 4.2688};
    trains[2] = {40, 25, 20, 50, 35, 45, 3, 1.580444, 7.7341};
    return trains;
}

// Those trains as a run's result that shows them all.
std::shared_ptr<const TSearchResult> WorkedResult() {
    auto result = std::make_shared<TSearchResult>();
    result->Solutions = WorkedTrains();
    result->SolutionCount = static_cast<int32_t>(result->Solutions.size());
    result->Shown = result->SolutionCount;
    return result;
}

bool SameTrain(const TCalcParams& a, const TCalcParams& b) {
    return TrainTeeth(a) == TrainTeeth(b) && a.Setup == b.Setup && a.Feed == b.Feed && a.Twist == b.Twist;
}

// How much of an image is not white.
int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

QImage Paint(const TTrainCheck& check, const TWorkingParams& machine, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue); // the painter must cover every pixel itself
    QPainter painter(&image);
    PaintTrain(painter, QRectF(QPointF(0, 0), QSizeF(size)), check, machine);
    return image;
}

} // namespace

class TestTrainDiagram : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenSandbox()); }
    void cleanup() { CloseSandbox(); }

    void paintsEveryKindOfCheck() {
        const TWorkingParams machine = DefaultWorkingParams();
        TWorkingParams broken = machine;
        broken.XOFFSET = broken.DRIVER_TO_LEADSCREW = broken.ARMB_MAX = std::numeric_limits<double>::quiet_NaN();
        struct {
            const char* Name;
            TTrainCheck Check;
            const TWorkingParams* Machine;
        } rows[] = {
            {"setup 1", CheckTrain(1, {25, 70, 30, 0, 0, 20}, machine), &machine},
            {"setup 2", CheckTrain(2, {35, 30, 25, 60, 0, 20}, machine), &machine},
            {"setup 3", CheckTrain(3, {40, 25, 20, 50, 35, 45}, machine), &machine},
            {"out of swing", CheckTrain(3, {20, 25, 20, 45, 20, 80}, machine), &machine},
            {"no stud place", CheckTrain(2, {20, 20, 20, 20, 0, 65}, machine), &machine},
            {"huge gear", CheckTrain(1, {25, 70, 30, 0, 0, 999999}, machine), &machine},
            {"invalid", CheckTrain(5, {1, 2, 3, 4, 5, 6}, machine), &machine},
            {"broken machine", CheckTrain(2, {35, 30, 25, 60, 0, 20}, broken), &broken},
        };
        for (const auto& row : rows)
            for (const QSize size : {QSize(1100, 237), QSize(300, 120), QSize(1, 1)}) {
                const QImage image = Paint(row.Check, *row.Machine, size);
                const QString what = QStringLiteral("%1 at %2x%3").arg(row.Name).arg(size.width()).arg(size.height());
                // Even a tiny size paints without failing; a usable one is covered in white and drawn on.
                if (size.width() > 100) {
                    QVERIFY2(image.pixel(0, 0) == qRgb(255, 255, 255), qPrintable(what));
                    QVERIFY2(InkedPixels(image) > 50, qPrintable(what));
                }
            }
    }

    void aFailedClearanceIsDrawnInRed_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QList<int>>("teeth");
        QTest::addColumn<QString>("test");
        // The driver too close to the leadscrew gear (Setups 1 and 3) and to B on the horizontal arm (Setup 3).
        QTest::newRow("setup 1 driver to leadscrew")
            << 1 << QList<int>{50, 25, 20, 0, 0, 127} << QStringLiteral("clearance to leadscrew gear");
        QTest::newRow("setup 3 driver to leadscrew")
            << 3 << QList<int>{48, 25, 20, 60, 20, 120} << QStringLiteral("driver clearance to leadscrew gear");
        QTest::newRow("setup 3 driver to B")
            << 3 << QList<int>{75, 25, 20, 90, 80, 35} << QStringLiteral("driver clearance to horizontal-arm driver");
    }

    void aFailedClearanceIsDrawnInRed() {
        // A train too close at one gap, and the same train on a machine that asks for no clearance: the drawings
        // differ only in how that gap is marked.
        QFETCH(int, setup);
        QFETCH(QList<int>, teeth);
        QFETCH(QString, test);
        TTrainTeeth train{};
        for (size_t i = 0; i < train.size(); ++i)
            train[i] = teeth[static_cast<qsizetype>(i)];
        const auto Reddish = [](const QImage& image) {
            int red = 0;
            // The drawing's side only: the panel of numbers lists the failed test in red as well.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width() / 2; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
                }
            return red;
        };
        TWorkingParams machine = DefaultWorkingParams();
        const TTrainCheck failing = CheckTrain(setup, train, machine);
        QVERIFY(!failing.Fits);
        QVERIFY(failing.FirstFailure);
        QCOMPARE(TrainTestName(*failing.FirstFailure), test);
        machine.CLEARANCE_G = -10;
        const TTrainCheck passing = CheckTrain(setup, train, machine);
        QVERIFY(passing.Fits);
        QCOMPARE(passing.Twist, failing.Twist);
        const int redFailing = Reddish(Paint(failing, machine, QSize(1100, 500)));
        const int redPassing = Reddish(Paint(passing, machine, QSize(1100, 500)));
        QVERIFY2(redFailing > redPassing + 40,
                 qPrintable(QStringLiteral("%1 against %2").arg(redFailing).arg(redPassing)));
    }

    void savesPngAndPdfAtomically() {
        const TWorkingParams machine = DefaultWorkingParams();
        const TTrainCheck check = CheckTrain(2, {35, 30, 25, 60, 0, 20}, machine);
        QString error;
        const QString png = TempPath(QStringLiteral("train.png"));
        QVERIFY(SaveTrainPng(png, check, machine, error));
        const QImage image(png);
        QCOMPARE(image.size(), TrainImageSize);
        QVERIFY(InkedPixels(image) > 1000);

        const QString pdf = TempPath(QStringLiteral("train.pdf"));
        QVERIFY(SaveTrainPdf(pdf, check, machine, error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");

        // A folder that does not exist: refused with a reason, nothing left behind.
        const QString nowhere = TempPath(QStringLiteral("missing/train.png"));
        QVERIFY(!SaveTrainPng(nowhere, check, machine, error));
        QVERIFY(error.contains(QStringLiteral("missing/train.png")));
        QVERIFY(!SaveTrainPdf(TempPath(QStringLiteral("missing/train.pdf")), check, machine, error));
        QVERIFY(!QFile::exists(nowhere));
    }

    // Arms so long that the full-size page would pass what a PDF viewer opens: refused with the reason. Longer still,
    // the drawing cannot be made at all, and the notes say so where it would stand.
    void aQuadrantTooLargeIsRefusedOrSaid() {
        TWorkingParams machine = DefaultWorkingParams();
        for (const double arm : {1e5, 1e12}) {
            machine.ARMA_MAX = arm;
            machine.ARMB_MAX = arm;
            const TTrainCheck check = CheckTrain(2, {35, 30, 25, 60, 0, 20}, machine);
            QString error;
            const QString pdf = TempPath(QStringLiteral("large.pdf"));
            if (arm < 1e6) {
                QVERIFY(!SaveTrainPdf(pdf, check, machine, error));
                QVERIFY2(error.contains(QStringLiteral("more than the 5080 mm a PDF page may have")),
                         qPrintable(error));
                QVERIFY(!QFile::exists(pdf));
            } else {
                const QString lines = TrainNotesIn(QRectF(0, 0, 1100, 500), check, machine).Lines.join(u'\n');
                QVERIFY2(lines.contains(QStringLiteral("too large to draw")), qPrintable(lines));
            }
        }
    }

    void contextMenuSavesThroughThePrompter() {
        TTrainDiagram diagram;
        diagram.SetTrain(CheckTrain(1, {25, 70, 30, 0, 0, 20}, WorkingParams), WorkingParams);
        const QString png = TempPath(QStringLiteral("strip.png"));
        const QString pdf = TempPath(QStringLiteral("strip.pdf"));
        FPrompter.FileAnswers = {png, pdf, QString()};
        diagram.SaveAsPng();
        diagram.SaveAsPdf();
        diagram.SaveAsPng(); // cancelled: nothing more is written
        QVERIFY(QFile::exists(png));
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(FPrompter.FileRequests.size(), size_t(3));
        QCOMPARE(FPrompter.FileRequests[0].FileName, QStringLiteral("setup1-25-70-30-20.png"));
        QCOMPARE(FPrompter.FileRequests[1].DefaultSuffix, QStringLiteral("pdf"));
        // The next dialog opens where the last file went.
        QCOMPARE(FPrompter.FileRequests[2].Folder, TempPath());
        QVERIFY(FPrompter.Messages.isEmpty());

        FPrompter.FileAnswers = {TempPath(QStringLiteral("missing/x.png"))};
        diagram.SaveAsPng();
        QCOMPARE(FPrompter.Messages.size(), 1);
    }

    // The notes beside the drawing keep every line at any size: their type shrinks, down to a least size; where
    // even that leaves lines out, the drawing in a scroll area grows to the height they need and scrolls.
    void notesKeepEveryLine() {
        const TWorkingParams machine = DefaultWorkingParams();
        // Setup 3 trains with long verdicts and several clearances: the most lines of notes.
        for (const TTrainCheck& check :
             {CheckTrain(3, {75, 48, 38, 38, 20, 94}, machine), CheckTrain(3, {20, 25, 20, 45, 20, 80}, machine)}) {
            QVERIFY(check.Clearances.size() >= 4);
            for (const QSize size : {QSize(1000, 239), QSize(640, 300), TrainImageSize}) {
                const TTrainNotes notes = TrainNotesIn(QRectF(QPointF(0, 0), QSizeF(size)), check, machine);
                const QString what = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                QVERIFY2(notes.Fits, qPrintable(what));
                QVERIFY2(notes.PixelSize >= 9, qPrintable(what));
                for (const TTrainClearance& gap : check.Clearances)
                    QVERIFY2(!notes.Lines.filter(TrainClearanceText(check, gap)).isEmpty(), qPrintable(what));
            }
            QVERIFY(!TrainNotesIn(QRectF(0, 0, 600, 60), check, machine).Fits);

            QScrollArea box;
            box.setWidgetResizable(true);
            box.resize(600, 60);
            auto* diagram = new TTrainDiagram;
            diagram->SetTrain(check, machine);
            box.setWidget(diagram);
            box.show();
            QTRY_VERIFY(diagram->height() > 60);
            QCOMPARE(diagram->height(), TrainHeightForWidth(diagram->width(), check, machine));
            QVERIFY(TrainNotesIn(diagram->rect(), check, machine).Fits);
            QVERIFY(box.verticalScrollBar()->maximum() > 0);
        }
    }

    // The grid keeps the records: each row gives back its train as the search made it, whatever the separator,
    // and after a sort too; the texts shown are that train's.
    void gridRowsGiveBackTheirTrain() {
        for (const char* sep : {".", ","}) {
            TResultsGrid grid;
            grid.ShowSolutions(WorkedResult(), 3.175, sep);
            QCOMPARE(grid.rowCount(), 3);
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                grid.SortByColumn(scTwist, order);
                for (int row = 0; row < grid.rowCount(); ++row) {
                    const TCalcParams* train = grid.RowSolution(row);
                    QVERIFY(train);
                    const int number = grid.CellText(row, scNo).toInt();
                    QVERIFY(SameTrain(*train, WorkedTrains()[static_cast<size_t>(number) - 1]));
                    QStringList texts;
                    for (const std::string& text : FormatSolutionRow(*train, number, 3.175, sep))
                        texts << QString::fromStdString(text);
                    QCOMPARE(grid.RowTexts(row), texts);
                }
                QCOMPARE(grid.RowSolution(0)->Setup, order == Qt::AscendingOrder ? 1 : 3);
            }
            QVERIFY(!grid.RowSolution(-1));
            QVERIFY(!grid.RowSolution(grid.rowCount()));
        }
    }

    void stripShowsTheSelectedRow() {
        QWidget window;
        auto* box = new QScrollArea(&window);
        box->setFixedSize(1000, 239);
        auto* picture = new QLabel(QStringLiteral("three setups"));
        picture->setFixedSize(856, 213);
        box->setWidget(picture);
        auto* grid = new TResultsGrid(&window);
        auto* strip = new TTrainStrip(box, picture, grid);
        grid->ShowSolutions(WorkedResult(), 3.175, ".");
        window.show();

        QVERIFY(!strip->ShowsTrain());
        for (int row = 0; row < 3; ++row) {
            grid->selectRow(row);
            QVERIFY(strip->ShowsTrain());
            QCOMPARE(box->widget(), static_cast<QWidget*>(strip->Diagram()));
            QCOMPARE(strip->Diagram()->Check().Setup, row + 1);
            QVERIFY(strip->Diagram()->Check().Fits);
            // It fills the strip rather than scrolling.
            QVERIFY(strip->Diagram()->height() >= 200);
            QVERIFY(strip->Diagram()->width() >= 900);
        }
        grid->clearSelection();
        QVERIFY(!strip->ShowsTrain());
        QCOMPARE(box->widget(), static_cast<QWidget*>(picture));
        QCOMPARE(picture->size(), QSize(856, 213));

        // Another machine: the same row drawn again on it.
        grid->selectRow(1);
        WorkingParams.ARMA_MAX = 40;
        strip->Refresh();
        QCOMPARE(strip->Diagram()->Check().FirstFailure, std::optional(TTrainTestId::HorizontalArm));

        // A new run empties the grid, and the picture comes back.
        grid->ShowSolutions(nullptr, 3.175, ".");
        QVERIFY(!strip->ShowsTrain());
        // A hidden strip stays hidden whatever is selected.
        box->hide();
        grid->ShowSolutions(WorkedResult(), 3.175, ".");
        grid->selectRow(0);
        QVERIFY(!box->isVisible());
    }

    // The dialog's verdict, its colour and the report for a clean fit and failures.
    void checkTrainVerdicts_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QList<int>>("teeth");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("reportLine");
        QTest::addColumn<QColor>("colour");
        const QColor green(0x2e, 0x7d, 0x32), red(0xc6, 0x28, 0x28);
        QTest::newRow("clean fit") << 1 << QList<int>{25, 70, 30, 0, 0, 20} << QStringLiteral("fits")
                                   << QStringLiteral("  PASS  spacer: spacer 30 has fewer teeth than idler 70")
                                   << green;
        QTest::newRow("driver too close")
            << 1 << QList<int>{50, 25, 20, 0, 0, 127} << QStringLiteral("does not fit: clearance to leadscrew gear")
            << QStringLiteral("  -2.7540 mm   driver 50 to leadscrew 127 (more than 3 needed)") << red;
        QTest::newRow("setup 3 driver too close")
            << 3 << QList<int>{75, 48, 38, 38, 20, 94}
            << QStringLiteral("does not fit: driver clearance to leadscrew gear")
            << QStringLiteral("  2.3260 mm    driver 75 to leadscrew 94 (more than 3 needed)") << red;
        QTest::newRow("pair") << 3 << QList<int>{75, 20, 75, 20, 75, 20}
                              << QStringLiteral("does not fit: horizontal-arm pair")
                              << QStringLiteral("  FAIL  horizontal-arm pair: driven 20 has fewer teeth than driver 75 "
                                                "(must have more)")
                              << red;
        QTest::newRow("spacer") << 1 << QList<int>{20, 20, 75, 0, 0, 20} << QStringLiteral("does not fit: raised arm")
                                << QStringLiteral(
                                       "  FAIL  spacer: spacer 75 has more teeth than idler 20 (must have fewer)")
                                << red;
    }

    void checkTrainVerdicts() {
        QFETCH(int, setup);
        QFETCH(QList<int>, teeth);
        QFETCH(QString, verdict);
        QFETCH(QString, reportLine);
        QFETCH(QColor, colour);
        TTrainTeeth train{};
        for (size_t i = 0; i < train.size(); ++i)
            train[i] = teeth[static_cast<qsizetype>(i)];
        TfrmCheckTrain dialog;
        dialog.SetTrain(setup, train);
        QCOMPARE(dialog.labVerdict->text(), verdict);
        QCOMPARE(dialog.labVerdict->palette().color(QPalette::WindowText), colour);
        const QStringList report = dialog.memReport->toPlainText().split(u'\n');
        QVERIFY2(report.contains(reportLine), qPrintable(report.join(u'\n')));
        QCOMPARE(report.last(), QStringLiteral("Verdict: ") + verdict);
        // The drawing shows the same check.
        QCOMPARE(TrainVerdictText(dialog.imgTrain->Check()), verdict);
        QVERIFY(InkedPixels(Paint(dialog.LastCheck(), WorkingParams, QSize(1100, 237))) > 50);
    }

    void checkTrainDialog() {
        TfrmCheckTrain dialog;
        dialog.SetTrain(2, {35, 30, 25, 60, 0, 20});
        QVERIFY(dialog.LastCheck().Fits);
        QCOMPARE(dialog.labVerdict->text(), QStringLiteral("fits"));
        QVERIFY(dialog.memReport->toPlainText().endsWith(QStringLiteral("Verdict: fits")));
        QVERIFY(!dialog.edtTeeth[tsDriver2]->isEnabled());
        QCOMPARE(dialog.labTeeth[tsDriven2]->text(), QStringLiteral("Driven 2 (idler)"));

        // Typing another idler checks again at once.
        dialog.edtTeeth[tsDriven2]->setValue(20);
        QCOMPARE(dialog.labVerdict->text(), QStringLiteral("does not fit: horizontal arm"));
        QCOMPARE(dialog.imgTrain->Check().Teeth[tsDriven2], 20);

        // Setup 1 has no gears on the horizontal arm: those boxes go to N/A.
        dialog.comSetup->setCurrentIndex(0);
        QVERIFY(!dialog.edtTeeth[tsDriven2]->isEnabled());
        QCOMPARE(dialog.edtTeeth[tsDriven2]->text(), QStringLiteral("N/A"));
        QCOMPARE(dialog.labTeeth[tsDriver1]->text(), QStringLiteral("Driver 1 (spacer)"));
        QVERIFY(dialog.LastCheck().Valid);
        // A used box shows its number down to 1, the gear the report tests; N/A only where the setup has no gear.
        dialog.edtTeeth[tsDriver]->setValue(1);
        QCOMPARE(dialog.edtTeeth[tsDriver]->text(), QStringLiteral("1"));
        QCOMPARE(dialog.LastCheck().Teeth[tsDriver], 1);
        dialog.edtTeeth[tsDriver]->setValue(0);
        QCOMPARE(dialog.edtTeeth[tsDriver]->text(), QStringLiteral("1"));
        for (const int slot : {tsDriven2, tsDriver2})
            QCOMPARE(dialog.edtTeeth[static_cast<size_t>(slot)]->text(), QStringLiteral("N/A"));
        dialog.edtTeeth[tsDriver]->setValue(25);

        dialog.SetTrain(3, {40, 25, 20, 50, 35, 45});
        QCOMPARE(dialog.labVerdict->text(), QStringLiteral("fits"));
        QCOMPARE(dialog.comSetup->currentIndex(), 2);

        // Every clearance the strip's notes name is in the dialog's notes, all of them in sight, and in its report.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const TTrainCheck& check = dialog.LastCheck();
        const TTrainNotes notes = TrainNotesIn(dialog.imgTrain->rect(), check, WorkingParams);
        QVERIFY(notes.Fits);
        const QString report = dialog.memReport->toPlainText();
        QVERIFY(check.Clearances.size() >= 4);
        for (const TTrainClearance& gap : check.Clearances) {
            const QString text = TrainClearanceText(check, gap);
            QVERIFY2(!notes.Lines.filter(text).isEmpty() && report.contains(text), qPrintable(text));
        }
    }
};

KR9_GUI_TEST_MAIN(TestTrainDiagram)

#include "tst_train_diagram.moc"
