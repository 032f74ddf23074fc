#pragma once
// What the main-window GUI tests share: the sandbox of GuiTestBase.h with a gears.txt and the shipped machine, a
// window shown as a user meets it, and a user's way of typing into a box and leaving it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <memory>

#include "GuiTestBase.h"
#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "ui/fKR9.h"

class TMainWindowTestBase : public TGuiTestBase {
protected:
    // The sandbox with the given gears.txt and the shipped machine in the program's folder.
    bool OpenSandbox(const QByteArray& gears) {
        if (!TGuiTestBase::OpenSandbox())
            return false;
        QFile f(TempPath(QStringLiteral("gears.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(gears) != gears.size())
            return false;
        f.close();
        Gears.SetFilePath(TempPath(QStringLiteral("gears.txt")));
        Gears.Load();
        const QString machine = ProgramPath(QStringLiteral("corvane_kr9.ldf"));
        if (!QFile::copy(QStringLiteral(KR9_RESOURCES_DIR "/machines/corvane_kr9.ldf"), machine))
            return false;
        // The editor tests write the machine back; a copy keeps the source file's read-only bit.
        QFile::setPermissions(machine, QFile::permissions(machine) | QFileDevice::WriteOwner);
        return true;
    }

    static QByteArray FixtureGears() { return FileBytes(QStringLiteral(KR9_FIXTURES_DIR "/gui/gears.txt")); }
    // The gear list the program ships: runs over All that find very many trains.
    static QByteArray ShippedGears() { return FileBytes(QStringLiteral(KR9_RESOURCES_DIR "/gears.txt")); }
    static QByteArray FileBytes(const QString& path) {
        QFile f(path);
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
