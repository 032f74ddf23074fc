// Keystroke to answer on the window's own path (offscreen): the main window over the shipped gears.txt and machine,
// Live on, the gear set searched once from the menu; then, for each case, the last key of the wanted value is typed
// and the time is taken until the grid holds the answer and the window has been drawn, the pause after the key
// included; beside it, the same search from the menu (the key to the window drawn again, its progress dialog
// included). The chart dialog the same way: a key on its tolerance until its table is made again and drawn. Prints
// the median and the worst of each case, and how often a live run took long enough to show its progress in the window.
// Usage: bench_live [REPEATS]   (wall-clock times: run it on a quiet machine, or compare the medians)
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uRegInfo.h"
#include "ui/fChart.h"
#include "ui/fKR9.h"
#include "ui/uLiveRun.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"

namespace {

using TClock = std::chrono::steady_clock;

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

double Worst(const std::vector<double>& Values) {
    return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
}

// The process's CPU time, every thread, in ms: unlike the clock, other programs on the machine hardly change it.
double CpuMs() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    const auto Ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return Ms(Usage.ru_utime) + Ms(Usage.ru_stime);
}

struct TTimes {
    std::vector<double> Ms;    // wall clock
    std::vector<double> CpuMs; // CPU time of the process
    int Dialogs = 0;

    // Starts one timing; Stop ends it.
    void Start() {
        FStart = TClock::now();
        FCpu = ::CpuMs();
    }
    void Stop() {
        Ms.push_back(std::chrono::duration<double, std::milli>(TClock::now() - FStart).count());
        CpuMs.push_back(::CpuMs() - FCpu);
    }

private:
    TClock::time_point FStart;
    double FCpu = 0;
};

void WaitWhile(const std::function<bool()>& Busy) {
    while (Busy())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TypeOver(QLineEdit* Box, const QString& Text) {
    Box->setFocus(Qt::TabFocusReason);
    Box->selectAll();
    QTest::keyClick(Box, Qt::Key_Backspace);
    QTest::keyClicks(Box, Text);
}

struct TCase {
    const char* Name;
    QRadioButton* TfrmKR9::*Unit;
    const char* Low;
    const char* High;
};

// The search from the menu: its action to the window drawn with the answer.
TTimes TimeMenu(TfrmKR9& w, QAction* Menu, int Repeats) {
    TTimes Times;
    for (int r = 0; r < Repeats; ++r) {
        Times.Start();
        Menu->trigger();
        w.repaint();
        Times.Stop();
    }
    return Times;
}

// Types High but its last key, lets that run end, then times the last key to the drawn answer.
TTimes TimeCase(TfrmKR9& w, QAction* Menu, const TCase& Case, int Repeats) {
    QTest::mouseClick(w.*Case.Unit, Qt::LeftButton);
    TypeOver(w.edtLow, QString::fromLatin1(Case.Low));
    TypeOver(w.edtHigh, QString::fromLatin1(Case.High));
    Menu->trigger();
    const QString High = QString::fromLatin1(Case.High);
    TTimes Times;
    for (int r = 0; r < Repeats; ++r) {
        TypeOver(w.edtHigh, High.left(High.size() - 1));
        WaitWhile([&] { return w.Live()->Busy(); });
        const int Before = w.Live()->Answers();
        Times.Start();
        QTest::keyClick(w.edtHigh, High.back().toLatin1());
        bool Dialog = false;
        WaitWhile([&] {
            Dialog = Dialog || w.Live()->ProgressShown();
            // The key may give back the inputs of the answer shown: then no run is needed, and none comes.
            return w.Live()->Busy() || (w.Live()->Answers() == Before && w.AnswerStale());
        });
        w.repaint();
        Times.Stop();
        Times.Dialogs += Dialog ? 1 : 0;
    }
    return Times;
}

TTimes TimeChart(int Kind, int Repeats) {
    TfrmChart Dialog(AllSetups());
    Dialog.show();
    Dialog.btnDefaultsClick();
    Dialog.comGearset->setCurrentIndex(Kind);
    Dialog.btnCalculateClick();
    WaitWhile([&] { return Dialog.Busy(); });
    TTimes Times;
    for (int r = 0; r < Repeats; ++r) {
        const int Before = Dialog.Answers();
        Times.Start();
        QTest::keyClick(Dialog.edtTolerance, r % 2 == 0 ? Qt::Key_Up : Qt::Key_Down);
        WaitWhile([&] { return Dialog.Busy() || Dialog.Answers() == Before; });
        Dialog.repaint();
        Times.Stop();
    }
    return Times;
}

std::string Figures(const TTimes& t) {
    char Text[80];
    std::snprintf(Text, sizeof Text, "%6.1f %6.1f / %6.1f %6.1f", Median(t.Ms), Worst(t.Ms), Median(t.CpuMs),
                  Worst(t.CpuMs));
    return Text;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const int Repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    // The shipped gears and machine, and settings of its own, in a temporary folder.
    QTemporaryDir Dir;
    TRegInfo Reg(Dir.filePath(QStringLiteral("kr9.ini")));
    SetRegInfo(&Reg);
    TQueuedPrompter Prompter;
    SetPrompter(&Prompter);
    QDir().mkpath(Dir.filePath(QStringLiteral("program")));
    QDir().mkpath(Dir.filePath(QStringLiteral("user")));
    QFile::copy(QStringLiteral(KR9_RESOURCES_DIR "/machines/corvane_kr9.ldf"),
                Dir.filePath(QStringLiteral("program/corvane_kr9.ldf")));
    QFile::copy(QStringLiteral(KR9_RESOURCES_DIR "/gears.txt"), Dir.filePath(QStringLiteral("gears.txt")));
    SetProgramFolder(Dir.filePath(QStringLiteral("program")));
    SetUserMachinesFolder(Dir.filePath(QStringLiteral("user")));
    Gears.SetFilePath(Dir.filePath(QStringLiteral("gears.txt")));
    Gears.Load();

    auto Window = std::make_unique<TfrmKR9>();
    TfrmKR9& w = *Window;
    w.resize(1200, 800);
    w.show();
    const TCase Cases[] = {{"19 TPI", &TfrmKR9::rbTPI, "19", "19"},
                           {"1.25 mm", &TfrmKR9::rbMm, "1.25", "1.25"},
                           {"8-120 TPI", &TfrmKR9::rbTPI, "8", "120"}};
    const std::pair<const char*, QAction*> Sets[] = {
        {"Standard", w.actCalculateStd}, {"On hand", w.actCalculateOnhand}, {"All", w.actCalculateAll}};
    std::printf("keystroke to the answer drawn, %d repeats, the pause of %d ms after the key included\n", Repeats,
                w.Live()->PauseMs);
    std::printf("wall clock median and worst, then the process's CPU time (all threads) median and worst\n");
    std::printf("%-10s %-10s %5s | %-31s %7s | %-31s\n", "gear set", "wanted", "rows", "live: wall / CPU, ms", "bar",
                "menu: wall / CPU, ms");
    for (const auto& [SetName, Menu] : Sets)
        for (const TCase& Case : Cases) {
            TTimes Live = TimeCase(w, Menu, Case, Repeats);
            const int Rows = w.ShownRows();
            TTimes FromMenu = TimeMenu(w, Menu, std::max(3, Repeats / 3));
            std::printf("%-10s %-10s %5d | %s %7d | %s\n", SetName, Case.Name, Rows, Figures(Live).c_str(),
                        Live.Dialogs, Figures(FromMenu).c_str());
            std::fflush(stdout);
        }
    Window.reset();

    std::printf(
        "\nthreading chart, default lists (55 pitches), all setups: a key on the tolerance to the table drawn\n");
    for (const int Kind : {int{gskStandard}, int{gskAll}}) {
        TTimes Times = TimeChart(Kind, std::max(3, Repeats / 3));
        std::printf("%-10s %-10s %5zu | %s\n", Kind == gskAll ? "All" : "Standard", "chart",
                    DefaultInchPitches().size() + DefaultMetricPitches().size(), Figures(Times).c_str());
        std::fflush(stdout);
    }
    SetPrompter(nullptr);
    SetRegInfo(nullptr);
    return 0;
}
