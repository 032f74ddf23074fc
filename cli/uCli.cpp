/*
 * Turns the arguments after the program name into one command's run and an exit code. RunCli
 * passes them to RunCommand, which answers the program's help and version itself, refuses a name
 * without help text, answers a command's own --help, and otherwise dispatches. Exceptions thrown
 * by a command become exit codes: a usage error gives 2, every other caught error 1. Only after a
 * command returns 0 is standard output checked for a failed write, which turns the run into a
 * failure with code 1.
 */
#include "cli/uCli.h"

#include <QCoreApplication>
#include <exception>

#include "cli/uCliArgs.h"
#include "cli/uCliChart.h"
#include "cli/uCliCheck.h"
#include "cli/uCliHelp.h"
#include "cli/uCliInfo.h"
#include "cli/uCliSearch.h"
#include "cli/uCliShared.h"
#include "data/uErrors.h"
#include "kr9version.h"

namespace {

// Exists only to give tr() the translation context "TCli" for the messages in this file.
struct TCli {
    Q_DECLARE_TR_FUNCTIONS(TCli)
};

} // namespace

QString CliVersionText() {
    // A name and a number: nothing in it to translate.
    return QStringLiteral("kr9gear-cli %1.%2.%3").arg(KR9_VERSION_MAJOR).arg(KR9_VERSION_MINOR).arg(KR9_VERSION_PATCH);
}

namespace {

// The prefix names the command when one is known, e.g. "kr9gear-cli search: ...", followed by a
// hint to ask for help; the code returned is always 2.
int UsageError(std::ostream& err, const QString& command, const QString& message) {
    const QString prefix = command.isEmpty() ? QStringLiteral("kr9gear-cli") : QStringLiteral("kr9gear-cli ") + command;
    WriteLine(err, prefix + QStringLiteral(": ") + message);
    WriteLine(err, TCli::tr("Try '%1 --help'.").arg(prefix));
    return 2;
}

int Dispatch(const QString& command, const QStringList& rest, std::ostream& out, std::ostream& err,
             bool errIsTerminal) {
    if (command == QLatin1String("gears"))
        return CmdGears(rest, out, err);
    if (command == QLatin1String("machine"))
        return CmdMachine(rest, out, err);
    if (command == QLatin1String("machines"))
        return CmdMachines(rest, out, err);
    if (command == QLatin1String("settings"))
        return CmdSettings(rest, out, err);
    if (command == QLatin1String("search"))
        return CmdSearch(rest, out, err, errIsTerminal);
    if (command == QLatin1String("check"))
        return CmdCheck(rest, out, err);
    if (command == QLatin1String("chart"))
        return CmdChart(rest, out, err, errIsTerminal);
    if (command == QLatin1String("card"))
        return CmdCard(rest, out, err);
    // Any other name that passed RunCommand's help-text check runs the wizard.
    return CmdWizard(rest, out, err, errIsTerminal);
}

int RunCommand(QStringList args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    if (args.isEmpty())
        return UsageError(err, {}, TCli::tr("no command given"));
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        WriteLine(out, ProgramHelp().chopped(1));
        return 0;
    }
    if (command == QLatin1String("--version")) {
        WriteLine(out, CliVersionText());
        return 0;
    }
    // An empty help text marks an unknown name, so the name is refused before any of its options
    // are parsed.
    const QString help = CommandHelp(command);
    if (help.isEmpty())
        return UsageError(err, {}, TCli::tr("unknown command '%1'").arg(command));
    // A --help anywhere after the command wins over the other options, even ones that would fail
    // to parse, because it is looked for before Dispatch.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        WriteLine(out, help.chopped(1));
        return 0;
    }
    // Both CLI exceptions derive from std::runtime_error, so they must be caught before
    // std::exception; otherwise a usage error would be reported with code 1 instead of 2.
    try {
        return Dispatch(command, args, out, err, errIsTerminal);
    } catch (const ECliUsage& e) {
        return UsageError(err, command, e.Message());
    } catch (const ECliFailure& e) {
        WriteLine(err, QStringLiteral("kr9gear-cli %1: %2").arg(command, e.Message()));
        return 1;
    } catch (const EKR9Error& e) {
        WriteLine(err, QStringLiteral("kr9gear-cli %1: %2").arg(command, e.Message()));
        return 1;
    } catch (const std::exception& e) {
        WriteLine(err, QStringLiteral("kr9gear-cli %1: %2").arg(command, QString::fromUtf8(e.what())));
        return 1;
    }
}

} // namespace

int RunCli(QStringList args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    // Taken before args is moved away, for the prefix of an output-write error.
    const QString command = args.isEmpty() ? QString() : args.first();
    const int code = RunCommand(std::move(args), out, err, errIsTerminal);
    // A failed command keeps its own code; standard output is only checked after a run that
    // succeeded.
    if (code != 0)
        return code;
    // Whatever was printed, a standard output that could not take it all makes the run a failure.
    try {
        CheckStandardOutput(out);
    } catch (const ECliFailure& e) {
        // For "--help" or "--version" the prefix leaves out the option, giving "kr9gear-cli: ...".
        const QString prefix =
            command.startsWith(u'-') ? QStringLiteral("kr9gear-cli") : QStringLiteral("kr9gear-cli ") + command;
        WriteLine(err, prefix + QStringLiteral(": ") + e.Message());
        return 1;
    }
    return 0;
}
