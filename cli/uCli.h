#pragma once
// The command-line front end. Everything it prints goes to the two streams, so tests run it on buffers.
#include <QStringList>
#include <ostream>

// args are the arguments after the program name. Returns the exit code: 0 done, 1 a file could not be read or
// written, 2 bad usage (including a range error). errIsTerminal: show a progress line on err during long searches.
int RunCli(QStringList args, std::ostream& out, std::ostream& err, bool errIsTerminal = false);

// "kr9gear-cli 1.2.0"
QString CliVersionText();
