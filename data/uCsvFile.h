#pragma once
// The results and the chart as CSV files: the one writer the windows' exports and the command line's --output share.
// The text comes from WriteRowsCsv, the file from WriteOutputFile.
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "calc/chart/uChart.h"
#include "calc/run/uSearchRun.h"
#include "calc/text/uCsv.h"

// The exact bytes of the export: the title row first, CR LF after every line.
QByteArray CsvBytes(const std::vector<TSolutionRow>& Rows);
// The same for the title row and then Count rows made by Row, one at a time; or those rows in another form.
QByteArray CsvBytes(size_t Count, const TSolutionRowSource& Row, const TCsvForm& Form = CommaCsv);

// Writes those bytes to Path as WriteOutputFile does (atomically over a regular file; into a device or a FIFO). On
// failure returns false and sets Error to a text naming the file and the reason.
// Note, when given, receives what WriteOutputFile notes (a write that was not atomic).
bool WriteCsvFile(const QString& Path, const std::vector<TSolutionRow>& Rows, QString& Error, QString* Note = nullptr);
bool WriteCsvFile(const QString& Path, size_t Count, const TSolutionRowSource& Row, QString& Error,
                  QString* Note = nullptr);

// The chart's CSV: the chart's table, then, where a pitch has no train, the gears to buy (WriteChartCsv's bytes).
QByteArray ChartCsvBytes(const TChartResult& Result, double StdFeed, const std::string& DecimalSeparator);
bool WriteChartCsvFile(const QString& Path, const TChartResult& Result, double StdFeed,
                       const std::string& DecimalSeparator, QString& Error, QString* Note = nullptr);
