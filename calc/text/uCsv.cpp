#include "calc/text/uCsv.h"

namespace {

bool NeedsQuotes(const std::string& Text) {
    for (const char c : Text) {
        const auto Code = static_cast<unsigned char>(c);
        if (Code <= 32 || c == '"' || c == ',')
            return true;
    }
    return false;
}

} // namespace

std::string CsvField(const std::string& Text) {
    if (!NeedsQuotes(Text))
        return Text;
    std::string Quoted;
    Quoted.reserve(Text.size() + 2);
    Quoted += '"';
    for (const char c : Text) {
        if (c == '"')
            Quoted += '"';
        Quoted += c;
    }
    Quoted += '"';
    return Quoted;
}

void WriteCsvLine(std::ostream& Out, std::span<const std::string> Cells) {
    for (size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0)
            Out << ',';
        Out << CsvField(Cells[i]);
    }
    Out << "\r\n";
}

void WriteCsv(std::ostream& Out, const std::vector<std::vector<std::string>>& Rows) {
    for (const auto& Row : Rows)
        WriteCsvLine(Out, Row);
}
