#pragma once
// Every file the program writes goes through here. A regular file (or a link to one), or a name not yet taken, is
// replaced atomically: the bytes go to a temporary file beside it, renamed over it once all of them are written, so
// a failed write leaves the old file whole; the new file keeps the old one's permission bits (less set-user-ID and
// set-group-ID) and, where the system allows, its owner. Anything else that exists under the name (a device, a
// FIFO, a socket) is written into directly and never replaced; a FIFO that nobody reads from is given up after a
// second. A link that leads round in a loop is refused. Every write is checked, the final flush and close too.
#include <QByteArray>
#include <QString>

// On failure returns false with error set to OutputFileError(path, reason). A writable file in a folder where no
// temporary file can be made is written in place; note (when given) then receives NotAtomicNote(path).
bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error, QString* note = nullptr);

// The one wording of a file that cannot be written: Cannot write "<file>": <reason>
QString OutputFileError(const QString& path, const QString& reason);

// "<file>" was written in place, as no temporary file can be made beside it: the save was not atomic
QString NotAtomicNote(const QString& path);
