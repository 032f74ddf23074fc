// Multi-start threads in the window: the Starts box beside the units (remembered, for TPI and mm/rev only), a
// search for two starts that lists the trains of its lead and says so, and the grid's threading card.
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>

#include "MainWindowTestBase.h"
#include "data/uRegInfo.h"
#include "ui/uCardMenu.h"
#include "ui/uResultsGrid.h"

// TestStarts runs each slot between init, which opens a sandbox on FixtureGears(), and cleanup,
// which closes it again.
class TestStarts : public TMainWindowTestBase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }
    void cleanup() { CloseSandbox(); }

    void theBoxIsRememberedAndServesThePitchUnits() {
        {
            // The inner block destroys this first window before a second one is made, so the 3 the
            // second box shows must come from the stored setting and not from a live box.
            auto w = NewWindow();
            auto* box = w->findChild<QSpinBox*>(QStringLiteral("edtStarts"));
            QVERIFY(box);
            QCOMPARE(box->value(), 1);
            QCOMPARE(box->minimum(), 1);
            QCOMPARE(box->maximum(), 12);
            QVERIFY(box->isEnabled());
            // Ratio disables the Starts box, and mm/rev enables it again.
            QTest::mouseClick(w->rbRatio, Qt::LeftButton);
            QVERIFY(!box->isEnabled());
            QTest::mouseClick(w->rbMm, Qt::LeftButton);
            QVERIFY(box->isEnabled());
            box->setValue(3);
            // setValue by itself, with no other action, already writes RegInfo().Starts().
            QCOMPARE(RegInfo().Starts(), 3);
        }
        auto again = NewWindow();
        QCOMPARE(again->findChild<QSpinBox*>(QStringLiteral("edtStarts"))->value(), 3);
    }

    void twoStartsListTheTrainsOfTheLead() {
        auto w = NewWindow();
        // A low and a high of 12 give a single-value band; all 13 columns of every row are then
        // gathered into one flat list.
        TypeAndLeave(w->edtLow, QStringLiteral("12"));
        TypeAndLeave(w->edtHigh, QStringLiteral("12"));
        w->actCalculateOnhand->trigger();
        TResultsGrid* grid = w->StringGrid1;
        QVERIFY(grid->rowCount() > 0);
        QStringList lead;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < 13; ++column)
                lead << grid->CellText(row, column);
        QVERIFY(!w->StatusText().contains(QStringLiteral("lead")));

        // With two starts, 24 is the lead, 2 × 12, so the grid must list exactly the trains and
        // cells of the one-start search for 12; only the status text adds the lead note.
        w->findChild<QSpinBox*>(QStringLiteral("edtStarts"))->setValue(2);
        TypeAndLeave(w->edtLow, QStringLiteral("24"));
        TypeAndLeave(w->edtHigh, QStringLiteral("24"));
        w->actCalculateOnhand->trigger();
        QStringList twoStarts;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < 13; ++column)
                twoStarts << grid->CellText(row, column);
        QCOMPARE(twoStarts, lead);
        QVERIFY2(w->StatusText().endsWith(QStringLiteral("(lead = 2 × pitch)")), qPrintable(w->StatusText()));

        // The grid's context menu writes the selected train's threading card.
        auto* menu = w->findChild<TCardMenu*>(QStringLiteral("CardMenu"));
        QVERIFY(menu);
        const QString path = TempPath(QStringLiteral("card.pdf"));
        // The queued answer is the path the save dialog returns, and SaveCard(0) writes the card
        // for row 0 there as a PDF.
        FPrompter.FileAnswers.push_back(path);
        QVERIFY(menu->SaveCard(0));
        QFile card(path);
        QVERIFY(card.open(QIODevice::ReadOnly));
        QVERIFY(card.readAll().startsWith("%PDF"));
        // An empty answer acts as a cancelled dialog, and SaveCard then returns false.
        FPrompter.FileAnswers.push_back(QString());
        QVERIFY(!menu->SaveCard(0));
    }
};

KR9_GUI_TEST_MAIN(TestStarts)

#include "tst_starts.moc"
