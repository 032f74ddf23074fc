#pragma once
// The results columns' titles as the window and the drawings show them, in the user's language. The CSV export keeps
// SolutionColumnTitles, which never change with the language.
#include <QString>

#include "calc/model/uSolutionColumns.h"

QString ShownColumnTitle(TSolutionColumn Column);
// What a column holds, in words, for the title's tooltip: a language whose titles are shortened to fit says them whole
// there.
QString ShownColumnTip(TSolutionColumn Column);
