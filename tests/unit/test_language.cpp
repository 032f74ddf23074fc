#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include "data/uCatalogue.h"
#include "data/uLanguage.h"

namespace {

struct TChoiceCase {
    const char* Messages; // LC_ALL, else LC_MESSAGES, else LANG
    const char* Choice;   // Options > Language; empty: the desktop's
    const char* Desktop;
    QLocale::Language Expected;
};

} // namespace

// Scripts compare the command line's bytes under the plain locale: it speaks English there whatever was chosen.
TEST(Language, PlainLocaleSpeaksEnglishElseTheChoiceElseTheDesktop) {
    const TChoiceCase cases[] = {
        {"C", "de", "de_DE", QLocale::English},
        {"C.UTF-8", "", "de_DE", QLocale::English},
        {"POSIX", "de", "de_DE", QLocale::English},
        {"C.utf8@euro", "de", "de_DE", QLocale::English},
        {"de_DE.UTF-8", "", "de_DE", QLocale::German},
        {"de_DE.UTF-8", "en", "de_DE", QLocale::English},
        {"en_GB.UTF-8", "de", "en_GB", QLocale::German},
        {"", "", "fr_FR", QLocale::French},
        {"", "de", "fr_FR", QLocale::German},
        {"Catalan", "", "ca_ES", QLocale::Catalan}, // a name that starts with C is not the plain locale
    };
    for (const TChoiceCase& c : cases) {
        const QLocale chosen = ChooseLanguage(QString::fromLatin1(c.Messages), QString::fromLatin1(c.Choice),
                                              QLocale(QString::fromLatin1(c.Desktop)));
        EXPECT_EQ(chosen.language(), c.Expected) << c.Messages << " / " << c.Choice << " / " << c.Desktop;
    }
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
    EXPECT_TRUE(InstallTranslations(app, QLocale(QLocale::English)));
    SetProgramFolder(QStringLiteral(KR9_BIN_DIR));
    EXPECT_TRUE(InstallTranslations(app, QLocale(QLocale::German)));
}
