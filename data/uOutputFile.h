#pragma once
// Every file the program writes goes through here. A regular file (or a link to one), or a name not yet taken, is
// replaced atomically: the bytes go to a temporary file beside it, renamed over it once all of them are written, so
// a failed write leaves the old file whole. Anything else that exists under the name (a device, a FIFO, a socket)
// is written into directly and never replaced. Every write is checked, the final flush and close too.
#include <QByteArray>
#include <QString>

// On failure returns false with error set to OutputFileError(path, reason).
bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error);

// The one wording of a file that cannot be written: Cannot write "<file>": <reason>
QString OutputFileError(const QString& path, const QString& reason);
