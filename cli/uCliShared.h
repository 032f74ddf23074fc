#pragma once
// What the commands share: text output, number options, loading the gear list and the machine, and output files.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <ostream>

#include "calc/run/uSetups.h"
#include "cli/uCliArgs.h"

class TGears;

// The text as UTF-8 and a line feed.
void WriteLine(std::ostream& stream, const QString& text);

// A number typed as the user would type it into a box: the locale's decimal separator. Throws ECliUsage.
double NumberOption(const TCliArgs& args, const QString& name);

// --starts: the starts of the thread, 1 to MaxStarts (default 1). Throws ECliUsage.
int32_t StartsOption(const TCliArgs& args);

// --set, one of the gear sets' command-line names, as the gear-set kind. Throws ECliUsage.
int GearsetOption(const TCliArgs& args);

// The setups' numbers as the command line takes them: "1", "2", "3".
QStringList SetupCliNumbers();

// --setups: the setups' numbers as digits, each at most once (default: every setup). Throws ECliUsage.
TSetupSelection SetupsOption(const TCliArgs& args);

// Whether the command line names the command and gives it the option, as "--option value" or "--option=value";
// looked at before the options are parsed.
bool CommandHasOption(const QStringList& args, const QString& command, const QString& option);

enum class TReadableFile { Gears, Machine };

// Throws ECliFailure naming the file when it is missing, a folder, not a regular file (a FIFO is never opened), or
// cannot be opened for reading.
void CheckReadableFile(const QString& path, TReadableFile kind);

// Loads the list from --gears, or from the user's gears.txt, which is first created from the shipped copy in
// the program's folder when it is missing (saying so on err). What the load has to tell (ignored lines, a list
// without gears) goes to err; with needGears, a list without gears throws ECliFailure instead. Returns the path read.
QString LoadGearList(TGears& gears, const TCliArgs& args, std::ostream& err, bool needGears = false);

// Makes the machine of --machine FILE, --machine-name NAME or the Machine setting the one in use (WorkingParams),
// without writing any setting. Conversion messages go to err.
void LoadMachine(const TCliArgs& args, std::ostream& err);

// A drawing measures its texts in the fonts of a graphical application, which the program starts for the commands
// that draw (CliWantsTrainImage, CliWantsChartPdf). Throws ECliFailure naming the option when there is none.
void RequireGraphicalApplication(const QString& option);

// Flushes standard output's stream; when it has failed (a full disk, a closed pipe), throws ECliFailure saying so.
void CheckStandardOutput(std::ostream& stream);

// Whether the output goes to standard output: --output is not given, or is "-".
bool OutputIsStandard(const TCliArgs& args);

// The bytes go to the file --output names (through WriteOutputFile), or to out when it is not given or is "-".
// Throws ECliFailure naming the file.
// A write that was not atomic is told on err.
void WriteOutput(const QByteArray& bytes, const TCliArgs& args, std::ostream& out, std::ostream& err);
