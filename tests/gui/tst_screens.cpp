// On a small screen at scale 2: a 1366 x 768 screen less a 40-pixel taskbar, two device pixels to a pixel. Every
// dialog opens within the available area, in English and in German; the grid's columns fit the default window in
// German as in English; a range box too narrow for its value shows it whole in a tooltip; and the strip with the
// drawing grows with the window.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include "MainWindowTestBase.h"
#include "calc/check/uTrainCheck.h"
#include "ui/uResultsGrid.h"
#include "ui/uScreenFit.h"
#include "ui/uStripSplitter.h"
#include "ui/uTrainDiagramWidget.h"
#include "ui/uWholeTextTip.h"

namespace {

const QRect Available(0, 0, 1366, 728);

int ColumnsWidth(const TResultsGrid* grid) {
    int width = 0;
    for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
        width += grid->columnWidth(c);
    return width;
}

} // namespace

class TestScreens : public TMainWindowTestBase {
    Q_OBJECT

    QTranslator FGerman;

    // The window's dialogs, each opened as the user opens it, its frame checked against the available area.
    void CheckDialogs(TfrmKR9& w) {
        QStringList outside;
        const auto check = [&](QWidget* dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QRect frame = dialog->frameGeometry();
            if (!Available.contains(frame) || !Available.size().expandedTo(dialog->minimumSizeHint()).isValid() ||
                dialog->minimumSizeHint().height() > Available.height() ||
                dialog->minimumSizeHint().width() > Available.width())
                outside << QStringLiteral("%1 at %2,%3 %4 x %5")
                               .arg(dialog->objectName(), QString::number(frame.x()), QString::number(frame.y()),
                                    QString::number(frame.width()), QString::number(frame.height()));
        };
        for (QAction* action : {w.actOptionsGears, w.actOptionsMachines, w.actHelpAbout, w.actCalculateWizard,
                                w.actCalculateCheck, w.actCalculateChart}) {
            bool opened = false;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                check(dialog);
                opened = true;
                dialog->reject();
            });
            action->trigger();
            QVERIFY2(opened, qPrintable(action->objectName()));
        }
        // The progress dialog of a search, and the drawing opened large.
        w.OnProgressDialog = [&](QDialog* dialog) { QTimer::singleShot(0, dialog, [&, dialog] { check(dialog); }); };
        w.actCalculateOnhand->trigger();
        w.OnProgressDialog = nullptr;
        TTrainDiagram drawing(&w);
        drawing.SetTrain(CheckTrain(1, {25, 70, 30, 0, 0, 20}, WorkingParams), WorkingParams);
        QDialog* large = drawing.OpenLarge();
        check(large);
        large->close();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    }

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }

    void cleanup() {
        QCoreApplication::removeTranslator(&FGerman);
        CloseSandbox();
    }

    void theScreenIsTheSmallOneAtScaleTwo() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->availableGeometry(), Available);
        QCOMPARE(screen->devicePixelRatio(), 2.0);
    }

    void aDialogAsksForNoMoreThanTheScreenHas() {
        QCOMPARE(SizeWithin(QSize(980, 760), Available), QSize(980, 680));
        QCOMPARE(SizeWithin(QSize(980, 760), QRect(0, 0, 1024, 600)), QSize(980, 552));
        QCOMPARE(SizeWithin(QSize(400, 300), Available), QSize(400, 300));
    }

    void everyDialogOpensWithinTheAvailableArea() {
        {
            auto w = NewWindow();
            CheckDialogs(*w);
        }
        QVERIFY(FGerman.load(QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&FGerman));
        auto w = NewWindow();
        CheckDialogs(*w);
    }

    // The default window is three quarters of the screen: 1024 pixels wide here. Before a search its grid shows
    // every column whole, in German as in English; a title shortened to fit says itself whole in its tooltip.
    void theGridsColumnsFitTheDefaultWindow() {
        for (const bool german : {false, true}) {
            if (german) {
                QVERIFY(FGerman.load(QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_de.qm")));
                QVERIFY(QCoreApplication::installTranslator(&FGerman));
            }
            auto w = NewWindow();
            QCOMPARE(w->width(), 1024);
            const TResultsGrid* grid = w->StringGrid1;
            QVERIFY2(ColumnsWidth(grid) <= grid->viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(ColumnsWidth(grid)).arg(grid->viewport()->width())));
            const QFontMetrics titleMetrics(grid->horizontalHeader()->font());
            for (int c = 0; c < grid->horizontalHeader()->count(); ++c) {
                const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(grid->columnWidth(c) >= titleMetrics.horizontalAdvance(title) + 8, qPrintable(title));
                QVERIFY(!grid->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
            }
        }
    }

    // A value wider than its box shows whole in the box's tooltip; one that fits needs none.
    void aRangeBoxShowsItsWholeValueInATooltip() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbInch, Qt::LeftButton);
        QCOMPARE(w->edtLow->text(), QStringLiteral("0.00833333333333333"));
        QVERIFY(TextCutOff(w->edtLow));
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w->edtLow->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w->edtLow, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("0.00833333333333333"));
        QToolTip::hideText();
        QTest::mouseClick(w->rbTPI, Qt::LeftButton);
        QCOMPARE(w->edtLow->text(), QStringLiteral("8"));
        QVERIFY(!TextCutOff(w->edtLow));
    }

    // The strip takes two fifths of what a larger window gains, so the drawing grows without dragging.
    void theStripGrowsWithTheWindow() {
        auto w = NewWindow();
        const int before = w->splResults->StripHeight();
        QVERIFY(before >= 239);
        w->resize(1366, 700);
        QTRY_VERIFY(w->splResults->StripHeight() > before + 30);
    }
};

int main(int argc, char** argv) {
    const TGuiTestProcess process;
    // The offscreen platform's one screen, as a configuration file describes it.
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,
                      "screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 728,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
