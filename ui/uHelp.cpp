/*
 * Turns help keywords into page files in the help folder and opens them through a replaceable
 * opener. ShowHelp checks the keyword with HelpPagePath, then checks that the file exists, and
 * then hands its file URL to the opener; each failure is reported through Prompter. InstallHelpKey
 * binds F1 for one window and finds the keyword with HelpKeywordFor, walking from the focused
 * widget up through its parents.
 */
#include "ui/uHelp.h"
#include "data/uCatalogue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

#include "data/uGlobals.h"
#include "ui/uPrompter.h"

namespace {

bool DefaultOpener(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

// The opener is a function-local static, so it is made on first use and whatever SetHelpOpener
// puts there serves every later ShowHelp.
THelpOpener& Opener() {
    static THelpOpener opener = DefaultOpener;
    return opener;
}

// A null widget, or one without the property, gives an empty string, which callers read as having
// no keyword.
QString KeywordOf(const QWidget* widget) {
    return widget ? widget->property(kHelpKeywordProperty).toString() : QString();
}

} // namespace

QStringList HelpKeywords() {
    return {QStringLiteral("MyHelp/index.htm"),
            QStringLiteral("MyHelp/faq.htm"),
            QStringLiteral("MyHelp/options_gears.htm"),
            QStringLiteral("MyHelp/screen_range.htm"),
            QStringLiteral("MyHelp/screen_settings.htm"),
            QStringLiteral("MyHelp/screen_pictures.htm"),
            QStringLiteral("MyHelp/options_machines.htm"),
            QStringLiteral("MyHelp/screen_solutions.htm"),
            QStringLiteral("MyHelp/help_contents.htm"),
            QStringLiteral("MyHelp/chart.htm"),
            QStringLiteral("MyHelp/check_train.htm"),
            QStringLiteral("MyHelp/wizard.htm")};
}

QString HelpFolder() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("help/html"));
}

QString HelpPagePath(const QString& keyword) {
    const QString prefix = QLatin1String(kHelpKeywordPrefix);
    if (!keyword.startsWith(prefix))
        return QString();
    // For example, "MyHelp/faq.htm" gives "faq.htm" and so the path HelpFolder() + "/faq.htm";
    // "MyHelp/../x.htm" fails the pattern below on its leading dot and its slash.
    const QString page = keyword.mid(prefix.size());
    // A page is a plain file name in the help folder: letters, digits, '_', '-' and '.', not starting with a dot.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    if (!plainName.match(page).hasMatch())
        return QString();
    return QDir(HelpFolder()).filePath(page);
}

bool ShowHelp(QWidget* parent, const QString& keyword) {
    const QString path = HelpPagePath(keyword);
    if (path.isEmpty()) {
        Prompter().ShowMessage(parent, TMessageKind::Error,
                               QCoreApplication::translate("Help", "There is no help page for \"%1\".").arg(keyword));
        return false;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        Prompter().ShowMessage(
            parent, TMessageKind::Error,
            QCoreApplication::translate("Help", "Cannot find the help file %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (!Opener()(url)) {
        Prompter().ShowMessage(parent, TMessageKind::Error,
                               QCoreApplication::translate("Help", "Could not open the help file %1 in a web browser.")
                                   .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
        return false;
    }
    return true;
}

bool ShowHelp(const QString& keyword) {
    return ShowHelp(nullptr, keyword);
}

void SetHelpOpener(THelpOpener opener) {
    // An empty function falls back to DefaultOpener, so Opener() always holds something that can
    // be called.
    Opener() = opener ? std::move(opener) : THelpOpener(DefaultOpener);
}

QString HelpKeywordFor(QWidget* focused, QWidget* window) {
    // The walk ends once the window itself has been checked, so widgets above the window are never
    // asked. A null focused widget skips the loop and only the window's own keyword is tried.
    for (QWidget* widget = focused; widget; widget = widget->parentWidget()) {
        const QString keyword = KeywordOf(widget);
        if (!keyword.isEmpty())
            return keyword;
        if (widget == window)
            break;
    }
    return KeywordOf(window);
}

QShortcut* InstallHelpKey(QWidget* window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setObjectName(QStringLiteral("scHelp"));
    // A WindowShortcut fires only while this window is active, so each window needs its own call.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        // The application's focus widget when it lies in this window, else the one the window last had.
        QWidget* focused = QApplication::focusWidget();
        // The application's focus widget may lie in another window; the window's remembered focus
        // widget is used instead.
        if (!focused || (focused != window && !window->isAncestorOf(focused)))
            focused = window->focusWidget();
        QString keyword = HelpKeywordFor(focused, window);
        if (keyword.isEmpty())
            keyword = QStringLiteral("MyHelp/index.htm");
        ShowHelp(window, keyword);
    });
    return shortcut;
}
