/*
 * Helpers the command-line commands share. They turn option text into checked values, load the
 * gear list and the machine into the program's shared state, and send result bytes to standard
 * output or a file. Bad option text throws ECliUsage, and a file or stream that cannot be used
 * throws ECliFailure, so a command reaches its work only with checked values. Notes that are not
 * errors go to err through WriteLine, while results go to out.
 */
#include "cli/uCliShared.h"
#include "data/uCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "calc/check/uThreadDial.h"
#include "cli/uCliStream.h"
#include "data/uErrors.h"
#include "data/uGears.h"
#include "data/uGearsetKinds.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uOutputFile.h"
#include "data/uRegInfo.h"

namespace {

// Gives tr one translation context, "TCliShared", for every message in this file.
struct TCliShared {
    Q_DECLARE_TR_FUNCTIONS(TCliShared)
};

} // namespace

// Flushing after each line sends every note out at once, even when the stream buffers.
void WriteLine(std::ostream& stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    stream.write(bytes.constData(), bytes.size());
    stream.put('\n');
    stream.flush();
}

// When TryStrToFloat rejects the text, the message shows the option, the text and
// LocaleDecimalSeparator(), so the user can see which separator was expected.
double NumberOption(const TCliArgs& args, const QString& name) {
    const QString text = args.Required(name);
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw ECliUsage(TCliShared::tr("--%1: '%2' is not a number (decimal separator '%3')")
                            .arg(name, text, LocaleDecimalSeparator()));
    return value;
}

// A missing --starts gives 1. Text that is not an integer, or lies outside 1..MaxStarts (such as
// "0" or "two"), throws ECliUsage.
int32_t StartsOption(const TCliArgs& args) {
    if (!args.Has(QStringLiteral("starts")))
        return 1;
    const QString text = args.Value(QStringLiteral("starts"));
    int32_t starts = 0;
    if (!TryStrToInt(text, starts) || starts < 1 || starts > MaxStarts)
        throw ECliUsage(
            TCliShared::tr("--starts: '%1' is not a number of starts from 1 to %2").arg(text).arg(MaxStarts));
    return starts;
}

int GearsetOption(const TCliArgs& args) {
    return args.Choice(QStringLiteral("set"), GearsetCliNames());
}

// One entry per SetupTable row, in table order. SetupsOption joins them with no separator as its
// default, so setups numbered 1, 2 and 3 give "123".
QStringList SetupCliNumbers() {
    QStringList numbers;
    for (const TSetupInfo& setup : SetupTable)
        numbers << QString::number(setup.Number);
    return numbers;
}

// Each character must be a digit that SetupIndex maps to a row (a negative index means none) and
// that was not used before. So "13" marks the rows of setups 1 and 3, while "11" or "1,3" throws.
TSetupSelection SetupsOption(const TCliArgs& args) {
    const QString text =
        args.Has(QStringLiteral("setups")) ? args.Value(QStringLiteral("setups")) : SetupCliNumbers().join(QString());
    const QString list = QString::fromStdString(SetupNumberList(" and "));
    TSetupSelection used{};
    for (const QChar c : text) {
        const int row = c >= u'0' && c <= u'9' ? SetupIndex(c.unicode() - '0') : -1;
        if (row < 0 || used[static_cast<size_t>(row)])
            //: %1 lists the setups' numbers: "1, 2 and 3"
            throw ECliUsage(TCliShared::tr("--setups lists the setups %1 as digits, each once (e.g. 13), not '%2'")
                                .arg(list, text));
        used[static_cast<size_t>(row)] = true;
    }
    // Comes after the loop because an empty text passes through the loop untouched.
    if (text.isEmpty())
        throw ECliUsage(TCliShared::tr("--setups needs at least one of the digits %1").arg(list));
    return used;
}

// Reads the raw arguments, so it works before parsing, and the first argument must be the command
// itself. Only the exact word or the word followed by '=' matches, so "--setups" does not count as
// "--set".
bool CommandHasOption(const QStringList& args, const QString& command, const QString& option) {
    if (args.isEmpty() || args.first() != command)
        return false;
    const QString name = QStringLiteral("--") + option;
    for (const QString& a : args)
        if (a == name || a.startsWith(name + u'='))
            return true;
    return false;
}

// The checks run from the most basic up, so the message names the first thing wrong. The QFile
// closes when it leaves scope; opening it only proves the file is readable.
void CheckReadableFile(const QString& path, TReadableFile kind) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    const bool gears = kind == TReadableFile::Gears;
    if (!info.exists())
        throw ECliFailure(gears ? TCliShared::tr("gears file not found: %1").arg(shown)
                                : TCliShared::tr("machine file not found: %1").arg(shown));
    if (info.isDir())
        throw ECliFailure(gears ? TCliShared::tr("gears file is a folder, not a file: %1").arg(shown)
                                : TCliShared::tr("machine file is a folder, not a file: %1").arg(shown));
    if (!info.isFile())
        throw ECliFailure(gears ? TCliShared::tr("gears file is not a regular file: %1").arg(shown)
                                : TCliShared::tr("machine file is not a regular file: %1").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ECliFailure(gears ? TCliShared::tr("cannot read gears file %1: %2").arg(shown, file.errorString())
                                : TCliShared::tr("cannot read machine file %1: %2").arg(shown, file.errorString()));
}

// Without --gears the user's default file is used. When it is missing it is installed from the
// shipped gears.txt in ProgramFolder(), and an empty return from InstallDefaultFile means nothing
// was written, so no note is printed. The path then passes CheckReadableFile before Load.
QString LoadGearList(TGears& gears, const TCliArgs& args, std::ostream& err, bool needGears) {
    QString path = args.Value(QStringLiteral("gears"));
    if (path.isEmpty()) {
        path = TGears::DefaultFilePath();
        if (!QFileInfo::exists(path)) {
            const QString shipped = QDir(ProgramFolder()).filePath(QStringLiteral("gears.txt"));
            const QString written = TGears::InstallDefaultFile(path, shipped);
            if (!written.isEmpty())
                WriteLine(err, TCliShared::tr("Created %1 from %2")
                                   .arg(QDir::toNativeSeparators(written), QDir::toNativeSeparators(shipped)));
        }
    }
    CheckReadableFile(path, TReadableFile::Gears);
    gears.SetFilePath(path);
    gears.Load();
    // A list that could not be read is no list: nothing is made from it.
    if (gears.ReadFailed())
        throw ECliFailure(gears.LoadNote());
    // Checked after ReadFailed, so this error is only for a list that was read but held nothing.
    if (needGears && gears.Count() == 0)
        //: %1 says which gear list holds no gears
        throw ECliFailure(TCliShared::tr("%1, so there is nothing to search").arg(gears.LoadNote()));
    if (!gears.LoadNote().isEmpty())
        WriteLine(err, gears.LoadNote());
    return path;
}

namespace {

// A file error from LoadMachineFile is rethrown as ECliFailure with its message, so the command
// stops; a catalogue scan would instead report the file and skip it.
void LoadOneMachineFile(const QString& path, const TMessageHandler& onMessage) {
    CheckReadableFile(path, TReadableFile::Machine);
    // A file read on its own is the first of its list, so a nameless one is "Un-named 1".
    MachineList.clear();
    MachineCount = 0;
    try {
        LoadMachineFile(path, onMessage);
    } catch (const EKR9FileError& e) {
        throw ECliFailure(e.Message());
    }
}

// The index of the last entry whose NAME matches exactly, or -1. Taking the last one agrees with
// ActivateMachine, where the last match wins.
int LastMachineNamed(const QString& name) {
    const std::string wanted = name.toStdString();
    int found = -1;
    for (int i = 0; i < MachineCount; ++i)
        if (MachineList[static_cast<size_t>(i)].NAME == wanted)
            found = i;
    return found;
}

} // namespace

// --machine loads that file alone and never scans the catalogue. Otherwise the catalogue is
// scanned first, because both --machine-name and the remembered setting are looked up in it.
void LoadMachine(const TCliArgs& args, std::ostream& err) {
    // Every conversion or read message goes to err as its own line.
    const TMessageHandler onMessage = [&err](const QString& text) { WriteLine(err, text); };
    const bool byFile = args.Has(QStringLiteral("machine"));
    const bool byName = args.Has(QStringLiteral("machine-name"));
    if (byFile && byName)
        throw ECliUsage(TCliShared::tr("give either --machine or --machine-name, not both"));
    if (byFile) {
        LoadOneMachineFile(args.Value(QStringLiteral("machine")), onMessage);
        return;
    }
    ScanMachineFiles(onMessage);
    if (byName) {
        const QString name = args.Value(QStringLiteral("machine-name"));
        if (LastMachineNamed(name) < 0)
            throw ECliUsage(TCliShared::tr("no machine named '%1' (see: kr9gear-cli machines)").arg(name));
        ActivateMachine(name);
        return;
    }
    // An empty or unknown remembered name falls through to the note. The scan always leaves at
    // least one entry, so the MachineCount test only guards the note.
    const QString remembered = RegInfo().Machine();
    if (LastMachineNamed(remembered) >= 0) {
        ActivateMachine(remembered);
    } else if (MachineCount > 0) {
        // The window would show no selection and keep the last machine read; say which one that is.
        WriteLine(err, TCliShared::tr("The remembered machine '%1' is not in the catalogue; using '%2'")
                           .arg(remembered, QString::fromStdString(WorkingParams.NAME)));
    }
}

// qobject_cast gives null when the running application is only a QCoreApplication.
void RequireGraphicalApplication(const QString& option) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw ECliFailure(TCliShared::tr("%1: there is no graphical application to draw with").arg(option));
}

// The flush comes first so that buffered bytes are written and any failure shows in the stream's
// state. The reason comes from the buffer when it is a TFdOutputBuffer.
void CheckStandardOutput(std::ostream& stream) {
    stream.flush();
    if (!stream)
        throw ECliFailure(TCliShared::tr("Cannot write standard output: %1").arg(StreamFailureReason(stream.rdbuf())));
}

bool OutputIsStandard(const TCliArgs& args) {
    return !args.Has(QStringLiteral("output")) || args.Value(QStringLiteral("output")) == QLatin1String("-");
}

// A failed WriteOutputFile throws with the error it reported. A non-empty note is only advice: it
// goes to err, and the command still succeeds.
void WriteOutput(const QByteArray& bytes, const TCliArgs& args, std::ostream& out, std::ostream& err) {
    const QString path = args.Value(QStringLiteral("output"));
    if (OutputIsStandard(args)) {
        out.write(bytes.constData(), bytes.size());
        CheckStandardOutput(out);
        return;
    }
    QString error;
    QString note;
    if (!WriteOutputFile(path, bytes, error, &note))
        throw ECliFailure(error);
    if (!note.isEmpty())
        WriteLine(err, note);
}
