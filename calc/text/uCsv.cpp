/*
 * Turns grid cells into CSV text. A cell is trimmed first in the spreadsheet form, then quoted
 * when needed, and the cells are joined by the form's separator.
 */
#include "calc/text/uCsv.h"

namespace {

bool NeedsQuotes(const std::string& Text, char Separator) {
    for (const char c : Text) {
        const auto Code = static_cast<unsigned char>(c);
        // Code 32 is the space, so a padded cell such as "  1.50" is quoted in the comma form. The
        // cast to unsigned char keeps bytes above 127 from counting as codes below 32.
        if (Code <= 32 || c == '"' || c == Separator)
            return true;
    }
    return false;
}

std::string Trimmed(const std::string& Text) {
    const size_t First = Text.find_first_not_of(' ');
    if (First == std::string::npos)
        return {};
    // Only spaces are trimmed; a cell of spaces alone becomes empty.
    return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

} // namespace

std::string CsvField(const std::string& Cell, const TCsvForm& Form) {
    const std::string Text = Form.TrimCells ? Trimmed(Cell) : Cell;
    if (!NeedsQuotes(Text, Form.Separator))
        return Text;
    std::string Quoted;
    Quoted.reserve(Text.size() + 2);
    Quoted += '"';
    for (const char c : Text) {
        // Each quote is doubled: a"b becomes "a""b".
        if (c == '"')
            Quoted += '"';
        Quoted += c;
    }
    Quoted += '"';
    return Quoted;
}

void WriteCsvLine(std::ostream& Out, std::span<const std::string> Cells, const TCsvForm& Form) {
    for (size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0)
            Out << Form.Separator;
        Out << CsvField(Cells[i], Form);
    }
    Out << "\r\n";
}

void WriteCsv(std::ostream& Out, const std::vector<std::vector<std::string>>& Rows) {
    for (const auto& Row : Rows)
        WriteCsvLine(Out, Row);
}
