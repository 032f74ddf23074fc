// The about box, the help pages by keyword, the help key, and the shipped help pages themselves.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"
#include "ui/fAbout.h"
#include "ui/fChart.h"
#include "ui/fCheckTrain.h"
#include "ui/fGears.h"
#include "ui/fMachines.h"
#include "ui/fWizard.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"

#include "GuiTestBase.h"

namespace {

// The help pages as they stand in the source tree.
QString SourceHelpFolder() {
    // The help pages beside the resources folder in the source tree, as an absolute path that can
    // be opened and shown in messages.
    return QDir(QStringLiteral(KR9_RESOURCES_DIR "/../help/html")).absolutePath();
}

} // namespace

// Runs in the TGuiTestBase sandbox with a help/html folder of its own and a help opener that
// records each URL and answers as told, so no browser is started.
class TestAboutHelp : public TGuiTestBase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionText_data();
    void versionText();
    void versionTextOfThisBuild();
    void aboutBoxLayout();
    void aboutBoxClosesByEscapeAndClose_data();
    void aboutBoxClosesByEscapeAndClose();

    void helpKeywordWalksUpParents_data();
    void helpKeywordWalksUpParents();
    void showHelpOpensExistingPage();
    void showHelpReportsMissingPage();
    void showHelpRefusesKeywordsOutsideTheHelpFolder_data();
    void showHelpRefusesKeywordsOutsideTheHelpFolder();
    void showHelpReportsBrowserFailure();
    void helpKeyShowsPageOfFocusedControl();
    void helpKeyInTheChartAndCheckDialogs();

    void everyKeywordHasItsPage();
    void pagesLinkOnlyToPagesThatExist();

private:
    // Every URL handed to the opener, in order; tests count it to see whether ShowHelp got as far
    // as the browser.
    QList<QUrl> FOpened;
    // What the recording opener returns; false plays a browser that fails to start.
    bool FOpenerAnswer = true;

    // Where ShowHelp looks for a page once init has made the test folder the program folder.
    QString HelpPage(const QString& name) const { return TempPath(QStringLiteral("help/html/") + name); }
};

// OpenSandbox points the program folder at program/; the later SetProgramFolder moves it to the
// test folder itself, so help/html there is the folder searched.
void TestAboutHelp::init() {
    QVERIFY(OpenSandbox());
    QVERIFY(QDir(TempPath()).mkpath(QStringLiteral("help/html")));
    SetProgramFolder(TempPath());
    FOpened.clear();
    FOpenerAnswer = true;
    // Cleared again by CloseSandbox through SetHelpOpener({}).
    SetHelpOpener([this](const QUrl& url) {
        FOpened.append(url);
        return FOpenerAnswer;
    });
}

void TestAboutHelp::cleanup() {
    CloseSandbox();
}

void TestAboutHelp::versionText_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<uint>("release");
    QTest::addColumn<uint>("build");
    QTest::addColumn<QString>("expected");
    // Each row gives "Version major.minor.release build N"; for 1, 2, 0, 37 that is "Version 1.2.0
    // build 37".
    QTest::newRow("this release") << true << 1u << 2u << 0u << 37u << QStringLiteral("Version 1.2.0 build 37");
    QTest::newRow("another") << true << 2u << 0u << 1u << 5u << QStringLiteral("Version 2.0.1 build 5");
    // 65535 is the largest 16-bit part, so a part cut to fewer bits would show a smaller number.
    QTest::newRow("largest 16-bit parts")
        << true << 65535u << 0u << 10u << 65535u << QStringLiteral("Version 65535.0.10 build 65535");
    // No record gives an empty text rather than zeros.
    QTest::newRow("no version record") << false << 0u << 0u << 0u << 0u << QString();
}

void TestAboutHelp::versionText() {
    QFETCH(bool, present);
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(uint, release);
    QFETCH(uint, build);
    QFETCH(QString, expected);
    // An empty optional plays a program with no version record.
    std::optional<TVersionRecord> record;
    if (present)
        record = TVersionRecord{major, minor, release, build};
    QCOMPARE(VersionText(record), expected);
}

void TestAboutHelp::versionTextOfThisBuild() {
    QVERIFY(CompiledVersion().has_value());
    // With no argument VersionText uses the compiled version, so this expected text follows the
    // build's own numbers.
    QCOMPARE(VersionText(), QStringLiteral("Version 1.2.0 build 37"));
    TfrmAbout about;
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("labVersion"))->text(), QStringLiteral("Version 1.2.0 build 37"));
}

void TestAboutHelp::aboutBoxLayout() {
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(about.size(), QSize(389, 200));
    QCOMPARE(about.minimumSize(), about.maximumSize());

    struct TPlace {
        const char* Name;
        QRect Geometry;
    };
    // Each child's geometry as x, y, width and height in pixels; a missing name fails with that
    // name.
    const TPlace places[] = {{"Image1", QRect(16, 16, 128, 128)},      {"Label1", QRect(160, 16, 209, 33)},
                             {"Label2", QRect(160, 56, 209, 49)},      {"Label3", QRect(160, 104, 209, 17)},
                             {"labVersion", QRect(160, 127, 209, 17)}, {"btnOK", QRect(157, 160, 75, 25)}};
    for (const TPlace& place : places) {
        auto* widget = about.findChild<QWidget*>(QLatin1String(place.Name));
        QVERIFY2(widget, place.Name);
        QCOMPARE(widget->geometry(), place.Geometry);
    }
    QCOMPARE(about.btnOK->text(), QStringLiteral("Close"));
    QVERIFY(!about.Image1->pixmap().isNull());
    // The picture matches its 128 by 128 frame, so it is shown unscaled.
    QCOMPARE(about.Image1->pixmap().size(), QSize(128, 128));
    for (QLabel* label : {about.Label1, about.Label2, about.Label3})
        QVERIFY(!label->text().isEmpty());
}

void TestAboutHelp::aboutBoxClosesByEscapeAndClose_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Close button") << false;
}

void TestAboutHelp::aboutBoxClosesByEscapeAndClose() {
    QFETCH(bool, byEscape);
    TfrmAbout about;
    // Shown twice: the box is created once and reused, and each showing must end the same way.
    for (int showing = 0; showing < 2; ++showing) {
        // A zero timer runs once exec has entered its own event loop; QTRY_VERIFY waits until the
        // box is shown so the key or click reaches it.
        QTimer::singleShot(0, &about, [&] {
            QTRY_VERIFY(about.isVisible());
            if (byEscape)
                QTest::keyClick(&about, Qt::Key_Escape);
            else
                QTest::mouseClick(about.btnOK, Qt::LeftButton);
        });
        // Blocks until Escape or Close ends the dialog.
        about.exec();
        QVERIFY(!about.isVisible());
    }
    // Closing either way raises no message box.
    QVERIFY(FPrompter.Messages.isEmpty());
}

void TestAboutHelp::helpKeywordWalksUpParents_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("windowHasKeyword");
    QTest::addColumn<QString>("expected");
    // The focused widget's own keyword wins; otherwise the nearest parent with one; otherwise the
    // window's; with none at all the answer is empty.
    QTest::newRow("own keyword") << "edtRed" << true << "MyHelp/screen_range.htm";
    QTest::newRow("from the enclosing group") << "edtLow" << true << "MyHelp/screen_range.htm";
    // edtDeep's parent has no keyword, so the lookup climbs past it to gbGeneral.
    QTest::newRow("two levels up") << "edtDeep" << true << "MyHelp/screen_settings.htm";
    QTest::newRow("own keyword beats the group's") << "edtOwn" << true << "MyHelp/faq.htm";
    QTest::newRow("empty keyword is skipped") << "edtEmpty" << true << "MyHelp/screen_range.htm";
    QTest::newRow("nothing on the way: the window's") << "edtLoose" << true << "MyHelp/index.htm";
    // An empty name stands for no focused widget at all.
    QTest::newRow("no focus: the window's") << "" << true << "MyHelp/index.htm";
    QTest::newRow("window without keyword") << "edtLoose" << false << "";
}

void TestAboutHelp::helpKeywordWalksUpParents() {
    QFETCH(QString, focused);
    QFETCH(bool, windowHasKeyword);
    QFETCH(QString, expected);

    QWidget window;
    if (windowHasKeyword)
        window.setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/index.htm"));
    auto* gbSettings = new QGroupBox(&window);
    gbSettings->setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/screen_range.htm"));
    auto* edtLow = new QLineEdit(gbSettings);
    edtLow->setObjectName(QStringLiteral("edtLow"));
    auto* edtRed = new QLineEdit(gbSettings);
    edtRed->setObjectName(QStringLiteral("edtRed"));
    edtRed->setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/screen_range.htm"));
    auto* edtOwn = new QLineEdit(gbSettings);
    edtOwn->setObjectName(QStringLiteral("edtOwn"));
    edtOwn->setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/faq.htm"));
    auto* edtEmpty = new QLineEdit(gbSettings);
    edtEmpty->setObjectName(QStringLiteral("edtEmpty"));
    // An empty keyword counts as none, so the lookup goes on to the group.
    edtEmpty->setProperty(kHelpKeywordProperty, QString());
    auto* gbGeneral = new QGroupBox(&window);
    gbGeneral->setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/screen_settings.htm"));
    auto* inner = new QWidget(gbGeneral);
    auto* edtDeep = new QLineEdit(inner);
    edtDeep->setObjectName(QStringLiteral("edtDeep"));
    // Placed straight under the window, so only the window's keyword is on its way up.
    auto* edtLoose = new QLineEdit(&window);
    edtLoose->setObjectName(QStringLiteral("edtLoose"));

    // findChild searches the whole tree, so edtDeep under inner is found.
    QWidget* focus = focused.isEmpty() ? nullptr : window.findChild<QWidget*>(focused);
    QVERIFY(focused.isEmpty() || focus);
    QCOMPARE(HelpKeywordFor(focus, &window), expected);
}

void TestAboutHelp::showHelpOpensExistingPage() {
    QVERIFY(WriteAll(HelpPage(QStringLiteral("index.htm")), "<html></html>"));
    QVERIFY(WriteAll(HelpPage(QStringLiteral("faq.htm")), "<html></html>"));

    // Both forms of ShowHelp are exercised, with a null widget and with the keyword alone; each
    // must reach the opener.
    QVERIFY(ShowHelp(nullptr, QStringLiteral("MyHelp/index.htm")));
    QVERIFY(ShowHelp(QStringLiteral("MyHelp/faq.htm")));

    QCOMPARE(FOpened.size(), 2);
    // The opener gets a local-file URL of the page's absolute path under help/html.
    QCOMPARE(FOpened[0], QUrl::fromLocalFile(QFileInfo(HelpPage(QStringLiteral("index.htm"))).absoluteFilePath()));
    QCOMPARE(FOpened[1], QUrl::fromLocalFile(QFileInfo(HelpPage(QStringLiteral("faq.htm"))).absoluteFilePath()));
    QVERIFY(FOpened[0].isLocalFile());
    QVERIFY(FPrompter.Messages.isEmpty());
}

void TestAboutHelp::showHelpReportsMissingPage() {
    // options_gears.htm was never written, so the page is missing and no URL may reach the opener.
    QVERIFY(!ShowHelp(nullptr, QStringLiteral("MyHelp/options_gears.htm")));
    QVERIFY(FOpened.isEmpty());
    QCOMPARE(FPrompter.Messages.size(), 1);
    const QString message = FPrompter.Messages.first();
    QVERIFY2(message.contains(QStringLiteral("Cannot find")), qPrintable(message));
    // The message names the page by its native-separator path.
    QVERIFY2(message.contains(QDir::toNativeSeparators(HelpPage(QStringLiteral("options_gears.htm")))),
             qPrintable(message));
}

void TestAboutHelp::showHelpRefusesKeywordsOutsideTheHelpFolder_data() {
    QTest::addColumn<QString>("keyword");
    // Only the exact, case-sensitive prefix "MyHelp/" followed by a plain visible file name
    // directly in help/html is accepted; every row here must be refused.
    QTest::newRow("no prefix") << "index.htm";
    QTest::newRow("prefix in another case") << "myhelp/index.htm";
    QTest::newRow("prefix only") << "MyHelp/";
    QTest::newRow("parent folder") << "MyHelp/../secret.htm";
    QTest::newRow("sub folder") << "MyHelp/html/index.htm";
    QTest::newRow("absolute path") << "MyHelp//etc/passwd";
    QTest::newRow("backslash") << "MyHelp/..\\secret.htm";
    QTest::newRow("hidden file") << "MyHelp/.index.htm";
    QTest::newRow("empty") << "";
}

void TestAboutHelp::showHelpRefusesKeywordsOutsideTheHelpFolder() {
    QFETCH(QString, keyword);
    // A file that a climbing keyword would reach: it must never be opened.
    QVERIFY(WriteAll(TempPath(QStringLiteral("help/secret.htm")), "x"));
    // index.htm exists, so refusing "index.htm" or "myhelp/index.htm" comes from the keyword's
    // form, not from a missing file.
    QVERIFY(WriteAll(HelpPage(QStringLiteral("index.htm")), "x"));
    QVERIFY(HelpPagePath(keyword).isEmpty());
    QVERIFY(!ShowHelp(nullptr, keyword));
    QVERIFY(FOpened.isEmpty());
    // Each refusal is reported by exactly one message.
    QCOMPARE(FPrompter.Messages.size(), 1);
}

void TestAboutHelp::showHelpReportsBrowserFailure() {
    QVERIFY(WriteAll(HelpPage(QStringLiteral("index.htm")), "x"));
    // The page exists and the opener is called once, but its failure makes ShowHelp return false
    // and report the page by name.
    FOpenerAnswer = false;
    QVERIFY(!ShowHelp(nullptr, QStringLiteral("MyHelp/index.htm")));
    QCOMPARE(FOpened.size(), 1);
    QCOMPARE(FPrompter.Messages.size(), 1);
    QVERIFY2(FPrompter.Messages.first().contains(QStringLiteral("index.htm")), qPrintable(FPrompter.Messages.first()));
}

void TestAboutHelp::helpKeyShowsPageOfFocusedControl() {
    for (const QString& page : {QStringLiteral("index.htm"), QStringLiteral("screen_solutions.htm")})
        QVERIFY(WriteAll(HelpPage(page), "x"));

    QMainWindow window;
    window.setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/index.htm"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* grid = new QLineEdit(central);
    grid->setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/screen_solutions.htm"));
    auto* plain = new QLineEdit(central);
    layout->addWidget(grid);
    layout->addWidget(plain);
    window.setCentralWidget(central);
    // InstallHelpKey returns the shortcut it made, bound to F1.
    QShortcut* shortcut = InstallHelpKey(&window);
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), QKeySequence(Qt::Key_F1));

    window.show();
    // A window shortcut only fires while its window is active, so the test waits for that before
    // pressing F1.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    grid->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    // The line edit's own keyword applies, so screen_solutions.htm opens.
    QTest::keyClick(grid, Qt::Key_F1);
    // Waits for the shortcut's handler to call the opener.
    QTRY_COMPARE(FOpened.size(), 1);
    QVERIFY(FOpened.last().toLocalFile().endsWith(QStringLiteral("/screen_solutions.htm")));

    plain->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), plain);
    // Neither this box nor the central widget has a keyword, so the window's index.htm opens.
    QTest::keyClick(plain, Qt::Key_F1);
    QTRY_COMPARE(FOpened.size(), 2);
    QVERIFY(FOpened.last().toLocalFile().endsWith(QStringLiteral("/index.htm")));
    QVERIFY(FPrompter.Messages.isEmpty());
}

void TestAboutHelp::helpKeyInTheChartAndCheckDialogs() {
    for (const QString& page :
         {QStringLiteral("chart.htm"), QStringLiteral("check_train.htm"), QStringLiteral("wizard.htm"),
          QStringLiteral("options_gears.htm"), QStringLiteral("options_machines.htm")})
        QVERIFY(WriteAll(HelpPage(page), "x"));
    // The chart and wizard dialogs read their choices from the settings: a store of the test's own.
    TRegInfo store(TempPath(QStringLiteral("settings.ini")));
    SetRegInfo(&store);
    TfrmChart chart({true, true, true});
    TfrmCheckTrain check;
    TfrmWizard wizard;
    TGears gears;
    TfrmGears gearsDialog(nullptr, &gears);
    WorkingParams = DefaultWorkingParams();
    TfrmMachines machines;
    // Each dialog paired with the page name its F1 must open.
    const std::pair<QDialog*, QString> dialogs[] = {{&chart, QStringLiteral("/chart.htm")},
                                                    {&check, QStringLiteral("/check_train.htm")},
                                                    {&wizard, QStringLiteral("/wizard.htm")},
                                                    {&gearsDialog, QStringLiteral("/options_gears.htm")},
                                                    {&machines, QStringLiteral("/options_machines.htm")}};
    for (const auto& [dialog, page] : dialogs) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const int before = FOpened.size();
        // F1 goes to the focused widget, or to the dialog when nothing in it has focus, as a
        // user's key press would.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_F1);
        // Exactly one opening per key press.
        QTRY_COMPARE(FOpened.size(), before + 1);
        QVERIFY2(FOpened.last().toLocalFile().endsWith(page), qPrintable(FOpened.last().toString()));
        // Hidden before the next is shown, so only one dialog is active at a time.
        dialog->hide();
    }
    // The wizard's Help button opens the same page, and the dialog stays open.
    wizard.show();
    wizard.btnHelp->click();
    QVERIFY(FOpened.last().toLocalFile().endsWith(QStringLiteral("/wizard.htm")));
    QVERIFY(wizard.isVisible());
    wizard.hide();
    QVERIFY(FPrompter.Messages.isEmpty());
    // The store is local to this test, so the global pointer is cleared before it is destroyed.
    SetRegInfo(nullptr);
}

void TestAboutHelp::everyKeywordHasItsPage() {
    const QString folder = SourceHelpFolder();
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    const QStringList keywords = HelpKeywords();
    // Twelve keywords; adding or dropping a help keyword means changing this count.
    QCOMPARE(keywords.size(), 12);
    for (const QString& keyword : keywords) {
        QVERIFY2(keyword.startsWith(QLatin1String(kHelpKeywordPrefix)), qPrintable(keyword));
        // Stripping the prefix leaves the file name relative to help/html.
        const QString page = keyword.mid(QString::fromLatin1(kHelpKeywordPrefix).size());
        QVERIFY2(QFileInfo(QDir(folder).filePath(page)).isFile(), qPrintable(keyword));
    }
    // And ShowHelp finds them where the program keeps them.
    SetProgramFolder(QDir(folder + QStringLiteral("/../..")).absolutePath());
    for (const QString& keyword : keywords)
        QVERIFY2(ShowHelp(nullptr, keyword), qPrintable(keyword));
    QCOMPARE(FOpened.size(), keywords.size());
    QVERIFY(FPrompter.Messages.isEmpty());
}

void TestAboutHelp::pagesLinkOnlyToPagesThatExist() {
    const QDir folder(SourceHelpFolder());
    const QStringList pages = folder.entryList({QStringLiteral("*.htm")}, QDir::Files);
    QVERIFY(pages.size() >= 9);
    // Captures the double-quoted value of every href or src attribute in any letter case.
    static const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf8(bytes);
        // Bytes that are not UTF-8 are replaced when decoded, so encoding the text again no longer
        // gives the same bytes.
        QVERIFY2(text.toUtf8() == bytes, qPrintable(page + QStringLiteral(": not UTF-8")));
        QVERIFY2(text.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive) ||
                     text.contains(QStringLiteral("charset=utf-8"), Qt::CaseInsensitive),
                 qPrintable(page));
        QVERIFY2(!text.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(text.contains(QStringLiteral("<title>")), qPrintable(page));
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            const QString where = page + QStringLiteral(" -> ") + target;
            QVERIFY2(!target.contains(QLatin1Char(':')), qPrintable(where)); // no external or absolute links
            // The part before '#' names the file; an empty part is a link within the same page.
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            if (file.isEmpty())
                continue; // a link within the page
            QVERIFY2(QFileInfo(folder.filePath(file)).isFile(), qPrintable(where));
            const QString anchor = target.section(QLatin1Char('#'), 1);
            if (anchor.isEmpty())
                continue;
            QFile linked(folder.filePath(file));
            QVERIFY(linked.open(QIODevice::ReadOnly));
            // The anchor must appear in the linked page exactly as id="name" in double quotes.
            QVERIFY2(QString::fromUtf8(linked.readAll()).contains(QStringLiteral("id=\"%1\"").arg(anchor)),
                     qPrintable(where));
        }
    }
}

// Expands to a main that makes the process sandbox before QApplication and then runs every test
// slot.
KR9_GUI_TEST_MAIN(TestAboutHelp)

#include "tst_about_help.moc"
