// The wizard dialog: what it shows from the settings, what it stores when it closes, and the search it starts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "data/uCatalogue.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"
#include "ui/fWizard.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"

#include "GuiTestBase.h"

// Each slot runs between init, which opens a fresh sandbox, and cleanup, which closes it; each
// _data slot feeds QFETCH rows to the slot of the same name.
class TestWizard : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheStoredChoices_data();
    void showsTheStoredChoices();
    void storesTheChoicesHoweverItCloses_data();
    void storesTheChoicesHoweverItCloses();
    void goOrCancel_data();
    void goOrCancel();
    void goWithAnAnswerTheUnitRefusesStaysOpen_data();
    void goWithAnAnswerTheUnitRefusesStaysOpen();
    void captionNamesTheUnit_data();
    void captionNamesTheUnit();
    void layoutAndNames();
};

void TestWizard::init() {
    QVERIFY(OpenSandbox());
}

void TestWizard::cleanup() {
    CloseSandbox();
}

// The columns are whether a choice is stored, the stored calc index and answer, whether the German
// locale is set, the button expected checked (0 Standard, 1 On Hand, 2 All, -1 none) and the
// answer text shown.
void TestWizard::showsTheStoredChoices_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("calc");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("text");
    // With nothing stored, the dialog falls back to On Hand and an answer of 1.
    QTest::newRow("nothing stored") << false << 0 << 0.0 << false << 1 << "1";
    QTest::newRow("all, eighth") << true << 2 << 0.125 << false << 2 << "0.125";
    // One third shows with 15 significant digits, as 0.333333333333333.
    QTest::newRow("standard, 15 digits") << true << 0 << 1.0 / 3 << false << 0 << "0.333333333333333";
    // Under the German locale, 2.5 is shown with a decimal comma, as 2,5.
    QTest::newRow("comma locale") << true << 1 << 2.5 << true << 1 << "2,5";
    // A stored index of 7 matches no button, so ItemIndex gives -1 and all three buttons stay
    // unchecked, while the value 8 is still shown.
    QTest::newRow("choice out of range") << true << 7 << 8.0 << false << -1 << "8";
}

void TestWizard::showsTheStoredChoices() {
    QFETCH(bool, stored);
    QFETCH(int, calc);
    QFETCH(double, value);
    QFETCH(bool, comma);
    QFETCH(int, checked);
    QFETCH(QString, text);
    // The German locale makes the dialog write and read the answer with a decimal comma.
    if (comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (stored) {
        RegInfo().SetWizardCalc(calc);
        RegInfo().SetWizardValue(value);
    }
    TfrmWizard dialog;
    dialog.show();
    QCOMPARE(dialog.ItemIndex(), checked);
    QCOMPARE(dialog.rbStandard->isChecked(), checked == 0);
    QCOMPARE(dialog.rbOnHand->isChecked(), checked == 1);
    QCOMPARE(dialog.rbAll->isChecked(), checked == 2);
    QCOMPARE(dialog.edtAnswer->text(), text);
    dialog.hide();

    // Every showing reads the settings again.
    RegInfo().SetWizardCalc(0);
    RegInfo().SetWizardValue(42);
    dialog.show();
    QCOMPARE(dialog.ItemIndex(), 0);
    QCOMPARE(dialog.edtAnswer->text(), QStringLiteral("42"));
    dialog.reject();
}

// Each row picks a button, types an answer and closes the dialog one of four ways; storedValue is
// what WizardValue must hold afterwards, and message is the one prompter message expected, empty
// for none.
void TestWizard::storesTheChoicesHoweverItCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<double>("storedValue");
    QTest::addColumn<QString>("message");
    QTest::newRow("go") << "go" << 0 << "8" << false << 8.0 << "";
    // Cancel stores the typed 0.0625 as well, so storing does not depend on accepting.
    QTest::newRow("cancel") << "cancel" << 2 << "0.0625" << false << 0.0625 << "";
    // The spaces around " 12.5 " are trimmed, so 12.5 is stored, and Escape stores it too.
    QTest::newRow("escape") << "escape" << 1 << " 12.5 " << false << 12.5 << "";
    QTest::newRow("enter") << "enter" << 2 << "3" << false << 3.0 << "";
    QTest::newRow("comma locale") << "go" << 1 << "1,5" << true << 1.5 << "";
    // Under the German locale a full stop is refused, so the preset 7 is kept and the prompter
    // says why.
    QTest::newRow("full stop under comma locale")
        << "go" << 0 << "1.5" << true << 7.0 << "\"1.5\" is not a valid number";
    QTest::newRow("not a number") << "cancel" << 0 << "abc" << false << 7.0 << "\"abc\" is not a valid number";
    // An empty answer is refused as well, with nothing between the quotes of its message.
    QTest::newRow("empty") << "go" << 2 << "" << false << 7.0 << "\"\" is not a valid number";
}

void TestWizard::storesTheChoicesHoweverItCloses() {
    QFETCH(QString, how);
    QFETCH(int, pick);
    QFETCH(QString, typed);
    QFETCH(bool, comma);
    QFETCH(double, storedValue);
    QFETCH(QString, message);
    if (comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Presetting 7 gives the refused rows a known value to keep.
    RegInfo().SetWizardValue(7);
    TfrmWizard dialog;
    dialog.show();
    // Waiting until the dialog is active lets the clicks and key presses below reach it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QRadioButton* item = pick == 0 ? dialog.rbStandard : pick == 1 ? dialog.rbOnHand : dialog.rbAll;
    // On the indicator: a radio button only takes clicks on its circle and text.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    QVERIFY(item->isChecked());
    // Select-all followed by Backspace clears whatever answer the dialog showed, so only the typed
    // text remains.
    dialog.edtAnswer->setFocus();
    dialog.edtAnswer->selectAll();
    QTest::keyClick(dialog.edtAnswer, Qt::Key_Backspace);
    QTest::keyClicks(dialog.edtAnswer, typed);
    if (how == QLatin1String("go"))
        QTest::mouseClick(dialog.btnGo, Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog.edtAnswer, Qt::Key_Escape);
    else
        QTest::keyClick(dialog.edtAnswer, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    // Go and Enter accept, Enter because Go is the default button; Cancel and Escape reject.
    QCOMPARE(dialog.result(),
             how == QLatin1String("go") || how == QLatin1String("enter") ? QDialog::Accepted : QDialog::Rejected);
    // The picked button is stored however the dialog closed, even when the answer was refused.
    QCOMPARE(RegInfo().WizardCalc(), pick);
    QCOMPARE(RegInfo().WizardValue(), storedValue);
    QCOMPARE(FPrompter.Messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// statuses lists every text passed to the Status callback, in order; result is what ExecuteWizard
// returns, -1 for cancel.
void TestWizard::goOrCancel_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("statuses");
    // The first iteration searches the answer plus or minus a millionth of it: for 8 that is 8 ±
    // 0.000008, from 7.999992 to 8.000008.
    QTest::newRow("go, found at once") << "go"
                                       << "8" << 1 << 1
                                       << QStringList{"Calculating iteration #1: from 7.999992 to 8.000008",
                                                      "Finished on iteration #1"};
    // "x" does not parse, so the stored 1.0 is searched instead, from 0.999999 to 1.000001.
    QTest::newRow("go with a bad answer uses the stored one")
        << "go"
        << "x" << 2 << 1
        << QStringList{"Calculating iteration #1: from 0.999999 to 1.000001", "Finished on iteration #1"};
    QTest::newRow("cancel runs nothing") << "cancel"
                                         << "8" << 0 << -1 << QStringList{};
}

void TestWizard::goOrCancel() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(QStringList, statuses);
    RegInfo().SetWizardValue(1.0);
    TfrmWizard dialog;
    QStringList seen;
    QList<int> kinds;
    QList<QPair<QString, QString>> bands;
    // The callbacks record what ExecuteWizard reports: status texts, the band applied to the boxes
    // and the kind of each run.
    TWizardCallbacks callbacks;
    callbacks.Status = [&](const QString& text) { seen.append(text); };
    callbacks.ApplyBand = [&](const QString& low, const QString& high) { bands.append({low, high}); };
    callbacks.Run = [&](int k) {
        kinds.append(k);
        return 4;
    };
    // The zero-delay timer fires inside the event loop that ExecuteWizard waits in, so the lambda
    // fills in the dialog and presses a button before that call returns.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.edtAnswer->setText(typed);
        dialog.SetItemIndex(kind);
        (button == QLatin1String("go") ? dialog.btnGo : dialog.btnCancel)->click();
    });
    QCOMPARE(ExecuteWizard(dialog, TUnit::TPI, callbacks), result);
    QCOMPARE(seen, statuses);
    // Go runs exactly once, with the kind chosen in the dialog, and applies one band; Cancel runs
    // nothing and applies no band.
    QCOMPARE(kinds, result > 0 ? QList<int>{kind} : QList<int>{});
    QCOMPARE(bands.size(), result > 0 ? 1 : 0);
    // Cancel stores the choices all the same.
    QCOMPARE(RegInfo().WizardCalc(), kind);
}

// The first band of each unit is checked against that unit's range box: ratio 0.1 to 1000, feed
// mm/rev 0 to 250, TPI 0.1 to 10000.
void TestWizard::goWithAnAnswerTheUnitRefusesStaysOpen_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("ratio above the first box") << int(TUnit::Ratio) << "2000"
                                               << "Range error: Ratio must be in the range 0.1 to 1000";
    QTest::newRow("mm/rev above the boxes") << int(TUnit::Mm) << "300"
                                            << "Range error: Feed mm/rev must be in the range 0 to 250";
    // An answer of 0 TPI lies below the 0.1 least, so it is refused before any search.
    QTest::newRow("no threads per inch") << int(TUnit::TPI) << "0"
                                         << "Range error: TPI must be in the range 0.1 to 10000";
}

// Go with an answer whose first band the range boxes refuse says so as the boxes do, and the dialog stays open for
// another answer: no iteration runs on some other band.
void TestWizard::goWithAnAnswerTheUnitRefusesStaysOpen() {
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    WorkingParams = DefaultWorkingParams();
    TfrmWizard dialog;
    bool stayedOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.edtAnswer->setText(typed);
        dialog.SetItemIndex(1);
        dialog.btnGo->click();
        // isVisible is read right after Go and before Cancel closes the dialog, so it tells
        // whether the refused Go left the dialog open.
        stayedOpen = dialog.isVisible();
        dialog.btnCancel->click();
    });
    QStringList statuses;
    TWizardCallbacks callbacks;
    callbacks.Status = [&](const QString& text) { statuses.append(text); };
    callbacks.Run = [](int) { return 1; };
    // Only the Cancel that follows ends ExecuteWizard, hence -1, and an empty status list means no
    // iteration started.
    QCOMPARE(ExecuteWizard(dialog, static_cast<TUnit>(unit), callbacks), -1);
    QVERIFY(stayedOpen);
    QCOMPARE(FPrompter.Messages, QStringList{message});
    QVERIFY(statuses.isEmpty());
}

void TestWizard::captionNamesTheUnit_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("caption");
    QTest::newRow("TPI") << int(TUnit::TPI) << "Desired answer (TPI)";
    QTest::newRow("inch/rev") << int(TUnit::Inch) << "Desired answer (Inch/rev)";
    QTest::newRow("mm/rev") << int(TUnit::Mm) << "Desired answer (mm/rev)";
    QTest::newRow("ratio") << int(TUnit::Ratio) << "Desired answer (Ratio)";
}

// The label says which unit the answer is in, whole, for the unit of the main window; the last status text then
// says how far the closest train is from the answer in that unit.
void TestWizard::captionNamesTheUnit() {
    QFETCH(int, unit);
    QFETCH(QString, caption);
    TfrmWizard dialog;
    QString shown;
    bool fits = false;
    // Label1's text and width are read while the dialog is up, before Go; a width of at least its
    // size hint means the caption is not cut short.
    QTimer::singleShot(0, &dialog, [&] {
        shown = dialog.Label1->text();
        fits = dialog.Label1->width() >= dialog.Label1->sizeHint().width();
        dialog.edtAnswer->setText(QStringLiteral("2"));
        dialog.SetItemIndex(0);
        dialog.btnGo->click();
    });
    QStringList statuses;
    TWizardCallbacks callbacks;
    callbacks.Status = [&](const QString& text) { statuses.append(text); };
    callbacks.Run = [](int) { return 1; };
    // Closest gives 2.5 for an answer of 2, which is 0.5 above it, or 25 % of 2: the figures the
    // last status must show.
    callbacks.Closest = [](double) { return std::optional<long double>(2.5L); };
    QCOMPARE(ExecuteWizard(dialog, static_cast<TUnit>(unit), callbacks), 1);
    QCOMPARE(shown, caption);
    QVERIFY2(fits, qPrintable(caption));
    // For a ratio the word comes before the number, and the difference carries no unit; every
    // other unit follows each number.
    const QString value = static_cast<TUnit>(unit) == TUnit::Ratio  ? QStringLiteral("ratio 2.5, 0.5")
                          : static_cast<TUnit>(unit) == TUnit::TPI  ? QStringLiteral("2.5 TPI, 0.5 TPI")
                          : static_cast<TUnit>(unit) == TUnit::Inch ? QStringLiteral("2.5 inch/rev, 0.5 inch/rev")
                                                                    : QStringLiteral("2.5 mm/rev, 0.5 mm/rev");
    QCOMPARE(statuses.last(),
             QStringLiteral("Finished on iteration #1. Closest train: %1 (25 %) above the answer").arg(value));
}

void TestWizard::layoutAndNames() {
    TfrmWizard dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wizard"));
    // The dialog has a size of 297 by 216 pixels before it is ever shown.
    QCOMPARE(dialog.size(), QSize(297, 216));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Desired answer"));
    QCOMPARE(dialog.rgType->title(), QStringLiteral("Gear Set"));
    QCOMPARE(dialog.rbStandard->text(), QStringLiteral("Standard Set"));
    QCOMPARE(dialog.rbOnHand->text(), QStringLiteral("On Hand"));
    QCOMPARE(dialog.rbAll->text(), QStringLiteral("All"));
    QVERIFY(dialog.btnGo->isDefault());
    QVERIFY(!dialog.btnCancel->isDefault());
    // Each widget must carry exactly this object name, or findChild returns null and the check
    // fails.
    for (const char* name : {"edtAnswer", "rgType", "btnGo", "btnCancel", "btnHelp", "Label1"})
        QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name)), name);
    // Help opens the wizard's page and leaves the dialog open (the help tests check F1 as well).
    QVERIFY(QDir(TempPath()).mkpath(QStringLiteral("help/html")));
    QFile page(TempPath(QStringLiteral("help/html/wizard.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    SetProgramFolder(TempPath());
    QList<QUrl> opened;
    // The opener only records each URL and reports success; it is cleared right after the click
    // because it captures the local list opened.
    SetHelpOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    dialog.show();
    dialog.btnHelp->click();
    SetHelpOpener({});
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].toLocalFile().endsWith(QStringLiteral("help/html/wizard.htm")));
    QVERIFY(dialog.isVisible());
    // A page that is found raises no prompter message.
    QVERIFY(FPrompter.Messages.isEmpty());
    dialog.reject();
}

KR9_GUI_TEST_MAIN(TestWizard)

#include "tst_wizard.moc"
