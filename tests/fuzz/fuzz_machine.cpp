// The machine-file reader: any bytes split into lines and give every key's value without a fault; a faulty number
// reports exactly one message and keeps the old value; a load keeps the catalogue's invariants; and a machine
// written and read again in the same locale is written back byte for byte. The first byte picks the locale.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzCheck.h"
#include "data/uErrors.h"
#include "data/uGlobals.h"
#include "data/uMachineKeys.h"

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckValueReaders(const QStringList& lines) {
    for (const TMachineKey& key : MachineKeys) {
        const QString k = QString::fromLatin1(key.Name);
        int messages = 0;
        const auto count = [&](const QString&) { ++messages; };
        if (key.Kind == TMachineKeyKind::Float) {
            double field = 1.5;
            ReadLdfFloat(lines, k, field, count);
            FUZZ_CHECK(messages <= 1);
            FUZZ_CHECK(std::isfinite(field));
            if (ReadLdfText(lines, k).isEmpty() || messages == 1)
                FUZZ_CHECK(SameBits(field, 1.5));
        } else if (key.Kind == TMachineKeyKind::Integer) {
            int32_t field = 7;
            ReadLdfInteger(lines, k, field, count);
            FUZZ_CHECK(messages <= 1);
            if (ReadLdfText(lines, k).isEmpty() || messages == 1)
                FUZZ_CHECK(field == 7);
        }
    }
}

void CheckLoadedMachine(const QString& path) {
    FUZZ_CHECK(!WorkingParams.NAME.empty());
    FUZZ_CHECK(WorkingParams.FileName == path.toStdString());
    FUZZ_CHECK(
        SameBits(WorkingParams.DRIVER_TO_LEADSCREW, DriverToLeadscrew(WorkingParams.XOFFSET, WorkingParams.YOFFSET)));
    FUZZ_CHECK(MachineCount == 1);
    FUZZ_CHECK(MachineList.size() >= 1);
    const TWorkingParams& entry = MachineList[0];
    FUZZ_CHECK(entry.NAME == WorkingParams.NAME && SameBits(entry.DP, WorkingParams.DP) &&
               entry.MAX_CALCS == WorkingParams.MAX_CALCS);
    for (double v :
         {WorkingParams.ARMA_MIN, WorkingParams.ARMA_MAX, WorkingParams.ARMB_MIN, WorkingParams.ARMB_MAX,
          WorkingParams.CLEARANCE, WorkingParams.CLEARANCE_G, WorkingParams.ROTATE_MIN, WorkingParams.ROTATE_MAX,
          WorkingParams.STD_FEED, WorkingParams.XOFFSET, WorkingParams.YOFFSET, WorkingParams.DP})
        FUZZ_CHECK(std::isfinite(v));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    QLocale::setDefault(FuzzLocale(data[0]));
    const QByteArray content(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    const QStringList lines = SplitLines(content);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
    CheckValueReaders(lines);

    MachineList.clear();
    MachineCount = 0;
    const QString path = FuzzScratchFile("machine.ldf");
    if (!FuzzWriteFile(path, content))
        return 0;
    LoadMachineFile(path, {});
    CheckLoadedMachine(path);

    // Written and read again, the machine gives the same file: every number survives its 15 significant digits.
    const QDateTime stamp(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QString copyPath = FuzzScratchFile("copy.ldf");
    TWorkingParams written = WorkingParams;
    written.FileName = copyPath.toStdString();
    const QByteArray text = MachineFileText(written, stamp);
    if (!FuzzWriteFile(copyPath, text))
        return 0;
    MachineList.clear();
    MachineCount = 0;
    int messages = 0;
    LoadMachineFile(copyPath, [&](const QString&) { ++messages; });
    FUZZ_CHECK(messages == 0);
    FUZZ_CHECK(MachineFileText(WorkingParams, stamp) == text);
    FUZZ_CHECK(SplitLines(text).size() == 42);
    return 0;
}
