#pragma once
// Ways to make the file system refuse, for tests of what a refused read or write leaves behind. Root ignores file
// permissions, so a file is made immutable (chattr +i) there, and a full disk is a tiny tmpfs mounted for the test.
// Each says whether it took effect; a test that cannot get its refusal skips.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// A file that cannot be replaced, renamed over or written for the life of the object.
class TFileLock {
public:
    explicit TFileLock(const QString& path) : FPath(path) {
        FOldPermissions = QFile::permissions(FPath);
        QFile::setPermissions(FPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (geteuid() == 0)
            FImmutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), FPath}) == 0;
    }
    ~TFileLock() {
        if (FImmutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), FPath});
        QFile::setPermissions(FPath, FOldPermissions);
    }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Locked() const { return geteuid() != 0 || FImmutable; }

private:
    QString FPath;
    QFile::Permissions FOldPermissions;
    bool FImmutable = false;
};

// A file nobody but root can read; root reads everything, so there it never takes effect.
class TUnreadableFile {
public:
    explicit TUnreadableFile(const QString& path) : FPath(path) {
        FOldPermissions = QFile::permissions(FPath);
        QFile::setPermissions(FPath, QFile::Permissions());
    }
    ~TUnreadableFile() { QFile::setPermissions(FPath, FOldPermissions); }
    TUnreadableFile(const TUnreadableFile&) = delete;
    TUnreadableFile& operator=(const TUnreadableFile&) = delete;

    bool Unreadable() const {
        QFile f(FPath);
        return !f.open(QIODevice::ReadOnly);
    }

private:
    QString FPath;
    QFile::Permissions FOldPermissions;
};

// A FIFO at the path with a writer waiting to feed it the bytes, so that a reader that wrongly opens it gets them
// instead of waiting for ever. The writer is the shell itself, blocked in its redirection, stopped with the object.
class TFedFifo {
public:
    TFedFifo(const QString& path, const QByteArray& bytes) : FPath(path) {
        FMade = mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
        if (!FMade)
            return;
        FWriter.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec > \"$1\"; printf '%s' \"$0\""),
                                             QString::fromLatin1(bytes), path});
        FWriter.waitForStarted();
    }
    ~TFedFifo() {
        FWriter.kill();
        FWriter.waitForFinished();
    }
    TFedFifo(const TFedFifo&) = delete;
    TFedFifo& operator=(const TFedFifo&) = delete;

    bool Made() const { return FMade; }

private:
    QString FPath;
    QProcess FWriter;
    bool FMade = false;
};

// A folder on a tmpfs of the given size, mounted for the life of the object (root only).
class TSmallDisk {
public:
    TSmallDisk(const QString& folder, const QString& size) : FFolder(folder) {
        QDir().mkpath(FFolder);
        if (geteuid() == 0)
            FMounted = QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=") + size, QStringLiteral("tmpfs"), FFolder}) == 0;
    }
    ~TSmallDisk() {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {FFolder});
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return FMounted; }

    // Takes every block that is left, so that the next write of any size fails.
    void Fill() const {
        QFile filler(FFolder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        for (qint64 block : {qint64(4096), qint64(1)}) {
            const QByteArray bytes(static_cast<qsizetype>(block), 'f');
            while (filler.write(bytes) == block) {
            }
        }
    }

private:
    QString FFolder;
    bool FMounted = false;
};
