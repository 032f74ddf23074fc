/*
 * Implements the sandbox declared in GuiTestBase.h: two file helpers, the process setup that runs
 * Qt offscreen under a private home, and each test's open and close. OpenSandbox makes the folders
 * before handing any path to the program's globals. CloseSandbox clears the global prompter, help
 * opener and settings pointers before the settings store and folder they refer to are destroyed.
 */
#include "GuiTestBase.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include "calc/model/uWorkingParams.h"
#include "data/uCatalogue.h"
#include "data/uGlobals.h"
#include "ui/uHelp.h"

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TGuiTestProcess::TGuiTestProcess() {
    // Set before QApplication exists, since the platform is read once when it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (FHome.isValid()) {
        qputenv("HOME", QFile::encodeName(FHome.path()));
        // Unset, these follow HOME.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
    }
}

bool TGuiTestBase::OpenSandbox() {
    FDir = std::make_unique<QTemporaryDir>();
    if (!FDir->isValid() || !QDir().mkpath(TempPath(QStringLiteral("program"))) ||
        !QDir().mkpath(TempPath(QStringLiteral("user-machines"))))
        return false;
    FReg = std::make_unique<TRegInfo>(TempPath(QStringLiteral("kr9.ini")));
    SetRegInfo(FReg.get());
    SetProgramFolder(TempPath(QStringLiteral("program")));
    SetUserMachinesFolder(TempPath(QStringLiteral("user-machines")));
    FPrompter = TQueuedPrompter();
    SetPrompter(&FPrompter);
    // Set here and again in CloseSandbox, so a locale one test chooses never reaches the next
    // test.
    QLocale::setDefault(QLocale::c());
    // Every test starts from the default machine, whatever an earlier test left in WorkingParams.
    WorkingParams = DefaultWorkingParams();
    return true;
}

void TGuiTestBase::CloseSandbox() {
    SetPrompter(nullptr);
    SetHelpOpener({});
    SetRegInfo(nullptr);
    FReg.reset();
    FDir.reset();
    QLocale::setDefault(QLocale::c());
}
