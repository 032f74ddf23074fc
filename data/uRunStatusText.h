#pragma once
// The status texts of a calculation run, made from its statuses in this one place and through the translator
// (context "RunStatus"): "Calculating...", "Filtering: please wait...", "Done: 12 solutions found". The window's
// status bar and the command line's standard error show them; neither decides anything by them.
#include <QString>

#include "calc/run/uSearchRun.h"

QString RunStatusText(const TRunStatus& Status);
// The text of the status a run ended with; empty for a result that no run has filled.
QString RunDoneText(const TSearchResult& Result);
