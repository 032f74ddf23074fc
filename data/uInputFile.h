#pragma once
// Reading a data file (a gear list, a machine file). Only a regular file, or a link to one, is opened: the kind is
// looked at before opening, so a FIFO or a device named like a data file never blocks the program. A file larger
// than MaxDataFileSize is refused, as one that cannot be read.
#include <QByteArray>
#include <QString>

inline constexpr qint64 MaxDataFileSize = qint64{16} * 1024 * 1024;

// The whole file; false with reason set ("it is a folder", "it is not a regular file", "it is larger than 16 MB",
// or the system's reason) when it cannot be read.
bool ReadDataFile(const QString& path, QByteArray& content, QString& reason);

// The content without a UTF-8 byte-order mark at its start, as some editors write one: it is not part of the first
// line.
QByteArray WithoutByteOrderMark(const QByteArray& content);
