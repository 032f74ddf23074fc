#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>

#include "data/uCatalogue.h"
#include "data/uCheckedTranslator.h"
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
