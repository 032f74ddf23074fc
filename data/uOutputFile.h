#pragma once
// Every file the program writes goes through here. A regular file (or a link to one), or a name not yet taken, is
// replaced atomically: the bytes go to a temporary file beside it, each write checked, flushed to the disk and
// closed, then renamed over it; any failure leaves the old file byte for byte as it was. The new file keeps the old
// one's permission bits (less set-user-ID and set-group-ID) and, where the system allows, its owner. Anything else
// that exists under the name (a device, a FIFO, a socket) is written into directly and never replaced; a FIFO that
// nobody reads from is given up after a second. A link that leads round in a loop is refused.
//
// Only where the folder refuses a new file (no permission, or a read-only mount) is a writable file written in
// place: its old bytes are first copied into the user's cache folder, then written over (never truncated first),
// and the file cut to the new length last; a failure puts the old bytes back, and a crash finds them in the copy.
#include <QByteArray>
#include <QString>

#include <functional>

// On failure returns false with error set to OutputFileError(path, reason). A file written in place gives note (when
// given) the text of NotAtomicNote.
bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString& error, QString* note = nullptr);

// The one wording of a file that cannot be written: Cannot write "<file>": <reason>
QString OutputFileError(const QString& path, const QString& reason);

// "<file>" was written in place, as no temporary file can be made beside it: the save was not atomic. Its old
// bytes are kept in "<copy>".
QString NotAtomicNote(const QString& path, const QString& copyPath);

// Where a write in place keeps the old bytes of path: a file in the user's cache folder, one per target.
QString InPlaceCopyPath(const QString& path);

// The steps of a write in place, for a test that stops the writer at one of them.
enum class TInPlaceStep { Copied, FirstBlockWritten };
using TInPlaceStepHook = std::function<void(TInPlaceStep)>;
void SetInPlaceStepHook(TInPlaceStepHook hook);
