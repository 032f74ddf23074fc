#pragma once
// CSV text of the results grid: quoted where needed, CR LF after every line.
#include <ostream>
#include <span>
#include <string>
#include <vector>

// A cell is quoted when it holds a character with code 0..32, a double quote or a comma; quotes inside are doubled.
std::string CsvField(const std::string& Text);

// Writes one line: the cells joined by commas, ended by CR LF.
void WriteCsvLine(std::ostream& Out, std::span<const std::string> Cells);

// Writes each row's cells joined by commas, each line ended by CR LF.
void WriteCsv(std::ostream& Out, const std::vector<std::vector<std::string>>& Rows);
