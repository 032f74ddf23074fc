/*
 * Reads a whole data file into memory once QFileInfo has shown that it exists, is a regular file
 * (a link is followed) and is within MaxDataFileSize. It also drops a leading UTF-8 byte-order
 * mark. Each failure returns false with a translated reason.
 */
#include "data/uInputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

bool ReadDataFile(const QString& path, QByteArray& content, QString& reason) {
    const QFileInfo info(path); // a link is followed
    if (!info.exists()) {
        reason = QCoreApplication::translate("InputFile", "the file does not exist");
        return false;
    }
    if (info.isDir()) {
        reason = QCoreApplication::translate("InputFile", "it is a folder");
        return false;
    }
    if (!info.isFile()) {
        reason = QCoreApplication::translate("InputFile", "it is not a regular file");
        return false;
    }
    // Built before the checks because both size refusals share it; with the 16 MB limit it reads
    // "16 MB".
    const QString tooLarge = QCoreApplication::translate("InputFile", "it is larger than %1 MB")
                                 .arg(MaxDataFileSize / (qint64{1024} * 1024));
    if (info.size() > MaxDataFileSize) {
        reason = tooLarge;
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.errorString();
        return false;
    }
    // A file that grew since it was looked at is still read no further than the limit.
    content = f.read(MaxDataFileSize + 1);
    if (f.error() != QFileDevice::NoError) {
        reason = f.errorString();
        return false;
    }
    if (content.size() > MaxDataFileSize) {
        // Cleared so that a refused file never leaves a partial read in the caller's buffer.
        content.clear();
        reason = tooLarge;
        return false;
    }
    return true;
}

QByteArray WithoutByteOrderMark(const QByteArray& content) {
    // EF BB BF is UTF-8's encoding of U+FEFF; content without it comes back unchanged.
    return content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content;
}
