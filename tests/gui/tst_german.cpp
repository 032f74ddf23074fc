// The window in German, from the translation the build makes: its menus, the range group and a message read in
// German, and a search lists the same trains, exported to the same bytes, as in English.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTranslator>

#include "MainWindowTestBase.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"

class TestGerman : public TMainWindowTestBase {
    Q_OBJECT

    QTranslator FGerman;

    // Types a TPI out of range into Lo (refused, with a message), then 8; searches the gears on hand over 8 to the
    // Hi the settings hold and exports the rows.
    QByteArray SearchAndExport(TfrmKR9& w, const QString& name) {
        QTest::mouseClick(w.rbTPI, Qt::LeftButton);
        TypeAndLeave(w.edtLow, QStringLiteral("0.05"));
        TypeAndLeave(w.edtLow, QStringLiteral("8"));
        w.actCalculateOnhand->trigger();
        FPrompter.FileAnswers.push_back(TempPath(name));
        w.actFileExport->trigger();
        QFile file(TempPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList MenuTitles(TfrmKR9& w) {
        QStringList titles;
        for (const QAction* menu : w.menuBar()->actions())
            titles << menu->text();
        return titles;
    }

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }

    void cleanup() {
        QCoreApplication::removeTranslator(&FGerman);
        CloseSandbox();
    }

    void theWindowSpeaksGermanAndFindsTheSameTrains() {
        QByteArray english;
        {
            auto w = NewWindow();
            QCOMPARE(MenuTitles(*w), (QStringList{"&File", "&Calculate", "&Options", "&Help"}));
            english = SearchAndExport(*w, QStringLiteral("english.csv"));
            QVERIFY(w->StringGrid1->rowCount() > 0);
            QCOMPARE(FPrompter.Messages,
                     QStringList{QStringLiteral("Range error: TPI must be in the range 0.1 to 10000")});
            FPrompter.Messages.clear();
        }

        QVERIFY(FGerman.load(QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&FGerman));
        auto w = NewWindow();
        QCOMPARE(MenuTitles(*w), (QStringList{"&Datei", "&Berechnen", "&Optionen", "&Hilfe"}));
        QCOMPARE(w->gbSettings->title(), QStringLiteral("Bereich"));
        QCOMPARE(w->labLow->text(), QStringLiteral("Von"));
        QCOMPARE(w->labHigh->text(), QStringLiteral("Bis"));

        // The same trains, in the same bytes: the export never changes with the language.
        const QByteArray german = SearchAndExport(*w, QStringLiteral("german.csv"));
        QVERIFY(!german.isEmpty());
        QCOMPARE(german, english);
        QVERIFY2(w->StatusText().endsWith(QStringLiteral("german.csv exportiert")), qPrintable(w->StatusText()));
        // The out-of-range value's message, in German.
        QCOMPARE(FPrompter.Messages,
                 QStringList{QStringLiteral("Bereichsfehler: TPI muss im Bereich 0.1 bis 10000 liegen")});
    }
};

KR9_GUI_TEST_MAIN(TestGerman)
#include "tst_german.moc"
