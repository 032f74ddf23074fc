// The pictures the program writes, pixel for pixel: the train drawing (PNG and PDF) and the threading chart's pages
// (as painted, and the PDF as a reader shows it) against the pictures kept in tests/fixtures/render, and the command
// line's --png and --pdf against the same painting.
//
// Fonts, FreeType and Qt shape every pixel: the kept pictures were made on Debian 12 with fonts-dejavu-core. After a
// deliberate change of a drawing (or of that platform), run this test with KR9_WRITE_RENDER_FIXTURES=1 to write them
// again, and look at every changed picture before committing it.
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calc/chart/uChart.h"
#include "calc/check/uTrainCheck.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "render/uChartPage.h"
#include "render/uSetupsPicture.h"
#include "render/uTrainDiagram.h"

namespace {

const QString kMachineFile = QStringLiteral(KR9_RESOURCES_DIR "/machines/corvane_kr9.ldf");
const QString kGearsFile = QStringLiteral(KR9_RESOURCES_DIR "/gears.txt");
const QString kCli = QStringLiteral(KR9_BIN_DIR "/kr9gear-cli");
constexpr int kPageDpi = 40;
constexpr double kHelpPictureScale = 1.5; // the help's setup pictures, against the strip's panels

bool WritingFixtures() {
    return qEnvironmentVariableIsSet("KR9_WRITE_RENDER_FIXTURES");
}

QString FixturePath(const QString& Name) {
    return QStringLiteral(KR9_FIXTURES_DIR "/render/") + Name;
}

// Empty when the two pictures are the same pixel for pixel, else what differs.
QString Difference(const QImage& Actual, const QImage& Expected) {
    if (Actual.isNull() || Expected.isNull())
        return QStringLiteral("a picture is missing or cannot be read");
    if (Actual.size() != Expected.size())
        return QStringLiteral("%1x%2 instead of %3x%4")
            .arg(Actual.width())
            .arg(Actual.height())
            .arg(Expected.width())
            .arg(Expected.height());
    const QImage A = Actual.convertToFormat(QImage::Format_ARGB32);
    const QImage E = Expected.convertToFormat(QImage::Format_ARGB32);
    qsizetype Pixels = 0;
    QPoint First;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != E.pixel(x, y) && Pixels++ == 0)
                First = QPoint(x, y);
    if (Pixels == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(Pixels).arg(First.x()).arg(First.y());
}

// Empty when Actual is the kept picture Name; else what differs, and Actual is left in the temporary folder to look
// at. With KR9_WRITE_RENDER_FIXTURES set, Actual becomes the kept picture.
QString CompareWithFixture(const QImage& Actual, const QString& Name) {
    if (WritingFixtures()) {
        QDir().mkpath(FixturePath({}));
        return Actual.save(FixturePath(Name), "PNG") ? QString() : QStringLiteral("cannot write ") + FixturePath(Name);
    }
    const QString Why = Difference(Actual, QImage(FixturePath(Name)));
    if (Why.isEmpty())
        return {};
    const QString Folder = QDir::temp().filePath(QStringLiteral("kr9gear-pictures"));
    QDir().mkpath(Folder);
    const QString Kept = QDir(Folder).filePath(Name);
    Actual.save(Kept, "PNG");
    return QStringLiteral("%1: %2 (this run's picture: %3)").arg(Name, Why, Kept);
}

bool HavePdfRenderer() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The pages of a PDF file as a reader shows them (poppler's pdftoppm) at Dpi; empty when it cannot render them.
QList<QImage> PdfPages(const QString& Path, int Dpi, const QString& Scratch) {
    const QString Folder = QDir(Scratch).filePath(QFileInfo(Path).completeBaseName() + QStringLiteral("-pages"));
    QDir(Folder).removeRecursively();
    QDir().mkpath(Folder);
    QProcess Render;
    Render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"), Path,
                                              QDir(Folder).filePath(QStringLiteral("page"))});
    if (!Render.waitForFinished(120000) || Render.exitStatus() != QProcess::NormalExit || Render.exitCode() != 0)
        return {};
    // pdftoppm pads the page numbers to one width, so the names sort in page order.
    QList<QImage> Pages;
    for (const QString& Name : QDir(Folder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        Pages << QImage(QDir(Folder).filePath(Name));
    return Pages;
}

// Every page against the kept pictures Stem-1.png, Stem-2.png, ...; also no kept page beyond the last.
QString ComparePages(const QList<QImage>& Pages, const QString& Stem) {
    if (Pages.isEmpty())
        return Stem + QStringLiteral(": no page");
    for (qsizetype i = 0; i < Pages.size(); ++i) {
        const QString Why = CompareWithFixture(Pages[i], QStringLiteral("%1-%2.png").arg(Stem).arg(i + 1));
        if (!Why.isEmpty())
            return Why;
    }
    const QString After = FixturePath(QStringLiteral("%1-%2.png").arg(Stem).arg(Pages.size() + 1));
    if (!WritingFixtures() && QFile::exists(After))
        return QStringLiteral("%1: %2 pages, fewer than kept").arg(Stem).arg(Pages.size());
    return {};
}

TWorkingParams ShippedMachine() {
    LoadMachineFile(kMachineFile, [](const QString&) {});
    return WorkingParams;
}

struct TTrainCase {
    const char* Name;
    int32_t Setup;
    TTrainTeeth Teeth;
};

// Each setup that fits, the tight gap and the swing that do not, and what cannot be checked at all.
const TTrainCase kTrains[] = {
    {"setup1", 1, {25, 70, 30, 0, 0, 20}},         {"setup2", 2, {35, 30, 25, 60, 0, 20}},
    {"setup3", 3, {40, 25, 20, 50, 35, 45}},       {"clearance", 1, {50, 25, 20, 0, 0, 127}},
    {"out-of-swing", 3, {20, 25, 20, 45, 20, 80}}, {"invalid", 5, {1, 2, 3, 4, 5, 6}},
};

// The pitch lists of the charts: the window's defaults (one page), and a long one that breaks over several pages.
struct TChartCase {
    const char* Name;
    std::vector<double> Inch;
    std::vector<double> Metric;
};

std::vector<TChartCase> ChartCases() {
    TChartCase Long{"long", {}, {}};
    for (int i = 0; i < 100; ++i)
        Long.Inch.push_back(4 + i * 0.5);
    for (int i = 0; i < 60; ++i)
        Long.Metric.push_back(0.2 + i * 0.1);
    return {{"default", DefaultInchPitches(), DefaultMetricPitches()}, Long};
}

TChartResult StandardSetChart(const TWorkingParams& Machine, const TChartCase& Case) {
    TGears Gears;
    Gears.SetFilePath(kGearsFile);
    Gears.Load();
    TGearset Set;
    Gears.BuildGearset(gskStandard, Set);
    Gears.SetAllDP(Machine.DP);
    TChartConfig Config;
    Config.InchPitches = Case.Inch;
    Config.MetricPitches = Case.Metric;
    Config.TolerancePercent = 0.01;
    return BuildChart(Set, Machine, Config);
}

TChartPageInfo PageInfo(const TWorkingParams& Machine, const QString& Date) {
    return {QString::fromStdString(Machine.NAME),
            QStringLiteral("Standard set"),
            QStringLiteral("1, 2, 3"),
            Date,
            Machine.STD_FEED,
            QStringLiteral(".")};
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString Scratch() const { return FDir->path(); }
    // The command line run as a fresh user would; false when it does not end well.
    bool RunCli(const QStringList& Args, QString& Err);

private slots:
    void init();
    void setupsPictures();
    void setupPictureLabelsFollowTheColumns();
    void trainDrawings();
    void trainPdf();
    void trainPdfIsFullSize();
    void chartPages();
    void chartPdf();
    void chartRowsReadable();
    void commandLineTrainPng();
    void commandLineChartPdf();
};

void TestPictures::init() {
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    QLocale::setDefault(QLocale::c());
}

bool TestPictures::RunCli(const QStringList& Args, QString& Err) {
    QProcess Cli;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(Scratch()).filePath(QStringLiteral("config")));
    Env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(Scratch()).filePath(QStringLiteral("data")));
    Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Cli.setProcessEnvironment(Env);
    Cli.start(kCli, Args);
    // Only a guard against a hang: a sanitizer build draws the tight charts slowly.
    const bool Finished = Cli.waitForFinished(900000);
    Err = QString::fromUtf8(Cli.readAllStandardError());
    return Finished && Cli.exitStatus() == QProcess::NormalExit && Cli.exitCode() == 0;
}

void TestPictures::setupsPictures() {
    // The strip under the results, and each setup's picture on the help page, which must be what the program draws.
    const QString Why = CompareWithFixture(DrawSetupsPicture(), QStringLiteral("setups-strip.png"));
    QVERIFY2(Why.isEmpty(), qPrintable(Why));
    for (const TSetupInfo& Setup : SetupTable) {
        const QImage Panel = DrawSetupPanel(Setup, kHelpPictureScale);
        const QString Help =
            QStringLiteral(KR9_RESOURCES_DIR "/../help/html/%1.png").arg(QLatin1String(Setup.PictureKey));
        if (WritingFixtures()) {
            QVERIFY2(Panel.save(Help, "PNG"), qPrintable(Help));
            continue;
        }
        const QString Stale = Difference(Panel, QImage(Help));
        QVERIFY2(Stale.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(Help, Stale)));
    }
}

void TestPictures::setupPictureLabelsFollowTheColumns() {
    // Every column a setup fills is labelled with the grid's title, "idler" and "spacer" where the grid's cell says
    // so; the gears on the raised-arm stud are on it, and of a stud's two gears one is in front and one behind.
    for (const TSetupInfo& Setup : SetupTable) {
        const std::vector<TSetupPictureLabel> Labels = SetupPictureLabels(Setup);
        size_t Next = 0;
        for (size_t i = 0; i < TeethColumnCount; ++i) {
            if (Setup.Places[i] == gpNone)
                continue;
            QVERIFY(Next < Labels.size());
            const TSetupPictureLabel& Label = Labels[Next++];
            QCOMPARE(static_cast<size_t>(Label.Slot), i);
            QString Want = QString::fromLatin1(SolutionColumnTitles[TeethColumn(i)]);
            if (Setup.Places[i] == gpIdler)
                Want += QStringLiteral(" (idler)");
            if (Setup.Places[i] == gpSpacer)
                Want += QStringLiteral(" (spacer)");
            QCOMPARE(Label.Text, Want);
        }
        QCOMPARE(Next, Labels.size());
        QVERIFY(Labels.front().Mount == TMount::DriverAxis && Labels.back().Mount == TMount::LeadscrewAxis);
        QCOMPARE(Labels[tsDriven1].Mount, TMount::RaisedStud);
        for (const TSetupPictureLabel& A : Labels)
            for (const TSetupPictureLabel& B : Labels)
                if (A.Slot < B.Slot && A.Mount == B.Mount)
                    QVERIFY2(A.Front != B.Front, qPrintable(A.Text + QStringLiteral(" and ") + B.Text));
    }
}

void TestPictures::trainDrawings() {
    // Every case at a small size, and one at the size the command line draws.
    const TWorkingParams Machine = ShippedMachine();
    for (const TTrainCase& Case : kTrains)
        for (const QSize Size : {QSize(600, 320), TrainImageSize}) {
            if (Size == TrainImageSize && Case.Setup != 2)
                continue;
            const QString Name = QStringLiteral("train-%1-%2.png").arg(Case.Name).arg(Size.width());
            const QString Path = QDir(Scratch()).filePath(Name);
            QString Error;
            QVERIFY2(SaveTrainPng(Path, CheckTrain(Case.Setup, Case.Teeth, Machine), Machine, Error, Size),
                     qPrintable(Error));
            const QString Why = CompareWithFixture(QImage(Path), Name);
            QVERIFY2(Why.isEmpty(), qPrintable(Why));
        }
}

void TestPictures::trainPdf() {
    if (!HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const TWorkingParams Machine = ShippedMachine();
    const QString Path = QDir(Scratch()).filePath(QStringLiteral("train.pdf"));
    QString Error;
    QVERIFY2(SaveTrainPdf(Path, CheckTrain(2, {35, 30, 25, 60, 0, 20}, Machine), Machine, Error), qPrintable(Error));
    const QString Why = ComparePages(PdfPages(Path, kPageDpi, Scratch()), QStringLiteral("train-pdf"));
    QVERIFY2(Why.isEmpty(), qPrintable(Why));
}

void TestPictures::trainPdfIsFullSize() {
    // The PDF prints at 1:1: read back as a reader shows it at a known resolution, its scale bar, drawn with the
    // drawing's own millimetres, is 100 mm long. A 127 on the leadscrew, the largest gear, still fits a page.
    if (!HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const TWorkingParams Machine = ShippedMachine();
    constexpr int Dpi = 100;
    for (const TTrainCase& Case : kTrains) {
        if (Case.Setup > 3)
            continue;
        const QString Path = QDir(Scratch()).filePath(QStringLiteral("full-%1.pdf").arg(Case.Name));
        QString Error;
        QVERIFY2(SaveTrainPdf(Path, CheckTrain(Case.Setup, Case.Teeth, Machine), Machine, Error), qPrintable(Error));
        const QList<QImage> Pages = PdfPages(Path, Dpi, Scratch());
        QCOMPARE(Pages.size(), 1);
        const QImage Page = Pages.first().convertToFormat(QImage::Format_RGB32);
        // The longest dark horizontal line on the page is the bar.
        int Longest = 0;
        for (int y = 0; y < Page.height(); ++y) {
            int Run = 0;
            for (int x = 0; x < Page.width(); ++x) {
                Run = qGray(Page.pixel(x, y)) < 100 ? Run + 1 : 0;
                Longest = std::max(Longest, Run);
            }
        }
        const double Mm = Longest * 25.4 / Dpi;
        QVERIFY2(std::abs(Mm - 100) <= 1, qPrintable(QStringLiteral("%1: the bar is %2 mm").arg(Case.Name).arg(Mm)));
    }
}

void TestPictures::chartPages() {
    const TWorkingParams Machine = ShippedMachine();
    const TChartPageInfo Info = PageInfo(Machine, QStringLiteral("1 May 2025"));
    for (const TChartCase& Case : ChartCases()) {
        const TChartResult Result = StandardSetChart(Machine, Case);
        for (const QPageSize::PageSizeId Size : {QPageSize::A4, QPageSize::Letter}) {
            const QString Stem = QStringLiteral("chart-%1-%2").arg(Case.Name, Size == QPageSize::A4 ? "a4" : "letter");
            const QSize Pixels = QPageSize(Size).sizePixels(kPageDpi);
            QImage Probe(Pixels, QImage::Format_RGB32);
            const int Count = ChartPageCount(Probe, QRectF(QPointF(0, 0), QSizeF(Pixels)), Result, Info);
            QList<QImage> Pages;
            for (int i = 0; i < Count; ++i)
                Pages << RenderChartPage(Result, Info, Size, kPageDpi, i);
            const QString Why = ComparePages(Pages, Stem);
            QVERIFY2(Why.isEmpty(), qPrintable(Why));
        }
    }
}

void TestPictures::chartPdf() {
    if (!HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const TWorkingParams Machine = ShippedMachine();
    const TChartPageInfo Info = PageInfo(Machine, QStringLiteral("1 May 2025"));
    for (const TChartCase& Case : ChartCases()) {
        const QString Path = QDir(Scratch()).filePath(QStringLiteral("chart-%1.pdf").arg(Case.Name));
        QString Error;
        QVERIFY2(SaveChartPdf(Path, StandardSetChart(Machine, Case), Info, QPageSize::A4, Error), qPrintable(Error));
        const QString Why =
            ComparePages(PdfPages(Path, kPageDpi, Scratch()), QStringLiteral("chart-pdf-%1").arg(Case.Name));
        QVERIFY2(Why.isEmpty(), qPrintable(Why));
    }
}

void TestPictures::chartRowsReadable() {
    // The rows of every table, short chart or long, are printed in type of at least 10 pt on A4 and on Letter.
    const TWorkingParams Machine = ShippedMachine();
    const TChartPageInfo Info = PageInfo(Machine, QStringLiteral("1 May 2025"));
    constexpr int Dpi = 300;
    for (const TChartCase& Case : ChartCases()) {
        const TChartResult Result = StandardSetChart(Machine, Case);
        for (const QPageSize::PageSizeId Size : {QPageSize::A4, QPageSize::Letter}) {
            QBuffer Sink;
            Sink.open(QIODevice::WriteOnly);
            QPdfWriter Pdf(&Sink);
            Pdf.setPageSize(QPageSize(Size));
            Pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            Pdf.setResolution(Dpi);
            const QRectF Page(0, 0, Pdf.width(), Pdf.height());
            for (const TChartPageTable& Table : ChartPageTables(Pdf, Page, Result, Info)) {
                const double Points = Table.CellFont.pixelSize() * 72.0 / Dpi;
                QVERIFY2(Points >= 10, qPrintable(QStringLiteral("%1, %2: %3 in %4 pt")
                                                      .arg(Case.Name, QPageSize(Size).name(), Table.Heading)
                                                      .arg(Points)));
            }
        }
    }
}

void TestPictures::commandLineTrainPng() {
    // The command line draws what the painter draws, for the trains that fit and those that do not.
    const TWorkingParams Machine = ShippedMachine();
    for (const TTrainCase& Case : kTrains) {
        if (Case.Setup > 3)
            continue;
        const QString Path = QDir(Scratch()).filePath(QStringLiteral("cli-%1.png").arg(Case.Name));
        QStringList Teeth;
        for (const int32_t t : Case.Teeth)
            Teeth << QString::number(t);
        QString Err;
        QVERIFY2(RunCli({QStringLiteral("check"), QStringLiteral("--setup"), QString::number(Case.Setup),
                         QStringLiteral("--train"), Teeth.join(u','), QStringLiteral("--machine"), kMachineFile,
                         QStringLiteral("--png"), Path},
                        Err),
                 qPrintable(Err));
        QVERIFY2(Err.contains(QStringLiteral("Drawing written to")), qPrintable(Err));
        const QString Own = QDir(Scratch()).filePath(QStringLiteral("own-%1.png").arg(Case.Name));
        QString Error;
        QVERIFY2(SaveTrainPng(Own, CheckTrain(Case.Setup, Case.Teeth, Machine), Machine, Error), qPrintable(Error));
        const QString Why = Difference(QImage(Path), QImage(Own));
        QVERIFY2(Why.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(Case.Name, Why)));
    }
}

void TestPictures::commandLineChartPdf() {
    // The page carries today's date, so the command line's PDF is held against the painter's of the same day.
    if (!HavePdfRenderer())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const TWorkingParams Machine = ShippedMachine();
    for (const TChartCase& Case : ChartCases()) {
        const QString CliPdf = QDir(Scratch()).filePath(QStringLiteral("cli-%1.pdf").arg(Case.Name));
        QString Err;
        QVERIFY2(RunCli({QStringLiteral("chart"), QStringLiteral("--set"), QStringLiteral("standard"),
                         QStringLiteral("--gears"), kGearsFile, QStringLiteral("--machine"), kMachineFile,
                         QStringLiteral("--tolerance"), QStringLiteral("0.01"), QStringLiteral("--inch"),
                         QString::fromStdString(FormatPitchList(Case.Inch, ".")), QStringLiteral("--metric"),
                         QString::fromStdString(FormatPitchList(Case.Metric, ".")), QStringLiteral("--pdf"), CliPdf,
                         QStringLiteral("--output"), QDir(Scratch()).filePath(QStringLiteral("chart.csv"))},
                        Err),
                 qPrintable(Err));
        const QString Today = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        const QString OwnPdf = QDir(Scratch()).filePath(QStringLiteral("own-%1.pdf").arg(Case.Name));
        QString Error;
        QVERIFY2(SaveChartPdf(OwnPdf, StandardSetChart(Machine, Case), PageInfo(Machine, Today), QPageSize::A4, Error),
                 qPrintable(Error));
        const QList<QImage> Cli = PdfPages(CliPdf, kPageDpi, Scratch());
        const QList<QImage> Own = PdfPages(OwnPdf, kPageDpi, Scratch());
        QVERIFY(!Own.isEmpty());
        QCOMPARE(Cli.size(), Own.size());
        for (qsizetype i = 0; i < Cli.size(); ++i) {
            const QString Why = Difference(Cli[i], Own[i]);
            QVERIFY2(Why.isEmpty(), qPrintable(QStringLiteral("%1 page %2: %3").arg(Case.Name).arg(i + 1).arg(Why)));
        }
    }
}

int main(int argc, char** argv) {
    // The command line draws on the same platform, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    TestPictures Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_pictures.moc"
