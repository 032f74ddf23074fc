#pragma once
// Writing the results grid to a CSV file.
#include <QByteArray>
#include <QString>
#include <vector>

#include "uCalcRun.h"

// The exact bytes of the export: the title row first, CR LF after every line.
QByteArray CsvBytes(const std::vector<TSolutionRow>& rows);

// Writes the rows as WriteOutputFile does (atomically over a regular file; into a device or a FIFO). On failure
// returns false and sets error to a text naming the file and the reason.
bool WriteCsvFile(const QString& path, const std::vector<TSolutionRow>& rows, QString& error);

// The folder part of a full file name, up to and including the last path separator.
QString FolderOf(const QString& path);
