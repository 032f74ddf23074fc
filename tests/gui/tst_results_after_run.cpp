// The results grid after a run: back at its first row whatever the last one showed, and an export that says in
// the status bar how many rows went to which file and that Ctrl+E reaches from a range box.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>

#include "MainWindowTestBase.h"
#include "ui/uExport.h"
#include "ui/uResultsGrid.h"

namespace {

// The offscreen platform binds keys as Windows does. On X11 desktops a line edit claims Ctrl+E (end of line) before
// any shortcut sees it; this filter, installed on the application, makes every line edit claim it the same way.
class TLineEditClaimsCtrlE : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) &&
            static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E))
            event->accept();
        return false;
    }
};

} // namespace

class TestResultsAfterRun : public TMainWindowTestBase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }
    void cleanup() { CloseSandbox(); }

    void aNewSearchStartsAtTheFirstRow() {
        auto w = NewWindow();
        w->resize(900, 500);
        w->actCalculateOnhand->trigger();
        TResultsGrid* grid = w->StringGrid1;
        QVERIFY(grid->rowCount() > 100);
        // Far down the list, with a row chosen there, as after looking through the results.
        grid->selectRow(grid->rowCount() - 1);
        grid->scrollToBottom();
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        QVERIFY(grid->rowAt(0) > 0);

        w->actCalculateOnhand->trigger();
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        QCOMPARE(grid->rowAt(0), 0);
        QCOMPARE(grid->CellText(grid->rowAt(0), 0), QStringLiteral("1"));

        // Also when the new result is shorter than where the grid stood.
        grid->scrollToBottom();
        TypeAndLeave(w->edtLow, QStringLiteral("10"));
        TypeAndLeave(w->edtHigh, QStringLiteral("11"));
        w->actCalculateOnhand->trigger();
        QVERIFY(grid->rowCount() > 0);
        QCOMPARE(grid->rowAt(0), 0);
    }

    void aFinishedExportSaysHowManyRowsWentWhere_data() {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<bool>("one");
        QTest::newRow("many rows") << "10"
                                   << "11" << false;
        // 8 TPI from these gears is one train: 20 over 20 through an idler (Setup 1).
        QTest::newRow("one row") << "8"
                                 << "8" << true;
    }

    void aFinishedExportSaysHowManyRowsWentWhere() {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(bool, one);
        auto w = NewWindow();
        QTest::mouseClick(w->cbFilter, Qt::LeftButton);
        TypeAndLeave(w->edtLow, low);
        TypeAndLeave(w->edtHigh, high);
        w->actCalculateOnhand->trigger();
        const int rows = w->StringGrid1->rowCount();
        QVERIFY(rows > 0);
        QCOMPARE(rows == 1, one);
        const QString path = TempPath(QStringLiteral("result.csv"));
        FPrompter.FileAnswers.push_back(path);
        w->actFileExport->trigger();
        QVERIFY(FPrompter.Messages.isEmpty());
        QCOMPARE(w->StatusText(),
                 QStringLiteral("Exported %1 %2 to %3")
                     .arg(rows)
                     .arg(one ? QStringLiteral("row") : QStringLiteral("rows"), QDir::toNativeSeparators(path)));

        // A failed export says so in its message and leaves the status text alone.
        const QString before = w->StatusText();
        FPrompter.FileAnswers.push_back(TempPath(QStringLiteral("no such folder/result.csv")));
        w->actFileExport->trigger();
        QCOMPARE(FPrompter.Messages.size(), 1);
        QCOMPARE(w->StatusText(), before);
    }

    void ctrlEExportsFromARangeBox() {
        TLineEditClaimsCtrlE claim;
        qApp->installEventFilter(&claim);
        auto w = NewWindow();
        w->edtLow->setFocus(Qt::TabFocusReason);
        w->edtLow->setCursorPosition(0);
        // Before a run there is nothing to export: the box keeps the key for itself.
        QTest::keyClick(w->edtLow, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(FPrompter.FileRequests.empty());

        w->actCalculateOnhand->trigger();
        QVERIFY(w->actFileExport->isEnabled());
        // The offscreen platform does not give the activation back when the progress dialog closes.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString path = TempPath(QStringLiteral("from-box.csv"));
        FPrompter.FileAnswers.push_back(path);
        for (QLineEdit* box : {w->edtLow, w->edtHigh}) {
            box->setFocus(Qt::TabFocusReason);
            QVERIFY(box->hasFocus());
            QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
        }
        QCOMPARE(FPrompter.FileRequests.size(), size_t{2});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CsvBytes(w->StringGrid1->Rows()));

        // In X / Y too.
        QTest::mouseClick(w->rbXoverY, Qt::LeftButton);
        w->edtRed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->edtRed, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(FPrompter.FileRequests.size(), size_t{3});
    }

    // Under a German locale the spreadsheet form splits at semicolons and keeps the decimal commas unquoted and
    // unpadded; the choice is offered first the next time, and the default CSV keeps its bytes.
    void theSpreadsheetExportUnderGerman() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto w = NewWindow();
        TypeAndLeave(w->edtLow, QStringLiteral("10"));
        TypeAndLeave(w->edtHigh, QStringLiteral("10,5"));
        w->actCalculateStd->trigger();
        QVERIFY(w->StringGrid1->rowCount() > 0);

        const QString sheet = TempPath(QStringLiteral("sheet.csv"));
        FPrompter.FileAnswers.push_back(sheet);
        FPrompter.FilterAnswers.push_back(static_cast<int>(TExportForm::Spreadsheet));
        w->actFileExport->trigger();
        QVERIFY(FPrompter.Messages.isEmpty());
        const QByteArray bytes = ReadAll(sheet);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.first(),
                 QByteArray("No.;TPI;\"Feed / rev \"\"\";\"Feed / rev mm\";Reduction;Driver;\"Driven 1\";"
                            "\"Driver 1\";\"Driven 2\";\"Driver 2\";Leadscrew;Setup;Twist\r"));
        QCOMPARE(
            lines[1],
            QByteArray("1;10,000000;0,10000000;2,5400000;1,250000;20;\"idler 70\";\"spacer 30\";N/A;N/A;25;1;5,16\r"));
        QCOMPARE(bytes.count("\r\n"), w->StringGrid1->rowCount() + 1);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(FReg->ReadRegString(QStringLiteral("ExportFormat")), QStringLiteral("Spreadsheet"));

        // Offered first next time; the CSV chosen there writes today's bytes, commas and quoted decimal commas.
        const QString csv = TempPath(QStringLiteral("plain.csv"));
        FPrompter.FileAnswers.push_back(csv);
        FPrompter.FilterAnswers.push_back(static_cast<int>(TExportForm::Csv));
        w->actFileExport->trigger();
        QCOMPARE(FPrompter.FilterStarts, (QList<int>{0, 1}));
        QCOMPARE(ReadAll(csv), CsvBytes(w->StringGrid1->Rows()));
        QVERIFY(ReadAll(csv).split('\n')[1].contains(",\""));
        QCOMPARE(FReg->ReadRegString(QStringLiteral("ExportFormat")), QStringLiteral("CSV"));
    }
};

KR9_GUI_TEST_MAIN(TestResultsAfterRun)

#include "tst_results_after_run.moc"
