#pragma once
// The results as the user reads them in the grid, through the translator (context "SolutionGrid"): the columns'
// captions and the tooth columns' words ("idler 30", "spacer 25", "N/A"). The CSV export keeps the core's texts
// (FormatSolutionCell in calc/run/uCalcRun.h), the same in every language.
#include <QString>
#include <cstdint>

#include "calc/model/uCalc.h"
#include "calc/model/uSolutionColumns.h"

// "Driver 1", "Feed / rev mm"
QString SolutionColumnCaption(TSolutionColumn Column);
// A tooth column's cell: the teeth, "idler 30" or "spacer 25" by the part the gear plays in the setup, or "N/A"
// where the setup has no gear.
QString ToothCellText(int32_t Setup, size_t Slot, int32_t Teeth);
// One cell of a results row as the grid shows it: the tooth columns as ToothCellText, the others as in the CSV.
QString SolutionDisplayCell(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed,
                            const QString& DecimalSeparator);
