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

TTestGearset::TTestGearset(const std::vector<int32_t>& Teeth, int32_t Count, double Dp) {
    for (const int32_t t : Teeth)
        Add(t, Count, Dp);
}

void TTestGearset::Add(int32_t Teeth, int32_t Count, double Dp) {
    Gears.emplace_back(Teeth, 0, 0);
    Gears.back().SetDP(Dp);
    Set.push_back({&Gears.back(), Count});
}

std::vector<int32_t> TTestGearset::Counts() const {
    std::vector<int32_t> c;
    for (const TGearsetItem& Item : Set)
        c.push_back(Item.Count);
    return c;
}
