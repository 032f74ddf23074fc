// Every text the window and its dialogs show goes through the translator: a translator that wraps each text it is
// asked for in ⟦…⟧ is installed, the window and each dialog are opened, and every title, caption, menu entry, tooltip
// and column title must carry the marks. A text without them was never offered for translation.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include "MainWindowTestBase.h"
#include "calc/check/uTrainCheck.h"
#include "data/uGlobals.h"
#include "ui/uTrainDiagramWidget.h"

namespace {

class TWrappingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        if (!sourceText || !*sourceText)
            return {};
        return QStringLiteral("⟦") + QString::fromUtf8(sourceText) + QStringLiteral("⟧");
    }
};

// Texts that are right as they are, whatever the language.
bool NeedsNoTranslation(const QString& text) {
    // Numbers, gear sizes, file names and paths.
    static const QRegularExpression plain(QStringLiteral("^[-+0-9.,:/ °%()]*$|^\\S+\\.(ldf|txt|csv|htm|png|pdf)$"));
    if (plain.match(text).hasMatch())
        return true;
    // The program's name, in the window title and the status bar at start.
    return text == QStringLiteral("KR9 Gear Calculator") || text.startsWith(QStringLiteral("KR9 Gear Calculator - "));
}

} // namespace

class TestPseudoTranslation : public TMainWindowTestBase {
    Q_OBJECT

    TWrappingTranslator FTranslator;
    QStringList FUntranslated;

    void Check(const QWidget* where, const QString& what, const QString& text) {
        const QString shown = text.trimmed();
        if (shown.isEmpty() || shown.startsWith(QStringLiteral("⟦")) || NeedsNoTranslation(shown))
            return;
        FUntranslated << QStringLiteral("%1 %2 (%3): \"%4\"")
                             .arg(where->window()->objectName(), where->objectName(), what, shown);
    }

    void CheckActions(const QWidget* owner, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            // A language is named in its own words ("Deutsch"), whatever the language in force.
            if (action->isSeparator() || (action->objectName().startsWith(QStringLiteral("actLanguage_")) &&
                                          action->objectName() != QStringLiteral("actLanguage_desktop")))
                continue;
            Check(owner, QStringLiteral("action %1").arg(action->objectName()), action->text());
            Check(owner, QStringLiteral("action tooltip"), action->toolTip().remove(QLatin1Char('&')));
            if (action->menu())
                CheckActions(action->menu(), action->menu()->actions());
        }
    }

    // Every text a person can read in this window.
    void Walk(QWidget* window) {
        QVERIFY(window);
        Check(window, QStringLiteral("title"), window->windowTitle());
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (!w->toolTip().isEmpty())
                Check(w, QStringLiteral("tooltip"), w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w))
                Check(w, QStringLiteral("label"), QTextDocumentFragmentText(label->text()));
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                Check(w, QStringLiteral("button"), button->text());
            // A combo box's choices, but not the machines' own names.
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->objectName() != QStringLiteral("comMachine"))
                for (int i = 0; i < combo->count(); ++i)
                    Check(w, QStringLiteral("choice"), combo->itemText(i));
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
                Check(w, QStringLiteral("special value"), spin->specialValueText());
            if (auto* group = qobject_cast<QGroupBox*>(w))
                Check(w, QStringLiteral("group"), group->title());
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    Check(w, QStringLiteral("tab"), tabs->tabText(i));
            if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
                for (int i = 0; i < header->count(); ++i)
                    Check(w, QStringLiteral("column title"),
                          header->model()->headerData(i, header->orientation()).toString());
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                CheckActions(bar, bar->actions());
            if (!w->actions().isEmpty() && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w))
                CheckActions(w, w->actions());
        }
    }

    static QString QTextDocumentFragmentText(const QString& text) {
        // Rich labels: the words, without the markup.
        QString plain = text;
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return plain;
    }

    // Opens a dialog through its action, walks it once it is up, and closes it.
    void WalkDialog(QAction* action) {
        bool walked = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog) {
                Walk(dialog);
                walked = true;
                if (auto* d = qobject_cast<QDialog*>(dialog))
                    d->reject();
                else
                    dialog->close();
            }
        });
        action->trigger();
        QVERIFY2(walked, qPrintable(action->objectName()));
    }

private slots:
    void init() {
        QVERIFY(OpenSandbox(FixtureGears()));
        FUntranslated.clear();
    }

    void cleanup() {
        QCoreApplication::removeTranslator(&FTranslator);
        CloseSandbox();
    }

    // Every caption of the left column fits: the column grows for longer texts, and only for them.
    void theLeftColumnFitsItsCaptions() {
        for (const bool marked : {false, true}) {
            if (marked)
                QVERIFY(QCoreApplication::installTranslator(&FTranslator));
            auto w = NewWindow();
            auto* column = w->findChild<QWidget*>(QStringLiteral("pnlLeft"));
            QVERIFY(column);
            if (!marked)
                QCOMPARE(column->width(), 100);
            else
                QVERIFY(column->width() > 100);
            for (const QWidget* caption : column->findChildren<QWidget*>())
                if (qobject_cast<const QLabel*>(caption) || qobject_cast<const QAbstractButton*>(caption))
                    QVERIFY2(caption->width() >= caption->minimumSizeHint().width(), qPrintable(caption->objectName()));
        }
    }

    void everyTextOfTheWindowAndItsDialogsIsTranslated() {
        QVERIFY(QCoreApplication::installTranslator(&FTranslator));
        auto w = NewWindow();
        Walk(w.get());
        // After a search: the progress dialog while it runs, the grid's column titles and the status under it.
        bool progressWalked = false;
        w->OnProgressDialog = [&](QDialog* dialog) {
            Walk(dialog);
            progressWalked = true;
        };
        w->actCalculateOnhand->trigger();
        QVERIFY(progressWalked);
        Walk(w.get());
        // A band no train can be in: the sentences on the nearest trains under the grid.
        QTest::mouseClick(w->rbMm, Qt::LeftButton);
        TypeAndLeave(w->edtLow, QStringLiteral("1.26"));
        TypeAndLeave(w->edtHigh, QStringLiteral("1.24"));
        w->actCalculateStd->trigger();
        w->OnProgressDialog = nullptr;
        QVERIFY(w->labNearest->isVisible());
        Walk(w.get());
        // The large drawing of a train.
        TTrainDiagram diagram(w.get());
        diagram.SetTrain(CheckTrain(1, {25, 70, 30, 0, 0, 20}, WorkingParams), WorkingParams);
        QDialog* large = diagram.OpenLarge();
        Walk(large);
        large->close();
        for (QAction* action : {w->actOptionsGears, w->actOptionsMachines, w->actHelpAbout, w->actCalculateWizard,
                                w->actCalculateCheck, w->actCalculateChart})
            WalkDialog(action);
        for (const QString& text : FUntranslated)
            qWarning("untranslated: %s", qPrintable(text));
        QCOMPARE(FUntranslated.size(), 0);
    }
};

KR9_GUI_TEST_MAIN(TestPseudoTranslation)
#include "tst_pseudo_translation.moc"
