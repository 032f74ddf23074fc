#pragma once
// What a file held when the program last read or wrote it, so that a save can tell whether someone else (another
// copy of the program, a text editor) has changed it since.
#include <QByteArray>
#include <QString>
#include <optional>

struct TFileStamp {
    bool Exists = false;
    QByteArray Digest; // of the whole content; empty when the file did not exist

    bool operator==(const TFileStamp&) const = default;
};

// The stamp of bytes just read from a file or written to it.
TFileStamp StampOfContent(const QByteArray& content);
// The stamp of a missing file.
TFileStamp StampOfMissingFile();

// The file as it is now: its stamp, the stamp of a missing file, or nothing when that cannot be told (a folder, a
// device or a pipe, which are not opened, or a file that cannot be read). The content is read in pieces.
std::optional<TFileStamp> CurrentStamp(const QString& path);

// True when the file can be told to differ now from the stamp: created, deleted or rewritten with other content.
bool ChangedSince(const QString& path, const TFileStamp& stamp);

// The stamps of the machine files, by path, as LoadMachineFile read them and SaveMachineFile wrote them.
void RememberMachineFile(const QString& path, const QByteArray& content);
// True when the machine file at path was read or written by the program and differs now. A file the program has
// not read counts as unchanged.
bool MachineFileChangedOnDisk(const QString& path);
// Forgets every machine file read or written so far (tests that reuse one path for unrelated machines).
void ForgetMachineFiles();
