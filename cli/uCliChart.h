#pragma once
// The chart command: the threading chart of the pitch lists as CSV, or as a PDF to print (as many pages as it needs).
#include <QStringList>
#include <ostream>

// Whether these program arguments ask for a PDF (the program then needs a graphical application object).
bool CliWantsChartPdf(const QStringList& args);

// On a terminal (errIsTerminal) a chart that takes more than a second shows its progress on err, rewritten in place.
int CmdChart(const QStringList& args, std::ostream& out, std::ostream& err, bool errIsTerminal = false);
