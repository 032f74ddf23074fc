// Bad inputs that only the window meets: a settings file damaged by hand at start-up, absurd machines searched
// from the menu, range boxes typed into with what is not a number, an export onto a full disk, and a program
// folder that refuses new machine files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../unit/BadInputTools.h"
#include "../unit/DataTestLock.h"
#include "fKR9.h"
#include "fMachines.h"
#include "uGears.h"
#include "uGlobals.h"
#include "uPrompter.h"
#include "uRegInfo.h"
#include "uResultsGrid.h"

#include "MainWindowTestBase.h"

namespace {

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

const QByteArray SmallInventory = "; a few gears\r\n20|1|1\r\n25|1|1\r\n30|1|1\r\n40|1|1\r\n50|1|1\r\n60|1|1\r\n"
                                  "127|1|1\r\n";

} // namespace

class TestBadInputs : public TMainWindowTestBase {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(OpenSandbox(SmallInventory));
        QLocale::setDefault(QLocale::c());
    }

    void cleanup() {
        CloseSandbox();
        QLocale::setDefault(QLocale::c());
    }

    // Every value damaged: the window starts as on a first run and says nothing.
    void damagedSettingsStartAsAFirstRun() {
        QVERIFY(WriteAll(TempPath(QStringLiteral("kr9.ini")),
                         QByteArray("[General\n\xff") + QByteArray(1, '\0') +
                             "LowParam=@ByteArray(\\0)\nHighParam=3,5\nUnits=@Invalid()\nFormLeft=-99999999999\n"
                             "FormWidth=abc\nWindowState=@ByteArray(2)\nFilter=maybe\nPictures=\n"
                             "Machine=@ByteArray(Corvane KR9)\n"));
        auto w = NewWindow();
        QVERIFY(w->rbTPI->isChecked());
        QCOMPARE(w->edtLow->text(), QStringLiteral("8"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("120"));
        QVERIFY(w->cbPictures->isChecked());
        QVERIFY(!w->cbFilter->isChecked());
        QCOMPARE(w->comMachine->currentText(), QStringLiteral("Corvane KR9"));
        QVERIFY(!w->isMaximized());
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // A machine whose numbers make no sense still runs to the end from the menu and fills what it found.
    void absurdMachineSearchesFinish_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("DP 0") << QByteArray("DP=0");
        QTest::newRow("DP negative") << QByteArray("DP=-20");
        QTest::newRow("DP huge") << QByteArray("DP=1e308");
        QTest::newRow("leadscrew 0") << QByteArray("STD_FEED=0");
        QTest::newRow("offsets overflow") << QByteArray("XOFFSET=1.7e308\r\nYOFFSET=-1.7e308");
        QTest::newRow("no calculations") << QByteArray("MAX_CALCS=-1");
        QTest::newRow("no rows") << QByteArray("MAX_SOLUTIONS=0");
    }
    void absurdMachineSearchesFinish() {
        QFETCH(QByteArray, lines);
        QVERIFY(QFile::remove(ProgramPath(QStringLiteral("corvane_kr9.ldf"))));
        QVERIFY(WriteAll(ProgramPath(QStringLiteral("absurd.ldf")), "NAME=Corvane KR9\r\n" + lines + "\r\n"));
        auto w = NewWindow();
        w->rbMm->click();
        TypeAndLeave(w->edtLow, QStringLiteral("0"));
        TypeAndLeave(w->edtHigh, QStringLiteral("250"));
        w->actCalculateAll->trigger();
        QVERIFY2(w->StatusText().startsWith(QStringLiteral("Done: ")), qPrintable(w->StatusText()));
        QCOMPARE(w->ShownRows(), w->LastResult().Shown);
        QVERIFY2(FPrompter.Messages.isEmpty(), qPrintable(FPrompter.Messages.join(u'\n')));
    }

    // Text that is not a number in the locale puts the value back without a word, in both locales.
    void rangeBoxesRefuseTextQuietly_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale german(QLocale::German, QLocale::Germany);
        for (const char* text : {"abc", "", "1e400", "nan", "inf", "1,5", "1.5.0"})
            QTest::newRow(qPrintable(QStringLiteral("C '%1'").arg(QLatin1String(text))))
                << QLocale::c() << QString::fromLatin1(text);
        for (const char* text : {"abc", " ", "-1e400", "NaN", "-inf", "1.5", "1,5,0"})
            QTest::newRow(qPrintable(QStringLiteral("de '%1'").arg(QLatin1String(text))))
                << german << QString::fromLatin1(text);
    }
    void rangeBoxesRefuseTextQuietly() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        auto w = NewWindow();
        for (QRadioButton* unit : {w->rbTPI, w->rbInch, w->rbMm, w->rbRatio, w->rbXoverY}) {
            unit->click();
            const bool xy = unit == w->rbXoverY;
            for (QLineEdit* box :
                 xy ? QList<QLineEdit*>{w->edtRed, w->edtOver} : QList<QLineEdit*>{w->edtLow, w->edtHigh}) {
                const QString before = box->text();
                TypeAndLeave(box, text);
                QCOMPARE(box->text(), before);
            }
        }
        QCOMPARE(w->Range().LowFeed, 0.21166666666666667);
        QCOMPARE(w->Range().HighFeed, 3.175);
        QCOMPARE(w->Range().RedValue, 20.0);
        QCOMPARE(w->Range().OverValue, 32.0);
        QVERIFY2(FPrompter.Messages.isEmpty(), qPrintable(FPrompter.Messages.join(u'\n')));
    }

    void exportOntoAFullDiskKeepsTheOldFile() {
        const QString folder = TempPath(QStringLiteral("small-disk"));
        TSmallDisk disk(folder, QStringLiteral("16k"));
        if (!disk.Mounted())
            QSKIP("mounting a small tmpfs needs root");
        const QString path = folder + QStringLiteral("/result.csv");
        QVERIFY(WriteAll(path, "an earlier export\r\n"));

        auto w = NewWindow();
        w->rbMm->click();
        TypeAndLeave(w->edtLow, QStringLiteral("0"));
        TypeAndLeave(w->edtHigh, QStringLiteral("250"));
        w->actCalculateAll->trigger();
        QVERIFY(w->ShownRows() > 200); // well over 16 KiB of text
        FPrompter.FileAnswers.push_back(path);
        w->actFileExport->trigger();
        QCOMPARE(FPrompter.Messages.size(), 1);
        QVERIFY2(FPrompter.Messages[0].contains(path), qPrintable(FPrompter.Messages[0]));
        QCOMPARE(ReadAll(path), QByteArray("an earlier export\r\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("result.csv")});
        QVERIFY(w->actFileExport->isEnabled()); // the grid is still there to export elsewhere
    }

    // New goes to the per-user folder when the program's folder exists but refuses new files.
    void newFallsBackWhenTheProgramFolderRefusesFiles() {
        const QString program = TempPath(QStringLiteral("program"));
        const QString user = TempPath(QStringLiteral("user-machines"));
        {
            TFolderLock lock(program);
            if (!lock.Locked())
                QSKIP("cannot make a folder refuse new files for this user");
            QCOMPARE(NewMachineFileFolder(), user);
            QVERIFY(QFileInfo(user).isDir());
        }
        QCOMPARE(NewMachineFileFolder(), program);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestBadInputs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bad_inputs.moc"
