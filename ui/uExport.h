#pragma once
// Writing the results grid to a CSV file, through the CSV file writer the command line shares.
#include <QString>
#include <QStringList>

#include "data/uCsvFile.h"

class TResultsGrid;

// The forms File > Export offers, in the save dialog's order: the CSV, the CSV for a spreadsheet in the user's
// language (semicolons, the grid's decimal separator, no padding), and the CSV under a .txt name.
enum class TExportForm { Csv, Spreadsheet, Text };
inline constexpr int ExportFormCount = 3;

// The save dialog's filters, in the order of TExportForm.
QStringList ExportFilters();
// The form as the setting ExportFormat keeps it ("CSV", "Spreadsheet", "Text"), and back; anything else is the CSV.
QString ExportFormSetting(TExportForm form);
TExportForm ExportFormFromSetting(const QString& setting);
// The form of the last export, offered first by the next one; and remembering it.
TExportForm StoredExportForm();
void StoreExportForm(TExportForm form);

// Writes the grid's rows in the order it shows them, the title row first. On failure returns false and sets error
// to a text naming the file and the reason.
bool ExportGrid(const QString& path, const TResultsGrid& grid, QString& error, QString* note = nullptr,
                TExportForm form = TExportForm::Csv);

// The folder part of a full file name, up to and including the last path separator.
QString FolderOf(const QString& path);
