// When the band misses: the line under the grid with the nearest train on each side and its links, and the wizard's
// word on how far the closest train it found lies from the answer.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "MainWindowTestBase.h"
#include "data/uNearestText.h"
#include "data/uNumbers.h"
#include "data/uUnits.h"
#include "data/uWizard.h"
#include "ui/fCalc.h"
#include "ui/fWizard.h"
#include "ui/uResultsGrid.h"
#include "ui/uTrainStrip.h"

class TestNearest : public TMainWindowTestBase {
    Q_OBJECT

    // The nearest trains of the standard set beside the window's band, found without the window; Config gets the
    // band.
    static TNearestTrains NearestOfTheBand(const TfrmKR9& w, TRunConfig& Config) {
        TGearset set;
        Gears.BuildGearset(gskStandard, set);
        Config.LowFeed = w.Range().LowFeed;
        Config.HighFeed = w.Range().HighFeed;
        return FindNearestTrains(set, Config, WorkingParams);
    }

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }
    void cleanup() { CloseSandbox(); }

    // mm/rev and TPI: the line shows what the window-free search finds, in the unit checked, and a click on a value
    // searches for it and finds that train.
    void lineShowsTheNearestTrainsAndAClickFindsThem_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("link");
        QTest::newRow("mm/rev, the smaller feed") << "mm"
                                                  << "1.25"
                                                  << "below";
        QTest::newRow("mm/rev, the larger feed") << "mm"
                                                 << "1.25"
                                                 << "above";
        // In TPI the larger feed is the smaller number: "below" in the line is the train of the larger feed.
        QTest::newRow("TPI, the larger feed") << "tpi"
                                              << "19"
                                              << "above";
    }

    void lineShowsTheNearestTrainsAndAClickFindsThem() {
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(QString, link);
        auto w = NewWindow();
        QVERIFY(!w->labNearest->isVisible());
        QTest::mouseClick(unit == QLatin1String("mm") ? w->rbMm : w->rbTPI, Qt::LeftButton);
        TypeAndLeave(w->edtLow, value);
        TypeAndLeave(w->edtHigh, value);
        w->actCalculateStd->trigger();
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 0 solutions found"));
        QVERIFY(w->labNearest->isVisible());

        TRunConfig config;
        const TNearestTrains trains = NearestOfTheBand(*w, config);
        QVERIFY(trains.Below.Found && trains.Above.Found);
        const TUnit checked = unit == QLatin1String("mm") ? TUnit::Mm : TUnit::TPI;
        const TNearestReport report = NearestReport(trains, config, checked, WorkingParams);
        const QString text = w->labNearest->text();
        QVERIFY2(
            text.startsWith(QStringLiteral("No train is in the band. The Wizard (F10) searches around one value.")),
            qPrintable(text));
        for (const auto& [side, below] : {std::pair{&report.Below, true}, std::pair{&report.Above, false}}) {
            const QString shown = QStringLiteral("%1 (%2) with %3")
                                      .arg(NearestValueText(*side, checked, 6) + QStringLiteral("</a>"),
                                           NearestDistanceText(*side, below), NearestTrainText(side->Train));
            QVERIFY2(text.contains(shown), qPrintable(text + QStringLiteral("\n") + shown));
        }
        QVERIFY(text.contains(QStringLiteral("<a href=\"below\">")) &&
                text.contains(QStringLiteral("<a href=\"above\">")));
        QVERIFY(report.Below.Value < report.Above.Value);

        // The link names the side of the band the train's feed is on.
        const TCalcParams wanted = link == QLatin1String("below") ? trains.Below.Train : trains.Above.Train;
        emit w->labNearest->linkActivated(link);
        QVERIFY(w->LastResult().SolutionCount > 0);
        QVERIFY(!w->labNearest->isVisible());
        bool seen = false;
        for (int i = 0; i < w->LastResult().SolutionCount; ++i) {
            const TCalcParams& t = w->LastResult().Solutions[static_cast<size_t>(i)];
            QVERIFY(std::abs(t.Feed - wanted.Feed) <= 1e-10);
            seen = seen || (t.Setup == wanted.Setup && t.Driver == wanted.Driver && t.Leadscrew == wanted.Leadscrew &&
                            t.Driven1 == wanted.Driven1 && t.Driver1 == wanted.Driver1);
        }
        QVERIFY(seen);
        // The boxes hold the user's own end of the band and the train's value in short: at most the grid's
        // decimals for the unit, and within one of its last digits of the train.
        const bool smaller = (link == QLatin1String("below")) == (checked == TUnit::Mm);
        const TNearestSide& side = smaller ? report.Below : report.Above;
        QCOMPARE((smaller ? w->edtHigh : w->edtLow)->text(), value);
        const QString own = (smaller ? w->edtLow : w->edtHigh)->text();
        const int decimals = SolutionColumnDecimals(UnitInfo(checked).GridColumn);
        QVERIFY2(own.section(QLatin1Char('.'), 1).size() <= decimals, qPrintable(own));
        double ownValue = 0;
        QVERIFY(TryStrToFloat(own, ownValue));
        QVERIFY2(std::abs(ownValue - static_cast<double>(side.Value)) <= std::pow(10.0, -decimals), qPrintable(own));
        // The train is the selected row, drawn in the strip.
        const TCalcParams* selected = w->StringGrid1->RowSolution(w->StringGrid1->currentRow());
        QVERIFY(selected && selected->Setup == wanted.Setup && TrainTeeth(*selected) == TrainTeeth(wanted));
        QVERIFY(w->TrainStrip->ShowsTrain());
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    // A reversed band says so; X / Y shows the ratio and the train's fraction; a cancelled run, the wizard and a
    // run that finds trains show no line.
    void reversedXOverYCancelAndWizard() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        TypeAndLeave(w->edtLow, QStringLiteral("1.26"));
        TypeAndLeave(w->edtHigh, QStringLiteral("1.24"));
        w->actCalculateStd->trigger();
        QVERIFY(w->labNearest->text().startsWith(QStringLiteral("Lo is greater than Hi")));

        QTest::mouseClick(w->rbXoverY, Qt::LeftButton);
        TypeAndLeave(w->edtRed, QStringLiteral("20"));
        TypeAndLeave(w->edtOver, QStringLiteral("33"));
        w->actCalculateStd->trigger();
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 0 solutions found"));
        const QString text = w->labNearest->text();
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Nearest below: <a href=\"above\">ratio [0-9.]+ "
                                                                 "\\(X / Y = \\d+ / \\d+\\)</a>"))),
                 qPrintable(text));
        // The wizard does not work in X / Y, so the line does not offer it.
        QVERIFY(!text.contains(QStringLiteral("Wizard")));
        emit w->labNearest->linkActivated(QStringLiteral("above"));
        QVERIFY(w->LastResult().SolutionCount > 0);
        QVERIFY(!w->edtOver->text().contains(QLatin1Char('.')));

        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        TypeAndLeave(w->edtLow, QStringLiteral("1.25"));
        TypeAndLeave(w->edtHigh, QStringLiteral("1.25"));
        w->OnProgressDialog = [](QDialog* dialog) {
            QTest::mouseClick(static_cast<TfrmCalc*>(dialog)->btnCancel, Qt::LeftButton);
        };
        w->actCalculateStd->trigger();
        QVERIFY(!w->labNearest->isVisible());
        w->OnProgressDialog = nullptr;

        w->RunCalculation(gskStandard, false);
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 0 solutions found"));
        QVERIFY(!w->labNearest->isVisible());
    }

    // F10 in mm/rev: the dialog names the unit, and the status bar ends with the closest train's distance.
    void wizardSaysHowFarTheClosestTrainIs() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        QString caption;
        QTimer::singleShot(0, w.get(), [&] {
            caption = w->frmWizard->Label1->text();
            w->frmWizard->edtAnswer->setText(QStringLiteral("1.25"));
            w->frmWizard->SetItemIndex(gskStandard);
            w->frmWizard->btnGo->click();
        });
        w->actCalculateWizard->trigger();
        QCOMPARE(caption, QStringLiteral("Desired answer (mm/rev)"));
        const std::optional<long double> closest =
            ClosestUnitValue(w->LastResult(), 1.25, TUnit::Mm, WorkingParams.STD_FEED);
        QVERIFY(closest.has_value());
        const QString status = w->StatusText();
        QVERIFY2(status.startsWith(QStringLiteral("Finished on iteration #")), qPrintable(status));
        QVERIFY2(status.endsWith(QStringLiteral(". ") + WizardDistanceText(1.25, *closest, TUnit::Mm)),
                 qPrintable(status));
        QVERIFY(status.contains(QStringLiteral(" mm/rev (")));
        // The wizard's runs never look for the nearest trains.
        QVERIFY(!w->labNearest->isVisible());
    }

    // A wizard that ends without a train shows the nearest trains beside the band of its last search, as a search of
    // that band would.
    void wizardThatFindsNothingShowsTheNearestTrains() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        QTimer::singleShot(0, w.get(), [&] {
            w->frmWizard->edtAnswer->setText(QStringLiteral("200"));
            w->frmWizard->SetItemIndex(gskStandard);
            w->frmWizard->btnGo->click();
        });
        w->actCalculateWizard->trigger();
        QCOMPARE(w->StatusText(), WizardNotFoundText());
        QVERIFY(w->labNearest->isVisible());

        TRunConfig config;
        const TNearestTrains trains = NearestOfTheBand(*w, config);
        QVERIFY(trains.Below.Found && !trains.Above.Found);
        const TNearestReport report = NearestReport(trains, config, TUnit::Mm, WorkingParams);
        const QString text = w->labNearest->text();
        QVERIFY2(text.contains(NearestTrainText(report.Below.Train)) &&
                     text.contains(QStringLiteral("Nearest above: none")),
                 qPrintable(text));
        // The wizard has just searched around the value: the line does not offer it again.
        QVERIFY2(!text.contains(QStringLiteral("Wizard")), qPrintable(text));
        QVERIFY(FPrompter.Messages.isEmpty());
    }
};

KR9_GUI_TEST_MAIN(TestNearest)

#include "tst_nearest.moc"
