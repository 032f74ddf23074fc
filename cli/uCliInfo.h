#pragma once
// The commands that show data: the gear list, one machine file, the machine catalogue and the settings.
#include <QStringList>
#include <ostream>

int CmdGears(const QStringList& args, std::ostream& out, std::ostream& err);
int CmdMachine(const QStringList& args, std::ostream& out, std::ostream& err);
int CmdMachines(const QStringList& args, std::ostream& out, std::ostream& err);
int CmdSettings(const QStringList& args, std::ostream& out, std::ostream& err);
