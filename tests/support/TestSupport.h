#pragma once
// Small fixtures shared by the unit tests.
#include <QString>

// Absolute path of a file under tests/fixtures.
QString FixturePath(const QString& name);
// Absolute path of a file under resources/.
QString ResourcePath(const QString& name);
