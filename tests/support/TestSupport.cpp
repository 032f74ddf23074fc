/*
 * Resolves fixture and resource paths from folders fixed at build time, and reads or overwrites
 * whole files, reporting a failure as an empty result or false.
 */
#include "TestSupport.h"

#include <QFile>

QString FixturePath(const QString& name) {
    return QStringLiteral(KR9_FIXTURES_DIR "/") + name;
}

QString ResourcePath(const QString& name) {
    return QStringLiteral(KR9_RESOURCES_DIR "/") + name;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
