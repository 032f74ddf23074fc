#pragma once
// The sandbox every GUI test runs in. The process runs offscreen with a home folder of its own, so nothing the
// program keeps under the user's home is read or written. Each test function gets a fresh temporary folder holding
// the settings file and the program's and the user's machine folders, every message box, input box and file dialog
// answered from a queue, the C locale and the default machine.
#include <QApplication>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/uRegInfo.h"
#include "ui/uPrompter.h"

// The file's bytes, or "<unreadable>", which no test expects, when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes the bytes over the file; false when it cannot be opened or not every byte is written.
bool WriteAll(const QString& path, const QByteArray& bytes);

// Made before the application, since Qt reads the platform and the home folder once; the home goes with it.
class TGuiTestProcess {
public:
    TGuiTestProcess();
    TGuiTestProcess(const TGuiTestProcess&) = delete;
    TGuiTestProcess& operator=(const TGuiTestProcess&) = delete;

private:
    QTemporaryDir FHome;
};

// The main() of a GUI test: the class's test functions run in the process sandbox.
#define KR9_GUI_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char** argv) {                                                                                  \
        const TGuiTestProcess process;                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

class TGuiTestBase : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TRegInfo> FReg;
    TQueuedPrompter FPrompter;

    // A file in the test's folder, or the folder itself.
    QString TempPath(const QString& name = QString()) const {
        return name.isEmpty() ? FDir->path() : FDir->filePath(name);
    }
    // A file in the program's folder, program/ in the test's folder.
    QString ProgramPath(const QString& name) const { return FDir->filePath(QStringLiteral("program/") + name); }

    // For init(): a fresh folder with program/ and user-machines/ as the program's and the user's machine folders,
    // the settings in kr9.ini there, an empty queued prompter, the C locale and the default machine. False when the
    // folder cannot be made.
    bool OpenSandbox();
    // For cleanup(): lets go of the prompter, the settings and the help opener, removes the folder, and puts the C
    // locale back.
    void CloseSandbox();
};
