// The settings store over QSettings.
//
// How the kinds stay apart in a store that keeps plain text (the INI form QSettings uses on Linux):
// - a float is written as a QByteArray of exactly 8 bytes (the IEEE 754 double, little-endian), which QSettings
//   keeps as "@ByteArray(...)" and gives back as a byte array; anything else reads as the default;
// - an integer or a boolean is written as a plain decimal integer (a boolean as 0 or 1); it reads back only when
//   the stored text is an optional minus sign and digits within 32 bits, so a float's byte array or a word
//   reads as the default;
// - a text is written as a text; a byte array where a text belongs reads as the empty text.
// A text that happens to be an integer cannot be told from an integer in this form; no caller stores one where
// the other belongs.
#include "data/uRegInfo.h"

#include "calc/chart/uChart.h"
#include "calc/check/uThreadDial.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Each call opens a fresh QSettings, so every get and set reads or writes the store itself. An
// empty path means the per-user native store under the organisation and application names; any
// other path is an INI file at exactly that path.
std::unique_ptr<QSettings> OpenStore(const QString& iniPath) {
    if (iniPath.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Quorlane"), QStringLiteral("KR9Gear"));
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

// Takes an integer only when it fits in 32 bits. Integer and boolean variants, as the native store
// may give back, are range-checked through a 64-bit value. Text is taken only as an optional minus
// followed by digits: "12" gives 12 and "-7" gives -7, while "+5", " 5", "1.5", "true" and a
// float's byte array all fail, so the caller falls back to its default.
bool StrictInt(const QVariant& v, int32_t& out) {
    const QMetaType::Type t = static_cast<QMetaType::Type>(v.typeId());
    if (t == QMetaType::Int || t == QMetaType::UInt || t == QMetaType::LongLong || t == QMetaType::ULongLong ||
        t == QMetaType::Bool) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // A 64-bit value such as 2147483648 lies outside int32_t and is refused rather than
        // truncated.
        if (!ok || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(n);
        return true;
    }
    if (t != QMetaType::QString)
        return false;
    const QString s = v.toString();
    // Skips a leading minus so that the digit loop checks only what follows it.
    qsizetype i = s.startsWith(u'-') ? 1 : 0;
    // Catches both the empty text and a lone "-", which would otherwise pass the empty digit loop.
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < u'0' || s[i] > u'9')
            return false;
    bool ok = false;
    // The digit check cannot see size, so toInt's flag refuses digit runs beyond 32 bits, such as
    // "3000000000".
    const int n = s.toInt(&ok);
    if (!ok)
        return false;
    out = n;
    return true;
}

} // namespace

TRegInfo::TRegInfo() = default;

TRegInfo::TRegInfo(const QString& iniPath) : FIniPath(iniPath) {}

// Any nonzero integer reads as true, so a stored "2" is true, and a written true comes back from
// an INI file as the text "1".
bool TRegInfo::ReadRegBool(const QString& name, bool def) const {
    int32_t v = 0;
    if (!StrictInt(OpenStore(FIniPath)->value(name), v))
        return def;
    return v != 0;
}

int32_t TRegInfo::ReadRegInteger(const QString& name, int32_t def) const {
    int32_t v = 0;
    if (!StrictInt(OpenStore(FIniPath)->value(name), v))
        return def;
    return v;
}

// Only a byte array of exactly 8 bytes is a float. A float typed by hand as "3.175" is text, not a
// byte array, and reads as the default.
double TRegInfo::ReadRegFloat(const QString& name, double def) const {
    const QVariant v = OpenStore(FIniPath)->value(name);
    if (v.typeId() != QMetaType::QByteArray)
        return def;
    const QByteArray bytes = v.toByteArray();
    if (bytes.size() != 8)
        return def;
    // The bytes are always read as little-endian, whatever the host's order, and memcpy turns the
    // 64 bits back into the double bit for bit, matching WriteRegFloat.
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// A missing key, or a value of any other kind such as a byte array, gives the empty text. Callers
// needing to tell missing from empty use Contains.
QString TRegInfo::ReadRegString(const QString& name) const {
    const QVariant v = OpenStore(FIniPath)->value(name);
    if (v.typeId() != QMetaType::QString)
        return QString();
    return v.toString();
}

namespace {

// Empty until SetSettingsWriteFailureHandler is called; WriteValue tests it before calling.
TMessageHandler GWriteFailureHandler;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// QSettings only says that the file could not be written; the file system tells why.
QString WriteFailureReason(const QString& path) {
    // A folder sitting at the file's own path is reported first, before any folder above it is
    // examined.
    const QFileInfo info(path);
    if (info.isDir())
        return TRegInfo::tr("it is a folder");
    // Walks up to the nearest folder that exists. At the root, absolutePath returns the path
    // itself, which ends the loop. For example, for /a/b/c.ini where only /a exists, folder
    // becomes /a.
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    // An existing ancestor that is a plain file stops the missing folders below it from ever being
    // created.
    if (QFileInfo::exists(folder) && !QFileInfo(folder).isDir())
        return TRegInfo::tr("\"%1\" is a file, not a folder").arg(Native(folder));
    // A read-only file is named before an unwritable folder, since the file itself is what the
    // write needs.
    if (info.exists() && !info.isWritable())
        return TRegInfo::tr("the file is read-only");
    if (QFileInfo(folder).isDir() && !QFileInfo(folder).isWritable())
        return TRegInfo::tr("the folder \"%1\" cannot be written").arg(Native(folder));
    // Reached when the file system shows no cause, so both likely causes are named together.
    return TRegInfo::tr("the disk is full or the file cannot be written");
}

} // namespace

void SetSettingsWriteFailureHandler(TMessageHandler handler) {
    GWriteFailureHandler = std::move(handler);
}

// sync flushes at once, so status describes this very write. Only AccessError produces a message.
// FWriteFailure is set here and never cleared, so it keeps the last refusal after later writes
// succeed.
void TRegInfo::WriteValue(const QString& name, const QVariant& value) {
    auto store = OpenStore(FIniPath);
    store->setValue(name, value);
    store->sync();
    if (store->status() != QSettings::AccessError)
        return;
    const QString file = store->fileName();
    // The store's own file name is used, so the message names the real file for the native store
    // as well as for a given INI path.
    FWriteFailure = tr("Settings cannot be saved to \"%1\": %2").arg(Native(file), WriteFailureReason(file));
    if (GWriteFailureHandler)
        GWriteFailureHandler(FWriteFailure);
}

void TRegInfo::WriteRegBool(const QString& name, bool v) {
    // A boolean is kept as the integer 0 or 1, so it reads back through StrictInt like any
    // integer.
    WriteValue(name, v ? 1 : 0);
}

void TRegInfo::WriteRegInteger(const QString& name, int32_t v) {
    WriteValue(name, static_cast<int>(v));
}

void TRegInfo::WriteRegFloat(const QString& name, double v) {
    // Copies the double's bit pattern unchanged and lays it out little-endian in 8 bytes, the
    // exact size ReadRegFloat demands.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian<quint64>(bits, bytes.data());
    WriteValue(name, bytes);
}

void TRegInfo::WriteRegString(const QString& name, const QString& v) {
    WriteValue(name, v);
}

// Tells a key that was never written apart from one holding the empty text. The chart lists rely
// on this so that an empty list stays empty.
bool TRegInfo::Contains(const QString& name) const {
    return OpenStore(FIniPath)->contains(name);
}

QString TRegInfo::StorePath() const {
    return OpenStore(FIniPath)->fileName();
}

// The properties, with the defaults of a first run --------------------------------------------------------------

QString TRegInfo::ExportFile() const {
    return ReadRegString(QStringLiteral("ExportFile"));
}
void TRegInfo::SetExportFile(const QString& v) {
    WriteRegString(QStringLiteral("ExportFile"), v);
}
QString TRegInfo::ExportPath() const {
    return ReadRegString(QStringLiteral("ExportPath"));
}
void TRegInfo::SetExportPath(const QString& v) {
    WriteRegString(QStringLiteral("ExportPath"), v);
}
int32_t TRegInfo::FormHeight() const {
    return ReadRegInteger(QStringLiteral("FormHeight"), -1);
}
void TRegInfo::SetFormHeight(int32_t v) {
    WriteRegInteger(QStringLiteral("FormHeight"), v);
}
int32_t TRegInfo::PicturesHeight() const {
    return ReadRegInteger(QStringLiteral("PicturesHeight"), -1);
}
void TRegInfo::SetPicturesHeight(int32_t v) {
    WriteRegInteger(QStringLiteral("PicturesHeight"), v);
}
int32_t TRegInfo::FormLeft() const {
    return ReadRegInteger(QStringLiteral("FormLeft"), -1);
}
void TRegInfo::SetFormLeft(int32_t v) {
    WriteRegInteger(QStringLiteral("FormLeft"), v);
}
int32_t TRegInfo::FormTop() const {
    return ReadRegInteger(QStringLiteral("FormTop"), -1);
}
void TRegInfo::SetFormTop(int32_t v) {
    WriteRegInteger(QStringLiteral("FormTop"), v);
}
int32_t TRegInfo::FormWidth() const {
    return ReadRegInteger(QStringLiteral("FormWidth"), -1);
}
void TRegInfo::SetFormWidth(int32_t v) {
    WriteRegInteger(QStringLiteral("FormWidth"), v);
}
int32_t TRegInfo::WindowState() const {
    return ReadRegInteger(QStringLiteral("WindowState"), 0);
}
void TRegInfo::SetWindowState(int32_t v) {
    WriteRegInteger(QStringLiteral("WindowState"), v);
}
bool TRegInfo::Filter() const {
    return ReadRegBool(QStringLiteral("Filter"), false);
}
void TRegInfo::SetFilter(bool v) {
    WriteRegBool(QStringLiteral("Filter"), v);
}
bool TRegInfo::Pictures() const {
    return ReadRegBool(QStringLiteral("Pictures"), true);
}
void TRegInfo::SetPictures(bool v) {
    WriteRegBool(QStringLiteral("Pictures"), v);
}
bool TRegInfo::Live() const {
    return ReadRegBool(QStringLiteral("Live"), true);
}
void TRegInfo::SetLive(bool v) {
    WriteRegBool(QStringLiteral("Live"), v);
}
bool TRegInfo::SetupOn(const TSetupInfo& Setup) const {
    return ReadRegBool(QString::fromLatin1(Setup.SettingKey), true);
}
void TRegInfo::SetSetupOn(const TSetupInfo& Setup, bool v) {
    WriteRegBool(QString::fromLatin1(Setup.SettingKey), v);
}
// The double nearest to 25.4 / 120, that is 120 threads per inch.
double TRegInfo::LowParam() const {
    return ReadRegFloat(QStringLiteral("LowParam"), 0.21166666666666667);
}
void TRegInfo::SetLowParam(double v) {
    WriteRegFloat(QStringLiteral("LowParam"), v);
}
double TRegInfo::HighParam() const {
    return ReadRegFloat(QStringLiteral("HighParam"), 3.175);
}
void TRegInfo::SetHighParam(double v) {
    WriteRegFloat(QStringLiteral("HighParam"), v);
}
double TRegInfo::RedParam() const {
    return ReadRegFloat(QStringLiteral("RedParam"), 20);
}
void TRegInfo::SetRedParam(double v) {
    WriteRegFloat(QStringLiteral("RedParam"), v);
}
double TRegInfo::OverParam() const {
    return ReadRegFloat(QStringLiteral("OverParam"), 32);
}
void TRegInfo::SetOverParam(double v) {
    WriteRegFloat(QStringLiteral("OverParam"), v);
}
QString TRegInfo::Machine() const {
    const QString s = ReadRegString(QStringLiteral("Machine"));
    // A stored empty name reads as the default name, just as a missing one does.
    return s.isEmpty() ? QStringLiteral("Corvane KR9") : s;
}
void TRegInfo::SetMachine(const QString& v) {
    WriteRegString(QStringLiteral("Machine"), v);
}
QString TRegInfo::Units() const {
    return ReadRegString(QStringLiteral("Units"));
}
void TRegInfo::SetUnits(const QString& v) {
    WriteRegString(QStringLiteral("Units"), v);
}
int32_t TRegInfo::WizardCalc() const {
    return ReadRegInteger(QStringLiteral("WizardCalc"), 1);
}
void TRegInfo::SetWizardCalc(int32_t v) {
    WriteRegInteger(QStringLiteral("WizardCalc"), v);
}
double TRegInfo::WizardValue() const {
    return ReadRegFloat(QStringLiteral("WizardValue"), 1);
}
void TRegInfo::SetWizardValue(double v) {
    WriteRegFloat(QStringLiteral("WizardValue"), v);
}

QString TRegInfo::ChartInchPitches() const {
    // Only a missing key gives the default list, written with a full stop as the decimal point; a
    // stored empty text is returned as it is.
    if (!Contains(QStringLiteral("ChartInchPitches")))
        return QString::fromStdString(FormatPitchList(DefaultInchPitches(), "."));
    return ReadRegString(QStringLiteral("ChartInchPitches"));
}
void TRegInfo::SetChartInchPitches(const QString& v) {
    WriteRegString(QStringLiteral("ChartInchPitches"), v);
}
QString TRegInfo::ChartMetricPitches() const {
    if (!Contains(QStringLiteral("ChartMetricPitches")))
        return QString::fromStdString(FormatPitchList(DefaultMetricPitches(), "."));
    return ReadRegString(QStringLiteral("ChartMetricPitches"));
}
void TRegInfo::SetChartMetricPitches(const QString& v) {
    WriteRegString(QStringLiteral("ChartMetricPitches"), v);
}
double TRegInfo::ChartTolerance() const {
    return ReadRegFloat(QStringLiteral("ChartTolerance"), DefaultChartTolerance);
}
void TRegInfo::SetChartTolerance(double v) {
    WriteRegFloat(QStringLiteral("ChartTolerance"), v);
}
int32_t TRegInfo::ChartGearset() const {
    return ReadRegInteger(QStringLiteral("ChartGearset"), 1);
}
void TRegInfo::SetChartGearset(int32_t v) {
    WriteRegInteger(QStringLiteral("ChartGearset"), v);
}
QString TRegInfo::ChartBuyable() const {
    // Same rule as the pitch lists: the default tooth list only when the key is absent.
    if (!Contains(QStringLiteral("ChartBuyable")))
        return QString::fromStdString(FormatToothList(DefaultBuyableTeeth()));
    return ReadRegString(QStringLiteral("ChartBuyable"));
}
void TRegInfo::SetChartBuyable(const QString& v) {
    WriteRegString(QStringLiteral("ChartBuyable"), v);
}
QString TRegInfo::Language() const {
    return ReadRegString(QStringLiteral("Language"));
}
void TRegInfo::SetLanguage(const QString& v) {
    WriteRegString(QStringLiteral("Language"), v);
}

namespace {
// Not owned here. Null means RegInfo falls back to the user's own store.
TRegInfo* GRegInfo = nullptr;
} // namespace

TRegInfo& RegInfo() {
    // The user's store is constructed on the first call, even while a replacement is set, and
    // lives until the process ends.
    static TRegInfo userStore;
    return GRegInfo ? *GRegInfo : userStore;
}

// The caller keeps ownership and must keep the object alive while it is set. Passing nullptr
// returns to the user's store.
void SetRegInfo(TRegInfo* regInfo) {
    GRegInfo = regInfo;
}

QString TRegInfo::ExportFormat() const {
    return ReadRegString(QStringLiteral("ExportFormat"));
}
void TRegInfo::SetExportFormat(const QString& v) {
    WriteRegString(QStringLiteral("ExportFormat"), v);
}

int32_t TRegInfo::Starts() const {
    const int32_t v = ReadRegInteger(QStringLiteral("Starts"), 1);
    // A stored 0, a negative value or anything above MaxStarts reads as 1, just as a missing value
    // does.
    return v >= 1 && v <= MaxStarts ? v : 1;
}
void TRegInfo::SetStarts(int32_t v) {
    WriteRegInteger(QStringLiteral("Starts"), v);
}
