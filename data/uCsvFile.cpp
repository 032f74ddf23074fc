/*
 * Turns solution rows or the chart into CSV bytes in a string stream, then hands those bytes to
 * WriteOutputFile. The byte builders and the file writers are paired, so an export and a file
 * written by the command line get the same bytes from the same text writers.
 */
#include "data/uCsvFile.h"

#include <sstream>

#include "calc/text/uCsv.h"
#include "data/uChartText.h"
#include "data/uOutputFile.h"

namespace {

// Copies the stream's whole text into a QByteArray of the same length.
QByteArray Bytes(const std::ostringstream& Out) {
    const std::string Text = Out.str();
    return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

} // namespace

QByteArray CsvBytes(const std::vector<TSolutionRow>& Rows) {
    std::ostringstream Out(std::ios::binary);
    WriteRowsCsv(Out, Rows);
    return Bytes(Out);
}

QByteArray CsvBytes(size_t Count, const TSolutionRowSource& Row, const TCsvForm& Form) {
    std::ostringstream Out(std::ios::binary);
    // Only the comma separator without trimming goes through WriteRowsCsv; any other form writes
    // the title row from SolutionTitles and then each row through WriteCsvLine.
    if (Form.Separator == CommaCsv.Separator && !Form.TrimCells) {
        WriteRowsCsv(Out, Count, Row);
        return Bytes(Out);
    }
    WriteCsvLine(Out, SolutionTitles(), Form);
    for (size_t i = 0; i < Count; ++i)
        WriteCsvLine(Out, Row(i), Form);
    return Bytes(Out);
}

bool WriteCsvFile(const QString& Path, const std::vector<TSolutionRow>& Rows, QString& Error, QString* Note) {
    return WriteOutputFile(Path, CsvBytes(Rows), Error, Note);
}

bool WriteCsvFile(const QString& Path, size_t Count, const TSolutionRowSource& Row, QString& Error, QString* Note) {
    // Always uses the default comma form, since no form is passed to CsvBytes.
    return WriteOutputFile(Path, CsvBytes(Count, Row), Error, Note);
}

QByteArray ChartCsvBytes(const TChartResult& Result, double StdFeed, const std::string& DecimalSeparator) {
    std::ostringstream Out(std::ios::binary);
    WriteChartCsv(Out, Result, StdFeed, DecimalSeparator);
    return Bytes(Out);
}

bool WriteChartCsvFile(const QString& Path, const TChartResult& Result, double StdFeed,
                       const std::string& DecimalSeparator, QString& Error, QString* Note) {
    return WriteOutputFile(Path, ChartCsvBytes(Result, StdFeed, DecimalSeparator), Error, Note);
}
