/*
 * Runs the command-line front end in process on string buffers, inside a sandbox that each CliTest
 * builds afresh. SetUp copies the shipped machine file and gears.txt into a temporary program
 * folder, points the user machines folder, the per-user data folder and the settings file into the
 * same temporary folder, and installs the settings object globally. TearDown undoes that global
 * state, and Run hands back the exit code and both streams as one TCliOutcome.
 */
#pragma once
// A sandbox for running the command-line front end on buffers: a temporary program folder holding the shipped
// machine file and gears.txt, a temporary settings store and a temporary per-user data folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "TestSupport.h"
#include "cli/uCli.h"
#include "data/uCatalogue.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"

struct TCliOutcome {
    int Code = -1;
    std::string Out;
    std::string Err;

    // The lines written to stderr, without their line feeds.
    std::vector<std::string> ErrLines() const {
        std::vector<std::string> lines;
        std::istringstream in(Err);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string LastErrLine() const {
        const auto lines = ErrLines();
        return lines.empty() ? std::string() : lines.back();
    }
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        QDir(FTemp.path()).mkpath(QStringLiteral("program"));
        QDir(FTemp.path()).mkpath(QStringLiteral("data"));
        ProgramDir = FTemp.filePath(QStringLiteral("program"));
        ASSERT_TRUE(
            QFile::copy(ResourcePath(QStringLiteral("machines/corvane_kr9.ldf")), ProgramFile("corvane_kr9.ldf")));
        ASSERT_TRUE(QFile::copy(ResourcePath(QStringLiteral("gears.txt")), ProgramFile("gears.txt")));
        SetProgramFolder(ProgramDir);
        // The folder named here is never created in the sandbox.
        SetUserMachinesFolder(FTemp.filePath(QStringLiteral("no-user-machines")));
        // The user's gears.txt lives under the per-user data folder; point it into the sandbox.
        FOldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", FTemp.filePath(QStringLiteral("data")).toLocal8Bit());
        SettingsPath = FTemp.filePath(QStringLiteral("settings.ini"));
        // Only a path is given here; the search tests expect the file to stay absent after runs
        // that merely read settings.
        FRegInfo = std::make_unique<TRegInfo>(SettingsPath);
        SetRegInfo(FRegInfo.get());
        QLocale::setDefault(QLocale::c());
    }

    void TearDown() override {
        // The global pointer is cleared before FRegInfo, a member, is destroyed after TearDown, so
        // it never points at a freed object; the default locale that a test may have changed is
        // reset as well.
        SetRegInfo(nullptr);
        qputenv("XDG_DATA_HOME", FOldDataHome);
        QLocale::setDefault(QLocale::c());
    }

    QString ProgramFile(const char* name) const { return QDir(ProgramDir).filePath(QString::fromLatin1(name)); }
    QString TempFile(const char* name) const { return FTemp.filePath(QString::fromLatin1(name)); }
    static QString Fixture(const char* name) { return FixturePath(QStringLiteral("cli/") + QString::fromLatin1(name)); }

    static TCliOutcome Run(const QStringList& args, bool errIsTerminal = false) {
        // Binary streams keep "\r\n" exactly as written, which the byte-for-byte CSV comparisons
        // rely on.
        std::ostringstream out(std::ios::out | std::ios::binary);
        std::ostringstream err(std::ios::out | std::ios::binary);
        TCliOutcome outcome;
        outcome.Code = RunCli(args, out, err, errIsTerminal);
        outcome.Out = out.str();
        outcome.Err = err.str();
        return outcome;
    }

    static std::string ReadBytes(const QString& path) { return ReadAll(path).toStdString(); }

    QString ProgramDir;
    QString SettingsPath;

private:
    QTemporaryDir FTemp;
    QByteArray FOldDataHome;
    std::unique_ptr<TRegInfo> FRegInfo;
};
