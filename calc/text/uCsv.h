#pragma once
// CSV text of the results grid: quoted where needed, CR LF after every line.
#include <ostream>
#include <span>
#include <string>
#include <vector>

// How a file separates its cells. The export's own form joins them by commas. A spreadsheet in a language whose
// decimal separator is a comma splits lines at semicolons instead; that form also drops the blanks that pad a cell
// to its width, so that its numbers read as numbers.
struct TCsvForm {
    char Separator = ',';
    bool TrimCells = false;
};
inline constexpr TCsvForm CommaCsv{',', false};
inline constexpr TCsvForm SpreadsheetCsv{';', true};

// A cell is quoted when it holds a character with code 0..32, a double quote or the separator; quotes inside are
// doubled. The spreadsheet form first trims the blanks at either end.
std::string CsvField(const std::string& Text, const TCsvForm& Form = CommaCsv);

// Writes one line: the cells joined by the separator, ended by CR LF.
void WriteCsvLine(std::ostream& Out, std::span<const std::string> Cells, const TCsvForm& Form = CommaCsv);

// Writes each row's cells joined by commas, each line ended by CR LF.
void WriteCsv(std::ostream& Out, const std::vector<std::vector<std::string>>& Rows);
