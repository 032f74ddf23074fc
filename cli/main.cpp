#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "uCli.h"
#include "uCliStream.h"
#ifdef KR9_CLI_DRAWING
#include <QGuiApplication>

#include "uChartPage.h"
#include "uCliChart.h"
#include "uCliCheck.h"
#include "uTrainDiagram.h"
#endif

int main(int argc, char* argv[]) {
    // Standard output through a buffer that keeps why a write failed; the run checks it before it ends.
    TFdOutputBuffer stdoutBuffer(fileno(stdout));
    std::ostream out(&stdoutBuffer);
#ifdef KR9_CLI_DRAWING
    // Only a drawing needs fonts, and so a graphical application; it never shows a window.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (CliWantsTrainImage(raw) || CliWantsChartPdf(raw)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        SetChartPdfWriter(
            [](const QString& path, const TChartResult& result, const TCliChartPage& page, QString& error) {
                const TChartPageInfo info{page.MachineName, page.GearsetName, page.SetupsText,
                                          page.DateText,    page.StdFeed,     page.DecimalSeparator};
                return SaveChartPdf(path, result, info, DefaultChartPageSize(), error);
            });
        SetTrainImageWriter([](const QString& path, const TTrainCheck& check, const TWorkingParams& machine,
                               QString& error) { return SaveTrainPng(path, check, machine, error); });
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        return RunCli(args, out, std::cerr, isatty(fileno(stderr)) != 0);
    }
#endif
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return RunCli(args, out, std::cerr, isatty(fileno(stderr)) != 0);
}
