// The program itself under the user's language: the words may change, the CSV's bytes and the plain locale's texts
// never do.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

struct TRun {
    int Code = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs the program in an environment of its own: empty settings and data folders, and only the locale variables
// given (the inherited LC_ALL, LC_MESSAGES and LANG are dropped).
TRun RunProgram(const QStringList& args, const QStringList& localeVariables, const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    for (const QString& variable : localeVariables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(KR9_BIN_DIR "/kr9gear-cli"), args);
    TRun run;
    if (!cli.waitForFinished(120000))
        return run;
    run.Code = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.Out = cli.readAllStandardOutput();
    run.Err = cli.readAllStandardError();
    return run;
}

const QStringList PlainLocale = {QStringLiteral("LC_ALL=C")};
const QStringList GermanLocale = {QStringLiteral("LANG=de_DE.UTF-8")};
// German words with the plain locale's numbers: what the language alone changes.
const QStringList GermanWordsPlainNumbers = {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_NUMERIC=C")};

QByteArray FirstLine(const QByteArray& bytes) {
    return bytes.left(bytes.indexOf('\n') + 1);
}

} // namespace

// The language changes no byte of the CSV; a German locale's decimal comma reaches its numbers, as in the grid, but
// never its titles. Whole numbers only, so that the options read the same under either decimal separator.
TEST(CliLanguage, GermanWritesTheSameCsvBytes) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString gears = ResourcePath(QStringLiteral("gears.txt"));
    const QStringList cases[] = {
        {QStringLiteral("search"), QStringLiteral("--set"), QStringLiteral("standard"), QStringLiteral("--unit"),
         QStringLiteral("tpi"), QStringLiteral("--low"), QStringLiteral("8"), QStringLiteral("--high"),
         QStringLiteral("11"), QStringLiteral("--gears"), gears},
        {QStringLiteral("search"), QStringLiteral("--set"), QStringLiteral("all"), QStringLiteral("--unit"),
         QStringLiteral("xy"), QStringLiteral("--x"), QStringLiteral("3"), QStringLiteral("--y"), QStringLiteral("2"),
         QStringLiteral("--filter"), QStringLiteral("--gears"), gears},
        {QStringLiteral("wizard"), QStringLiteral("--set"), QStringLiteral("standard"), QStringLiteral("--unit"),
         QStringLiteral("mm"), QStringLiteral("--answer"), QStringLiteral("1"), QStringLiteral("--gears"), gears},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const TRun plain = RunProgram(args, PlainLocale, home.path());
        const TRun germanWords = RunProgram(args, GermanWordsPlainNumbers, home.path());
        const TRun german = RunProgram(args, GermanLocale, home.path());
        ASSERT_EQ(plain.Code, 0) << plain.Err.toStdString();
        ASSERT_EQ(germanWords.Code, 0) << germanWords.Err.toStdString();
        ASSERT_EQ(german.Code, 0) << german.Err.toStdString();
        ASSERT_TRUE(plain.Out.contains(".")) << plain.Out.toStdString();
        EXPECT_EQ(germanWords.Out, plain.Out);
        EXPECT_EQ(FirstLine(german.Out), FirstLine(plain.Out));
        const QRegularExpression commaNumber(QStringLiteral(",\" *[0-9]+,[0-9]+\"[,\r\n]"));
        EXPECT_TRUE(QString::fromUtf8(german.Out).contains(commaNumber)) << german.Out.left(300).toStdString();
    }
}

// Scripts read the help under the plain locale: every command's, byte for byte as it has always been.
TEST(CliLanguage, PlainLocaleHelpIsUnchanged) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const char* command :
         {"", "gears", "machine", "machines", "settings", "search", "wizard", "check", "chart", "card"}) {
        SCOPED_TRACE(command);
        QStringList args;
        if (*command)
            args << QString::fromLatin1(command);
        args << QStringLiteral("--help");
        const TRun run = RunProgram(args, PlainLocale, home.path());
        EXPECT_EQ(run.Code, 0);
        const QString name = QString::fromLatin1(*command ? command : "program");
        EXPECT_EQ(run.Out.toStdString(),
                  ReadAll(FixturePath(QStringLiteral("cli/help/%1.txt").arg(name))).toStdString());
    }
}
