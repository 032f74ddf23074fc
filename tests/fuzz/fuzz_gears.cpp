// The gears.txt reader: any bytes parse without a fault; what is parsed survives being written and read again;
// a load, save and load through a real file keeps the gears and the comment lines, and a second save changes
// no byte.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "data/uErrors.h"
#include "data/uGears.h"

namespace {

bool SameRecords(const std::vector<TGearRecord>& a, const std::vector<TGearRecord>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Teeth != b[i].Teeth || a[i].StdQty != b[i].StdQty || a[i].OnHandQty != b[i].OnHandQty)
            return false;
    return true;
}

std::vector<TGearRecord> RecordsOf(const TGears& gears) {
    std::vector<TGearRecord> out;
    for (int i = 0; i < gears.Count(); ++i)
        out.push_back({gears.Items(i)->Teeth(), gears.Items(i)->StdQty(), gears.Items(i)->OnHandQty()});
    return out;
}

// Lines split at CR LF, LF or CR, as the reader splits them.
QList<QByteArray> Lines(const QByteArray& content) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' || content[i] == '\n') {
            lines.append(content.mid(start, i - start));
            if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < content.size())
        lines.append(content.mid(start));
    return lines;
}

QList<QByteArray> Comments(const QByteArray& content) {
    QList<QByteArray> out;
    for (const QByteArray& line : Lines(content))
        if (line.startsWith(';'))
            out.append(line);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<TGearRecord> records = ParseGearsText(content);
    FUZZ_CHECK(records.size() <= static_cast<size_t>(Lines(content).size()));

    QByteArray plain;
    for (const TGearRecord& r : records)
        plain += QByteArray::number(r.Teeth) + '|' + QByteArray::number(r.StdQty) + '|' +
                 QByteArray::number(r.OnHandQty) + "\r\n";
    FUZZ_CHECK(SameRecords(ParseGearsText(plain), records));

    const QString path = FuzzScratchFile("gears.txt");
    if (!FuzzWriteFile(path, content))
        return 0;
    TGears gears;
    gears.SetFilePath(path);
    gears.Load();
    FUZZ_CHECK(SameRecords(RecordsOf(gears), records));
    try {
        gears.Save();
    } catch (const EKR9FileError&) {
        return 0; // the scratch folder refused the write; not the reader's fault
    }
    const QByteArray saved = FuzzReadFile(path);
    FUZZ_CHECK(Comments(saved) == Comments(content));
    FUZZ_CHECK(saved.isEmpty() || saved.endsWith("\r\n"));

    TGears again;
    again.SetFilePath(path);
    again.Load();
    FUZZ_CHECK(SameRecords(RecordsOf(again), records));
    again.Save();
    FUZZ_CHECK(FuzzReadFile(path) == saved);
    return 0;
}
