#pragma once
// The check command: one train on the machine's quadrant, test by test, with an optional drawing.
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include "uTrainCheck.h"

// Writes the drawing of a checked train to a picture file; false with Error set when it cannot. The command line
// builds without the drawing code, so the program that has it registers it here.
using TTrainImageWriter =
    std::function<bool(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error)>;
void SetTrainImageWriter(TTrainImageWriter Writer);

// Whether these program arguments ask for a drawing (the program then needs a graphical application object).
bool CliWantsTrainImage(const QStringList& args);

// Reads "35,30,25,60,0,20" (grid texts such as "idler 60" and "N/A" also do). Throws ECliUsage.
TTrainTeeth ParseTrainOption(const QString& text);

int CmdCheck(const QStringList& args, std::ostream& out, std::ostream& err);
