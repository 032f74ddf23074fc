#include "ui/uExport.h"

#include <QDir>

#include "ui/uResultsGrid.h"

bool ExportGrid(const QString& path, const TResultsGrid& grid, QString& error, QString* note) {
    return WriteCsvFile(path, static_cast<size_t>(grid.rowCount()), grid.ShownRowSource(), error, note);
}

QString FolderOf(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(QDir::separator()));
    return slash < 0 ? QString() : path.left(slash + 1);
}
