#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "cli/uCli.h"
#include "cli/uCliChart.h"
#include "cli/uCliCheck.h"
#include "cli/uCliStream.h"
#include "data/uLanguage.h"

namespace {

int RunWithArguments(QCoreApplication& app, std::ostream& out) {
    InstallTranslations(app, ProcessLanguage());
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return RunCli(args, out, std::cerr, isatty(fileno(stderr)) != 0);
}

} // namespace

int main(int argc, char* argv[]) {
    // Standard output through a buffer that keeps why a write failed; the run checks it before it ends.
    TFdOutputBuffer stdoutBuffer(fileno(stdout));
    std::ostream out(&stdoutBuffer);
    // Only a drawing needs fonts, and so a graphical application; it never shows a window. Every other command
    // starts the core application alone, which is quicker.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (CliWantsTrainImage(raw) || CliWantsChartPdf(raw)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return RunWithArguments(app, out);
    }
    QCoreApplication app(argc, argv);
    return RunWithArguments(app, out);
}
