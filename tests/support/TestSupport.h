#pragma once
// Small fixtures shared by the unit tests: files, locales, and the gear sets of TestGearset.h.
#include <QByteArray>
#include <QLocale>
#include <QString>

#include "TestGearset.h"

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
