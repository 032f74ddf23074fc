#pragma once
// The gear inventory: the list of change gears kept in gears.txt, and the gear sets built from it.
#include <QString>
#include <memory>
#include <vector>

#include "uGear.h"

class TGears {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TGear* Items(int i) const { return FItems.at(static_cast<size_t>(i)).get(); }

    // Replaces the whole list with the content of the file; a file that cannot be read (missing, not a regular file,
    // larger than 16 MB) gives an empty list.
    void Load();
    // What the last Load has to tell the user: why the file could not be read, how many lines were ignored and the
    // first of them, or that the list holds no gears. Empty when the whole file loaded into a list of gears.
    QString LoadNote() const { return FLoadNote; }
    // "The gear list "<file>" holds no gears"
    QString EmptyListText() const;
    // Writes the list, keeping the file's comment lines. The file must exist; throws EKR9FileError on failure,
    // leaving the old file whole (the write is atomic).
    void Save() const;

    TGear* FindByTeeth(int32_t teeth) const;
    void BuildGearset(uint8_t kind, TGearset& set) const;
    void SetAllDP(double dp);
    void Clear() { FItems.clear(); }
    void Append(int32_t teeth, int32_t stdQty, int32_t onHandQty);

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
