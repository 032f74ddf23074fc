/*
 * Sorts one command's arguments into a map of option values and a set of switches, and answers
 * lookups of required and choice options. Every misuse throws ECliUsage, which the caller reports
 * with exit code 2.
 */
#include "cli/uCliArgs.h"

TCliArgs::TCliArgs(const QStringList& args, const QStringList& valueOptions, const QStringList& switchOptions) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Anything not starting with "--", a single-dash option such as "-x" included, and a bare
        // "--" count as stray arguments.
        if (!arg.startsWith(QLatin1String("--")) || arg.size() == 2)
            throw ECliUsage(tr("unexpected argument '%1'").arg(arg));
        QString name = arg.mid(2);
        QString value;
        bool hasInlineValue = false;
        // Only the first '=' splits, so "--set=a=b" gives name "set" and value "a=b".
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasInlineValue = true;
        }
        // Has looks in both the values and the switches, so "--x=1 --x 2" is refused as a repeat.
        if (Has(name))
            throw ECliUsage(tr("option --%1 is given more than once").arg(name));
        if (valueOptions.contains(name)) {
            if (!hasInlineValue) {
                // The next argument is the value even when it starts with '-', so negative numbers pass.
                if (i + 1 >= args.size())
                    throw ECliUsage(tr("option --%1 needs a value").arg(name));
                value = args[++i];
            }
            FValues.insert(name, value);
        } else if (switchOptions.contains(name)) {
            if (hasInlineValue)
                throw ECliUsage(tr("option --%1 takes no value").arg(name));
            FSwitches.insert(name);
        } else {
            throw ECliUsage(tr("unknown option --%1").arg(name));
        }
    }
}

QString TCliArgs::Required(const QString& name) const {
    if (!FValues.contains(name))
        throw ECliUsage(tr("option --%1 is required").arg(name));
    return FValues.value(name);
}

int TCliArgs::Choice(const QString& name, const QStringList& choices) const {
    const QString value = Required(name);
    // Compared exactly and case-sensitively; the index is the value's position in the caller's
    // list.
    const int index = static_cast<int>(choices.indexOf(value));
    if (index < 0)
        throw ECliUsage(tr("--%1 must be one of %2, not '%3'").arg(name, choices.join(QLatin1Char('|')), value));
    return index;
}
