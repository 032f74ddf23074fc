#include "TestSupport.h"

QString FixturePath(const QString& name) { return QStringLiteral(KR9_FIXTURES_DIR "/") + name; }

QString ResourcePath(const QString& name) { return QStringLiteral(KR9_RESOURCES_DIR "/") + name; }
