/*
 * Runs the check and card commands. Each one finds the setup by its command-line number, parses
 * the six tooth counts, loads the machine and runs CheckTrain, refusing an invalid train as a
 * usage error (exit 2). check prints the report on out and may also save a PNG drawing; card only
 * saves a PDF threading card. Confirmations of written files go to err, so out holds nothing but
 * the report.
 */
#include "cli/uCliCheck.h"

#include <QDir>

#include "calc/run/uSetups.h"
#include "cli/uCliArgs.h"
#include "cli/uCliShared.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uThreadText.h"
#include "data/uTrainReportText.h"
#include "render/uChartPage.h"
#include "render/uThreadingCard.h"
#include "render/uTrainDiagram.h"

// Called from main before any application exists, to decide whether the graphical one is needed.
bool CliWantsTrainImage(const QStringList& args) {
    return CommandHasOption(args, QStringLiteral("check"), QStringLiteral("png")) ||
           CommandHasOption(args, QStringLiteral("card"), QStringLiteral("pdf"));
}

TTrainTeeth ParseTrainOption(const QString& text) {
    const QStringList parts = text.split(u',');
    // The count is checked first, so "35,30" is refused before any part is parsed.
    if (parts.size() != 6)
        throw ECliUsage(QStringLiteral("--train needs six tooth counts separated by commas "
                                       "(DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW; 0 where there is no gear), "
                                       "not '%1'")
                            .arg(text));
    TTrainTeeth teeth{};
    // The error message shows the part trimmed, so padding around a comma is not echoed.
    for (int i = 0; i < 6; ++i)
        if (!ParseTeethText(parts[i].toStdString(), teeth[static_cast<size_t>(i)]))
            throw ECliUsage(QStringLiteral("--train: '%1' is not a tooth count").arg(parts[i].trimmed()));
    return teeth;
}

int CmdCheck(const QStringList& args, std::ostream& out, std::ostream& err) {
    const TCliArgs options(args,
                           {QStringLiteral("setup"), QStringLiteral("train"), QStringLiteral("machine"),
                            QStringLiteral("machine-name"), QStringLiteral("png"), QStringLiteral("starts")},
                           {});
    // Choice returns a position in SetupCliNumbers that is then used as an index into SetupTable,
    // which relies on both listing the setups in the same order.
    const int32_t setup =
        SetupTable[static_cast<size_t>(options.Choice(QStringLiteral("setup"), SetupCliNumbers()))].Number;
    const TTrainTeeth teeth = ParseTrainOption(options.Required(QStringLiteral("train")));
    const int32_t starts = StartsOption(options);
    const bool drawing = options.Has(QStringLiteral("png"));
    if (drawing)
        RequireGraphicalApplication(QStringLiteral("--png"));
    LoadMachine(options, err);

    const TTrainCheck check = CheckTrain(setup, teeth, WorkingParams);
    // An invalid train is reported as bad usage, with exit code 2.
    if (!check.Valid)
        throw ECliUsage(TrainCheckErrorText(check));
    for (const QString& line : ThreadingReportLines(check, WorkingParams, starts, LocaleDecimalSeparator()))
        WriteLine(out, line);
    if (drawing) {
        const QString path = options.Value(QStringLiteral("png"));
        QString error;
        if (!SaveTrainPng(path, check, WorkingParams, error))
            throw ECliFailure(error);
        WriteLine(err, QStringLiteral("Drawing written to %1").arg(QDir::toNativeSeparators(path)));
    }
    return 0;
}

int CmdCard(const QStringList& args, std::ostream& out, std::ostream& err) {
    (void)out;
    const TCliArgs options(args,
                           {QStringLiteral("setup"), QStringLiteral("train"), QStringLiteral("machine"),
                            QStringLiteral("machine-name"), QStringLiteral("pdf"), QStringLiteral("starts")},
                           {});
    const int32_t setup =
        SetupTable[static_cast<size_t>(options.Choice(QStringLiteral("setup"), SetupCliNumbers()))].Number;
    const TTrainTeeth teeth = ParseTrainOption(options.Required(QStringLiteral("train")));
    const int32_t starts = StartsOption(options);
    // Unlike check's optional --png, --pdf is required here, and its absence is a usage error.
    const QString path = options.Required(QStringLiteral("pdf"));
    RequireGraphicalApplication(QStringLiteral("--pdf"));
    LoadMachine(options, err);

    const TTrainCheck check = CheckTrain(setup, teeth, WorkingParams);
    if (!check.Valid)
        throw ECliUsage(TrainCheckErrorText(check));
    QString error;
    if (!SaveThreadingCardPdf(path, check, WorkingParams, starts, DefaultChartPageSize(), error))
        throw ECliFailure(error);
    WriteLine(err, QStringLiteral("Threading card written to %1").arg(QDir::toNativeSeparators(path)));
    return 0;
}
