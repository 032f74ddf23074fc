// The machine in use and the machine definition (.ldf) files.
#include "data/uGlobals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>

#include "data/uFileStamp.h"
#include "data/uInputFile.h"
#include "data/uMachineKeys.h"
#include "data/uNumbers.h"
#include "data/uOutputFile.h"

TWorkingParams WorkingParams;
std::vector<TWorkingParams> MachineList;
int32_t MachineCount = 0;

namespace {

void Report(const TMessageHandler& onError, const QString& text) {
    if (onError)
        onError(text);
}

QString ConvertErrorText(const QString& value) {
    return QCoreApplication::translate("MachineFile", "Error converting number: %1").arg(value);
}

void AppendMachine(const TWorkingParams& params) {
    if (MachineCount >= static_cast<int32_t>(MachineList.size()))
        MachineList.resize(MachineList.size() + 10);
    MachineList[static_cast<size_t>(MachineCount)] = params;
    ++MachineCount;
}

} // namespace

void SetDefaultParams() {
    WorkingParams = DefaultWorkingParams();
}

QStringList SplitLines(const QByteArray& content) {
    // UTF-8 as written here; a file from an older 8-bit tool (not valid UTF-8) is read as Latin-1, so its accented
    // names keep their letters instead of turning into replacement characters that a save would then make final.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArray bytes = WithoutByteOrderMark(content);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString ReadLdfText(const QStringList& lines, const QString& key) {
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        // Nothing is trimmed: "NAME =" is another key, and blanks in a value belong to it.
        if (QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1); // the first line with the key counts
    }
    return QString();
}

void ReadLdfInteger(const QStringList& lines, const QString& key, int32_t& field, const TMessageHandler& onError) {
    const QString value = ReadLdfText(lines, key);
    if (value.isEmpty())
        return;
    int32_t parsed = 0;
    if (TryStrToInt(value, parsed))
        field = parsed;
    else
        Report(onError, ConvertErrorText(value));
}

void ReadLdfFloat(const QStringList& lines, const QString& key, double& field, const TMessageHandler& onError) {
    QString value = ReadLdfText(lines, key);
    if (value.isEmpty())
        return;
    // A full stop is the decimal point in every file, whatever the user's locale.
    value.replace(u'.', LocaleDecimalSeparator());
    double parsed = 0;
    if (TryStrToFloat(value, parsed))
        field = parsed;
    else
        Report(onError, ConvertErrorText(value));
}

void LoadMachineFile(const QString& path, const TMessageHandler& onError) {
    SetDefaultParams();

    QByteArray content;
    QString reason;
    if (!ReadDataFile(path, content, reason))
        throw EKR9FileError(
            QCoreApplication::translate("MachineFile", "Cannot read machine file \"%1\": %2").arg(path, reason));
    RememberMachineFile(path, content);
    const QStringList lines = SplitLines(content);

    TWorkingParams& p = WorkingParams;
    // The order of the look-ups is the order in which the user sees conversion messages.
    for (const TMachineKey& key : MachineKeys) {
        const QString name = QString::fromLatin1(key.Name);
        switch (key.Kind) {
        case TMachineKeyKind::Float:
            ReadLdfFloat(lines, name, p.*key.Float, onError);
            break;
        case TMachineKeyKind::Integer:
            ReadLdfInteger(lines, name, p.*key.Integer, onError);
            break;
        case TMachineKeyKind::Text:
            p.*key.Text = ReadLdfText(lines, name).toStdString();
            break;
        }
    }

    // The distance always follows from the offsets; a value in the file never survives.
    p.DRIVER_TO_LEADSCREW = DriverToLeadscrew(p.XOFFSET, p.YOFFSET);
    p.FileName = path.toStdString();
    if (p.NAME.empty())
        p.NAME = "Un-named " + std::to_string(MachineCount + 1);
    AppendMachine(p);
}

namespace {
bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// What ends a line in one text tool or another: CR, LF, vertical tab, form feed, next line and the Unicode line and
// paragraph separators.
bool BreaksLine(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}
} // namespace

bool HasControlCharacters(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), IsControl);
}

QString OneLineText(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (BreaksLine(c))
            c = u' ';
    return line;
}

QByteArray MachineFileText(const TWorkingParams& params, const QDateTime& updated) {
    const QLocale locale;
    const QByteArray stamp = (locale.toString(updated.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                              locale.toString(updated.time(), QLocale::LongFormat))
                                 .toUtf8();
    // Texts go out as they are held (UTF-8), with no byte-order mark, each on its own line whatever it holds.
    const QByteArray fileName = OneLineText(QString::fromStdString(params.FileName)).toUtf8();
    const QByteArray name = OneLineText(QString::fromStdString(params.NAME)).toUtf8();

    QList<QByteArray> lines = {"//", "// File:    " + fileName, "// Machine: " + name, "// Updated: " + stamp, "//"};
    for (const TMachineKey* key : MachineKeysInWriteOrder(params)) {
        if (key->OpensGroup) {
            lines << QByteArray();
            if (key->Comment)
                lines << QByteArray(key->Comment);
        }
        const QString value = MachineKeyValueText(params, *key);
        lines << QByteArray(key->Name) + '=' +
                     (key->Kind == TMachineKeyKind::Text ? OneLineText(value) : value).toUtf8();
    }
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

QString SaveMachineFile() {
    const QString path = QString::fromStdString(WorkingParams.FileName);
    if (path.isEmpty())
        throw EKR9FileError(
            QCoreApplication::translate("MachineFile", "Cannot save machine \"%1\": it has no file name")
                .arg(QString::fromStdString(WorkingParams.NAME)));
    const QByteArray text = MachineFileText(WorkingParams, QDateTime::currentDateTime());
    QString error;
    QString note;
    if (!WriteOutputFile(path, text, error, &note))
        throw EKR9FileError(error);
    RememberMachineFile(path, text);
    return note;
}
