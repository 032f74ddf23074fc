#pragma once
// The commands that search: one run over a range, and the wizard's widening runs around one value.
#include <QStringList>
#include <ostream>

int CmdSearch(const QStringList& args, std::ostream& out, std::ostream& err, bool errIsTerminal);
int CmdWizard(const QStringList& args, std::ostream& out, std::ostream& err, bool errIsTerminal);
