// Keystroke to answer on the window's own path (offscreen): the main window over the shipped gears.txt and machine,
// Live on, the gear set searched once from the menu; then, for each case, the last key of the wanted value is typed
// and the time is taken until the grid holds the answer and the window has been drawn, the pause after the key
// included. The chart dialog the same way: a key on its tolerance until its table is made again and drawn. Prints
// the median and the worst of each case, and how often a run took long enough to show its progress dialog.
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

struct TTimes {
    std::vector<double> Ms;
    int Dialogs = 0;
    double Median() {
        std::sort(Ms.begin(), Ms.end());
        return Ms.empty() ? 0 : Ms[Ms.size() / 2];
    }
    double Worst() const { return Ms.empty() ? 0 : *std::max_element(Ms.begin(), Ms.end()); }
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
        const auto Start = TClock::now();
        QTest::keyClick(w.edtHigh, High.back().toLatin1());
        bool Dialog = false;
        WaitWhile([&] {
            Dialog = Dialog || w.Live()->DialogShown();
            return w.Live()->Busy() || w.Live()->Answers() == Before;
        });
        w.repaint();
        Times.Ms.push_back(std::chrono::duration<double, std::milli>(TClock::now() - Start).count());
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
        const auto Start = TClock::now();
        QTest::keyClick(Dialog.edtTolerance, r % 2 == 0 ? Qt::Key_Up : Qt::Key_Down);
        WaitWhile([&] { return Dialog.Busy() || Dialog.Answers() == Before; });
        Dialog.repaint();
        Times.Ms.push_back(std::chrono::duration<double, std::milli>(TClock::now() - Start).count());
    }
    return Times;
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
    std::printf("%-10s %-10s %9s %9s %7s %s\n", "gear set", "wanted", "median ms", "worst ms", "rows", "dialogs");
    for (const auto& [SetName, Menu] : Sets)
        for (const TCase& Case : Cases) {
            TTimes Times = TimeCase(w, Menu, Case, Repeats);
            std::printf("%-10s %-10s %9.1f %9.1f %7d %d\n", SetName, Case.Name, Times.Median(), Times.Worst(),
                        w.ShownRows(), Times.Dialogs);
            std::fflush(stdout);
        }
    Window.reset();

    std::printf(
        "\nthreading chart, default lists (55 pitches), all setups: a key on the tolerance to the table drawn\n");
    for (const int Kind : {int{gskStandard}, int{gskAll}}) {
        TTimes Times = TimeChart(Kind, std::max(3, Repeats / 3));
        std::printf("%-10s %-10s %9.1f %9.1f\n", Kind == gskAll ? "All" : "Standard", "chart", Times.Median(),
                    Times.Worst());
        std::fflush(stdout);
    }
    SetPrompter(nullptr);
    SetRegInfo(nullptr);
    return 0;
}
