/*
 * Runs the commands that show data: gears, machine, machines and settings. Each command parses its
 * arguments with TCliArgs, loads what it shows, and writes one line per item to out, while notes
 * and problems go to err. The gear list is loaded into a local TGears, and LoadMachine fills the
 * global WorkingParams, which MachineLines then reads. ScanMachineFiles fills MachineList and
 * MachineCount for the catalogue, and the settings come from RegInfo(). Each command returns 0
 * when it ends; a --dp that is not greater than 0 is thrown as ECliUsage.
 */
#include "cli/uCliInfo.h"
#include "data/uCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>
#include <vector>

#include "calc/run/uSetups.h"
#include "calc/text/uFormat.h"
#include "cli/uCliShared.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uMachineKeys.h"
#include "data/uNumbers.h"
#include "data/uRegInfo.h"

namespace {

// Holds no data; it only gives this file's texts the translation context TCliInfo.
struct TCliInfo {
    Q_DECLARE_TR_FUNCTIONS(TCliInfo)
};

} // namespace

int CmdGears(const QStringList& args, std::ostream& out, std::ostream& err) {
    // The option names given here are "gears" and "dp", and the switch list is empty.
    const TCliArgs options(args, {QStringLiteral("gears"), QStringLiteral("dp")}, {});
    double dp = 20.0;
    if (options.Has(QStringLiteral("dp"))) {
        dp = NumberOption(options, QStringLiteral("dp"));
        // Written as !(dp > 0), the test also rejects NaN, because every comparison with NaN is
        // false.
        if (!(dp > 0))
            throw ECliUsage(TCliInfo::tr("--dp must be greater than 0"));
    }
    TGears gears;
    LoadGearList(gears, options, err);
    // The DP is set after loading, so every diameter below follows --dp.
    gears.SetAllDP(dp);
    // Numbers are written with the locale's decimal separator, as the help text promises.
    const std::string sep = LocaleDecimalSeparator().toStdString();
    for (int i = 0; i < gears.Count(); ++i) {
        const TGear* gear = gears.Items(i);
        // The sizes are kept in mm, and dividing by 25.4 gives inches: a pitch diameter of 25.4 mm
        // is written as 1 inch.
        const long double pcd = gear->PcdMm();
        const long double outside = gear->OutsideDiaMm();
        const std::string line = std::to_string(gear->Teeth()) + ' ' + std::to_string(gear->StdQty()) + ' ' +
                                 std::to_string(gear->OnHandQty()) + ' ' + FormatFixed(pcd / 25.4L, 5, 3, sep) + ' ' +
                                 FormatFixed(pcd, 5, 2, sep) + ' ' + FormatFixed(outside / 25.4L, 5, 3, sep) + ' ' +
                                 FormatFixed(outside, 5, 2, sep);
        out << line << '\n';
    }
    out.flush();
    return 0;
}

namespace {

// Every keyed field of a machine in the form its file holds it, in the order a file is read; DRIVER_TO_LEADSCREW is
// shown although never written.
QStringList MachineLines(const TWorkingParams& p) {
    QStringList lines;
    for (const TMachineKey& key : MachineKeys)
        if (MachineKeyInUse(p, key))
            lines << QString::fromLatin1(key.Name) + u'=' + MachineKeyValueText(p, key);
    return lines;
}

} // namespace

int CmdMachine(const QStringList& args, std::ostream& out, std::ostream& err) {
    const TCliArgs options(args, {QStringLiteral("machine")}, {});
    options.Required(QStringLiteral("machine"));
    // This fills the global WorkingParams, which is the machine that MachineLines reads on the
    // next line.
    LoadMachine(options, err);
    for (const QString& line : MachineLines(WorkingParams))
        WriteLine(out, line);
    return 0;
}

int CmdMachines(const QStringList& args, std::ostream& out, std::ostream& err) {
    const TCliArgs options(args, {}, {});
    // Messages from the scan go to err, so out holds only the catalogue lines.
    ScanMachineFiles([&err](const QString& text) { WriteLine(err, text); });
    const std::string remembered = RegInfo().Machine().toStdString();
    // As in the window, the last entry carrying the remembered name is the one in use.
    int selected = -1;
    // selected stays -1 when no entry carries the remembered name, and only that case leads to the
    // note at the end.
    for (int i = 0; i < MachineCount; ++i)
        if (MachineList[static_cast<size_t>(i)].NAME == remembered)
            selected = i;
    for (int i = 0; i < MachineCount; ++i) {
        const TWorkingParams& m = MachineList[static_cast<size_t>(i)];
        // An entry without a file name shows the built-in defaults instead of a path.
        const QString file = m.FileName.empty() ? TCliInfo::tr("(built-in defaults)")
                                                : QDir::toNativeSeparators(QString::fromStdString(m.FileName));
        WriteLine(out, QString(i == selected ? QStringLiteral("* ") : QStringLiteral("  ")) +
                           QString::fromStdString(m.NAME) + u'\t' + file);
    }
    // A missing remembered machine is only reported, and the command still returns 0.
    if (selected < 0)
        WriteLine(err, TCliInfo::tr("The remembered machine '%1' is not in the catalogue")
                           .arg(QString::fromStdString(remembered)));
    return 0;
}

int CmdSettings(const QStringList& args, std::ostream& out, std::ostream& err) {
    const TCliArgs options(args, {}, {});
    const TRegInfo& reg = RegInfo();
    const auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto n = [](int32_t v) { return QString::number(v); };
    const auto f = [](double v) { return FloatToStrGeneral(v); };
    // A vector keeps the settings in the order they are added, which is the order of the output.
    std::vector<std::pair<QString, QString>> settings;
    const auto add = [&settings](const QString& name, const QString& value) { settings.emplace_back(name, value); };
    add(QStringLiteral("ExportFile"), reg.ExportFile());
    add(QStringLiteral("ExportPath"), reg.ExportPath());
    add(QStringLiteral("FormHeight"), n(reg.FormHeight()));
    add(QStringLiteral("FormLeft"), n(reg.FormLeft()));
    add(QStringLiteral("FormTop"), n(reg.FormTop()));
    add(QStringLiteral("FormWidth"), n(reg.FormWidth()));
    add(QStringLiteral("WindowState"), n(reg.WindowState()));
    add(QStringLiteral("Filter"), b(reg.Filter()));
    add(QStringLiteral("Pictures"), b(reg.Pictures()));
    add(QStringLiteral("PicturesHeight"), n(reg.PicturesHeight()));
    add(QStringLiteral("Live"), b(reg.Live()));
    // Each entry of SetupTable adds one setting under its own key, in table order.
    for (const TSetupInfo& setup : SetupTable)
        add(QString::fromLatin1(setup.SettingKey), b(reg.SetupOn(setup)));
    add(QStringLiteral("LowParam"), f(reg.LowParam()));
    add(QStringLiteral("HighParam"), f(reg.HighParam()));
    add(QStringLiteral("RedParam"), f(reg.RedParam()));
    add(QStringLiteral("OverParam"), f(reg.OverParam()));
    add(QStringLiteral("Machine"), reg.Machine());
    add(QStringLiteral("Units"), reg.Units());
    add(QStringLiteral("WizardCalc"), n(reg.WizardCalc()));
    add(QStringLiteral("WizardValue"), f(reg.WizardValue()));
    add(QStringLiteral("ChartInchPitches"), reg.ChartInchPitches());
    add(QStringLiteral("ChartMetricPitches"), reg.ChartMetricPitches());
    add(QStringLiteral("ChartTolerance"), f(reg.ChartTolerance()));
    add(QStringLiteral("ChartGearset"), n(reg.ChartGearset()));
    add(QStringLiteral("ChartBuyable"), reg.ChartBuyable());
    add(QStringLiteral("Starts"), n(reg.Starts()));
    add(QStringLiteral("ExportFormat"), reg.ExportFormat());
    add(QStringLiteral("Language"), reg.Language());
    // The store path goes to err, so out holds only NAME=value lines.
    WriteLine(err, TCliInfo::tr("Settings store: %1").arg(QDir::toNativeSeparators(reg.StorePath())));
    for (const auto& [name, value] : settings)
        WriteLine(out, name + u'=' + value +
                           (reg.Contains(name) ? QString() :
                                               //: Marks a setting that is not stored, after its value
                                TCliInfo::tr(" (default)")));
    return 0;
}
