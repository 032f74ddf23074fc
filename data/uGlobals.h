#pragma once
// The machine in use, the machine definition files and the catalogue of machines.
#include <QDateTime>
#include <QStringList>
#include <vector>

#include "uErrors.h"
#include "uWorkingParams.h"

class TGears;
class TRegInfo;

extern TWorkingParams WorkingParams;
extern std::vector<TWorkingParams> MachineList; // grows by 10 entries
extern int32_t MachineCount;

void SetDefaultParams();

// Reads one .ldf file into WorkingParams and appends a copy to MachineList. Conversion errors go to onError
// ("Error converting number: " + value). A file that cannot be read throws EKR9FileError.
void LoadMachineFile(const QString& path, const TMessageHandler& onError);

// Writes WorkingParams to WorkingParams.FileName (42 lines, CR LF), atomically. Throws EKR9FileError.
void SaveMachineFile();
// The bytes SaveMachineFile writes, for a given time stamp. A text never breaks its line: see OneLineText.
QByteArray MachineFileText(const TWorkingParams& params, const QDateTime& updated);

// True when the text holds a control character (line breaks, tab, NUL and the like) or a Unicode line or paragraph
// separator: what the machines editor refuses in a name.
bool HasControlCharacters(const QString& text);
// The text with every character that ends a line in some text tool (CR, LF, vertical tab, form feed, next line, the
// Unicode line and paragraph separators) made a blank, so that no name (or path) written to a machine file can start
// a line of its own and pass for a key. Every other character, NUL included, goes out as it is.
QString OneLineText(const QString& text);

QStringList SplitLines(const QByteArray& content); // at CR LF, LF or CR
QString ReadLdfText(const QStringList& lines, const QString& key);
void ReadLdfInteger(const QStringList& lines, const QString& key, int32_t& field, const TMessageHandler& onError);
void ReadLdfFloat(const QStringList& lines, const QString& key, double& field, const TMessageHandler& onError);

// The catalogue --------------------------------------------------------------------------------------------

// The program's folder (the executable's, or share/kr9gear when installed); settable by tests.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// The folder that holds the machine files for an executable in exeDir: exeDir itself, or ../share/kr9gear when
// only that one has "*.ldf" files (the installed layout).
QString ProgramFolderFor(const QString& exeDir);
// <per-user data folder>/kr9gear_win32/machines
QString UserMachinesFolder();
void SetUserMachinesFolder(const QString& folder);

// Empties the catalogue and refills it from the "*.ldf" files of the program's folder (sorted by file name),
// then of the per-user machines folder when it exists. A file that cannot be read is reported and skipped.
// When no file is found at all, the built-in defaults named "Corvane KR9" (no file) are the one machine.
void ScanMachineFiles(const TMessageHandler& onMessage);

// Copies the last catalogue entry named exactly `name` into WorkingParams.
void ActivateMachine(const QString& name);

// Writes the name to the setting Machine and activates that machine.
void SelectMachine(const QString& name, TRegInfo& regInfo);

struct TMachineListFill {
    QStringList Names; // catalogue order
    int Selected = -1; // last item equal to the Machine setting, or -1
};
// The window-free half of FillMachineList: scan, list the names, select the remembered machine and give
// every gear its DP.
TMachineListFill FillMachineList(TRegInfo& regInfo, TGears& gears, const TMessageHandler& onMessage);
