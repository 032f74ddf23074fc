#pragma once
// The help system: HTML pages under help/html in the program's folder, opened in the user's web browser.
//
// Every help request names its page by a keyword "MyHelp/<page>", e.g. "MyHelp/index.htm". How the window uses it:
//   - menu Help > "&Contents": ShowHelp(this, "MyHelp/index.htm"); "FA&Q": ShowHelp(this, "MyHelp/faq.htm");
//     "&About...": a TfrmAbout (fAbout.h) shown modally;
//   - F1: set the dynamic property "helpKeyword" (kHelpKeywordProperty) on the window and on the controls that have
//     their own page, then call InstallHelpKey(window) once. F1 shows the page of the focused control, or of the
//     nearest enclosing widget that has one, and in the end the window's own.
#include <QString>
#include <QStringList>
#include <functional>

class QShortcut;
class QUrl;
class QWidget;

// Name of the dynamic property that carries a widget's help keyword.
inline constexpr const char* kHelpKeywordProperty = "helpKeyword";
// Every keyword begins with this.
inline constexpr const char* kHelpKeywordPrefix = "MyHelp/";

// The keywords the program asks for, one per help page.
QStringList HelpKeywords();

// The folder holding the pages: ProgramFolder() + "/help/html".
QString HelpFolder();

// The full path of the page a keyword names, or an empty string when the keyword is not "MyHelp/" followed by a
// plain file name (no folders, nothing that climbs out of the help folder). Does not check that the page exists.
QString HelpPagePath(const QString& keyword);

// Opens a keyword's page in the web browser. Reports through Prompter().ShowMessage, naming the file, when the
// keyword names no page, the page is missing, or the browser could not be started. Returns true when the page was
// handed to the browser.
bool ShowHelp(QWidget* parent, const QString& keyword);
bool ShowHelp(const QString& keyword); // no parent window

// What starts the browser. The default is QDesktopServices::openUrl; tests put a recorder here.
using THelpOpener = std::function<bool(const QUrl&)>;
void SetHelpOpener(THelpOpener opener); // an empty function restores the default

// The keyword for the help key: from `focused` up through its parents, the first non-empty "helpKeyword";
// otherwise the window's own (empty when it has none).
QString HelpKeywordFor(QWidget* focused, QWidget* window);

// Binds F1 on the window (a QMainWindow or any top-level widget) to ShowHelp with HelpKeywordFor(focus, window);
// when no keyword is found at all, the contents page is shown. Returns the shortcut (owned by the window).
QShortcut* InstallHelpKey(QWidget* window);
