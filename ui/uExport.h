#pragma once
// Writing the results grid to a CSV file, through the CSV file writer the command line shares.
#include <QString>

#include "data/uCsvFile.h"

class TResultsGrid;

// Writes the grid's rows in the order it shows them, the title row first. On failure returns false and sets error
// to a text naming the file and the reason.
bool ExportGrid(const QString& path, const TResultsGrid& grid, QString& error, QString* note = nullptr);

// The folder part of a full file name, up to and including the last path separator.
QString FolderOf(const QString& path);
