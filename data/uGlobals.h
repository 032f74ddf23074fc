#pragma once
// The machine in use and the machine definition files (the catalogue of machines: uCatalogue.h).
#include <QDateTime>
#include <QStringList>
#include <vector>

#include "calc/model/uWorkingParams.h"
#include "data/uErrors.h"

extern TWorkingParams WorkingParams;
extern std::vector<TWorkingParams> MachineList; // grows by 10 entries
extern int32_t MachineCount;

void SetDefaultParams();

// Reads one .ldf file into WorkingParams and appends a copy to MachineList. Conversion errors go to onError
// ("Error converting number: " + value). A file that cannot be read throws EKR9FileError.
void LoadMachineFile(const QString& path, const TMessageHandler& onError);

// Writes WorkingParams to WorkingParams.FileName (42 lines, and the thread dial's lines when it has a dial; CR LF),
// atomically. Throws EKR9FileError. Returns what the writer notes (a save in place, not atomic), or nothing.
QString SaveMachineFile();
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
