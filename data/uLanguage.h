#pragma once
// Which language the program speaks, and loading its translations.
//
// The source texts are English. A translation is a "kr9gear_<lang>.qm" file in the program folder's
// "translations" folder; Qt's own ("qtbase_<lang>.qm", for the standard buttons and dialogs) comes from Qt's
// translations folder. The CSV export, the machine files, gears.txt and the settings never depend on it.
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program ships, as setting values ("de"), English first.
QStringList ShippedLanguages();
// A language's own name, as a user looks for it in a menu: "English", "Deutsch".
QString LanguageNativeName(const QString& language);

// The language to speak: English whenever the messages locale is "C" or "POSIX" (scripts compare the command
// line's bytes that way), else the user's choice (a setting value, empty for the desktop's), else the desktop's.
// messagesLocale is what LC_ALL, LC_MESSAGES or LANG says, the first that is set; desktop the locale Qt reads.
QLocale ChooseLanguage(const QString& messagesLocale, const QString& choice, const QLocale& desktop);
// The same from this process's environment and settings.
QLocale ProcessLanguage();

// Loads the program's and Qt's translations for the language into the application. Returns false when the
// language is not English and the program's own translation could not be loaded (the program then speaks English).
bool InstallTranslations(QCoreApplication& app, const QLocale& language);
// The folder the program's translations are read from: ProgramFolder() + "/translations".
QString TranslationsFolder();
