#include "data/uGears.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QStringList>

#include "data/uErrors.h"
#include "data/uInputFile.h"
#include "data/uNumbers.h"
#include "data/uOutputFile.h"

TGears Gears;

namespace {

const int32_t kAllSetCount = 6;

// The file is plain 8-bit text whose lines may end in CR, LF or CR LF.
QList<QByteArray> SplitByteLines(const QByteArray& file) {
    const QByteArray content = WithoutByteOrderMark(file);
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.append(content.mid(start, i - start));
            if (c == '\r' && i + 1 < n && content[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(content.mid(start));
    return lines;
}

bool IsComment(const QByteArray& line) {
    return !line.isEmpty() && line[0] == ';';
}

// Reads the whole file; false when it cannot be read (see ReadDataFile).
bool ReadWholeFile(const QString& path, QByteArray& content, QString& reason) {
    return ReadDataFile(path, content, reason);
}

// A line quoted in a message: long ones cut short.
QString QuotedLine(const QByteArray& line) {
    const qsizetype shown = 60;
    QString text = QString::fromUtf8(line.left(shown));
    if (line.size() > shown)
        text += QStringLiteral("...");
    return u'"' + text + u'"';
}

} // namespace

namespace {

// A gear record: exactly three fields, each an integer.
bool ParseGearLine(const QByteArray& line, TGearRecord& record) {
    QByteArray fields = line;
    fields.replace(',', '|');
    QList<QByteArray> parts = fields.split('|');
    // Each separator is a line break, and a break at the very end starts no further field.
    if (parts.size() > 1 && parts.constLast().isEmpty())
        parts.removeLast();
    if (parts.size() != 3)
        return false;
    int32_t v[3];
    for (int k = 0; k < 3; ++k)
        if (!TryStrToInt(QString::fromLatin1(parts[k]), v[k]))
            return false;
    record = {v[0], v[1], v[2]};
    return true;
}

} // namespace

std::vector<TGearRecord> ParseGearsText(const QByteArray& content, int* ignored, QByteArray* firstIgnored) {
    std::vector<TGearRecord> records;
    int skipped = 0;
    for (const QByteArray& line : SplitByteLines(content)) {
        if (line.isEmpty() || IsComment(line))
            continue;
        TGearRecord record{};
        if (ParseGearLine(line, record)) {
            records.push_back(record);
            continue;
        }
        if (skipped++ == 0 && firstIgnored)
            *firstIgnored = line;
    }
    if (ignored)
        *ignored = skipped;
    return records;
}

void TGears::Load() {
    Clear();
    FLoadNote.clear();
    FReadFailed = false;
    const QString path = FilePath();
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray content;
    QString reason;
    // The program goes on with what loaded, and says what it could not use; a later save reports the file.
    if (!ReadWholeFile(path, content, reason)) {
        FLoadNote = tr("Cannot read the gear list \"%1\": %2").arg(shown, reason);
        FReadFailed = true;
        // Missing: a file that turns up later counts as changed. Unreadable: whatever is there was never read, so
        // a save must not replace it unasked.
        const std::optional<TFileStamp> now = CurrentStamp(path);
        FStamp.reset();
        if (now && !now->Exists)
            FStamp = now;
        return;
    }
    // Gear lines are plain text. UTF-16 (a byte-order mark, or a NUL beside every letter) and files that are no text
    // at all (NUL bytes by the quarter) would have every line skipped and leave a list that looks empty: unreadable,
    // and so never replaced unasked either. A stray NUL in a text only costs its line.
    const bool utf16 = content.startsWith("\xFF\xFE") || content.startsWith("\xFE\xFF");
    if (utf16 || (!content.isEmpty() && content.count('\0') * 4 >= content.size())) {
        FLoadNote = tr("Cannot read the gear list \"%1\": it is not plain text (UTF-16 or a binary file)").arg(shown);
        FReadFailed = true;
        FStamp.reset();
        return;
    }
    FStamp = StampOfContent(content);
    int ignored = 0;
    QByteArray first;
    for (const TGearRecord& r : ParseGearsText(content, &ignored, &first))
        Append(r.Teeth, r.StdQty, r.OnHandQty);
    QStringList notes;
    // English has no translation file, so its singular is a text of its own.
    if (ignored == 1)
        notes << tr("1 line of the gear list \"%1\" was ignored, as it is not three whole numbers separated by | or ,: "
                    "%2")
                     .arg(shown, QuotedLine(first));
    else if (ignored > 1)
        notes << tr("%n lines of the gear list \"%1\" were ignored, as they are not three whole numbers separated by | "
                    "or ,; the first: %2",
                    nullptr, ignored)
                     .arg(shown, QuotedLine(first));
    if (FItems.empty())
        notes << EmptyListText();
    FLoadNote = notes.join(QStringLiteral(". "));
}

QString TGears::EmptyListText() const {
    return tr("The gear list \"%1\" holds no gears").arg(QDir::toNativeSeparators(FilePath()));
}

void TGears::Save() const {
    const QString path = FilePath();
    if (!QFileInfo::exists(path))
        throw EKR9FileError(
            tr("Cannot save the gear list to \"%1\": the file does not exist").arg(QDir::toNativeSeparators(path)));
    QByteArray content;
    QString reason;
    if (!ReadWholeFile(path, content, reason))
        throw EKR9FileError(tr("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));

    QByteArray out;
    for (const QByteArray& line : SplitByteLines(content)) {
        if (IsComment(line))
            out += line + "\r\n";
    }
    for (const auto& g : FItems)
        out += QByteArray::number(g->Teeth()) + '|' + QByteArray::number(g->StdQty()) + '|' +
               QByteArray::number(g->OnHandQty()) + "\r\n";

    QString error;
    FSaveNote.clear();
    if (!WriteOutputFile(path, out, error, &FSaveNote))
        throw EKR9FileError(error);
    FStamp = StampOfContent(out);
}

bool TGears::ChangedOnDisk() const {
    const std::optional<TFileStamp> now = CurrentStamp(FilePath());
    if (!FStamp)
        return !now || now->Exists;
    return !now || *now != *FStamp;
}

bool TGears::Reload() {
    TGears fresh;
    fresh.SetFilePath(FilePath());
    fresh.Load();
    if (fresh.FReadFailed) {
        // The last read failed: whatever stands there later was not read, so a save asks first.
        FLoadNote = fresh.FLoadNote;
        FReadFailed = true;
        FStamp = fresh.FStamp;
        return false;
    }
    *this = std::move(fresh);
    return true;
}

TGear* TGears::FindByTeeth(int32_t teeth) const {
    TGear* found = nullptr;
    for (const auto& g : FItems)
        if (g->Teeth() == teeth)
            found = g.get(); // the last match wins
    return found;
}

void TGears::BuildGearset(uint8_t kind, TGearset& set) const {
    set.clear();
    set.reserve(FItems.size());
    for (const auto& g : FItems) {
        switch (kind) {
        case gskStandard:
            if (g->StdQty() > 0)
                set.push_back({g.get(), g->StdQty()});
            break;
        case gskOnHand:
            if (g->OnHandQty() > 0)
                set.push_back({g.get(), g->OnHandQty()});
            break;
        case gskAll:
            set.push_back({g.get(), kAllSetCount});
            break;
        default:
            break;
        }
    }
}

void TGears::SetAllDP(double dp) {
    for (auto& g : FItems)
        g->SetDP(dp);
}

void TGears::Append(int32_t teeth, int32_t stdQty, int32_t onHandQty) {
    FItems.push_back(std::make_unique<TGear>(teeth, stdQty, onHandQty));
}

bool TGears::AddGear(int32_t teeth, int32_t stdQty, int32_t onHandQty) {
    if (FindByTeeth(teeth) != nullptr)
        return false;
    const double dp = FItems.empty() ? 20.0 : FItems.front()->DP();
    Append(teeth, stdQty, onHandQty);
    FItems.back()->SetDP(dp);
    return true;
}

void TGears::RemoveGear(int index) {
    if (index < 0 || index >= Count())
        return;
    FItems.erase(FItems.begin() + index);
}

QString TGears::FilePath() const {
    return FPath.isEmpty() ? DefaultFilePath() : FPath;
}

QString TGears::DefaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kr9gear_win32/gears.txt");
}

QString TGears::InstallDefaultFile(const QString& targetPath, const QString& shippedPath) {
    if (QFileInfo::exists(targetPath))
        return QString();
    QByteArray content;
    QString reason;
    if (!ReadWholeFile(shippedPath, content, reason))
        return QString();
    if (!QDir().mkpath(QFileInfo(targetPath).absolutePath()))
        return QString();
    QString error;
    if (!WriteOutputFile(targetPath, content, error))
        return QString();
    return targetPath;
}
