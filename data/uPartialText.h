#pragma once
// The sentences that say an answer is partial, one per line: under the window's grid, and on the command line's
// standard error before its "Done: " line. The status texts of a run stay as they are.
#include <QStringList>

#include "calc/run/uPartialAnswer.h"
#include "data/uUnits.h"

// Empty when the answer is whole. Feeds are named in Unit; StdFeed is the machine's leadscrew feed, for ratios.
QStringList PartialAnswerLines(const TPartialAnswer& Answer, TUnit Unit, double StdFeed);
