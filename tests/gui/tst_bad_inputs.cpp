// Bad inputs that only the window meets: a settings file damaged by hand at start-up or one that cannot be saved,
// absurd machines searched from the menu, range boxes typed into with what is not a number, an export onto a full
// disk, and a program folder that refuses new machine files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <unistd.h>

#include "../unit/BadInputTools.h"
#include "../unit/DataTestLock.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"
#include "ui/fChart.h"
#include "ui/fKR9.h"
#include "ui/fMachines.h"
#include "ui/fWizard.h"
#include "ui/uLiveRun.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"

#include "MainWindowTestBase.h"

namespace {

// The row run as another user than root, who cannot write a read-only file: the test binary again, under setpriv.
// Returns an empty text when the row passed there, "skip: why" when it could not run, otherwise its output.
QString RunRowAsAnotherUser(const QString& function, const QString& row) {
    const QStringList asNobody = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups")};
    // The other user must be able to run this binary and read the shipped machine it copies.
    const QStringList canRead = {
        QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("test -x \"$0\" && test -r \"$1\""),
        QCoreApplication::applicationFilePath(), QStringLiteral(KR9_RESOURCES_DIR "/machines/corvane_kr9.ldf")};
    if (QProcess::execute(QStringLiteral("setpriv"), asNobody + canRead) != 0)
        return QStringLiteral("skip: setpriv is missing or another user cannot run this test");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                asNobody + QStringList{QCoreApplication::applicationFilePath(), function + u':' + row});
    if (!child.waitForFinished(180000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the row run as another user did not finish");
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) {
        if (output.contains(QStringLiteral("SKIP   :")))
            return QStringLiteral("skip: ") + output;
        if (output.contains(QStringLiteral("PASS   :")))
            return QString();
    }
    return output;
}

const QByteArray SmallInventory = "; a few gears\r\n20|1|1\r\n25|1|1\r\n30|1|1\r\n40|1|1\r\n50|1|1\r\n60|1|1\r\n"
                                  "127|1|1\r\n";

} // namespace

class TestBadInputs : public TMainWindowTestBase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenSandbox(SmallInventory)); }
    void cleanup() { CloseSandbox(); }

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

    // Settings that cannot be saved never stop the program: the window comes up and says so once in its status bar,
    // and the wizard (F10, Go), the chart and a search work on with what the window holds.
    void settingsThatCannotBeSavedNeverStopTheWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("settings folder is a file") << "folder is a file";
        QTest::newRow("settings file is a folder") << "file is a folder";
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("full disk") << "full disk";
        QTest::newRow("disk fills during the session") << "fills";
    }
    void settingsThatCannotBeSavedNeverStopTheWindow() {
        QFETCH(QString, how);
        QString store = TempPath(QStringLiteral("kr9.ini"));
        std::unique_ptr<TSmallDisk> disk;
        if (how == QLatin1String("folder is a file")) {
            QVERIFY(WriteAll(TempPath(QStringLiteral("Quorlane")), "a file where the settings folder belongs"));
            store = TempPath(QStringLiteral("Quorlane/KR9Gear.conf"));
        } else if (how == QLatin1String("file is a folder")) {
            QVERIFY(QDir().mkpath(store));
        } else if (how == QLatin1String("read-only")) {
            if (geteuid() == 0) {
                // Root writes read-only files; the row proves itself as another user.
                const QString outcome = RunRowAsAnotherUser(QString::fromLatin1(QTest::currentTestFunction()),
                                                            QString::fromLatin1(QTest::currentDataTag()));
                if (outcome.startsWith(QStringLiteral("skip: ")))
                    QSKIP(qPrintable(outcome));
                QVERIFY2(outcome.isEmpty(), qPrintable(outcome));
                return;
            }
            QVERIFY(WriteAll(store, "[General]\nFilter=1\n"));
            QVERIFY(QFile::setPermissions(store, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            disk = std::make_unique<TSmallDisk>(TempPath(QStringLiteral("small-disk")), QStringLiteral("64k"));
            if (!disk->Mounted())
                QSKIP("mounting a small tmpfs needs root");
            store = TempPath(QStringLiteral("small-disk/kr9.ini"));
            if (how == QLatin1String("full disk"))
                disk->Fill();
        }
        FReg = std::make_unique<TRegInfo>(store);
        SetRegInfo(FReg.get());

        auto w = NewWindow();
        if (how == QLatin1String("fills")) {
            QVERIFY(FReg->WriteFailure().isEmpty());
            QVERIFY(!w->StatusText().contains(QStringLiteral("Settings")));
            disk->Fill();
            QTest::mouseClick(w->cbFilter, Qt::LeftButton); // the first write that fails
        }
        const QString told = w->StatusText();
        QVERIFY2(told.startsWith(QStringLiteral("Settings cannot be saved to \"") + store + u'"'), qPrintable(told));
        QCOMPARE(told, FReg->WriteFailure());

        // F10, then Go: the wizard searches for the answer typed, although the store could not keep it.
        QTimer::singleShot(0, [&] {
            auto* wizard = VisibleTopLevel<TfrmWizard>();
            QVERIFY(wizard);
            wizard->edtAnswer->setText(QStringLiteral("8"));
            wizard->rbAll->setChecked(true);
            QTest::mouseClick(wizard->btnGo, Qt::LeftButton);
        });
        QTest::keyClick(w.get(), Qt::Key_F10);
        QVERIFY2(w->StatusText().startsWith(QStringLiteral("Finished on iteration #")), qPrintable(w->StatusText()));
        QVERIFY(w->ShownRows() > 0);
        QCOMPARE(w->edtLow->text(), QStringLiteral("7.999992"));

        // The chart is worked out and shown.
        bool charted = false;
        QTimer::singleShot(0, [&] {
            auto* chart = VisibleTopLevel<TfrmChart>();
            QVERIFY(chart);
            chart->edtInchPitches->setText(QStringLiteral("8; 19"));
            chart->edtMetricPitches->setText(QStringLiteral("1.5"));
            chart->btnCalculateClick();
            QTRY_VERIFY_WITH_TIMEOUT(!chart->Running(), 60000);
            charted = chart->HasResult() && chart->Result().Rows.size() == 3;
            chart->btnClose->click();
        });
        w->actCalculateChart->trigger();
        QVERIFY(charted);

        // Told once: later refusals leave the status bar to the program's own texts.
        w->actCalculateStd->trigger();
        QVERIFY2(w->StatusText().startsWith(QStringLiteral("Done: ")), qPrintable(w->StatusText()));
        QTest::mouseClick(w->cbSetups[2], Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->Live()->Busy(), 30000); // the switch is searched again, Live being on
        QVERIFY2(w->StatusText().startsWith(QStringLiteral("Done: ")), qPrintable(w->StatusText()));
        QVERIFY2(FPrompter.Messages.isEmpty(), qPrintable(FPrompter.Messages.join(u'\n')));
        w->close();
    }

    // A FIFO as gears.txt and among the machine files: the window comes up at once, says why it has no gears, names
    // the machine file it skipped, and a search says so instead of searching nothing.
    void dataFilesThatAreNotRegularFilesAreSkipped() {
        QVERIFY(QFile::remove(TempPath(QStringLiteral("gears.txt"))));
        TFedFifo gears(TempPath(QStringLiteral("gears.txt")), "20|1|1\n");
        TFedFifo machine(ProgramPath(QStringLiteral("pipe.ldf")), "NAME=From the pipe\n");
        QVERIFY(gears.Made() && machine.Made());
        Gears.Load();
        auto w = NewWindow();
        const QString note = QStringLiteral("Cannot read the gear list \"%1\": it is not a regular file")
                                 .arg(TempPath(QStringLiteral("gears.txt")));
        QCOMPARE(w->StatusText(), note);
        QCOMPARE(FPrompter.Messages,
                 QStringList{QStringLiteral("Cannot read machine file \"%1\": it is not a regular file")
                                 .arg(ProgramPath(QStringLiteral("pipe.ldf")))});
        QCOMPARE(w->comMachine->count(), 1);
        QCOMPARE(w->comMachine->currentText(), QStringLiteral("Corvane KR9"));
        w->SetStatusText(QString());
        w->actCalculateAll->trigger();
        QCOMPARE(w->StatusText(), note);
        QCOMPARE(w->ShownRows(), 0);
        QVERIFY(!w->actFileExport->isEnabled());
    }

    // Lines of gears.txt that are not gears are counted at start-up, and the first is quoted.
    void ignoredGearLinesAreTold() {
        QVERIFY(WriteAll(TempPath(QStringLiteral("gears.txt")), "; spaced\r\n20 | 2 | 2\r\n25|1|1\r\n40|1|1\r\n"));
        Gears.Load();
        auto w = NewWindow();
        QCOMPARE(
            w->StatusText(),
            QStringLiteral("1 line of the gear list \"%1\" was ignored, as it is not three whole numbers separated "
                           "by | or ,: \"20 | 2 | 2\"")
                .arg(TempPath(QStringLiteral("gears.txt"))));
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

    // mm/rev Lo = 0 is accepted; in TPI its Hi shows the box's own bound, and runs go on working, also after a
    // restart.
    void aFeedOfZeroShowsAsTheBoundInTPI() {
        {
            auto w = NewWindow();
            w->rbMm->click();
            TypeAndLeave(w->edtLow, QStringLiteral("0"));
            QCOMPARE(w->Range().LowFeed, 0.0);
            w->rbTPI->click();
            QCOMPARE(w->edtHigh->text(), QStringLiteral("10000"));
            w->actCalculateStd->trigger();
            QVERIFY2(w->StatusText().startsWith(QStringLiteral("Done: ")), qPrintable(w->StatusText()));
        }
        auto again = NewWindow();
        QVERIFY(again->rbTPI->isChecked());
        QCOMPARE(again->edtHigh->text(), QStringLiteral("10000"));
        again->actCalculateStd->trigger();
        QVERIFY2(again->StatusText().startsWith(QStringLiteral("Done: ")), qPrintable(again->StatusText()));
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

KR9_GUI_TEST_MAIN(TestBadInputs)

#include "tst_bad_inputs.moc"
