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

// The language to speak: the user's choice (a setting value, empty for the desktop's) whatever the environment says;
// without one, English when the messages locale is "C" or "POSIX", else the desktop's. A language the program does
// not ship is spoken as English, Qt's own dialogs included. messagesLocale is what MessagesLocale gives; desktop the
// locale Qt reads.
QLocale ChooseLanguage(const QString& messagesLocale, const QString& choice, const QLocale& desktop);
// The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG, the first that is set (on
// Unix "C" when none is).
QString MessagesLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);
// The same from this process's environment and settings.
QLocale ProcessLanguage();

// Loads the program's and Qt's translations for the language into the application. Returns false when the
// language is not English and the program's own translation could not be loaded: the program and Qt's dialogs then
// speak English.
bool InstallTranslations(QCoreApplication& app, const QLocale& language);
// The folder the program's translations are read from: ProgramFolder() + "/translations".
QString TranslationsFolder();
