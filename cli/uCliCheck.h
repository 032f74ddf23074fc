#pragma once
// The check and card commands: one train on the machine's quadrant, test by test, with an optional drawing; its
// threading card.
#include <QString>
#include <QStringList>
#include <ostream>

#include "calc/check/uTrainCheck.h"

// Whether these program arguments ask for a drawing (the program then needs a graphical application object).
bool CliWantsTrainImage(const QStringList& args);

// Reads "35,30,25,60,0,20" (grid texts such as "idler 60" and "N/A" also do). Throws ECliUsage.
TTrainTeeth ParseTrainOption(const QString& text);

int CmdCheck(const QStringList& args, std::ostream& out, std::ostream& err);
// The threading card of one train: a printable page as PDF.
int CmdCard(const QStringList& args, std::ostream& out, std::ostream& err);
