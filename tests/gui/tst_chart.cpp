// The threading chart dialog: the lists and tolerance it keeps, a chart worked out on the worker thread and shown,
// Cancel, its CSV export and PDF page through queued file names, and the page itself. While Live is on, once a chart
// has been asked for, it follows every change of the inputs; runs are held on gates and waited for on the dialog's
// state, never on a clock.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <sstream>

#include "data/uChartText.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"
#include "ui/fChart.h"
#include "ui/uInputMarks.h"
#include "ui/uPrompter.h"

#include "GuiTestBase.h"

class TestChart : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsTheListsAndTolerance();
    void refusesABadList();
    void buysFromTheListAndNamesThePair();
    void calculatesAndExports();
    void cancelStopsTheRun();
    void pageHoldsEveryPitch();
    void pageTitlesFitTheirColumns();
    void manyPitchesMakeSeveralPages();
    void everyInputRemakesTheTable_data();
    void everyInputRemakesTheTable();
    void aBadListIsMarkedAndStartsNothing();
    void aNewerChangeStopsTheRunInProgress();

private:
    void WaitDone(TfrmChart& Dialog);
    static QStringList TableTexts(const QTableWidget& Table);
    static QStringList Shown(const TfrmChart& Dialog);
    static void CompareWithCalculated(const TfrmChart& Live);
    static void TypeOver(QLineEdit* Box, const QString& Text);
    static std::unique_ptr<TfrmChart> CalculatedDialog();
};

void TestChart::init() {
    QVERIFY(OpenSandbox());
    Gears.Clear();
    for (const int t : {20, 25, 30, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75})
        Gears.Append(t, 1, 1);
    WorkingParams.NAME = "Test lathe";
}

void TestChart::cleanup() {
    CloseSandbox();
    Gears.Clear();
}

void TestChart::WaitDone(TfrmChart& Dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog.Running(), 60000);
}

void TestChart::keepsTheListsAndTolerance() {
    {
        TfrmChart Dialog({true, true, true});
        // First use: the default lists and tolerance.
        QCOMPARE(Dialog.edtInchPitches->text().left(12), QStringLiteral("4; 4.5; 5; 6"));
        QCOMPARE(Dialog.edtMetricPitches->text().left(10), QStringLiteral("0.2; 0.25;"));
        QCOMPARE(Dialog.edtTolerance->value(), 0.5);
        QVERIFY(Dialog.labNote->text().contains(QStringLiteral("MAX_CALCS does not apply")));
        Dialog.edtInchPitches->setText(QStringLiteral("8 10;12"));
        Dialog.edtMetricPitches->setText(QStringLiteral("1.5"));
        Dialog.edtTolerance->setValue(0.25);
        Dialog.comGearset->setCurrentIndex(0);
        Dialog.btnCalculateClick();
        WaitDone(Dialog);
    }
    QCOMPARE(RegInfo().ChartInchPitches(), QStringLiteral("8; 10; 12"));
    QCOMPARE(RegInfo().ChartMetricPitches(), QStringLiteral("1.5"));
    QCOMPARE(RegInfo().ChartTolerance(), 0.25);
    QCOMPARE(RegInfo().ChartGearset(), 0);
    // Shown again with the locale's separator.
    QLocale::setDefault(QLocale(QLocale::German));
    TfrmChart Again({true, true, true});
    QCOMPARE(Again.edtMetricPitches->text(), QStringLiteral("1,5"));
    QCOMPARE(Again.comGearset->currentIndex(), 0);
    Again.btnDefaultsClick();
    QVERIFY(Again.edtMetricPitches->text().startsWith(QStringLiteral("0,2; 0,25")));
}

void TestChart::refusesABadList() {
    TfrmChart Dialog({true, true, true});
    Dialog.edtInchPitches->setText(QStringLiteral("8; eight"));
    Dialog.btnCalculateClick();
    QVERIFY(!Dialog.Running());
    QCOMPARE(FPrompter.Messages.size(), 1);
    QVERIFY(FPrompter.Messages[0].contains(QStringLiteral("eight")));
    QVERIFY(!Dialog.HasResult());
    QVERIFY(!FReg->Contains(QStringLiteral("ChartInchPitches")));
}

// The sizes one can buy: kept as typed once good, a bad one refused by name; the gear to buy and the pair come from
// them, and the pair's line shows only when two gears fill more gaps than one.
void TestChart::buysFromTheListAndNamesThePair() {
    {
        TfrmChart Dialog({true, true, true});
        QCOMPARE(Dialog.edtBuyable->text(), QStringLiteral("20-80; 127"));
        Dialog.edtBuyable->setText(QStringLiteral("20-80; 300"));
        Dialog.btnCalculateClick();
        QVERIFY(!Dialog.Running());
        QCOMPARE(FPrompter.Messages.size(), 1);
        QVERIFY(FPrompter.Messages[0].contains(QStringLiteral("300")));
        QVERIFY(!FReg->Contains(QStringLiteral("ChartBuyable")));

        Dialog.edtBuyable->setText(QStringLiteral("66 63,44 36 24-24 127"));
        Dialog.edtTolerance->setValue(0.01);
        Dialog.comGearset->setCurrentIndex(gskStandard);
        Dialog.btnCalculateClick();
        WaitDone(Dialog);
        QCOMPARE(FReg->ChartBuyable(), QStringLiteral("24; 36; 44; 63; 66; 127"));

        TChartConfig Config;
        Config.InchPitches = DefaultInchPitches();
        Config.MetricPitches = DefaultMetricPitches();
        Config.TolerancePercent = 0.01;
        Config.BuyableTeeth = {24, 36, 44, 63, 66, 127};
        TGearset Set;
        Gears.BuildGearset(gskStandard, Set);
        const TChartResult r = BuildChart(Set, WorkingParams, Config);
        QVERIFY(r.PairFills > r.BestBuyFills);
        QCOMPARE(Dialog.Result().PairFirst, r.PairFirst);
        QCOMPARE(Dialog.Result().PairSecond, r.PairSecond);
        QCOMPARE(Dialog.labPair->text(), ChartBestPairText(r, TChartWords::Shown));
        QVERIFY(Dialog.labPair->text().startsWith(QStringLiteral("Buy 2: ")));
        QVERIFY(!Dialog.labPair->isHidden());
        for (int Row = 0; Row < Dialog.tblBuy->rowCount(); ++Row) {
            const QString Teeth = Dialog.tblBuy->item(Row, ccGearToBuy)->text();
            QVERIFY2(QStringList({"24", "36", "44", "63", "66", "127", "none"}).contains(Teeth), qPrintable(Teeth));
        }

        // At the default tolerance one gear fills the one gap: no pair is named.
        Dialog.edtTolerance->setValue(0.5);
        Dialog.btnCalculateClick();
        WaitDone(Dialog);
        QVERIFY(Dialog.labPair->isHidden());
    }
    TfrmChart Again({true, true, true});
    QCOMPARE(Again.edtBuyable->text(), QStringLiteral("24; 36; 44; 63; 66; 127"));
}

void TestChart::calculatesAndExports() {
    TfrmChart Dialog({true, true, true});
    Dialog.edtInchPitches->setText(QStringLiteral("8; 11.5"));
    Dialog.edtMetricPitches->setText(QStringLiteral("1; 1.5"));
    Dialog.edtTolerance->setValue(0.01);
    Dialog.comGearset->setCurrentIndex(0);
    QVERIFY(!Dialog.btnExportCsv->isEnabled());
    Dialog.btnCalculateClick();
    QVERIFY(Dialog.Running());
    QVERIFY(!Dialog.btnCalculate->isEnabled());
    QVERIFY(Dialog.btnCancel->isEnabled());
    WaitDone(Dialog);
    QVERIFY(Dialog.HasResult());
    QCOMPARE(Dialog.tblChart->rowCount(), 4);
    QCOMPARE(Dialog.tblChart->item(0, 13)->text(), QStringLiteral("exact"));
    QVERIFY(Dialog.btnExportCsv->isEnabled() && Dialog.btnSavePdf->isEnabled() && Dialog.btnPrint->isEnabled());
    // 1 mm needs a 127-tooth gear on this set.
    QVERIFY(Dialog.tblBuy->isVisibleTo(&Dialog));
    QVERIFY(Dialog.labBuy->text().contains(QStringLiteral("127")));

    const QString Csv = TempPath(QStringLiteral("chart.csv"));
    FPrompter.FileAnswers.push_back(Csv);
    Dialog.btnExportCsvClick();
    QFile File(Csv);
    QVERIFY(File.open(QIODevice::ReadOnly));
    std::ostringstream Expected(std::ios::out | std::ios::binary);
    WriteChartCsv(Expected, Dialog.Result(), 3.175, ".");
    QCOMPARE(File.readAll().toStdString(), Expected.str());

    const QString Pdf = TempPath(QStringLiteral("chart.pdf"));
    FPrompter.FileAnswers.push_back(Pdf);
    Dialog.btnSavePdfClick();
    QFile PdfFile(Pdf);
    QVERIFY(PdfFile.open(QIODevice::ReadOnly));
    QVERIFY(PdfFile.readAll().startsWith("%PDF"));
    QCOMPARE(FPrompter.FileRequests.back().DefaultSuffix, QStringLiteral("pdf"));

    // A PDF that cannot be written is reported and nothing is left behind.
    FPrompter.FileAnswers.push_back(TempPath(QStringLiteral("no/such/folder/c.pdf")));
    Dialog.btnSavePdfClick();
    QCOMPARE(FPrompter.Messages.size(), 1);
    // Cancelled file dialogs write nothing.
    FPrompter.FileAnswers.push_back(QString());
    Dialog.btnExportCsvClick();
    QCOMPARE(FPrompter.Messages.size(), 1);
}

void TestChart::cancelStopsTheRun() {
    Gears.Clear();
    for (int t = 20; t <= 80; ++t)
        Gears.Append(t, 1, 1);
    TfrmChart Dialog({true, true, true});
    Dialog.comGearset->setCurrentIndex(2);
    Dialog.btnCalculateClick();
    QVERIFY(Dialog.Running());
    Dialog.btnCancel->click();
    WaitDone(Dialog);
    QVERIFY(Dialog.Result().Cancelled);
    QVERIFY(Dialog.labBuy->text().startsWith(QStringLiteral("Cancelled")));
    QVERIFY(!Dialog.btnExportCsv->isEnabled());
    QVERIFY(Dialog.btnCalculate->isEnabled());
}

void TestChart::pageHoldsEveryPitch() {
    TGearset Set;
    Gears.BuildGearset(gskStandard, Set);
    Gears.SetAllDP(20);
    TChartConfig Config;
    Config.InchPitches = DefaultInchPitches();
    Config.MetricPitches = DefaultMetricPitches();
    Config.TolerancePercent = 0.01;
    const TChartResult r = BuildChart(Set, WorkingParams, Config);
    QVERIFY(r.Gaps > 0);
    TChartPageInfo Info{QStringLiteral("Test lathe"),
                        QStringLiteral("Standard set"),
                        QStringLiteral("1, 2, 3"),
                        QStringLiteral("1 May 2025"),
                        3.175,
                        QStringLiteral(".")};
    for (const QPageSize::PageSizeId Size : {QPageSize::A4, QPageSize::Letter}) {
        const QImage Page = RenderChartPage(r, Info, Size, 60);
        QCOMPARE(Page.size(), QPageSize(Size).sizePixels(60));
        // Something is drawn near the top and near the bottom margin (the footer, in grey): the page is laid out to
        // its margins, not cut.
        const auto Inked = [&](int y0, int y1, int Below) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < Page.width(); ++x)
                    if (qGray(Page.pixel(x, y)) < Below)
                        return true;
            return false;
        };
        QVERIFY(Inked(0, Page.height() / 10, 128));
        QVERIFY(Inked(Page.height() * 9 / 10, Page.height() - Page.height() / 40, 200));
        QVERIFY(!Inked(Page.height() - Page.height() / 60, Page.height(), 200));
    }
}

void TestChart::pageTitlesFitTheirColumns() {
    // Every column title fits its column, on A4 and Letter, as an image and as a PDF, for a long chart (small type)
    // and a short one (large type, where the titles used to be cut), with a long machine name.
    TGearset Set;
    Gears.BuildGearset(gskStandard, Set);
    Gears.SetAllDP(20);
    TChartConfig Long;
    Long.InchPitches = DefaultInchPitches();
    Long.MetricPitches = DefaultMetricPitches();
    Long.TolerancePercent = 0.01;
    TChartConfig Short;
    Short.InchPitches = {8, 10, 11.5};
    Short.MetricPitches = {1, 1.5};
    Short.TolerancePercent = 0.01;
    TChartPageInfo Info{QStringLiteral("Test lathe with a rather long name"),
                        QStringLiteral("Standard set"),
                        QStringLiteral("1, 2, 3"),
                        QStringLiteral("1 May 2025"),
                        3.175,
                        QStringLiteral(".")};
    for (const TChartConfig& Config : {Long, Short}) {
        const TChartResult r = BuildChart(Set, WorkingParams, Config);
        QVERIFY(r.Gaps > 0);
        for (const QPageSize::PageSizeId Size : {QPageSize::A4, QPageSize::Letter}) {
            QImage Image(QPageSize(Size).sizePixels(150), QImage::Format_RGB32);
            QBuffer Buffer;
            QVERIFY(Buffer.open(QIODevice::WriteOnly));
            QPdfWriter Pdf(&Buffer);
            Pdf.setPageSize(QPageSize(Size));
            Pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            Pdf.setResolution(300);
            for (QPaintDevice* Device : {static_cast<QPaintDevice*>(&Image), static_cast<QPaintDevice*>(&Pdf)}) {
                const QRectF Page(0, 0, Device->width(), Device->height());
                const std::vector<TChartPageTable> Tables = ChartPageTables(*Device, Page, r, Info);
                QCOMPARE(Tables.size(), size_t{3});
                QCOMPARE(Tables[0].Titles.first(), QStringLiteral("TPI"));
                QVERIFY(Tables[1].Titles.first().startsWith(QStringLiteral("Pitch")));
                for (const TChartPageTable& t : Tables) {
                    QCOMPARE(static_cast<size_t>(t.Titles.size()), t.Widths.size());
                    double Total = 0;
                    for (const double w : t.Widths)
                        Total += w;
                    QVERIFY2(Total <= Page.width() * 0.9, qPrintable(t.Heading));
                    const QFontMetricsF Metrics(t.TitleFont, Device);
                    QVERIFY(t.TitleFont.pixelSize() > 0);
                    for (qsizetype c = 0; c < t.Titles.size(); ++c) {
                        const QStringList Lines = t.Titles[c].split(QLatin1Char('\n'));
                        QVERIFY(Lines.size() <= 2);
                        QVERIFY(t.TitleHeight >= Metrics.lineSpacing() * Lines.size());
                        for (const QString& Part : Lines)
                            QVERIFY2(Metrics.horizontalAdvance(Part) <=
                                         t.Widths[static_cast<size_t>(c)] - 2 * t.Padding + 1e-6,
                                     qPrintable(QStringLiteral("%1: %2").arg(t.Heading, Part)));
                    }
                    // The titles are the whole words, broken or not.
                    QString Joined = t.Titles.join(QLatin1Char('|'));
                    Joined.replace(QStringLiteral("-\n"), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
                    QVERIFY2(Joined.contains(QStringLiteral("Leadscrew|Setup|Twist|Cuts|Error %|Error mm / 25 mm")),
                             qPrintable(Joined));
                }
                QVERIFY(Tables[2]
                            .Titles.join(QLatin1Char('|'))
                            .replace(QLatin1Char('\n'), QLatin1Char(' '))
                            .startsWith(QStringLiteral("Pitch|Gear to buy|Driver|")));
            }
        }
    }
}

// Thousands of pitches break over as many pages as they need, each with the title block and the column titles, in
// the PDF as on the printer.
void TestChart::manyPitchesMakeSeveralPages() {
    TGearset Set;
    Gears.BuildGearset(gskStandard, Set);
    Gears.SetAllDP(20);
    TChartConfig Many;
    for (int i = 0; i < 1500; ++i)
        Many.InchPitches.push_back(4 + i * 0.05);
    for (int i = 0; i < 1500; ++i)
        Many.MetricPitches.push_back(0.2 + i * 0.004);
    Many.TolerancePercent = 0.01;
    Many.GearToBuy = false;
    TChartConfig Default;
    Default.InchPitches = DefaultInchPitches();
    Default.MetricPitches = DefaultMetricPitches();
    Default.TolerancePercent = 0.01;
    const TChartResult Long = BuildChart(Set, WorkingParams, Many);
    const TChartResult Short = BuildChart(Set, WorkingParams, Default);
    QCOMPARE(Long.Rows.size(), size_t{3000});
    TChartPageInfo Info{QStringLiteral("Test lathe"),
                        QStringLiteral("Standard set"),
                        QStringLiteral("1, 2, 3"),
                        QStringLiteral("1 May 2025"),
                        3.175,
                        QStringLiteral(".")};
    const QSize Pixels = QPageSize(QPageSize::A4).sizePixels(50);
    QImage Probe(Pixels, QImage::Format_RGB32);
    const QRectF Page(QPointF(0, 0), QSizeF(Pixels));
    // Rows in 10 pt type: the default chart with its gaps takes a few pages.
    const int ShortPages = ChartPageCount(Probe, Page, Short, Info);
    QVERIFY2(ShortPages >= 1 && ShortPages <= 3, qPrintable(QString::number(ShortPages)));
    const int Pages = ChartPageCount(Probe, Page, Long, Info);
    // About 40 lines a page: 3000 rows and the gaps' table take well over 60 pages, and not hundreds.
    QVERIFY2(Pages > 60 && Pages < 200, qPrintable(QString::number(Pages)));

    // Every page: the title at the top, the dark band of column titles, rows that are not a grey smear, and no page
    // left empty.
    const QColor TitleBand(52, 73, 102);
    for (int i = 0; i < Pages; i += std::max(1, Pages / 7)) {
        const QImage Image = RenderChartPage(Long, Info, QPageSize::A4, 50, i);
        int Band = 0;
        int Dark = 0;
        bool TopInked = false;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x) {
                const QColor c = Image.pixelColor(x, y);
                Band += std::abs(c.red() - TitleBand.red()) + std::abs(c.green() - TitleBand.green()) +
                                    std::abs(c.blue() - TitleBand.blue()) <
                                30
                            ? 1
                            : 0;
                Dark += qGray(c.rgb()) < 128 ? 1 : 0;
                TopInked = TopInked || (y < Image.height() / 12 && qGray(c.rgb()) < 128);
            }
        QVERIFY2(TopInked, qPrintable(QStringLiteral("page %1 has no title").arg(i + 1)));
        QVERIFY2(Band > Image.width() / 2, qPrintable(QStringLiteral("page %1 has no column titles").arg(i + 1)));
        QVERIFY2(Dark < Image.width() * Image.height() / 4,
                 qPrintable(QStringLiteral("page %1 is a smear").arg(i + 1)));
    }

    // The PDF holds every page.
    const QString Path = TempPath(QStringLiteral("long.pdf"));
    QString Error;
    QVERIFY2(SaveChartPdf(Path, Long, Info, QPageSize::A4, Error), qPrintable(Error));
    QFile Pdf(Path);
    QVERIFY(Pdf.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Pdf.readAll();
    const QRegularExpression PageObject(QStringLiteral("/Type\\s*/Page[^s]"));
    QCOMPARE(QString::fromLatin1(Bytes).count(PageObject), Pages);
}

QStringList TestChart::TableTexts(const QTableWidget& Table) {
    QStringList Texts;
    for (int r = 0; r < Table.rowCount(); ++r)
        for (int c = 0; c < Table.columnCount(); ++c)
            Texts << (Table.item(r, c) ? Table.item(r, c)->text() : QString());
    return Texts;
}

QStringList TestChart::Shown(const TfrmChart& Dialog) {
    return TableTexts(*Dialog.tblChart) << Dialog.labBuy->text();
}

// What Calculate shows for the inputs as they stand: a second dialog given the same ones.
void TestChart::CompareWithCalculated(const TfrmChart& Live) {
    std::array<bool, SetupCount> Setups{};
    for (size_t i = 0; i < Setups.size(); ++i)
        Setups[i] = Live.cbSetups[i]->isChecked();
    TfrmChart Dialog(Setups);
    Dialog.edtInchPitches->setText(Live.edtInchPitches->text());
    Dialog.edtMetricPitches->setText(Live.edtMetricPitches->text());
    Dialog.edtTolerance->setValue(Live.edtTolerance->value());
    Dialog.comGearset->setCurrentIndex(Live.comGearset->currentIndex());
    Dialog.btnCalculateClick();
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog.Busy(), 60000);
    QCOMPARE(Shown(Live), Shown(Dialog));
}

void TestChart::TypeOver(QLineEdit* Box, const QString& Text) {
    Box->setFocus(Qt::TabFocusReason);
    Box->selectAll();
    QTest::keyClick(Box, Qt::Key_Backspace);
    QTest::keyClicks(Box, Text);
}

std::unique_ptr<TfrmChart> TestChart::CalculatedDialog() {
    auto Dialog = std::make_unique<TfrmChart>(AllSetups());
    Dialog->edtInchPitches->setText(QStringLiteral("8; 10; 11.5; 19"));
    Dialog->edtMetricPitches->setText(QStringLiteral("1; 1.25; 1.5"));
    Dialog->edtTolerance->setValue(0.01);
    Dialog->comGearset->setCurrentIndex(gskStandard);
    Dialog->btnCalculateClick();
    return Dialog;
}

// Each input in turn: the table is made again, equal to Calculate's for the same inputs, and the inputs are kept.
void TestChart::everyInputRemakesTheTable_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("inch list typed") << 0;
    QTest::newRow("metric list typed") << 1;
    QTest::newRow("tolerance") << 2;
    QTest::newRow("gear set") << 3;
    QTest::newRow("a setup") << 4;
    QTest::newRow("default lists") << 5;
}

void TestChart::everyInputRemakesTheTable() {
    QFETCH(int, change);
    Gears.Append(127, 0, 1); // so the set on hand differs from the standard one
    auto Dialog = CalculatedDialog();
    QVERIFY(Dialog->Live());
    QTRY_VERIFY(!Dialog->Busy());
    const QStringList Before = TableTexts(*Dialog->tblChart);
    const int Answers = Dialog->Answers();
    switch (change) {
    case 0:
        TypeOver(Dialog->edtInchPitches, QStringLiteral("8; 10; 12"));
        break;
    case 1:
        TypeOver(Dialog->edtMetricPitches, QStringLiteral("0.8; 1.75"));
        break;
    case 2:
        QTest::keyClick(Dialog->edtTolerance, Qt::Key_Up);
        break;
    case 3:
        Dialog->comGearset->setCurrentIndex(gskOnHand);
        break;
    case 4:
        QTest::mouseClick(Dialog->cbSetups[2], Qt::LeftButton);
        break;
    case 5:
        QTest::mouseClick(Dialog->btnDefaults, Qt::LeftButton);
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog->Busy(), 60000);
    QCOMPARE(Dialog->Answers(), Answers + 1);
    QVERIFY(TableTexts(*Dialog->tblChart) != Before);
    CompareWithCalculated(*Dialog);
    // Kept as Calculate keeps them.
    QCOMPARE(FReg->ChartTolerance(), Dialog->edtTolerance->value());
    QCOMPARE(FReg->ChartGearset(), Dialog->comGearset->currentIndex());
    QVERIFY(FPrompter.Messages.isEmpty());
}

// A list that cannot be read is marked and works nothing out, without a message; mended, the chart follows. Before
// the first Calculate, and with Live off, changes work nothing out.
void TestChart::aBadListIsMarkedAndStartsNothing() {
    {
        TfrmChart Fresh(AllSetups());
        TypeOver(Fresh.edtInchPitches, QStringLiteral("8; 10"));
        QVERIFY(!Fresh.Busy());
        QVERIFY(!Fresh.HasResult());
    }
    auto Dialog = CalculatedDialog();
    QTRY_VERIFY(!Dialog->Busy());
    const QString Tip = Dialog->edtInchPitches->toolTip();
    const QStringList Before = TableTexts(*Dialog->tblChart);
    TypeOver(Dialog->edtInchPitches, QStringLiteral("8; x"));
    QVERIFY(Dialog->edtInchPitches->property(kInputProblemProperty).toString().contains(QLatin1String("x")));
    QVERIFY(!Dialog->edtInchPitches->styleSheet().isEmpty());
    QTRY_VERIFY(!Dialog->Busy());
    QCOMPARE(TableTexts(*Dialog->tblChart), Before);
    QVERIFY(FPrompter.Messages.isEmpty());

    TypeOver(Dialog->edtInchPitches, QStringLiteral("8; 9"));
    QCOMPARE(Dialog->edtInchPitches->toolTip(), Tip);
    QVERIFY(Dialog->edtInchPitches->styleSheet().isEmpty());
    QTRY_VERIFY(!Dialog->Busy());
    QCOMPARE(Dialog->tblChart->rowCount(), 5);

    Dialog.reset();
    FReg->SetLive(false);
    Dialog = CalculatedDialog();
    QVERIFY(!Dialog->Live());
    QTRY_VERIFY(!Dialog->Busy());
    TypeOver(Dialog->edtInchPitches, QStringLiteral("8; x"));
    QCOMPARE(Dialog->edtInchPitches->property(kInputProblemProperty), QVariant());
    QVERIFY(!Dialog->Busy());
}

// A newer change stops the chart under way, which is never shown; the table ends with the newer inputs' chart.
// Cancel stops for good, even with a change waiting.
void TestChart::aNewerChangeStopsTheRunInProgress() {
    auto Dialog = CalculatedDialog();
    QTRY_VERIFY(!Dialog->Busy());
    const int Answers = Dialog->Answers();
    QSemaphore Gate;
    Dialog->BeforeChart = [&Gate] { Gate.acquire(); };
    TypeOver(Dialog->edtMetricPitches, QStringLiteral("1.5"));
    QTRY_VERIFY(Dialog->Running());
    // The inputs stay open while it runs.
    QVERIFY(Dialog->edtMetricPitches->isEnabled());
    Dialog->BeforeChart = nullptr;
    TypeOver(Dialog->edtMetricPitches, QStringLiteral("1.75"));
    QTest::keyClick(Dialog->edtTolerance, Qt::Key_Up);
    QTRY_VERIFY(Dialog->Superseded());
    QVERIFY(Dialog->Running());
    Gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog->Busy(), 60000);
    QCOMPARE(Dialog->Answers(), Answers + 1);
    CompareWithCalculated(*Dialog);

    Dialog->BeforeChart = [&Gate] { Gate.acquire(); };
    TypeOver(Dialog->edtMetricPitches, QStringLiteral("2"));
    QTRY_VERIFY(Dialog->Running());
    TypeOver(Dialog->edtMetricPitches, QStringLiteral("2.5"));
    QTest::mouseClick(Dialog->btnCancel, Qt::LeftButton);
    Gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog->Busy(), 60000);
    QVERIFY(Dialog->Result().Cancelled);
    QCOMPARE(Dialog->Answers(), Answers + 2);
}

KR9_GUI_TEST_MAIN(TestChart)

#include "tst_chart.moc"
