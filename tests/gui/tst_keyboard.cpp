// The window and its dialogs by keyboard alone: Tab walks every control and comes back (leaving the grid, landing on
// a radio group's checked button, reaching every button), no two Alt accelerators of one window share a letter, in
// English and in German, a control that has the focus shows it, the drawing opens large on Enter and shows its menu
// on the menu key (F1 there opens its own page), and Enter or F2 edits a gear's quantity.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>

#include "MainWindowTestBase.h"
#include "ui/fCheckTrain.h"
#include "ui/fGears.h"
#include "ui/uHelp.h"
#include "ui/uResultsGrid.h"
#include "ui/uTrainDiagramWidget.h"
#include "ui/uTrainStrip.h"

namespace {

// The letter after a single '&' ("&&" is a plain ampersand), lower case; none when the text has no accelerator.
QChar AcceleratorOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every accelerator of a window, hidden controls too (X and Over share the range group with Lo and Hi): the menu
// bar's titles, buttons, group boxes and labels that lead to a control. Each as "letter: where".
QStringList Accelerators(QWidget* window) {
    QStringList found;
    const auto add = [&](const QString& text, const QString& where) {
        const QChar letter = AcceleratorOf(text);
        if (!letter.isNull())
            found << QString(letter) + QStringLiteral(": ") + where + QStringLiteral(" \"") + text + u'"';
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (const QAction* menu : bar->actions())
                add(menu->text(), QStringLiteral("menu"));
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text(), button->objectName());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group->title(), group->objectName());
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            add(label->text(), label->objectName());
    }
    return found;
}

QStringList Collisions(const QStringList& accelerators) {
    QStringList twice;
    for (qsizetype i = 0; i < accelerators.size(); ++i)
        for (qsizetype j = i + 1; j < accelerators.size(); ++j)
            if (accelerators[i][0] == accelerators[j][0])
                twice << accelerators[i] + QStringLiteral(" / ") + accelerators[j];
    return twice;
}

// Tab from the window's focused control until the focus comes back to it (or 80 steps): each control reached, in
// order.
QList<QWidget*> TabWalk(QWidget* window, bool backwards = false) {
    QList<QWidget*> reached;
    QWidget* start = window->focusWidget();
    if (!start)
        return reached;
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(window->focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = window->focusWidget();
        if (!now || now == start)
            break;
        reached << now;
    }
    reached.prepend(start);
    return reached;
}

QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    return names;
}

// What a control shows with and without the focus must differ. The focus goes to another control of the window for
// the picture without it; the text cursor's blinking is stopped so that only the focus's own look counts.
bool ShowsItsFocus(QWidget* control, QWidget* elsewhere) {
    elsewhere->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage with = control->grab().toImage();
    return control->hasFocus() && with != without;
}

// The focus in the window: where it is when it is there, else on the window's first stop.
void FocusInside(QWidget* window) {
    if (window->focusWidget())
        return;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == window) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// Runs step once the modal dialog that action opens is up, then closes the dialog.
void WithDialog(QAction* action, const std::function<void(QDialog*)>& step) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            return;
        FocusInside(dialog);
        step(dialog);
        ran = true;
        dialog->reject();
    });
    action->trigger();
    QVERIFY2(ran, qPrintable(action->objectName()));
}

} // namespace

class TestKeyboard : public TMainWindowTestBase {
    Q_OBJECT

    QTranslator FGerman;

    // A window after a search that shows rows, with the focus on the grid's first row.
    std::unique_ptr<TfrmKR9> WindowWithRows() {
        auto w = NewWindow();
        w->actCalculateOnhand->trigger();
        if (w->StringGrid1->rowCount() == 0)
            qWarning("the search showed no rows");
        // Active again after the progress dialog, as for a user.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window did not become active");
        w->StringGrid1->setFocus(Qt::TabFocusReason);
        return w;
    }

    void CheckAccelerators(TfrmKR9& w) {
        QStringList all = Accelerators(&w);
        QVERIFY2(Collisions(all).isEmpty(), qPrintable(Collisions(all).join(u'\n')));
        // The boxes and groups a user goes back to without the mouse.
        for (QWidget* reached :
             {static_cast<QWidget*>(w.gbUnits), static_cast<QWidget*>(w.gbSettings), static_cast<QWidget*>(w.labLow),
              static_cast<QWidget*>(w.labHigh), static_cast<QWidget*>(w.labRed), static_cast<QWidget*>(w.labOver),
              static_cast<QWidget*>(w.gbGeneral), static_cast<QWidget*>(w.gbCalculate),
              static_cast<QWidget*>(w.cbFilter), static_cast<QWidget*>(w.Label3)})
            QVERIFY2(all.filter(QStringLiteral(": ") + reached->objectName() + u' ').size() == 1,
                     qPrintable(reached->objectName()));
        for (QAction* action : {w.actOptionsGears, w.actOptionsMachines, w.actHelpAbout, w.actCalculateWizard,
                                w.actCalculateCheck, w.actCalculateChart})
            WithDialog(action, [](QDialog* dialog) {
                const QStringList twice = Collisions(Accelerators(dialog));
                QVERIFY2(twice.isEmpty(), qPrintable(dialog->objectName() + u'\n' + twice.join(u'\n')));
            });
    }

private slots:
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }

    void cleanup() {
        QCoreApplication::removeTranslator(&FGerman);
        CloseSandbox();
    }

    void acceleratorsAreUniquePerWindowInEnglishAndGerman() {
        {
            auto w = NewWindow();
            CheckAccelerators(*w);
        }
        QVERIFY(FGerman.load(QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&FGerman));
        auto w = NewWindow();
        QCOMPARE(w->labLow->text(), QStringLiteral("&Von"));
        CheckAccelerators(*w);
    }

    // Alt and a letter reach the boxes: Lo, Hi, the machine, and the unit group's checked button.
    void altAndALetterReachTheBoxes() {
        auto w = NewWindow();
        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        const struct {
            Qt::Key Key;
            QWidget* Reached;
        } cases[] = {{Qt::Key_R, w->edtLow},      {Qt::Key_I, w->edtHigh},    {Qt::Key_L, w->edtLow},
                     {Qt::Key_M, w->comMachine},  {Qt::Key_U, w->rbMm},       {Qt::Key_G, w->cbFilter},
                     {Qt::Key_A, w->cbSetups[0]}, {Qt::Key_2, w->cbSetups[1]}};
        for (const auto& c : cases) {
            w->StringGrid1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.get(), c.Key, Qt::AltModifier);
            QVERIFY2(c.Reached->hasFocus(),
                     qPrintable(c.Reached->objectName() + QStringLiteral(" / ") +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                             : QStringLiteral("none"))));
        }
        // The setup's accelerator switches it, as a click does.
        QTRY_VERIFY(!w->cbSetups[1]->isChecked());
    }

    // Tab walks the whole window and comes back: through the checked unit only, the boxes, the machine, the grid
    // once (Tab leaves it) and the drawing of the selected row.
    void tabWalksTheWindowAndLeavesTheGrid() {
        auto w = WindowWithRows();
        QVERIFY(w->StringGrid1->rowCount() > 1);
        QTest::keyClick(w->StringGrid1, Qt::Key_Down);
        QVERIFY(w->TrainStrip->ShowsTrain());
        QTest::mouseClick(w->rbInch, Qt::LeftButton);
        w->rbInch->setFocus(Qt::TabFocusReason);
        const QStringList walk = Names(TabWalk(w.get()));
        const QStringList expected{"rbInch",   "edtLow",   "edtHigh",  "cbFilter",   "cbPictures",  "cbLive",
                                   "cbSetup1", "cbSetup2", "cbSetup3", "comMachine", "StringGrid1", "imgTrain"};
        QCOMPARE(walk, expected);
        w->rbInch->setFocus(Qt::TabFocusReason);
        QStringList back = Names(TabWalk(w.get(), true));
        back.removeFirst();
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, expected.mid(1));
        // Without a selected row, the picture of the setups takes the drawing's place.
        w->StringGrid1->clearSelection();
        QVERIFY(!w->TrainStrip->ShowsTrain());
        w->comMachine->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->comMachine, Qt::Key_Tab);
        QTest::keyClick(w->StringGrid1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Image1);
        // The arrow keys move between cells.
        w->StringGrid1->setFocus(Qt::TabFocusReason);
        w->StringGrid1->setCurrentIndex(w->StringGrid1->model()->index(0, 0));
        QTest::keyClick(w->StringGrid1, Qt::Key_Right);
        QCOMPARE(w->StringGrid1->currentIndex().column(), 1);
        QTest::keyClick(w->StringGrid1, Qt::Key_Down);
        QCOMPARE(w->StringGrid1->currentRow(), 1);
    }

    // The drawing takes the focus: Enter opens it large, the menu key and Shift+F10 show its menu.
    void theDrawingOpensLargeAndShowsItsMenuByKeys() {
        auto w = WindowWithRows();
        QTest::keyClick(w->StringGrid1, Qt::Key_Down);
        TTrainDiagram* drawing = w->TrainStrip->Diagram();
        QVERIFY(drawing->isVisible());
        QTest::keyClick(w->StringGrid1, Qt::Key_Tab);
        QVERIFY(drawing->hasFocus());
        QVERIFY(ShowsItsFocus(drawing, w->comMachine));
        // F1 there opens the page about the drawing.
        QCOMPARE(HelpKeywordFor(drawing, w.get()), QStringLiteral("MyHelp/screen_pictures.htm"));

        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                             std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            QStringList shown;
            QTimer::singleShot(0, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (const QAction* action : menu->actions())
                        shown << action->text();
                    menu->close();
                }
            });
            QTest::keyClick(drawing, key, modifiers);
            QCOMPARE(shown, (QStringList{"Save as &PNG...", "Save as P&DF..."}));
        }

        QTest::keyClick(drawing, Qt::Key_Return);
        auto* large = w->findChild<QDialog*>(QStringLiteral("frmTrainLarge"));
        QVERIFY(large);
        QVERIFY(large->isVisible());
        large->close();
        QApplication::processEvents();
    }

    // A control with the focus looks other than without it: every stop of the window's walk, the empty grid, the
    // picture of the setups, and the check dialog's report and drawing.
    void theFocusIsVisible() {
        auto w = NewWindow();
        QCOMPARE(w->StringGrid1->rowCount(), 0);
        w->rbTPI->setFocus(Qt::TabFocusReason);
        for (QWidget* control : TabWalk(w.get()))
            QVERIFY2(ShowsItsFocus(control, control == w->comMachine ? static_cast<QWidget*>(w->edtLow)
                                                                     : static_cast<QWidget*>(w->comMachine)),
                     qPrintable(control->objectName()));
        QVERIFY(ShowsItsFocus(w->Image1, w->comMachine));

        TfrmCheckTrain check(w.get());
        check.show();
        check.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&check));
        QVERIFY(ShowsItsFocus(check.memReport, check.comSetup));
        QVERIFY(ShowsItsFocus(check.imgTrain, check.comSetup));
    }

    // Each dialog's Tab walk reaches all its buttons and comes back; a radio group is entered at its checked button.
    void everyDialogsButtonsAreInItsTabOrder() {
        auto w = NewWindow();
        for (QAction* action : {w->actOptionsGears, w->actOptionsMachines, w->actHelpAbout, w->actCalculateWizard,
                                w->actCalculateCheck, w->actCalculateChart})
            WithDialog(action, [](QDialog* dialog) {
                const QList<QWidget*> walk = TabWalk(dialog);
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->isVisible() && button->isEnabled())
                        QVERIFY2(walk.contains(button),
                                 qPrintable(dialog->objectName() + u' ' + button->objectName() + u' ' + button->text() +
                                            QStringLiteral(": ") + Names(walk).join(u' ')));
                int radios = 0;
                for (QWidget* reached : walk)
                    if (auto* radio = qobject_cast<QRadioButton*>(reached)) {
                        ++radios;
                        QVERIFY2(radio->isChecked(), qPrintable(radio->objectName()));
                    }
                QVERIFY(radios <= 1);
            });
    }

    // In the gears dialog Enter and F2 change the selected row's quantity, as a double-click does.
    void enterAndF2EditTheSelectedGear() {
        TfrmGears dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTreeWidget* list = dialog.lvwGears;
        list->setFocus(Qt::TabFocusReason);
        // No row selected: nothing is asked.
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_F2);
        QVERIFY(FPrompter.Requests.isEmpty());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTreeWidgetItem* row = list->currentItem();
        QVERIFY(row && row->isSelected());
        FPrompter.InputAnswers = {QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("11")};
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(row->text(2), QStringLiteral("7"));
        QTest::keyClick(list, Qt::Key_F2);
        QCOMPARE(row->text(2), QStringLiteral("9"));
        QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(row->text(2), QStringLiteral("11"));
        QCOMPARE(FPrompter.Requests.size(), 3);
        QVERIFY(dialog.isVisible());
        dialog.reject();
    }
};

KR9_GUI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
