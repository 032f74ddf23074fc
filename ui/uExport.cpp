#include "uExport.h"

#include <QDir>
#include <QSaveFile>
#include <sstream>

#include "uSearchRun.h"

QByteArray CsvBytes(const std::vector<TSolutionRow>& rows) {
    std::ostringstream out(std::ios::binary);
    WriteRowsCsv(out, rows);
    const std::string bytes = out.str();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool WriteCsvFile(const QString& path, const std::vector<TSolutionRow>& rows, QString& error) {
    const QByteArray bytes = CsvBytes(rows);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

QString FolderOf(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(QDir::separator()));
    return slash < 0 ? QString() : path.left(slash + 1);
}
