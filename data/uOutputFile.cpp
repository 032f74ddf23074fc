#include "data/uOutputFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How long a pipe nobody reads from is waited for before the write is given up.
constexpr int kPipeReaderWaitMs = 1000;

// What failed, in the system's words: Qt's text when Qt recorded the failure, else the error number's (a short write,
// on a full disk, is no error to Qt, and its text then only says that it knows none).
QString Reason(const QFileDevice& file, int savedErrno) {
    if (savedErrno != 0 && file.error() == QFileDevice::NoError)
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    return file.errorString();
}

#ifdef Q_OS_UNIX
// A pipe is opened without blocking, so that one nobody reads from cannot hold the program in open(); a reader that
// comes within a second is still served. The descriptor then blocks again, so the reader gets every byte.
int OpenPipeForWriting(const QString& path, QString& reason) {
    const QByteArray name = QFile::encodeName(path);
    QDeadlineTimer deadline(kPipeReaderWaitMs);
    for (;;) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO) {
            reason = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
        if (deadline.hasExpired()) {
            reason = QCoreApplication::translate("OutputFile", "no program reads from the pipe");
            return -1;
        }
        QThread::msleep(20);
    }
}

bool IsPipe(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A link that leads round in a circle names no file: it is refused rather than replaced by one.
bool IsLinkLoop(const QString& path) {
    char resolved[PATH_MAX];
    return QFileInfo(path).isSymLink() && ::realpath(QFile::encodeName(path).constData(), resolved) == nullptr &&
           errno == ELOOP;
}
#endif

bool WriteAndClose(QFile& file, const QString& path, const QByteArray& bytes, QString& error) {
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = OutputFileError(path, Reason(file, errno));
        return false;
    }
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError) {
        error = OutputFileError(path, Reason(file, errno));
        return false;
    }
    return true;
}

// A device or a pipe takes the bytes as a stream: no temporary file, no rename, nothing created if it went away.
// A regular file written this way is emptied first, so the write is not atomic.
bool WriteInPlace(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);
#ifdef Q_OS_UNIX
    if (IsPipe(path)) {
        QString reason;
        const int fd = OpenPipeForWriting(path, reason);
        if (fd < 0) {
            error = OutputFileError(path, reason);
            return false;
        }
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            error = OutputFileError(path, file.errorString());
            return false;
        }
        return WriteAndClose(file, path, bytes, error);
    }
#endif
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        error = OutputFileError(path, Reason(file, errno));
        return false;
    }
    return WriteAndClose(file, path, bytes, error);
}

// The replacement gets the replaced file's permission bits, less set-user-ID and set-group-ID (which a copy made
// by someone else must not carry), and its owner where the system lets us give it.
void KeepAttributes(QSaveFile& file, const QFileInfo& target) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (!target.exists() || ::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &st) != 0)
        return;
    const int fd = static_cast<int>(file.handle());
    if (fd < 0)
        return;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        // Not ours to give away: the file then belongs to whoever saves it, as any new file would.
    }
    ::fchmod(fd, st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX));
#else
    file.setPermissions(target.permissions());
#endif
}

} // namespace

QString OutputFileError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("OutputFile", "Cannot write \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString NotAtomicNote(const QString& path) {
    return QCoreApplication::translate("OutputFile", "\"%1\" was written in place, as no temporary file can be made "
                                                     "beside it: the save was not atomic")
        .arg(QDir::toNativeSeparators(path));
}

bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error, QString* note) {
    const QFileInfo target(path); // a link is followed
    if (target.isDir()) {
        error = OutputFileError(path, QCoreApplication::translate("OutputFile", "it is a folder"));
        return false;
    }
#ifdef Q_OS_UNIX
    if (IsLinkLoop(path)) {
        error = OutputFileError(
            path, QCoreApplication::translate("OutputFile", "it is a symbolic link that leads round in a loop"));
        return false;
    }
#endif
    if (target.exists() && !target.isFile())
        return WriteInPlace(path, bytes, error);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const QString reason = Reason(file, errno);
        // A file that may be written in a folder that takes no new file: written in place, and said so.
        if (target.exists() && target.isWritable()) {
            if (!WriteInPlace(path, bytes, error))
                return false;
            if (note)
                *note = NotAtomicNote(path);
            return true;
        }
        error = OutputFileError(path, reason);
        return false;
    }
    KeepAttributes(file, target);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        error = OutputFileError(path, Reason(file, errno));
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        error = OutputFileError(path, Reason(file, errno));
        return false;
    }
    return true;
}
