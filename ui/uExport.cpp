#include "uExport.h"

#include <QDir>
#include <sstream>

#include "uOutputFile.h"
#include "uSearchRun.h"

QByteArray CsvBytes(const std::vector<TSolutionRow>& rows) {
    std::ostringstream out(std::ios::binary);
    WriteRowsCsv(out, rows);
    const std::string bytes = out.str();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool WriteCsvFile(const QString& path, const std::vector<TSolutionRow>& rows, QString& error) {
    return WriteOutputFile(path, CsvBytes(rows), error);
}

QString FolderOf(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(QDir::separator()));
    return slash < 0 ? QString() : path.left(slash + 1);
}
