/*
 * Ties the three grid export forms to their setting names and file dialog filters through one
 * table, indexed by form. The chosen form round-trips through the settings store, and ExportGrid
 * writes the shown grid rows in that form.
 */
#include "ui/uExport.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

#include "data/uOutputFile.h"
#include "data/uRegInfo.h"
#include "ui/uResultsGrid.h"

namespace {

struct TExportFormInfo {
    TExportForm Form;
    const char* Setting;
    const char* Filter;
};

// ExportFormSetting indexes this array by the enum value, so entry order must follow TExportForm;
// ExportFilters lists the filters in the same order.
constexpr std::array<TExportFormInfo, ExportFormCount> ExportForms{{
    {TExportForm::Csv, "CSV", QT_TRANSLATE_NOOP("Export", "Comma Separated Values (*.csv)")},
    {TExportForm::Spreadsheet, "Spreadsheet", QT_TRANSLATE_NOOP("Export", "CSV for spreadsheets (semicolon) (*.csv)")},
    {TExportForm::Text, "Text", QT_TRANSLATE_NOOP("Export", "Text (*.txt)")},
}};

} // namespace

QStringList ExportFilters() {
    QStringList filters;
    for (const TExportFormInfo& info : ExportForms)
        filters << QCoreApplication::translate("Export", info.Filter);
    return filters;
}

QString ExportFormSetting(TExportForm form) {
    return QString::fromLatin1(ExportForms[static_cast<size_t>(form)].Setting);
}

TExportForm ExportFormFromSetting(const QString& setting) {
    for (const TExportFormInfo& info : ExportForms)
        if (setting == QLatin1String(info.Setting))
            return info.Form;
    // An unknown or empty setting falls back to Csv.
    return TExportForm::Csv;
}

TExportForm StoredExportForm() {
    return ExportFormFromSetting(RegInfo().ExportFormat());
}

void StoreExportForm(TExportForm form) {
    RegInfo().SetExportFormat(ExportFormSetting(form));
}

bool ExportGrid(const QString& path, const TResultsGrid& grid, QString& error, QString* note, TExportForm form) {
    // Only Spreadsheet takes the semicolon route; Csv and Text both go through WriteCsvFile.
    if (form == TExportForm::Spreadsheet)
        return WriteOutputFile(
            path, CsvBytes(static_cast<size_t>(grid.rowCount()), grid.ShownRowSource(), SpreadsheetCsv), error, note);
    return WriteCsvFile(path, static_cast<size_t>(grid.rowCount()), grid.ShownRowSource(), error, note);
}

QString FolderOf(const QString& path) {
    // Both '/' and the native separator count, so "C:\out\a.csv" on Windows gives "C:\out\", and a
    // bare name gives an empty folder.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(QDir::separator()));
    return slash < 0 ? QString() : path.left(slash + 1);
}
