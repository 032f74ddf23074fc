#pragma once
// Usage texts of the program and of each command.
#include <QString>

QString ProgramHelp();
// Empty for an unknown command.
QString CommandHelp(const QString& command);
