#include "data/uOutputFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a pipe nobody reads from is waited for before the write is given up.
constexpr int kPipeReaderWaitMs = 1000;
// A write in place goes in blocks, so that a test can stop the writer between two of them.
constexpr qint64 kInPlaceBlock = 4096;

TInPlaceStepHook& StepHook() {
    static TInPlaceStepHook hook;
    return hook;
}

void Step(TInPlaceStep step) {
    if (StepHook())
        StepHook()(step);
}

QString SystemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Every byte, resuming after a short write or a signal; false with the error number on the first failure.
bool WriteAll(int fd, const char* data, qint64 size, int& code) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        if (n == 0) {
            code = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Flushed to the disk, where the file system can: a full disk may say so only here. Files that cannot be synced
// (a pipe, a device) have nothing to lose by it.
bool Sync(int fd, int& code) {
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return true;
    code = errno;
    return false;
}

bool CloseChecked(int fd, int& code) {
    if (::close(fd) == 0)
        return true;
    code = errno;
    return false;
}

bool ReadAllFrom(int fd, QByteArray& bytes, int& code) {
    bytes.clear();
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        if (n == 0)
            return true;
        bytes.append(block, n);
    }
}

// A pipe is opened without blocking, so that one nobody reads from cannot hold the program in open(); a reader that
// comes within a second is still served. The descriptor then blocks again, so the reader gets every byte.
int OpenPipeForWriting(const QString& path, QString& reason) {
    const QByteArray name = Native(path);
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
            reason = SystemReason(errno);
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
    return ::stat(Native(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A link that leads round in a circle names no file: it is refused rather than replaced by one.
bool IsLinkLoop(const QString& path) {
    char resolved[PATH_MAX];
    return QFileInfo(path).isSymLink() && ::realpath(Native(path).constData(), resolved) == nullptr && errno == ELOOP;
}

// A device or a pipe takes the bytes as a stream: nothing is created, truncated or replaced.
bool WriteStream(const QString& path, const QByteArray& bytes, QString& error) {
    QString reason;
    int fd = -1;
    if (IsPipe(path)) {
        fd = OpenPipeForWriting(path, reason);
    } else {
        fd = ::open(Native(path).constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            reason = SystemReason(errno);
    }
    if (fd < 0) {
        error = OutputFileError(path, reason);
        return false;
    }
    int code = 0;
    const bool written = WriteAll(fd, bytes.constData(), bytes.size(), code);
    if (!CloseChecked(fd, code) || !written) {
        error = OutputFileError(path, SystemReason(code));
        return false;
    }
    return true;
}

// The file a name stands for: a link is followed to the file it leads to, which is the one replaced.
QString ResolvedTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

// The replacement gets the replaced file's permission bits, less set-user-ID and set-group-ID (which a copy made
// by someone else must not carry), and its owner where the system lets us give it.
void KeepAttributes(int fd, const QString& target) {
    struct stat st {};
    if (::stat(Native(target).constData(), &st) != 0)
        return;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        // Not ours to give away: the file then belongs to whoever saves it, as any new file would.
    }
    ::fchmod(fd, st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX));
}

enum class TReplaced { Yes, No, FolderRefused };

// Temporary file beside the target, every byte written, flushed and closed, then renamed over the target. Any
// failure removes the temporary file and leaves the target as it was.
TReplaced ReplaceAtomically(const QString& target, const QByteArray& bytes, QString& reason) {
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    int fd = -1;
    QString temporary;
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temporary = QDir(folder).filePath(QStringLiteral(".%1.%2.tmp")
                                              .arg(info.fileName())
                                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(Native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        reason = SystemReason(code);
        return code == EACCES || code == EPERM || code == EROFS ? TReplaced::FolderRefused : TReplaced::No;
    }
    if (info.exists())
        KeepAttributes(fd, target);
    int code = 0;
    const bool written = WriteAll(fd, bytes.constData(), bytes.size(), code) && Sync(fd, code);
    const bool closed = CloseChecked(fd, code);
    if (!written || !closed || ::rename(Native(temporary).constData(), Native(target).constData()) != 0) {
        if (code == 0)
            code = errno;
        ::unlink(Native(temporary).constData());
        reason = SystemReason(code);
        return TReplaced::No;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return TReplaced::Yes;
}

// Puts the old bytes back over whatever the failed write left; true when the file is as it was.
bool PutBack(int fd, const QByteArray& old) {
    int code = 0;
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, old.constData(), old.size(), code) &&
           ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && Sync(fd, code);
}

// Written over the old bytes, never truncated first: the old bytes are kept in the cache folder before the first
// write, the file is cut to the new length only once every new byte is in, and any failure puts the old bytes back.
bool WriteOver(const QString& target, const QByteArray& bytes, const QString& copyPath, QString& reason) {
    const int fd = ::open(Native(target).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        reason = SystemReason(errno);
        return false;
    }
    QByteArray old;
    int code = 0;
    if (!ReadAllFrom(fd, old, code)) {
        ::close(fd);
        reason = SystemReason(code);
        return false;
    }
    QString copyReason;
    if (!QDir().mkpath(QFileInfo(copyPath).absolutePath()) ||
        ReplaceAtomically(copyPath, old, copyReason) != TReplaced::Yes) {
        ::close(fd);
        reason = QCoreApplication::translate("OutputFile", "its old bytes cannot be kept in \"%1\" first: %2")
                     .arg(QDir::toNativeSeparators(copyPath), copyReason.isEmpty() ? SystemReason(EACCES) : copyReason);
        return false;
    }
    Step(TInPlaceStep::Copied);
    bool written = ::lseek(fd, 0, SEEK_SET) == 0;
    if (!written)
        code = errno;
    for (qint64 at = 0; written && at < bytes.size(); at += kInPlaceBlock) {
        written = WriteAll(fd, bytes.constData() + at, std::min(kInPlaceBlock, bytes.size() - at), code);
        if (at == 0)
            Step(TInPlaceStep::FirstBlockWritten);
    }
    if (written && (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)) {
        code = errno;
        written = false;
    }
    written = written && Sync(fd, code);
    if (!written) {
        const bool restored = PutBack(fd, old);
        ::close(fd);
        reason = restored ? SystemReason(code)
                          : QCoreApplication::translate("OutputFile", "%1; its old bytes are kept in \"%2\"")
                                .arg(SystemReason(code), QDir::toNativeSeparators(copyPath));
        return false;
    }
    if (!CloseChecked(fd, code)) {
        reason = QCoreApplication::translate("OutputFile", "%1; its old bytes are kept in \"%2\"")
                     .arg(SystemReason(code), QDir::toNativeSeparators(copyPath));
        return false;
    }
    return true;
}

} // namespace

QString OutputFileError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("OutputFile", "Cannot write \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString NotAtomicNote(const QString& path, const QString& copyPath) {
    return QCoreApplication::translate("OutputFile", "\"%1\" was written in place, as no temporary file can be made "
                                                     "beside it: the save was not atomic. Its old bytes are kept in "
                                                     "\"%2\".")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copyPath));
}

QString InPlaceCopyPath(const QString& path) {
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::tempPath();
    const QString target = ResolvedTarget(path);
    // One copy per target: the name says which file it was, the hash of the full path keeps two of a name apart.
    const QByteArray hash = QCryptographicHash::hash(Native(target), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(cache).filePath(
        QStringLiteral("kr9gear/unsaved/%1.%2.old").arg(QFileInfo(target).fileName(), QString::fromLatin1(hash)));
}

void SetInPlaceStepHook(TInPlaceStepHook hook) {
    StepHook() = std::move(hook);
}

bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error, QString* note) {
    const QFileInfo info(path); // a link is followed
    if (info.isDir()) {
        error = OutputFileError(path, QCoreApplication::translate("OutputFile", "it is a folder"));
        return false;
    }
    if (IsLinkLoop(path)) {
        error = OutputFileError(
            path, QCoreApplication::translate("OutputFile", "it is a symbolic link that leads round in a loop"));
        return false;
    }
    if (info.exists() && !info.isFile())
        return WriteStream(path, bytes, error);
    const QString target = ResolvedTarget(path);
    QString reason;
    switch (ReplaceAtomically(target, bytes, reason)) {
    case TReplaced::Yes:
        return true;
    case TReplaced::No:
        break;
    case TReplaced::FolderRefused:
        // Only a file that may be written, in a folder that takes no new file, is written in place.
        if (QFileInfo(target).isFile() && ::access(Native(target).constData(), W_OK) == 0) {
            const QString copyPath = InPlaceCopyPath(path);
            if (!WriteOver(target, bytes, copyPath, reason))
                break;
            if (note)
                *note = NotAtomicNote(path, copyPath);
            return true;
        }
        break;
    }
    error = OutputFileError(path, reason);
    return false;
}
