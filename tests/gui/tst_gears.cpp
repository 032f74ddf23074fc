// The gears dialog: the rows and their sizes, changing a quantity on hand, and what closing does to gears.txt.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <sys/stat.h>

#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "ui/fGears.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"

#include "GuiTestBase.h"

namespace {

QStringList RowTexts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int c = 0; c < item->columnCount(); ++c)
        texts.append(item->text(c));
    return texts;
}

} // namespace

class TestGears : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutAndColumns();
    void rowsShowEveryGearWithItsSizes_data();
    void rowsShowEveryGearWithItsSizes();
    void changingTheQuantityOnHand_data();
    void changingTheQuantityOnHand();
    void duplicateToothCountsChangeTheRowsOwnGear();
    void doubleClickOnARowAsksAndOnEmptySpaceDoesNot();
    void okSavesAndAnythingElseReloads_data();
    void okSavesAndAnythingElseReloads();
    void aFailedSaveIsReportedAndKeepsTheChanges();
    void addRemoveAndRefuse();
    void okAfterTheFileChangedElsewhereAsks_data();
    void okAfterTheFileChangedElsewhereAsks();
    void aListNotReadFromTheFileNeverReplacesItUnasked_data();
    void aListNotReadFromTheFileNeverReplacesItUnasked();
    void helpShowsTheGearsPage();

private:
    TGears FGears;
    QString FPath;
};

void TestGears::init() {
    QVERIFY(OpenSandbox());
    FPath = TempPath(QStringLiteral("gears.txt"));
    QFile::remove(FPath);
    QVERIFY(QFile::copy(QStringLiteral(KR9_FIXTURES_DIR "/dialogs/gears.txt"), FPath));
    QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner);
    FGears.SetFilePath(FPath);
    FGears.Load();
    QCOMPARE(FGears.Count(), 4);
}

void TestGears::cleanup() {
    CloseSandbox();
}

void TestGears::layoutAndColumns() {
    TfrmGears dialog(nullptr, &FGears);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gears"));
    QCOMPARE(dialog.size(), QSize(592, 373));
    QCOMPARE(dialog.lvwGears->size(), QSize(577, 305));
    QCOMPARE(dialog.lvwGears->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(dialog.lvwGears->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QStringList titles{"Teeth", "Std Qty", "Avail Qty", "PCD in", "PCD mm", "Dia in", "Dia mm"};
    const int widths[] = {50, 50, 55, 60, 60, 60, 224};
    QCOMPARE(dialog.lvwGears->columnCount(), 7);
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(dialog.lvwGears->headerItem()->text(c), titles[c]);
        // A title that does not fit widens its column at the cost of the last one.
        if (c < 6)
            QVERIFY(dialog.lvwGears->columnWidth(c) >= widths[c]);
        total += dialog.lvwGears->columnWidth(c);
    }
    QCOMPARE(total, 50 + 50 + 55 + 60 + 60 + 60 + 224);
    for (QPushButton* b : {dialog.btnOK, dialog.btnCancel, dialog.btnHelp, dialog.btnAdd, dialog.btnRemove}) {
        QCOMPARE(b->size(), QSize(75, 25));
        QVERIFY(!b->isDefault() && !b->autoDefault());
    }
    // Add... and Remove under the list's right end, clear of the three buttons on the left.
    QCOMPARE(dialog.btnRemove->geometry().right(), dialog.lvwGears->geometry().right());
    QVERIFY(dialog.btnAdd->geometry().right() < dialog.btnRemove->geometry().left());
    QVERIFY(dialog.btnHelp->geometry().right() < dialog.btnAdd->geometry().left());
    QCOMPARE(dialog.btnAdd->text(), QStringLiteral("Add..."));
    QCOMPARE(dialog.btnRemove->text(), QStringLiteral("Remove"));
    QCOMPARE(dialog.btnOK->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.btnCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.btnHelp->text(), QStringLiteral("Help"));
}

void TestGears::rowsShowEveryGearWithItsSizes_data() {
    QTest::addColumn<double>("dp");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("DP 20") << 20.0 << false << QStringList{"20", "1", "2", "1.000", "25.40", "1.100", "27.94"};
    QTest::newRow("DP 10") << 10.0 << false << QStringList{"20", "1", "2", "2.000", "50.80", "2.200", "55.88"};
    QTest::newRow("comma locale") << 20.0 << true << QStringList{"20", "1", "2", "1,000", "25,40", "1,100", "27,94"};
    // Narrow numbers are padded on the left to five characters.
    QTest::newRow("DP 72") << 72.0 << false << QStringList{"20", "1", "2", "0.278", " 7.06", "0.306", " 7.76"};
}

void TestGears::rowsShowEveryGearWithItsSizes() {
    QFETCH(double, dp);
    QFETCH(bool, comma);
    QFETCH(QStringList, first);
    if (comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FGears.SetAllDP(dp);
    TfrmGears dialog(nullptr, &FGears);
    dialog.show();
    QTreeWidget* list = dialog.lvwGears;
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(RowTexts(list->topLevelItem(0)), first);
    const QStringList teeth{"20", "40", "30", "40"};
    for (int r = 0; r < 4; ++r)
        QCOMPARE(list->topLevelItem(r)->text(0), teeth[r]);
    QCOMPARE(RowTexts(list->topLevelItem(3)).mid(0, 3), (QStringList{"40", "2", "4"}));
    QCOMPARE(list->topLevelItem(0)->textAlignment(0) & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    for (int c = 1; c < 7; ++c)
        QCOMPARE(list->topLevelItem(0)->textAlignment(c) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    dialog.hide();

    // Each showing rebuilds the rows from the list.
    FGears.Items(0)->SetOnHandQty(9);
    dialog.show();
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("9"));
    dialog.reject();
}

void TestGears::changingTheQuantityOnHand_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("qty");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new number") << false << "5" << 5 << "5";
    QTest::newRow("cancelled") << true << "" << 2 << "2";
    QTest::newRow("unchanged") << false << "2" << 2 << "2";
    QTest::newRow("not a number") << false << "x" << 2 << "2";
    QTest::newRow("not an integer") << false << "2.5" << 2 << "2";
    QTest::newRow("empty") << false << "" << 2 << "2";
    QTest::newRow("trailing blank") << false << "5 " << 2 << "2";
    QTest::newRow("leading zeros shown as typed") << false << "007" << 7 << "007";
    QTest::newRow("negative") << false << "-3" << -3 << "-3";
    QTest::newRow("zero") << false << "0" << 0 << "0";
    QTest::newRow("too big for 32 bits") << false << "2147483648" << 2 << "2";
}

void TestGears::changingTheQuantityOnHand() {
    QFETCH(bool, cancelled);
    QFETCH(QString, answer);
    QFETCH(int, qty);
    QFETCH(QString, shown);
    TfrmGears dialog(nullptr, &FGears);
    dialog.show();
    FPrompter.InputAnswers.push_back(cancelled ? std::nullopt : std::optional<QString>(answer));
    dialog.ChangeQty(dialog.lvwGears->topLevelItem(0));
    QCOMPARE(FPrompter.Requests, QStringList{"Change qty on hand/New qty on hand for the 20-tooth gear"});
    QCOMPARE(FPrompter.InputStarts, QStringList{"2"});
    QCOMPARE(FGears.Items(0)->OnHandQty(), qty);
    QCOMPARE(dialog.lvwGears->topLevelItem(0)->text(2), shown);
    QVERIFY(FPrompter.Messages.isEmpty());
    // The other gears are untouched.
    QCOMPARE(FGears.Items(1)->OnHandQty(), 1);
    QCOMPARE(FGears.Items(3)->OnHandQty(), 4);
    dialog.reject();
}

void TestGears::duplicateToothCountsChangeTheRowsOwnGear() {
    TfrmGears dialog(nullptr, &FGears);
    dialog.show();
    FPrompter.InputAnswers = {QStringLiteral("11"), QStringLiteral("44")};
    dialog.ChangeQty(dialog.lvwGears->topLevelItem(1));
    QCOMPARE(FGears.Items(1)->OnHandQty(), 11);
    QCOMPARE(FGears.Items(3)->OnHandQty(), 4);
    dialog.ChangeQty(dialog.lvwGears->topLevelItem(3));
    QCOMPARE(FGears.Items(1)->OnHandQty(), 11);
    QCOMPARE(FGears.Items(3)->OnHandQty(), 44);
    // Each box started with its own gear's quantity.
    QCOMPARE(FPrompter.InputStarts, (QStringList{"1", "4"}));
    dialog.reject();
}

void TestGears::doubleClickOnARowAsksAndOnEmptySpaceDoesNot() {
    TfrmGears dialog(nullptr, &FGears);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTreeWidget* list = dialog.lvwGears;
    QWidget* viewport = list->viewport();

    const QPoint empty(20, viewport->height() - 5);
    QVERIFY(!list->itemAt(empty));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);
    QVERIFY(FPrompter.Requests.isEmpty());

    // Far enough apart that the next press does not pair with the last one.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    FPrompter.InputAnswers = {QStringLiteral("8")};
    const QRect rect = list->visualItemRect(list->topLevelItem(2));
    // A double click is a click followed by the second press.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rect.center());
    QCOMPARE(FPrompter.Requests.size(), 1);
    QCOMPARE(FGears.Items(2)->OnHandQty(), 8);
    QCOMPARE(list->topLevelItem(2)->text(2), QStringLiteral("8"));
    dialog.reject();
}

void TestGears::okSavesAndAnythingElseReloads_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");
    QTest::newRow("ok") << "ok" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestGears::okSavesAndAnythingElseReloads() {
    QFETCH(QString, how);
    QFETCH(bool, saved);
    WorkingParams.DP = 10;
    FGears.SetAllDP(10);
    const QByteArray before = ReadAll(FPath);
    TfrmGears dialog(nullptr, &FGears);
    QTimer::singleShot(0, &dialog, [&] {
        FPrompter.InputAnswers = {QStringLiteral("5"), QStringLiteral("-3")};
        dialog.ChangeQty(dialog.lvwGears->topLevelItem(0));
        dialog.ChangeQty(dialog.lvwGears->topLevelItem(3));
        if (how == QLatin1String("ok"))
            dialog.btnOK->click();
        else if (how == QLatin1String("cancel"))
            dialog.btnCancel->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog.lvwGears, Qt::Key_Escape);
        else
            dialog.close();
    });
    QCOMPARE(ExecuteGearsDialog(dialog), saved);
    QVERIFY(FPrompter.Messages.isEmpty());
    if (saved) {
        QCOMPARE(ReadAll(FPath),
                 QByteArray("; Gears for the dialog tests: two lines for 40 teeth\r\n20|1|5\r\n40|1|1\r\n30|0|3\r\n"
                            "40|2|-3\r\n"));
        QCOMPARE(FGears.Items(0)->OnHandQty(), 5);
    } else {
        QCOMPARE(ReadAll(FPath), before);
        QCOMPARE(FGears.Count(), 4);
        QCOMPARE(FGears.Items(0)->OnHandQty(), 2);
        QCOMPARE(FGears.Items(3)->OnHandQty(), 4);
    }
    // The reload does not leave the sizes at another DP than the machine's.
    for (int i = 0; i < FGears.Count(); ++i)
        QCOMPARE(FGears.Items(i)->DP(), 10.0);

    // The next showing starts from what the list now holds.
    QTimer::singleShot(0, &dialog, [&] {
        QCOMPARE(dialog.lvwGears->topLevelItem(0)->text(2), saved ? QStringLiteral("5") : QStringLiteral("2"));
        QCOMPARE(dialog.lvwGears->topLevelItem(0)->text(3), QStringLiteral("2.000"));
        dialog.btnCancel->click();
    });
    ExecuteGearsDialog(dialog);
}

void TestGears::aFailedSaveIsReportedAndKeepsTheChanges() {
    // A folder where the file should be: what stands there cannot be told, so OK asks first; told to overwrite, the
    // atomic write cannot replace it.
    const QString blocked = TempPath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/gears.txt")));
    FGears.SetFilePath(blocked + QStringLiteral("/gears.txt"));
    TfrmGears dialog(nullptr, &FGears);
    QTimer::singleShot(0, &dialog, [&] {
        FPrompter.InputAnswers = {QStringLiteral("6")};
        dialog.ChangeQty(dialog.lvwGears->topLevelItem(1));
        FPrompter.AskAnswers = {0};
        dialog.btnOK->click();
    });
    QVERIFY(ExecuteGearsDialog(dialog));
    QCOMPARE(FPrompter.Questions.size(), 1);
    QCOMPARE(FPrompter.Messages.size(), 1);
    QVERIFY2(FPrompter.Messages[0].contains(QStringLiteral("gears.txt")), qPrintable(FPrompter.Messages[0]));
    QCOMPARE(FGears.Items(1)->OnHandQty(), 6);
    QCOMPARE(FGears.Count(), 4);
}

// Add... appends a new tooth count (and asks again after a refusal), Remove takes the selected gear out after a
// question; OK writes both to the file with its comment, Cancel leaves the file as it was.
void TestGears::addRemoveAndRefuse() {
    WorkingParams.DP = 10;
    FGears.SetAllDP(10);
    TfrmGears dialog(nullptr, &FGears);
    QTimer::singleShot(0, &dialog, [&] {
        // Refused, then asked again with what was typed: an existing count, not a number, no teeth; then fine.
        FPrompter.FieldAnswers = {QStringList{"30", "1", "1"}, QStringList{"x", "1", "1"}, QStringList{"0", "1", "1"},
                                  QStringList{"127", "0", "2"}};
        QTest::mouseClick(dialog.btnAdd, Qt::LeftButton);
        QCOMPARE(FPrompter.Messages,
                 (QStringList{"A 30-tooth gear is in the list already; double-click its row or press Enter on it to "
                              "change how many you have",
                              "Invalid integer x", "A gear needs at least 1 tooth"}));
        QCOMPARE(FPrompter.FieldStarts,
                 (QList<QStringList>{{"", "0", "1"}, {"30", "1", "1"}, {"x", "1", "1"}, {"0", "1", "1"}}));
        QCOMPARE(dialog.lvwGears->topLevelItemCount(), 5);
        QTreeWidgetItem* added = dialog.lvwGears->topLevelItem(4);
        QCOMPARE(RowTexts(added), (QStringList{"127", "0", "2", "12.700", "322.58", "12.900", "327.66"}));
        QVERIFY(added->isSelected());

        // Cancelling the form adds nothing.
        QTest::mouseClick(dialog.btnAdd, Qt::LeftButton);
        QCOMPARE(dialog.lvwGears->topLevelItemCount(), 5);

        // Remove: the selected row's gear, the first 40 of two, once the question is answered with Remove.
        dialog.lvwGears->setCurrentItem(dialog.lvwGears->topLevelItem(1));
        FPrompter.AskAnswers = {1, 0};
        QTest::mouseClick(dialog.btnRemove, Qt::LeftButton); // Cancel
        QCOMPARE(FGears.Count(), 5);
        QTest::mouseClick(dialog.btnRemove, Qt::LeftButton);
        QCOMPARE(FPrompter.Questions,
                 (QStringList{"Remove the 40-tooth gear from the list?", "Remove the 40-tooth gear from the list?"}));
        QCOMPARE(FGears.Count(), 4);
        QCOMPARE(FGears.Items(1)->Teeth(), 30);
        QCOMPARE(dialog.lvwGears->topLevelItem(1)->text(0), QStringLiteral("30"));
        QVERIFY(dialog.lvwGears->topLevelItem(1)->isSelected());
        // Without a selection Remove asks nothing.
        dialog.lvwGears->clearSelection();
        QTest::mouseClick(dialog.btnRemove, Qt::LeftButton);
        QCOMPARE(FPrompter.Questions.size(), 2);
        dialog.btnOK->click();
    });
    QVERIFY(ExecuteGearsDialog(dialog));
    QCOMPARE(ReadAll(FPath), QByteArray("; Gears for the dialog tests: two lines for 40 teeth\r\n20|1|2\r\n30|0|3\r\n"
                                        "40|2|4\r\n127|0|2\r\n"));

    // Added and removed, then Cancel: the file and the list are as they were.
    const QByteArray before = ReadAll(FPath);
    QTimer::singleShot(0, &dialog, [&] {
        FPrompter.FieldAnswers = {QStringList{"19", "0", "1"}};
        dialog.btnAdd->click();
        dialog.lvwGears->setCurrentItem(dialog.lvwGears->topLevelItem(0));
        FPrompter.AskAnswers = {0};
        dialog.btnRemove->click();
        QCOMPARE(FGears.Count(), 4);
        dialog.btnCancel->click();
    });
    QVERIFY(!ExecuteGearsDialog(dialog));
    QCOMPARE(ReadAll(FPath), before);
    QCOMPARE(FGears.Count(), 4);
    QCOMPARE(FGears.Items(0)->Teeth(), 20);
}

void TestGears::okAfterTheFileChangedElsewhereAsks_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("overwrite") << 0;
    QTest::newRow("reload") << 1;
    QTest::newRow("cancel") << 2;
    QTest::newRow("closed") << -1;
}

// gears.txt changed by another copy of the program between the dialog's start and OK: OK asks. Overwrite saves the
// list shown; Reload shows the file as it is now and stays open; Cancel (or closing the question) stays open and
// writes nothing.
void TestGears::okAfterTheFileChangedElsewhereAsks() {
    QFETCH(int, choice);
    const QByteArray elsewhere = "; changed elsewhere\r\n20|1|9\r\n60|1|1\r\n";
    TfrmGears dialog(nullptr, &FGears);
    bool stayedOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        FPrompter.InputAnswers = {QStringLiteral("5")};
        dialog.ChangeQty(dialog.lvwGears->topLevelItem(0));
        QFile file(FPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(elsewhere);
        file.close();
        FPrompter.AskAnswers = {choice};
        dialog.btnOK->click();
        QCOMPARE(FPrompter.Questions.size(), 1);
        QVERIFY2(FPrompter.Questions[0].contains(QStringLiteral("gears.txt has been changed since the gear list was "
                                                                "read")),
                 qPrintable(FPrompter.Questions[0]));
        stayedOpen = dialog.isVisible();
        if (!stayedOpen)
            return;
        QCOMPARE(ReadAll(FPath), elsewhere);
        if (choice == 1) {
            QCOMPARE(dialog.lvwGears->topLevelItemCount(), 2);
            QCOMPARE(RowTexts(dialog.lvwGears->topLevelItem(0)).mid(0, 3), (QStringList{"20", "1", "9"}));
            // In step with the file now: OK saves without asking again.
            dialog.btnOK->click();
            QCOMPARE(FPrompter.Questions.size(), 1);
        } else {
            dialog.btnCancel->click();
        }
    });
    const bool saved = ExecuteGearsDialog(dialog);
    QVERIFY(FPrompter.Messages.isEmpty());
    QCOMPARE(stayedOpen, choice != 0);
    QCOMPARE(saved, choice == 0 || choice == 1);
    // Overwritten, the file keeps its comment lines as every save does, and takes the list shown.
    if (choice == 0)
        QCOMPARE(ReadAll(FPath), QByteArray("; changed elsewhere\r\n20|1|5\r\n40|1|1\r\n30|0|3\r\n40|2|4\r\n"));
    else if (choice == 1)
        QCOMPARE(ReadAll(FPath), QByteArray("; changed elsewhere\r\n20|1|9\r\n60|1|1\r\n"));
    else
        QCOMPARE(ReadAll(FPath), elsewhere);
}

enum TBreak { brFolder, brFifo, brOver16MB, brMissing };

void TestGears::aListNotReadFromTheFileNeverReplacesItUnasked_data() {
    QTest::addColumn<int>("atLoad");   // how gears.txt cannot be read at the start, or -1 when it can
    QTest::addColumn<int>("atReload"); // how it cannot be read when Reload is chosen, or -1 for no Reload
    QTest::addColumn<int>("choice");   // the answer to the question that OK then asks
    QTest::newRow("a folder at load, cancel") << int(brFolder) << -1 << 2;
    QTest::newRow("a folder at load, overwrite") << int(brFolder) << -1 << 0;
    QTest::newRow("a pipe at load, cancel") << int(brFifo) << -1 << 2;
    QTest::newRow("over 16 MB at load, cancel") << int(brOver16MB) << -1 << 2;
    QTest::newRow("missing at load, cancel") << int(brMissing) << -1 << 2;
    QTest::newRow("a folder at reload, cancel") << -1 << int(brFolder) << 2;
    QTest::newRow("a folder at reload, overwrite") << -1 << int(brFolder) << 0;
}

// gears.txt could not be read (at the start, or when Reload was chosen), and is a readable file again by the time
// OK is pressed: OK asks before anything is written, and the file stays byte for byte as it is unless the user
// chose Overwrite. A Reload that fails says so and keeps the list shown.
void TestGears::aListNotReadFromTheFileNeverReplacesItUnasked() {
    QFETCH(int, atLoad);
    QFETCH(int, atReload);
    QFETCH(int, choice);
    const QByteArray onDisk = ReadAll(FPath);
    const auto Break = [&](int how) {
        QFile::remove(FPath);
        if (how == brFolder)
            QVERIFY(QDir().mkdir(FPath));
        else if (how == brFifo)
            QCOMPARE(::mkfifo(QFile::encodeName(FPath).constData(), 0600), 0);
        if (how != brOver16MB)
            return;
        QFile big(FPath);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(16 * 1024 * 1024 + 1));
    };
    const auto Mend = [&] {
        QDir().rmdir(FPath);
        QFile::remove(FPath);
        QFile file(FPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(onDisk);
    };
    if (atLoad >= 0) {
        Break(atLoad);
        FGears.Load();
        QVERIFY(!FGears.LoadNote().isEmpty());
        Mend();
    }
    TfrmGears dialog(nullptr, &FGears);
    QTimer::singleShot(0, &dialog, [&] {
        FPrompter.FieldAnswers = {QStringList{"99", "0", "1"}};
        dialog.btnAdd->click();
        const int rows = dialog.lvwGears->topLevelItemCount();
        if (atReload >= 0) {
            Break(atReload);
            FPrompter.AskAnswers = {1};
            dialog.btnOK->click();
            QCOMPARE(FPrompter.Messages.size(), 1);
            QVERIFY2(FPrompter.Messages[0].contains(QStringLiteral("Cannot read the gear list")),
                     qPrintable(FPrompter.Messages[0]));
            QCOMPARE(dialog.lvwGears->topLevelItemCount(), rows);
            QVERIFY(dialog.isVisible());
            Mend();
        }
        const qsizetype asked = FPrompter.Questions.size();
        FPrompter.AskAnswers = {choice};
        dialog.btnOK->click();
        QCOMPARE(FPrompter.Questions.size(), asked + 1);
        if (dialog.isVisible())
            dialog.btnCancel->click();
    });
    ExecuteGearsDialog(dialog);
    if (choice == 0)
        QVERIFY(ReadAll(FPath).endsWith("99|0|1\r\n"));
    else
        QCOMPARE(ReadAll(FPath), onDisk);
}

void TestGears::helpShowsTheGearsPage() {
    QVERIFY(QDir(TempPath()).mkpath(QStringLiteral("help/html")));
    QFile page(TempPath(QStringLiteral("help/html/options_gears.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    SetProgramFolder(TempPath());
    QList<QUrl> opened;
    SetHelpOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    TfrmGears dialog(nullptr, &FGears);
    dialog.show();
    dialog.btnHelp->click();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].toLocalFile().endsWith(QStringLiteral("help/html/options_gears.htm")));
    QVERIFY(FPrompter.Messages.isEmpty());
    QVERIFY(dialog.isVisible());
    dialog.reject();
}

KR9_GUI_TEST_MAIN(TestGears)

#include "tst_gears.moc"
