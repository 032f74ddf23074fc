#pragma once
// Shared helpers of the fuzz targets: a property check that stops the fuzzer with a readable line, a scratch
// folder for the readers that take a path, and the locale a run is made under.
#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// A broken property is a crash for the fuzzer, so the input is kept and minimised like any other finding.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// One scratch folder for the life of the fuzzing process.
inline QString FuzzScratchFile(const char* name) {
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

inline bool FuzzWriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

inline QByteArray FuzzReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The locales a run may be made under, picked by one input byte: a full stop, a comma, and a separator that is not
// ASCII at all.
inline QLocale FuzzLocale(unsigned char selector) {
    switch (selector % 4) {
    case 1:
        return QLocale(QLocale::German, QLocale::Germany);
    case 2:
        return QLocale(QLocale::French, QLocale::France);
    case 3:
        return QLocale(QLocale::Arabic, QLocale::Egypt);
    default:
        return QLocale::c();
    }
}
