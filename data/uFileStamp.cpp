/*
 * Keeps stamps of files, each an existence flag plus a SHA-256 digest of the content, and tells
 * whether a file differs now from a stamp. The stamps of machine files live in one process-wide
 * table keyed by resolved path. A machine file counts as changed only after RememberMachineFile
 * has recorded it.
 */
#include "data/uFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, TFileStamp>& MachineStamps() {
    // A function-local static, so the table is built on first use.
    static QHash<QString, TFileStamp> stamps;
    return stamps;
}

// One key per file, however the path was written.
QString StampKey(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty for a file that does not exist yet; the absolute path keys it
    // then.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

TFileStamp StampOfContent(const QByteArray& content) {
    return {true, QCryptographicHash::hash(content, QCryptographicHash::Sha256)};
}

TFileStamp StampOfMissingFile() {
    return {};
}

std::optional<TFileStamp> CurrentStamp(const QString& path) {
    const QFileInfo info(path);
    // A dangling link is not counted as missing; it fails isFile and gives nothing.
    if (!info.exists() && !info.isSymLink())
        return StampOfMissingFile();
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return TFileStamp{true, hash.result()};
}

bool ChangedSince(const QString& path, const TFileStamp& stamp) {
    const std::optional<TFileStamp> now = CurrentStamp(path);
    // A state that cannot be told (nullopt) counts as unchanged.
    return now && *now != stamp;
}

void RememberMachineFile(const QString& path, const QByteArray& content) {
    MachineStamps().insert(StampKey(path), StampOfContent(content));
}

bool MachineFileChangedOnDisk(const QString& path) {
    if (path.isEmpty())
        return false;
    const auto it = MachineStamps().constFind(StampKey(path));
    return it != MachineStamps().constEnd() && ChangedSince(path, *it);
}

void ForgetMachineFiles() {
    MachineStamps().clear();
}
