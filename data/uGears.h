#pragma once
// The gear inventory: the list of change gears kept in gears.txt, and the gear sets built from it.
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

#include "calc/model/uGear.h"
#include "data/uFileStamp.h"

class TGears {
    Q_DECLARE_TR_FUNCTIONS(TGears)

public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TGear* Items(int i) const { return FItems.at(static_cast<size_t>(i)).get(); }

    // Replaces the whole list with the content of the file; a file that cannot be read (missing, not a regular file,
    // larger than 16 MB) gives an empty list.
    void Load();
    // What the last Load has to tell the user: why the file could not be read, how many lines were ignored and the
    // first of them, or that the list holds no gears. Empty when the whole file loaded into a list of gears.
    QString LoadNote() const { return FLoadNote; }
    // The last Load could not read the file (LoadNote() says why), as against a file read whole.
    bool ReadFailed() const { return FReadFailed; }
    // "The gear list "<file>" holds no gears"
    QString EmptyListText() const;
    // True when a save could overwrite something this list has not seen: the file has been changed since this list
    // last read or wrote it (by another copy of the program or in a text editor), or something stands at its path
    // that was never read (the last read failed, or nothing was loaded yet), or what stands there cannot be told.
    bool ChangedOnDisk() const;
    // Reads the file again like Load; when it cannot be read, the list stays as it was and false is returned, with
    // LoadNote() saying why (and the file then counts as changed on disk, as after any read that failed).
    bool Reload();
    // Writes the list, keeping the file's comment lines. The file must exist; throws EKR9FileError on failure,
    // leaving the old file whole (the write is atomic).
    void Save() const;
    // What the last Save has to tell beyond success: that it wrote the file in place, not atomically. Else empty.
    QString SaveNote() const { return FSaveNote; }

    TGear* FindByTeeth(int32_t teeth) const;
    void BuildGearset(uint8_t kind, TGearset& set) const;
    void SetAllDP(double dp);
    void Clear() { FItems.clear(); }
    void Append(int32_t teeth, int32_t stdQty, int32_t onHandQty);

    // A gear added by the user: appended at the end of the list with the diametral pitch the list's gears have
    // (20 for an empty list). False, and nothing added, when a gear with that tooth count is listed already.
    bool AddGear(int32_t teeth, int32_t stdQty, int32_t onHandQty);
    // Takes the gear at index out of the list (and frees it); an index outside the list does nothing.
    void RemoveGear(int index);

    // The file this list reads and writes; DefaultFilePath() unless set (tests, the CLI's --gears).
    QString FilePath() const;
    void SetFilePath(const QString& path) { FPath = path; }

    // <per-user data folder>/kr9gear_win32/gears.txt
    static QString DefaultFilePath();
    // First start: creates the folder and copies the shipped gears.txt there when the file is missing.
    // Returns the path written, or an empty string when nothing was done.
    static QString InstallDefaultFile(const QString& targetPath, const QString& shippedPath);

private:
    std::vector<std::unique_ptr<TGear>> FItems;
    QString FPath;
    QString FLoadNote;
    bool FReadFailed = false;
    mutable QString FSaveNote;
    // The file as Load read it or Save wrote it; nothing until the first Load.
    mutable std::optional<TFileStamp> FStamp; // Save renews it
};

// The one gear list of the process.
extern TGears Gears;

// Parses the lines of gears.txt into (teeth, std, on hand) records. Malformed lines are skipped; ignored, when
// given, receives how many, and firstIgnored the first of them.
struct TGearRecord {
    int32_t Teeth;
    int32_t StdQty;
    int32_t OnHandQty;
};
std::vector<TGearRecord> ParseGearsText(const QByteArray& content, int* ignored = nullptr,
                                        QByteArray* firstIgnored = nullptr);
