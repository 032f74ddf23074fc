#pragma once
// Small fixtures shared by the unit tests.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

#include "calc/model/uGear.h"

// Absolute path of a file under tests/fixtures.
QString FixturePath(const QString& name);
// Absolute path of a file under resources/.
QString ResourcePath(const QString& name);

// The file's bytes, or empty when it cannot be opened.
QByteArray ReadAll(const QString& path);
// Writes the bytes over the file; false when it cannot be opened or not every byte is written.
bool WriteAll(const QString& path, const QByteArray& bytes);

// Sets the default locale for as long as it lives, then puts the previous one back.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : FOld(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(FOld); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale FOld;
};

// The lathe's standard gears, one of each tooth count, in gear-list order.
inline const std::vector<int32_t> kStdTeeth = {20, 25, 30, 35, 38, 40, 45, 50, 55, 60, 65, 70, 75};

// A gear set that owns its gears. The set's entries point into a deque, which keeps them in place as gears are
// added and when the whole is moved; a copy would point into the original, so there is none.
struct TTestGearset {
    std::deque<TGear> Gears;
    TGearset Set;

    TTestGearset() = default;
    // One entry per tooth count, Count free copies each, at diametral pitch Dp.
    explicit TTestGearset(const std::vector<int32_t>& Teeth, int32_t Count = 1, double Dp = 20.0);
    TTestGearset(TTestGearset&&) = default;
    TTestGearset& operator=(TTestGearset&&) = default;
    TTestGearset(const TTestGearset&) = delete;
    TTestGearset& operator=(const TTestGearset&) = delete;

    // Appends an entry. The gear list's quantities play no part in a search, so the gear has none.
    void Add(int32_t Teeth, int32_t Count, double Dp = 20.0);
    // The free copies of each entry, in order.
    std::vector<int32_t> Counts() const;
};
