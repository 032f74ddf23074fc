// The chart dialog follows its inputs while Live is on: once a chart has been asked for, a change of a pitch list,
// the tolerance, the gear set or a setup works the chart out again with the rows Calculate gives; a list that cannot
// be read is marked and starts nothing; a newer change stops the run in progress. Runs are held on gates and waited
// for on the dialog's state, never on a clock.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uRegInfo.h"
#include "ui/fChart.h"
#include "ui/uInputMarks.h"
#include "ui/uPrompter.h"

class TestChartLive : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TQueuedPrompter FPrompter;
    std::unique_ptr<TRegInfo> FReg;

    static QStringList TableTexts(const QTableWidget& Table) {
        QStringList Texts;
        for (int r = 0; r < Table.rowCount(); ++r)
            for (int c = 0; c < Table.columnCount(); ++c)
                Texts << (Table.item(r, c) ? Table.item(r, c)->text() : QString());
        return Texts;
    }

    static QStringList Shown(const TfrmChart& Dialog) { return TableTexts(*Dialog.tblChart) << Dialog.labBuy->text(); }

    // What Calculate shows for the inputs as they stand: a second dialog given the same ones.
    static void CompareWithCalculated(const TfrmChart& Live) {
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

    static void TypeOver(QLineEdit* Box, const QString& Text) {
        Box->setFocus(Qt::TabFocusReason);
        Box->selectAll();
        QTest::keyClick(Box, Qt::Key_Backspace);
        QTest::keyClicks(Box, Text);
    }

    static std::unique_ptr<TfrmChart> CalculatedDialog() {
        auto Dialog = std::make_unique<TfrmChart>(AllSetups());
        Dialog->edtInchPitches->setText(QStringLiteral("8; 10; 11.5; 19"));
        Dialog->edtMetricPitches->setText(QStringLiteral("1; 1.25; 1.5"));
        Dialog->edtTolerance->setValue(0.01);
        Dialog->comGearset->setCurrentIndex(gskStandard);
        Dialog->btnCalculateClick();
        return Dialog;
    }

private slots:
    void init() {
        QVERIFY(FDir.isValid());
        QFile::remove(FDir.filePath(QStringLiteral("kr9.ini")));
        FReg = std::make_unique<TRegInfo>(FDir.filePath(QStringLiteral("kr9.ini")));
        SetRegInfo(FReg.get());
        FPrompter = TQueuedPrompter();
        SetPrompter(&FPrompter);
        QLocale::setDefault(QLocale::c());
        Gears.Clear();
        for (const int t : {20, 25, 30, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75})
            Gears.Append(t, 1, 1);
        Gears.Append(127, 0, 1);
        WorkingParams = DefaultWorkingParams();
    }

    void cleanup() {
        SetPrompter(nullptr);
        SetRegInfo(nullptr);
        FReg.reset();
        Gears.Clear();
    }

    // Each input in turn: the table is made again, equal to Calculate's for the same inputs, and the inputs are kept.
    void everyInputRemakesTheTable_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("inch list typed") << 0;
        QTest::newRow("metric list typed") << 1;
        QTest::newRow("tolerance") << 2;
        QTest::newRow("gear set") << 3;
        QTest::newRow("a setup") << 4;
        QTest::newRow("default lists") << 5;
    }
    void everyInputRemakesTheTable() {
        QFETCH(int, change);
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
    void aBadListIsMarkedAndStartsNothing() {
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
    void aNewerChangeStopsTheRunInProgress() {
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
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestChartLive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart_live.moc"
