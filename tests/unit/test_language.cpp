#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>

#include "data/uCatalogue.h"
#include "data/uCheckedTranslator.h"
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

namespace {

struct TSourceText {
    QByteArray Context, Source, Comment;
    bool Numerus = false;
};

// Every text the German translation translates, as the program asks for it.
std::vector<TSourceText> SourceTexts() {
    QFile file(QStringLiteral(KR9_RESOURCES_DIR "/../translations/kr9gear_de.ts"));
    std::vector<TSourceText> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("message")) {
            texts.push_back(
                {context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (xml.name() == QLatin1String("source") && !texts.empty()) {
            texts.back().Source = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("comment") && !texts.empty()) {
            texts.back().Comment = xml.readElementText().toUtf8();
        }
    }
    return texts;
}

} // namespace

// A translation damaged on disk, one byte flipped at a time over the whole file: every copy is refused, or reads
// every text without going outside the file. One that cannot be trusted leaves the program in English.
TEST(Language, ADamagedTranslationIsRefusedOrReadSafely) {
    QFile built(QStringLiteral(KR9_BIN_DIR "/translations/kr9gear_de.qm"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray good = built.readAll();
    ASSERT_TRUE(IsSoundTranslation(good));
    const std::vector<TSourceText> texts = SourceTexts();
    ASSERT_GT(texts.size(), 100u);
    EXPECT_FALSE(IsSoundTranslation(QByteArray()));
    EXPECT_FALSE(IsSoundTranslation(good.left(good.size() / 2)));
    EXPECT_FALSE(IsSoundTranslation(good + "x"));

    // The first message's offset pointed far past the end: the fault that crashed the program at its first text.
    QByteArray farOffset = good;
    const int firstOffset = 16 + 5 + int(qFromBigEndian<quint32>(good.constData() + 17)) + 5 + 4;
    farOffset[firstOffset] = char(0x7f);
    EXPECT_FALSE(IsSoundTranslation(farOffset));

    int refused = 0;
    int flips = 0;
    for (qsizetype at = 0; at < good.size(); at += at < 4096 ? 1 : 97) {
        QByteArray damaged = good;
        damaged[at] = char(damaged[at] ^ 0x5a);
        ++flips;
        if (!IsSoundTranslation(damaged)) {
            ++refused;
            continue;
        }
        QTranslator translator;
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(damaged.constData()), int(damaged.size())))
            << "byte " << at;
        for (const TSourceText& t : texts) {
            translator.translate(t.Context.constData(), t.Source.constData(),
                                 t.Comment.isEmpty() ? nullptr : t.Comment.constData(), t.Numerus ? 2 : -1);
        }
    }
    EXPECT_GT(refused, 0) << "of " << flips;

    int argc = 1;
    char name[] = "test_language";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("translations")));
    QFile copy(program.filePath(QStringLiteral("translations/kr9gear_de.qm")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    ASSERT_EQ(copy.write(farOffset), farOffset.size());
    copy.close();
    SetProgramFolder(program.path());
    EXPECT_FALSE(InstallTranslations(app, QLocale(QLocale::German)));
    EXPECT_EQ(QCoreApplication::translate("OutputFile", "it is a folder"), QStringLiteral("it is a folder"));
    SetProgramFolder(QStringLiteral(KR9_BIN_DIR));
}
