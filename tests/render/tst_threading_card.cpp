// The threading card: one page of A4 or Letter, a 100 mm bar that is 100 mm on the page, and no type under 10 pt,
// measured from what the card paints (a paint engine that records every text and line) and, where poppler's
// pdftotext is installed, from the words of the PDF written.
#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>
#include <cmath>

#include "calc/check/uTrainCheck.h"
#include "data/uGlobals.h"
#include "render/uThreadingCard.h"

namespace {

// Records the size of every text in points and every line's ends in points (the device has 72 dots to the inch).
class TRecordingEngine : public QPaintEngine {
public:
    // Claims every feature, so QPainter passes text and lines straight to this engine instead of
    // emulating them through other primitives.
    TRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Only the transform is kept; each later text and line is mapped through the last one set, so
    // every record is in device points.
    void updateState(const QPaintEngineState& State) override {
        if (State.state() & QPaintEngine::DirtyTransform)
            FTransform = State.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The font's pixel size is used when it is set, else its point size; on this 72-dot device
    // both are points before the transform's scale is applied.
    void drawTextItem(const QPointF& At, const QTextItem& Item) override {
        const QFont f = Item.font();
        const double size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
        // The vertical scale of the transform: the type's height on the page.
        const double scale = std::hypot(FTransform.m12(), FTransform.m22());
        // For example, a 4 px font under a transform that scales y by 2.5 is recorded as 10 pt.
        Texts.push_back({Item.text(), size * scale});
        (void)At;
    }
    // Each line is mapped to page points so the bar test can read its length directly.
    void drawLines(const QLineF* Lines, int Count) override {
        for (int i = 0; i < Count; ++i)
            LinesPt.push_back(FTransform.map(Lines[i]));
    }
    // Any value would do for a test engine; User keeps it apart from Qt's own engines.
    Type type() const override { return QPaintEngine::User; }

    // One painted text and its height on the page in points.
    struct TText {
        QString Text;
        double Points;
    };
    std::vector<TText> Texts;
    std::vector<QLineF> LinesPt;

private:
    QTransform FTransform;
};

// A page-sized device at 72 dpi, so one device unit is one point and the card lays itself out as
// it would on paper.
class TRecordingDevice : public QPaintDevice {
public:
    explicit TRecordingDevice(QSizeF SizePt) : FSize(SizePt) {}
    // The engine is mutable because QPainter asks for it through this const method while it
    // records into it.
    QPaintEngine* paintEngine() const override { return &FEngine; }
    TRecordingEngine& Engine() { return FEngine; }

protected:
    // Sizes are truncated to whole units; for Letter, 612 × 792 pt gives 612/72 × 25.4 = 215.9,
    // reported as 215 mm.
    int metric(PaintDeviceMetric Metric) const override {
        switch (Metric) {
        case PdmWidth:
            return static_cast<int>(FSize.width());
        case PdmHeight:
            return static_cast<int>(FSize.height());
        case PdmWidthMM:
            return static_cast<int>(FSize.width() / 72 * 25.4);
        case PdmHeightMM:
            return static_cast<int>(FSize.height() / 72 * 25.4);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        // A ratio of 1 in QPainter's scaled form, so no high-dpi scaling enters the transform.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        // Other metrics are not asked for by the card's painting; 0 answers them.
        default:
            return 0;
        }
    }

private:
    QSizeF FSize;
    mutable TRecordingEngine FEngine;
};

// DialTeeth is 0 for a machine without a thread dial; Starts is the thread's number of starts.
struct TCardCase {
    const char* Name;
    int32_t Setup;
    TTrainTeeth Teeth;
    int32_t Starts;
    int32_t DialTeeth;
};

// One case has a 32-tooth dial and two starts, the other neither, so each conditional line on the
// card is checked present and absent.
const TCardCase kCases[] = {
    {"Setup 1, two starts, a dial", 1, {40, 60, 30, 0, 0, 55}, 2, 32},
    {"Setup 3, no dial", 3, {40, 25, 20, 50, 35, 45}, 1, 0},
};

// Only the name and the dial differ from the defaults; the leadscrew stays as the defaults give
// it.
TWorkingParams Machine(int32_t DialTeeth) {
    TWorkingParams m = DefaultWorkingParams();
    m.NAME = "Corvane KR9";
    m.DIAL_TEETH = DialTeeth;
    return m;
}

} // namespace

class TestThreadingCard : public QObject {
    Q_OBJECT
private slots:
    // Each case is painted on A4 and on Letter, since the layout and the type it chooses depend on
    // the page.
    void paintsNothingUnderTenPointsAndABarOfOneHundredMillimetres() {
        for (const TCardCase& c : kCases) {
            for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
                const TWorkingParams m = Machine(c.DialTeeth);
                const QSizeF page = QPageSize(size).size(QPageSize::Point);
                TRecordingDevice device(page);
                QPainter painter(&device);
                PaintThreadingCard(painter, QRectF(QPointF(0, 0), page), CheckTrain(c.Setup, c.Teeth, m), m, c.Starts);
                // Ends painting before the recorded texts and lines are read.
                painter.end();
                const auto& texts = device.Engine().Texts;
                // More than 20 texts guards against a card that painted nearly nothing and so
                // passes the size check trivially.
                QVERIFY2(texts.size() > 20, c.Name);
                for (const auto& t : texts)
                    QVERIFY2(t.Points >= CardLeastPoints - 1e-6,
                             qPrintable(QStringLiteral("%1: '%2' at %3 pt").arg(c.Name, t.Text).arg(t.Points)));
                // A bar is a horizontal line whose length, converted from points, is CardBarMm
                // within 0.01 mm; 100 mm is 283.46 pt.
                bool bar = false;
                for (const QLineF& l : device.Engine().LinesPt)
                    bar = bar || (std::fabs(l.dy()) < 1e-6 && std::fabs(l.length() / 72 * 25.4 - CardBarMm) < 0.01);
                QVERIFY2(bar, c.Name);
                // What the card tells: the dial's marks with a dial, the starts' indexing with two starts.
                const QString all = ThreadingCardLines(CheckTrain(c.Setup, c.Teeth, m), m, c.Starts).join(u'\n');
                // Marks 1 3 5 7 are expected exactly when the dial has 32 teeth, and the lead line
                // exactly with two starts.
                QCOMPARE(all.contains(QStringLiteral("close the half-nut at marks 1 3 5 7")), c.DialTeeth == 32);
                QCOMPARE(all.contains(QStringLiteral("lead = 2 × pitch")), c.Starts == 2);
                // Required in both cases: the default leadscrew of 8 TPI is 25.4 / 8 = 3.175 mm
                // per turn.
                QVERIFY(all.contains(QStringLiteral("Leadscrew: 3.175 mm per turn (8.000 TPI)")));
            }
        }
    }

    void writesOnePageOfTheSizeAskedWithTextOfTenPointsOrMore() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const TCardCase& c = kCases[0];
        const TWorkingParams m = Machine(c.DialTeeth);
        for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
            // The same file is written again for each page size, so each pass reads only its own
            // PDF.
            const QString path = dir.filePath(QStringLiteral("card.pdf"));
            QString error;
            QVERIFY2(SaveThreadingCardPdf(path, CheckTrain(c.Setup, c.Teeth, m), m, c.Starts, size, error),
                     qPrintable(error));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray pdf = f.readAll();
            // Each page object carries one MediaBox, so the matches count the pages; width and
            // height must each be within 1 pt of the page asked for.
            const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
            // Latin-1 maps every byte to one character, so binary streams in the file cannot break
            // the match.
            const QString text = QString::fromLatin1(pdf);
            auto it = box.globalMatch(text);
            int pages = 0;
            const QSizeF want = QPageSize(size).size(QPageSize::Point);
            while (it.hasNext()) {
                const auto match = it.next();
                ++pages;
                QVERIFY(std::fabs(match.captured(1).toDouble() - want.width()) < 1);
                QVERIFY(std::fabs(match.captured(2).toDouble() - want.height()) < 1);
            }
            QCOMPARE(pages, 1);

            // Without pdftotext only the page count and size are checked for this page size.
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            if (pdftotext.isEmpty())
                continue;
            QProcess p;
            // With -bbox, pdftotext writes each word with its box in points; "-" sends the output
            // to standard output.
            p.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(60000));
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            const QRegularExpression word(QStringLiteral(
                "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)"));
            auto words = word.globalMatch(html);
            int count = 0;
            while (words.hasNext()) {
                const auto w = words.next();
                ++count;
                // A word's box is its type's ascent and descent: about 1.16 times the size in DejaVu Sans.
                const double points = (w.captured(2).toDouble() - w.captured(1).toDouble()) / 1.16;
                QVERIFY2(points >= CardLeastPoints - 0.1,
                         qPrintable(QStringLiteral("'%1' at %2 pt").arg(w.captured(3)).arg(points)));
            }
            // More than 50 words makes sure the text was written as text the reader can extract,
            // not left out.
            QVERIFY(count > 50);
        }
    }

    // The command line writes the same card: one A4 page under the plain locale, and bad usage exits with 2.
    void theCommandLineWritesTheCard() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cli = QStringLiteral(KR9_BIN_DIR "/kr9gear-cli");
        const QString path = dir.filePath(QStringLiteral("card.pdf"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        // HOME points into the temporary folder, so no settings of the user running the test are
        // read or written.
        env.insert(QStringLiteral("HOME"), dir.path());
        p.setProcessEnvironment(env);
        const QStringList common = {QStringLiteral("card"),
                                    QStringLiteral("--setup"),
                                    QStringLiteral("1"),
                                    QStringLiteral("--train"),
                                    QStringLiteral("40,60,30,0,0,55"),
                                    QStringLiteral("--machine"),
                                    QStringLiteral(KR9_FIXTURES_DIR "/cli/dial_lathe.ldf")};
        // The first run asks for two starts and a PDF and must succeed.
        p.start(cli,
                common + QStringList{QStringLiteral("--starts"), QStringLiteral("2"), QStringLiteral("--pdf"), path});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdf.count("/MediaBox"), 1);
        // 595 pt is the width of A4; Letter would begin with 612.
        QVERIFY(pdf.contains("/MediaBox [0 0 595"));

        // The second run gives neither --starts nor --pdf and must end with exit code 2.
        p.start(cli, common);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
    }
};

int main(int argc, char** argv) {
    // Set before QGuiApplication is made, so the test runs without a display; the command line,
    // started with the system environment, inherits it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    TestThreadingCard Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_threading_card.moc"
