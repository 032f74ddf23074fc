#include "uGears.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

#include "uErrors.h"
#include "uNumbers.h"

TGears Gears;

namespace {

const int32_t kAllSetCount = 6;

// The file is plain 8-bit text whose lines may end in CR, LF or CR LF.
QList<QByteArray> SplitByteLines(const QByteArray& content) {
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

// Reads the whole file; false when it cannot be opened or read.
bool ReadWholeFile(const QString& path, QByteArray& content, QString& reason) {
    QFile f(path);
    if (QFileInfo(path).isDir()) {
        reason = QStringLiteral("it is a folder");
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        reason = f.errorString();
        return false;
    }
    content = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        reason = f.errorString();
        return false;
    }
    return true;
}

QString FileErrorText(const QString& what, const QString& path, const QString& reason) {
    return QStringLiteral("%1 \"%2\": %3").arg(what, QDir::toNativeSeparators(path), reason);
}

} // namespace

std::vector<TGearRecord> ParseGearsText(const QByteArray& content) {
    std::vector<TGearRecord> records;
    for (const QByteArray& line : SplitByteLines(content)) {
        if (line.isEmpty() || IsComment(line))
            continue;
        QByteArray fields = line;
        fields.replace(',', '|');
        QList<QByteArray> parts = fields.split('|');
        // Each separator is a line break, and a break at the very end starts no further field.
        if (parts.size() > 1 && parts.constLast().isEmpty())
            parts.removeLast();
        if (parts.size() != 3)
            continue;
        int32_t v[3];
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k)
            ok = TryStrToInt(QString::fromLatin1(parts[k]), v[k]);
        if (ok)
            records.push_back({v[0], v[1], v[2]});
    }
    return records;
}

void TGears::Load() {
    Clear();
    QByteArray content;
    QString reason;
    const QString path = FilePath();
    if (!ReadWholeFile(path, content, reason)) {
        // Missing: a file that turns up later counts as changed. Unreadable: nothing can be told.
        FStamp = CurrentStamp(path);
        return; // the program goes on with an empty inventory; a later save reports the file
    }
    FStamp = StampOfContent(content);
    for (const TGearRecord& r : ParseGearsText(content))
        Append(r.Teeth, r.StdQty, r.OnHandQty);
}

void TGears::Save() const {
    const QString path = FilePath();
    if (!QFileInfo::exists(path))
        throw EKR9FileError(FileErrorText(QStringLiteral("Cannot save the gear list to"), path,
                                          QStringLiteral("the file does not exist")));
    QByteArray content;
    QString reason;
    if (!ReadWholeFile(path, content, reason))
        throw EKR9FileError(FileErrorText(QStringLiteral("Cannot read"), path, reason));

    QByteArray out;
    for (const QByteArray& line : SplitByteLines(content)) {
        if (IsComment(line))
            out += line + "\r\n";
    }
    for (const auto& g : FItems)
        out += QByteArray::number(g->Teeth()) + '|' + QByteArray::number(g->StdQty()) + '|' +
               QByteArray::number(g->OnHandQty()) + "\r\n";

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw EKR9FileError(FileErrorText(QStringLiteral("Cannot write"), path, f.errorString()));
    if (f.write(out) != out.size() || !f.commit())
        throw EKR9FileError(FileErrorText(QStringLiteral("Cannot write"), path, f.errorString()));
    FStamp = StampOfContent(out);
}

bool TGears::ChangedOnDisk() const {
    return FStamp && ChangedSince(FilePath(), *FStamp);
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
    QSaveFile f(targetPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        return QString();
    return targetPath;
}
