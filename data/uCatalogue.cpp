// The catalogue of machines: the .ldf files found, the machine chosen from them.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uRegInfo.h"

namespace {

// Empty means unset; ProgramFolder and UserMachinesFolder then work the folder out on each call.
QString GProgramFolder;
QString GUserMachinesFolder;

const QString kDefaultMachineName = QStringLiteral("Corvane KR9");

// Gives full paths, or none when the folder is empty or missing. The case-insensitive name sort
// puts "A.ldf" before "b.ldf".
QStringList LdfFiles(const QString& folder) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    // Hidden and system files count too; the name filter ignores letter case, as on the desktop this came from.
    const QStringList names = dir.entryList({QStringLiteral("*.ldf")}, QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QString& n : names)
        paths << dir.filePath(n);
    return paths;
}

bool HasLdfFiles(const QString& folder) {
    return !LdfFiles(folder).isEmpty();
}

// Without a handler, the message of a file that fails is dropped.
void LoadEach(const QStringList& paths, const TMessageHandler& onMessage) {
    for (const QString& path : paths) {
        try {
            LoadMachineFile(path, onMessage);
        } catch (const EKR9FileError& e) {
            // One unreadable file should not hide the machines in the others.
            if (onMessage)
                onMessage(e.Message());
        }
    }
}

} // namespace

QString ProgramFolder() {
    if (!GProgramFolder.isEmpty())
        return GProgramFolder;
    return ProgramFolderFor(QCoreApplication::applicationDirPath());
}

// For an exeDir of /usr/bin without .ldf files, /usr/share/kr9gear is used when it has some;
// otherwise exeDir stays, even without files.
QString ProgramFolderFor(const QString& exeDir) {
    if (exeDir.isEmpty() || HasLdfFiles(exeDir))
        return exeDir;
    const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/kr9gear"));
    return HasLdfFiles(shared) ? shared : exeDir;
}

void SetProgramFolder(const QString& folder) {
    GProgramFolder = folder;
}

QString UserMachinesFolder() {
    if (!GUserMachinesFolder.isEmpty())
        return GUserMachinesFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kr9gear_win32/machines");
}

void SetUserMachinesFolder(const QString& folder) {
    GUserMachinesFolder = folder;
}

// The user folder is skipped when it cleans to the same path as the program folder, so no file is
// loaded twice.
void ScanMachineFiles(const TMessageHandler& onMessage) {
    MachineList.clear();
    MachineCount = 0;
    LoadEach(LdfFiles(ProgramFolder()), onMessage);
    const QString userFolder = UserMachinesFolder();
    if (QDir::cleanPath(userFolder) != QDir::cleanPath(ProgramFolder()))
        LoadEach(LdfFiles(userFolder), onMessage);

    if (MachineCount == 0) {
        // Without any machine the search has no ranges and no DP; the built-in lathe stands in.
        SetDefaultParams();
        WorkingParams.NAME = kDefaultMachineName.toStdString();
        // The list was emptied above, so it must be sized before entry 0 is written.
        MachineList.resize(10);
        MachineList[0] = WorkingParams;
        MachineCount = 1;
    }
}

// With no match, WorkingParams is left as it was.
void ActivateMachine(const QString& name) {
    const std::string wanted = name.toStdString();
    for (int32_t i = 0; i < MachineCount; ++i)
        if (MachineList[static_cast<size_t>(i)].NAME == wanted)
            WorkingParams = MachineList[static_cast<size_t>(i)]; // the last match wins
}

// "Lathe (3)" splits into stem "Lathe" and 3, so the first candidate is "Lathe (4)"; a plain
// "Lathe" starts at 1 and tries "Lathe (2)". Capping at nine digits keeps toInt and the increment
// within int range.
QString UniqueMachineName(const QString& Name, const QStringList& Taken) {
    static const QRegularExpression Numbered(QStringLiteral("^(.*) \\((\\d{1,9})\\)$"));
    QString Stem = Name;
    int Number = 1;
    const QRegularExpressionMatch Match = Numbered.match(Name);
    if (Match.hasMatch()) {
        Stem = Match.captured(1);
        Number = Match.captured(2).toInt();
    }
    for (;;) {
        // One arg with both parts: a name holding "%2" or "%1" stays as it is.
        const QString Candidate = QStringLiteral("%1 (%2)").arg(Stem, QString::number(++Number));
        if (!Taken.contains(Candidate))
            return Candidate;
    }
}

QStringList CatalogueNames() {
    QStringList Names;
    for (int32_t i = 0; i < MachineCount; ++i)
        Names << QString::fromStdString(MachineList[static_cast<size_t>(i)].NAME);
    return Names;
}

// An entry whose FileName equals File does not count, so a machine never clashes with itself.
bool MachineNameTaken(const QString& Name, const QString& File) {
    const std::string Wanted = Name.toStdString();
    const std::string Own = File.toStdString();
    for (int32_t i = 0; i < MachineCount; ++i) {
        const TWorkingParams& Machine = MachineList[static_cast<size_t>(i)];
        if (Machine.NAME == Wanted && Machine.FileName != Own)
            return true;
    }
    return false;
}

void SelectMachine(const QString& name, TRegInfo& regInfo) {
    regInfo.SetMachine(name);
    ActivateMachine(name);
}

// Each entry equal to the setting selects again, so the last duplicate ends up selected. Each
// selection writes the setting and sets every gear's DP to the machine's. With no match, Selected
// stays -1.
TMachineListFill FillMachineList(TRegInfo& regInfo, TGears& gears, const TMessageHandler& onMessage) {
    ScanMachineFiles(onMessage);
    TMachineListFill fill;
    for (int32_t i = 0; i < MachineCount; ++i)
        fill.Names << QString::fromStdString(MachineList[static_cast<size_t>(i)].NAME);
    const QString remembered = regInfo.Machine();
    for (int i = 0; i < fill.Names.size(); ++i) {
        if (fill.Names[i] == remembered) {
            fill.Selected = i;
            SelectMachine(fill.Names[i], regInfo);
            gears.SetAllDP(WorkingParams.DP);
        }
    }
    return fill;
}
