#pragma once
// What the main-window GUI tests share: settings, gears.txt and the program folder of the test's own in a temporary
// folder, every message box answered by a queue, and a user's way of typing into a box and leaving it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"
#include "ui/fKR9.h"
#include "ui/uPrompter.h"

class TMainWindowTestBase : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TRegInfo> FReg;
    TQueuedPrompter FPrompter;

    QString TempPath(const QString& name) const { return FDir->filePath(name); }
    QString ProgramPath(const QString& name) const { return FDir->filePath(QStringLiteral("program/") + name); }

    // Settings, the given gears.txt and the shipped machine, all in a fresh temporary folder.
    bool OpenSandbox(const QByteArray& gears) {
        FDir = std::make_unique<QTemporaryDir>();
        if (!FDir->isValid())
            return false;
        FReg = std::make_unique<TRegInfo>(TempPath(QStringLiteral("kr9.ini")));
        SetRegInfo(FReg.get());
        QFile f(TempPath(QStringLiteral("gears.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(gears) != gears.size())
            return false;
        f.close();
        Gears.SetFilePath(TempPath(QStringLiteral("gears.txt")));
        Gears.Load();
        const QString machine = ProgramPath(QStringLiteral("corvane_kr9.ldf"));
        if (!QDir().mkpath(TempPath(QStringLiteral("program"))) ||
            !QDir().mkpath(TempPath(QStringLiteral("user-machines"))) ||
            !QFile::copy(QStringLiteral(KR9_RESOURCES_DIR "/machines/corvane_kr9.ldf"), machine))
            return false;
        // The editor tests write the machine back; a copy keeps the source file's read-only bit.
        QFile::setPermissions(machine, QFile::permissions(machine) | QFileDevice::WriteOwner);
        SetProgramFolder(TempPath(QStringLiteral("program")));
        SetUserMachinesFolder(TempPath(QStringLiteral("user-machines")));
        FPrompter = TQueuedPrompter();
        SetPrompter(&FPrompter);
        return true;
    }

    void CloseSandbox() {
        SetPrompter(nullptr);
        SetRegInfo(nullptr);
        FReg.reset();
        FDir.reset();
    }

    static QByteArray FixtureGears() {
        QFile f(QStringLiteral(KR9_FIXTURES_DIR "/gui/gears.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A fresh window, shown and active so that focus moves as it does for a user.
    static std::unique_ptr<TfrmKR9> NewWindow() {
        auto window = std::make_unique<TfrmKR9>();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window did not become active");
        return window;
    }

    // The dialog of that class that a test's queued step finds open.
    template <class T> static T* VisibleTopLevel() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
                return found;
        return nullptr;
    }

    // Types into a box over whatever it held and leaves it with Tab, as a user does.
    static void TypeAndLeave(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
};
