#include "data/uOutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A device or a pipe takes the bytes as a stream: no temporary file, no rename, nothing created if it went away.
bool WriteInPlace(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        error = OutputFileError(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = OutputFileError(path, file.errorString());
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        error = OutputFileError(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

QString OutputFileError(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error) {
    const QFileInfo target(path); // a link is followed
    if (target.isDir()) {
        error = OutputFileError(path, QStringLiteral("it is a folder"));
        return false;
    }
    if (target.exists() && !target.isFile())
        return WriteInPlace(path, bytes, error);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = OutputFileError(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = OutputFileError(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = OutputFileError(path, file.errorString());
        return false;
    }
    return true;
}
