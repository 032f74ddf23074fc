#pragma once
// Makes a folder refuse new files for the life of the object, so tests can see a failed atomic write.
// Folder permissions do not stop root; there the immutable attribute (chattr +i) does the job when available.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

class TFolderLock {
public:
    explicit TFolderLock(const QString& folder) : FFolder(folder) {
        QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::ExeOwner);
        if (!CanCreateFile())
            return;
        if (QProcess::execute("chattr", {"+i", FFolder}) == 0)
            FImmutable = true;
    }
    ~TFolderLock() {
        if (FImmutable)
            QProcess::execute("chattr", {"-i", FFolder});
        QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // False when neither way could stop writes here; the test should then be skipped.
    bool Locked() const { return !CanCreateFile(); }

private:
    bool CanCreateFile() const {
        QTemporaryFile probe(FFolder + "/probe-XXXXXX");
        return probe.open();
    }
    QString FFolder;
    bool FImmutable = false;
};
