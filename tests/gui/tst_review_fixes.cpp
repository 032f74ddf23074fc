// Window faults found in review, each driven the way a user meets it: Ratio boxes after the leadscrew feed changed,
// long range texts, the selection across a sort, the status text during a run, Ctrl+E in a range box, the machines
// editor's labels and the left column's height across units.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "MainWindowTestBase.h"
#include "fCalc.h"
#include "fCheckTrain.h"
#include "fKR9.h"
#include "fMachines.h"
#include "fWizard.h"
#include "uExport.h"
#include "uGears.h"
#include "uGlobals.h"
#include "uNumbers.h"
#include "uPrompter.h"
#include "uRegInfo.h"
#include "uResultsGrid.h"
#include "uTrainDiagram.h"
#include "uTrainStrip.h"

namespace {

template <class T> T* VisibleTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

QStringList Teeth(const TTrainCheck& check) {
    QStringList texts{QString::number(check.Setup)};
    for (int32_t t : check.Teeth)
        texts << QString::number(t);
    return texts;
}

// The same train as Teeth() gives, from a row's record.
QStringList Teeth(const TCalcParams* train) {
    if (!train)
        return {QStringLiteral("no train")};
    TTrainCheck check;
    check.Setup = train->Setup;
    check.Teeth = TrainTeeth(*train);
    return Teeth(check);
}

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

class TestReviewFixes : public TMainWindowTestBase {
    Q_OBJECT

private:
    // Another window takes the activation and gives it back, as switching programs does.
    static void SwitchAwayAndBack(QWidget* window) {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }

    void cleanup() { CloseSandbox(); }

    void ratioBoxesFollowTheLeadscrewFeed() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbRatio, Qt::LeftButton);
        QCOMPARE(w->edtLow->text(), QStringLiteral("1"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("15"));
        const double low = w->Range().LowFeed;
        const double high = w->Range().HighFeed;

        // The leadscrew feed doubled in the machines editor: the same feeds are now ratios 2 to 30.
        QPointer<TfrmMachines> editor;
        QTimer::singleShot(0, [&] {
            editor = VisibleTopLevel<TfrmMachines>();
            QVERIFY(editor);
            editor->edtSTD_FEED->setFocus(Qt::TabFocusReason);
            editor->edtSTD_FEED->selectAll();
            QTest::keyClicks(editor->edtSTD_FEED, QStringLiteral("6.35"));
            editor->btnOKClick();
        });
        w->actOptionsMachines->trigger();
        QVERIFY(editor.isNull());
        QCOMPARE(WorkingParams.STD_FEED, 6.35);
        QCOMPARE(w->edtLow->text(), QStringLiteral("2"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("30"));

        // A run afterwards searches the feeds that were stored, and stores them again unchanged.
        w->actCalculateOnhand->trigger();
        QCOMPARE(w->Range().LowFeed, low);
        QCOMPARE(w->Range().HighFeed, high);
        QCOMPARE(FReg->ReadRegFloat(QStringLiteral("LowParam"), -1), low);
        QCOMPARE(FReg->ReadRegFloat(QStringLiteral("HighParam"), -1), high);

        // A feed changed without the editor (another part of the program) shows when the window is active again.
        WorkingParams.STD_FEED = 1.5875;
        SwitchAwayAndBack(w.get());
        QCOMPARE(w->edtLow->text(), QStringLiteral("0.5"));
        QCOMPARE(w->edtHigh->text(), QStringLiteral("7.5"));
        QCOMPARE(w->Range().LowFeed, low);
        QVERIFY(FPrompter.Messages.isEmpty());
    }

    void activationDoesNotMoveTheWindowOrRepeatAnError() {
        auto w = NewWindow();
        w->move(w->pos() + QPoint(7, 5));
        const QPoint moved = w->pos();
        SwitchAwayAndBack(w.get());
        QCOMPARE(w->pos(), moved);

        // Settings that cannot be written (a folder stands where the file should be) show no error box at any
        // activation: the status bar says so, once.
        const QString blocked = TempPath(QStringLiteral("blocked.ini"));
        QVERIFY(QDir().mkpath(blocked));
        TRegInfo unwritable(blocked);
        SetRegInfo(&unwritable);
        SwitchAwayAndBack(w.get());
        QVERIFY2(w->StatusText().contains(QStringLiteral("blocked.ini")), qPrintable(w->StatusText()));
        w->SetStatusText(QStringLiteral("Done: 3 solutions found"));
        SwitchAwayAndBack(w.get());
        SetRegInfo(FReg.get());
        QCOMPARE(w->StatusText(), QStringLiteral("Done: 3 solutions found"));
        QVERIFY2(FPrompter.Messages.isEmpty(), qPrintable(FPrompter.Messages.join(u'\n')));
    }

    void longRangeTextsShowTheirStart() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbInch, Qt::LeftButton);
        QCOMPARE(w->edtLow->text(), QStringLiteral("0.00833333333333333"));
        QCOMPARE(w->edtLow->cursorPosition(), 0);
        QCOMPARE(w->edtHigh->cursorPosition(), 0);

        // The wizard's bands are written into the boxes too.
        FReg->SetWizardValue(0.0123456789);
        FReg->SetWizardCalc(1);
        QTimer::singleShot(0, [&] {
            auto* wizard = VisibleTopLevel<TfrmWizard>();
            QVERIFY(wizard);
            wizard->accept();
        });
        w->actCalculateWizard->trigger();
        QVERIFY(w->edtLow->text().size() > 8);
        QCOMPARE(w->edtLow->cursorPosition(), 0);
        QCOMPARE(w->edtHigh->cursorPosition(), 0);
    }

    void sortingKeepsTheSelectedTrain() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        TResultsGrid* grid = w->StringGrid1;
        QVERIFY(grid->rowCount() > 5);

        // A train from the middle, found in Setup 2 or 3 if there is one, so the sorts below move it.
        int row = grid->rowCount() / 2;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 1)).center());
        QCOMPARE(grid->currentRow(), row);
        const QStringList selected = grid->RowTexts(row);
        QCOMPARE(Teeth(w->TrainStrip->Diagram()->Check()), Teeth(grid->RowSolution(row)));

        bool moved = false;
        for (int column : {12, 5, 1, 0}) {
            for (int click = 0; click < 2; ++click) {
                grid->horizontalHeader()->sectionClicked(column);
                const QModelIndexList rows = grid->selectionModel()->selectedRows();
                QCOMPARE(rows.size(), 1);
                const int now = rows.first().row();
                QCOMPARE(grid->currentRow(), now);
                QCOMPARE(grid->RowTexts(now), selected);
                QVERIFY(w->TrainStrip->ShowsTrain());
                QCOMPARE(Teeth(w->TrainStrip->Diagram()->Check()), Teeth(grid->RowSolution(now)));
                moved = moved || now != row;
            }
        }
        QVERIFY(moved);

        // Check train... starts from the same train the strip draws.
        QStringList checked;
        QTimer::singleShot(0, [&] {
            auto* dialog = VisibleTopLevel<TfrmCheckTrain>();
            QVERIFY(dialog);
            checked = Teeth(dialog->LastCheck());
            dialog->reject();
        });
        w->actCalculateCheck->trigger();
        QCOMPARE(checked, Teeth(grid->RowSolution(grid->currentRow())));
    }

    void doneTextWaitsForTheDialogToClose() {
        auto w = NewWindow();
        QTest::mouseClick(w->cbFilter, Qt::LeftButton);
        QStringList shownWhileOpen;
        w->OnProgressDialog = [&](QDialog* dialog) {
            auto* calc = static_cast<TfrmCalc*>(dialog);
            const auto forward = calc->OnStatus;
            calc->OnStatus = [&, forward, calc](const QString& text) {
                forward(text);
                if (calc->isVisible())
                    shownWhileOpen << w->StatusText();
            };
        };
        w->actCalculateOnhand->trigger();
        QCOMPARE(shownWhileOpen,
                 (QStringList{QString::fromLatin1(StatusCalculating), QString::fromLatin1(StatusFiltering)}));
        QCOMPARE(w->StatusText(), QString::fromStdString(w->LastResult().DoneText()));
        QVERIFY(w->StatusText().startsWith(QStringLiteral("Done: ")));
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

    void machinesEditorLabelsFit() {
        TfrmMachines editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(editor.size(), QSize(470, 412));
        int labels = 0;
        for (QLabel* label : editor.findChildren<QLabel*>()) {
            if (label == editor.labFilename || label->text().isEmpty())
                continue;
            ++labels;
            const QString what = label->text();
            const QSize need = label->wordWrap()
                                   ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
            QVERIFY2(label->width() >= need.width() && label->height() >= need.height(), qPrintable(what));
            QVERIFY2(editor.rect().contains(label->geometry()), qPrintable(what));
        }
        QVERIFY(labels >= 16);
        // The buttons still sit inside the dialog, below the last box.
        QVERIFY(editor.rect().contains(editor.btnOK->geometry()));
        QVERIFY(editor.btnOK->geometry().top() > editor.edtDP->geometry().bottom());
    }

    void leftColumnKeepsItsHeightAcrossUnits() {
        auto w = NewWindow();
        const int height = w->gbSettings->height();
        const int settingsTop = w->pnlSettings->y();
        for (QRadioButton* unit : {w->rbXoverY, w->rbRatio, w->rbXoverY, w->rbTPI}) {
            QTest::mouseClick(unit, Qt::LeftButton);
            QApplication::processEvents();
            QCOMPARE(w->gbSettings->height(), height);
            QCOMPARE(w->pnlSettings->y(), settingsTop);
        }
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestReviewFixes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_review_fixes.moc"
