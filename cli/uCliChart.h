#pragma once
// The chart command: the threading chart of the pitch lists as CSV, or as a PDF to print (as many pages as it needs).
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include "uChart.h"

// What the printed page says besides the chart.
struct TCliChartPage {
    QString MachineName;
    QString GearsetName;
    QString SetupsText;
    QString DateText;
    double StdFeed = 0;
    QString DecimalSeparator;
};

// Writes the chart as a PDF page; false with Error set when it cannot. The command line builds without the page's
// painter, so the program that has it registers it here.
using TChartPdfWriter =
    std::function<bool(const QString& Path, const TChartResult& Result, const TCliChartPage& Page, QString& Error)>;
void SetChartPdfWriter(TChartPdfWriter Writer);

// Whether these program arguments ask for a PDF (the program then needs a graphical application object).
bool CliWantsChartPdf(const QStringList& args);

int CmdChart(const QStringList& args, std::ostream& out, std::ostream& err);
