// The settings store over a damaged file: every getter reads any bytes without a fault and gives a value of its
// kind; a value written is read back bit for bit; and writing one value changes what no other getter gives.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzCheck.h"
#include "data/uErrors.h"
#include "data/uRegInfo.h"

namespace {

// Every getter's answer as one text, floats by their bits, so two snapshots compare exactly.
QStringList Snapshot(const TRegInfo& reg) {
    const auto bits = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return QString::number(b, 16);
    };
    return {reg.ExportFile(),
            reg.ExportPath(),
            QString::number(reg.FormHeight()),
            QString::number(reg.FormLeft()),
            QString::number(reg.FormTop()),
            QString::number(reg.FormWidth()),
            QString::number(reg.WindowState()),
            QString::number(reg.Filter()),
            QString::number(reg.Pictures()),
            QString::number(reg.SetupOn(SetupTable[0])),
            QString::number(reg.SetupOn(SetupTable[1])),
            QString::number(reg.SetupOn(SetupTable[2])),
            bits(reg.LowParam()),
            bits(reg.HighParam()),
            bits(reg.RedParam()),
            bits(reg.OverParam()),
            reg.Machine(),
            reg.Units(),
            QString::number(reg.WizardCalc()),
            bits(reg.WizardValue())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A new file name each time: the store may cache a parsed file by its name.
    static uint64_t serial = 0;
    const QString path = FuzzScratchFile("settings") + QString::number(++serial) + QStringLiteral(".ini");
    if (!FuzzWriteFile(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;

    TRegInfo reg(path);
    QStringList expected = Snapshot(reg);
    FUZZ_CHECK(!reg.Machine().isEmpty());

    // Writes keep every other value as it read, and each value reads back bit for bit.
    try {
        const double low = 0.1 + static_cast<double>(size);
        reg.SetLowParam(low);
        reg.SetMachine(QStringLiteral("Bench lathe"));
        reg.SetWizardCalc(9);
        reg.SetFilter(true);
        FUZZ_CHECK(reg.LowParam() == low);
        uint64_t lowBits;
        std::memcpy(&lowBits, &low, sizeof lowBits);
        expected[12] = QString::number(lowBits, 16);
        expected[16] = QStringLiteral("Bench lathe");
        expected[18] = QStringLiteral("9");
        expected[7] = QStringLiteral("1");
        FUZZ_CHECK(Snapshot(reg) == expected);
    } catch (const EKR9FileError&) {
        // A store that refuses a write says so; nothing else may escape.
    }
    QFile::remove(path);
    return 0;
}
