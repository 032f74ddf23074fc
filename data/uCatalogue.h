#pragma once
// The catalogue of machines: the folders that hold the machine files, the machines found there and the one chosen.
#include <QString>
#include <QStringList>

#include "data/uErrors.h"

class TGears;
class TRegInfo;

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

// A name for a new machine made from one named Name that no name in Taken has: "Corvane KR9 (2)", "(3)" and so on;
// a Name that already ends in such a number counts on from it.
QString UniqueMachineName(const QString& Name, const QStringList& Taken);

// The names of the machines in the catalogue.
QStringList CatalogueNames();

// Whether a machine of the catalogue other than the one kept in File (empty: no file) carries exactly Name.
bool MachineNameTaken(const QString& Name, const QString& File);

struct TMachineListFill {
    QStringList Names; // catalogue order
    int Selected = -1; // last item equal to the Machine setting, or -1
};
// The window-free half of FillMachineList: scan, list the names, select the remembered machine and give
// every gear its DP.
TMachineListFill FillMachineList(TRegInfo& regInfo, TGears& gears, const TMessageHandler& onMessage);
