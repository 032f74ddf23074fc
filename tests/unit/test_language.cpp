#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "data/uCatalogue.h"
#include "data/uLanguage.h"

namespace {

struct TChoiceCase {
    const char* LcAll;
    const char* Lang;
    const char* Choice; // Options > Language; empty: the desktop's
    const char* Desktop;
    QLocale::Language Expected;
};

} // namespace

// The language chosen is the language used, whatever the environment; without a choice the plain locale speaks
// English and any other the desktop's language, when the program has it, else English.
TEST(Language, TheChoiceWinsElseThePlainLocaleSpeaksEnglishElseTheDesktop) {
    const TChoiceCase cases[] = {
        {"C", "", "de", "de_DE", QLocale::German},
        {"", "C.UTF-8", "de", "de_DE", QLocale::German},
        {"POSIX", "de_DE.UTF-8", "de", "de_DE", QLocale::German},
        {"", "", "de", "en_US", QLocale::German}, // nothing set is the plain locale
        {"C", "", "en", "de_DE", QLocale::English},
        {"de_DE.UTF-8", "", "en", "de_DE", QLocale::English},
        {"C", "de_DE.UTF-8", "", "de_DE", QLocale::English}, // LC_ALL before LANG
        {"", "C.UTF-8", "", "de_DE", QLocale::English},
        {"", "POSIX", "", "de_DE", QLocale::English},
        {"C.utf8@euro", "", "", "de_DE", QLocale::English},
        {"", "", "", "de_DE", QLocale::English},
        {"de_DE.UTF-8", "C", "", "de_DE", QLocale::German},
        {"", "de_AT.UTF-8", "", "de_AT", QLocale::German},
        {"en_GB.UTF-8", "", "de", "en_GB", QLocale::German},
        // A language the program lacks: English throughout, Qt's dialogs too.
        {"fr_FR.UTF-8", "", "", "fr_FR", QLocale::English},
        {"", "fr_FR.UTF-8", "de", "fr_FR", QLocale::German},
        {"Catalan", "", "", "ca_ES", QLocale::English}, // a name that starts with C is not the plain locale
        {"", "", "xx", "de_DE", QLocale::English},      // a setting no language has
    };
    for (const TChoiceCase& c : cases) {
        const QString messages = MessagesLocale(QString::fromLatin1(c.LcAll), QString(), QString::fromLatin1(c.Lang));
        const QLocale chosen =
            ChooseLanguage(messages, QString::fromLatin1(c.Choice), QLocale(QString::fromLatin1(c.Desktop)));
        EXPECT_EQ(chosen.language(), c.Expected)
            << c.LcAll << " / " << c.Lang << " / " << c.Choice << " / " << c.Desktop;
    }
    EXPECT_EQ(MessagesLocale(QString(), QStringLiteral("de_DE"), QStringLiteral("C")), QStringLiteral("de_DE"));
}

TEST(Language, ShippedLanguagesByTheirOwnNames) {
    ASSERT_EQ(ShippedLanguages().first(), QStringLiteral("en"));
    EXPECT_EQ(LanguageNativeName(QStringLiteral("en")), QStringLiteral("English"));
    EXPECT_EQ(LanguageNativeName(QStringLiteral("de")), QStringLiteral("Deutsch"));
}

// Every shipped language but English has its translation beside the program, and it loads.
TEST(Language, EveryShippedTranslationIsBuiltAndLoads) {
    for (const QString& language : ShippedLanguages()) {
        if (language == QStringLiteral("en"))
            continue;
        const QString file = QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_%1.qm").arg(language);
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        QTranslator translator;
        EXPECT_TRUE(translator.load(file)) << file.toStdString();
    }
}

// A missing translation leaves the program in English and says so to the caller.
TEST(Language, MissingTranslationReportsFailure) {
    int argc = 1;
    char name[] = "test_language";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir empty;
    SetProgramFolder(empty.path());
    EXPECT_FALSE(InstallTranslations(app, QLocale(QLocale::German)));
    // Qt's own dialogs stay in English with the program.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_TRUE(InstallTranslations(app, QLocale(QLocale::English)));
    SetProgramFolder(QStringLiteral(KR9_BIN_DIR));
    EXPECT_TRUE(InstallTranslations(app, QLocale(QLocale::German)));
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"))) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
}
