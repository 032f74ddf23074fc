#include "data/uLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "data/uCatalogue.h"
#include "data/uCheckedTranslator.h"
#include "data/uRegInfo.h"

namespace {

bool IsPlainLocale(const QString& name) {
    // "C.UTF-8" and "POSIX" are the plain locale too; the codeset part says nothing of the language.
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return base == QLatin1String("C") || base == QLatin1String("POSIX");
}

} // namespace

QString MessagesLocale(const QString& lcAll, const QString& lcMessages, const QString& lang) {
    for (const QString& value : {lcAll, lcMessages, lang})
        if (!value.isEmpty())
            return value;
#ifdef Q_OS_UNIX
    return QStringLiteral("C"); // what the C library speaks with none of them set
#else
    return {}; // the desktop's language comes from the system, not the environment
#endif
}

QStringList ShippedLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de")};
}

QString LanguageNativeName(const QString& language) {
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (locale.language() == QLocale::English)
        name = QStringLiteral("English"); // not "American English"; a language is named in its own words, untranslated
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QLocale ChooseLanguage(const QString& messagesLocale, const QString& choice, const QLocale& desktop) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale chosen = desktop;
    if (!choice.isEmpty())
        chosen = QLocale(choice);
    else if (IsPlainLocale(messagesLocale))
        chosen = english;
    // One language for every text on screen: a language without the program's translation is English throughout.
    for (const QString& shipped : ShippedLanguages())
        if (QLocale(shipped).language() == chosen.language())
            return chosen;
    return english;
}

QLocale ProcessLanguage() {
    return ChooseLanguage(MessagesLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                                         qEnvironmentVariable("LANG")),
                          RegInfo().Language(), QLocale::system());
}

QString TranslationsFolder() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("translations"));
}

bool InstallTranslations(QCoreApplication& app, const QLocale& language) {
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return true;
    // Parented to the application, so they live as long as it does. Qt's own only with the program's: a dialog of Qt
    // never speaks a language the rest of the program does not.
    auto* own = new TCheckedTranslator(&app);
    if (!own->LoadChecked(language, QStringLiteral("kr9gear"), QStringLiteral("_"), TranslationsFolder()))
        return false;
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return true;
}
