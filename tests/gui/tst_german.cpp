// The window in German, from the translation the build makes: its menus, the range group and a message read in
// German, and a search lists the same trains, exported to the same bytes, as in English.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include "MainWindowTestBase.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"

// FGerman is installed only inside the tests that need German and removed again in cleanup, so
// each test's windows start in English unless the test loads the translation itself.
class TestGerman : public TMainWindowTestBase {
    Q_OBJECT

    QTranslator FGerman;
    // Each hit of CheckWords, as "window control (what): text". It is collected rather than failed
    // on at once, so one run prints every leftover before the single count check at the end.
    QStringList FLeftovers;

    // English words that must not show in the German window. Allowed only where a word is a name that never
    // changes with the language: a language named in its own words in the language menu.
    void CheckWords(const QWidget* where, const QString& what, const QString& text) {
        // Static, so the pattern is compiled once for all calls. The \b boundaries match whole
        // words only: "Rev" or "inch" alone match, but "reverse" or "inches" do not. Being
        // case-insensitive, "English" and "english" both count.
        static const QRegularExpression english(QStringLiteral("\\b(rev|inch|idler|spacer|solutions|english)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = english.match(text);
        if (!match.hasMatch())
            return;
        // The one exception needs both the language menu as owner and the exact text "English".
        // CheckActions passes the submenu itself as owner, which is what lets this test see
        // mnuOptionsLanguage.
        if (where->objectName() == QStringLiteral("mnuOptionsLanguage") && text == QStringLiteral("English"))
            return;
        FLeftovers
            << QStringLiteral("%1 %2 (%3): \"%4\"").arg(where->window()->objectName(), where->objectName(), what, text);
    }

    // Recurses into each submenu with the submenu as owner, so entries of nested menus are checked
    // under their own menu's name. Separators are skipped.
    void CheckActions(const QWidget* owner, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            CheckWords(owner, QStringLiteral("action %1").arg(action->objectName()), action->text());
            CheckWords(owner, QStringLiteral("action tooltip"), action->toolTip());
            if (action->menu())
                CheckActions(action->menu(), action->menu()->actions());
        }
    }

    // Every text a person can read in this window, the cells of its tables too.
    void Walk(QWidget* window) {
        CheckWords(window, QStringLiteral("title"), window->windowTitle());
        // findChildren returns descendants only, so the window is put in front to have its own
        // tooltip and actions checked too.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            CheckWords(w, QStringLiteral("tooltip"), w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w))
                CheckWords(w, QStringLiteral("label"), label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                CheckWords(w, QStringLiteral("button"), button->text());
            // Every combo's items are checked except those of comMachine.
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->objectName() != QStringLiteral("comMachine"))
                for (int i = 0; i < combo->count(); ++i)
                    CheckWords(w, QStringLiteral("choice"), combo->itemText(i));
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
                CheckWords(w, QStringLiteral("spin box"), spin->text());
            if (auto* group = qobject_cast<QGroupBox*>(w))
                CheckWords(w, QStringLiteral("group"), group->title());
            // Checks the header text and header tooltip of each column, and at most the first 50
            // rows of cells per column.
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
                const QAbstractItemModel* model = view->model();
                for (int c = 0; c < model->columnCount(); ++c) {
                    CheckWords(w, QStringLiteral("column title"), model->headerData(c, Qt::Horizontal).toString());
                    CheckWords(w, QStringLiteral("column tip"),
                               model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
                    for (int r = 0; r < std::min(model->rowCount(), 50); ++r)
                        CheckWords(w, QStringLiteral("cell"), model->index(r, c).data().toString());
                }
            }
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                CheckActions(bar, bar->actions());
            // The menu bar is handled just above, and menus are reached through CheckActions'
            // recursion. Skipping both here keeps the same text from being reported twice.
            if (!w->actions().isEmpty() && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w))
                CheckActions(w, w->actions());
        }
    }

    void WalkDialog(QAction* action) {
        bool walked = false;
        // The zero-delay timer is queued before the trigger, so it fires inside the dialog's own
        // modal event loop. There it walks the dialog and rejects it, which lets trigger return.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Walk(dialog);
                walked = true;
                dialog->reject();
            }
        });
        action->trigger();
        // If the action opened no modal dialog, walked stays false and the failure names the
        // action.
        QVERIFY2(walked, qPrintable(action->objectName()));
    }

    // Types a TPI out of range into Lo (refused, with a message), then 8; searches the gears on hand over 8 to the
    // Hi the settings hold and exports the rows.
    QByteArray SearchAndExport(TfrmKR9& w, const QString& name) {
        QTest::mouseClick(w.rbTPI, Qt::LeftButton);
        // 0.05 lies below the TPI range of 0.1 to 10000, so it is refused and produces the one
        // message the tests compare. 8 is then accepted as Lo.
        TypeAndLeave(w.edtLow, QStringLiteral("0.05"));
        TypeAndLeave(w.edtLow, QStringLiteral("8"));
        w.actCalculateOnhand->trigger();
        // The file answer is queued before the export is triggered, so the prompter answers the
        // save request with this temporary path.
        FPrompter.FileAnswers.push_back(TempPath(name));
        w.actFileExport->trigger();
        QFile file(TempPath(name));
        // An unreadable or missing file gives empty bytes, which the German test rejects before
        // comparing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList MenuTitles(TfrmKR9& w) {
        QStringList titles;
        // Titles keep their '&' markers, so the comparisons also check each menu's accelerator
        // letter.
        for (const QAction* menu : w.menuBar()->actions())
            titles << menu->text();
        return titles;
    }

private slots:
    // Every test opens a fresh sandbox from the same gear fixture, so the English and German
    // searches run over the same gears.
    void init() { QVERIFY(OpenSandbox(FixtureGears())); }

    void cleanup() {
        // Removing the translator before closing the sandbox leaves the next test's windows in
        // English.
        QCoreApplication::removeTranslator(&FGerman);
        CloseSandbox();
    }

    void theWindowSpeaksGermanAndFindsTheSameTrains() {
        QByteArray english;
        {
            // The English window lives only in this block, so it is gone before the translator is
            // installed. Only its exported bytes are kept.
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
        // The window is made after the translator is installed, so its texts are built in German.
        auto w = NewWindow();
        QCOMPARE(MenuTitles(*w), (QStringList{"&Datei", "&Berechnen", "&Optionen", "&Hilfe"}));
        // The German texts carry their own accelerator letters, e.g. "Be&reich" takes r where the
        // English title has another.
        QCOMPARE(w->gbSettings->title(), QStringLiteral("Be&reich"));
        QCOMPARE(w->labLow->text(), QStringLiteral("&Von"));
        QCOMPARE(w->labHigh->text(), QStringLiteral("B&is"));

        // The same trains, in the same bytes: the export never changes with the language.
        const QByteArray german = SearchAndExport(*w, QStringLiteral("german.csv"));
        QVERIFY(!german.isEmpty());
        QCOMPARE(german, english);
        // The status line names the exported file and ends with the German word.
        QVERIFY2(w->StatusText().endsWith(QStringLiteral("german.csv exportiert")), qPrintable(w->StatusText()));
        // The out-of-range value's message, in German.
        QCOMPARE(FPrompter.Messages,
                 QStringList{
                     QStringLiteral("Bereichsfehler: Der Wert für Gänge/Zoll muss im Bereich 0.1 bis 10000 liegen")});
    }

    // The window and every dialog in German, after a search and after a choice of language: no English word left.
    void noEnglishWordIsLeftInGerman() {
        QVERIFY(FGerman.load(QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&FGerman));
        auto w = NewWindow();
        // The window is walked once per unit, after each unit's click, so the texts shown for
        // every unit are checked.
        for (QRadioButton* unit : {w->rbTPI, w->rbInch, w->rbMm, w->rbXoverY, w->rbRatio}) {
            QTest::mouseClick(unit, Qt::LeftButton);
            Walk(w.get());
        }
        QTest::mouseClick(w->rbInch, Qt::LeftButton);
        bool progressWalked = false;
        // The hook is called with the progress dialog while the calculation runs. It is cleared
        // right after, so later triggers do not call a lambda holding this test's locals.
        w->OnProgressDialog = [&](QDialog* dialog) {
            Walk(dialog);
            progressWalked = true;
        };
        w->actCalculateAll->trigger();
        w->OnProgressDialog = nullptr;
        QVERIFY(progressWalked);
        QVERIFY(w->StringGrid1->rowCount() > 0);
        Walk(w.get());
        CheckWords(w.get(), QStringLiteral("status"), w->StatusText());
        // The language menu's sentence, for each choice.
        auto* language = w->findChild<QMenu*>(QStringLiteral("mnuOptionsLanguage"));
        QVERIFY(language);
        for (QAction* choice : language->actions())
            if (!choice->isSeparator()) {
                // Each language choice is triggered in turn, and the status sentence it leaves is
                // checked.
                choice->trigger();
                CheckWords(w.get(), QStringLiteral("status after %1").arg(choice->objectName()), w->StatusText());
            }
        // The export dialog's name and filters.
        FPrompter.FileAnswers.push_back(QString());
        w->actFileExport->trigger();
        QVERIFY(!FPrompter.FileRequests.empty());
        CheckWords(w.get(), QStringLiteral("export name"), FPrompter.FileRequests.back().FileName);
        CheckWords(w.get(), QStringLiteral("export filters"), FPrompter.FileRequests.back().Filter);
        for (QAction* action : {w->actOptionsGears, w->actOptionsMachines, w->actHelpAbout, w->actCalculateWizard,
                                w->actCalculateCheck, w->actCalculateChart})
            WalkDialog(action);
        // Every leftover is printed before the count comparison, so a failure shows all English
        // texts at once.
        for (const QString& text : FLeftovers)
            qWarning("English left: %s", qPrintable(text));
        QCOMPARE(FLeftovers.size(), 0);
    }
};

KR9_GUI_TEST_MAIN(TestGerman)
#include "tst_german.moc"
