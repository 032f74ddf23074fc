#include "ui/uLiveRun.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "data/uGlobals.h"
#include "data/uRunStatusText.h"
#include "ui/fCalc.h"

// One run: its own copies of the gears, since the gear list may be reloaded or given another pitch while the worker
// reads them, and the dialog that holds the worker.
struct TLiveRun::TJob {
    std::deque<TGear> Gears;
    TGearset Set;
    TRunConfig Config;
    std::unique_ptr<TfrmCalc> Run; // declared after the gears: it goes first, waiting for its worker
    bool Superseded = false;       // a newer change came: the answer is not wanted, the run starts over
    bool Shown = false;            // the progress dialog is up
    QString Status;                // the run's last status text, for the dialog's status line
};

TLiveRun::TLiveRun(QWidget* Window, TLiveRunHost Host) : QObject(Window), FWindow(Window), FHost(std::move(Host)) {
    FPause = new QTimer(this);
    FPause->setSingleShot(true);
    connect(FPause, &QTimer::timeout, this, &TLiveRun::PauseEnded);
    FDialogDelay = new QTimer(this);
    FDialogDelay->setSingleShot(true);
    connect(FDialogDelay, &QTimer::timeout, this, &TLiveRun::ShowDialog);
}

TLiveRun::~TLiveRun() {
    Stop();
}

void TLiveRun::SetEnabled(bool On) {
    FEnabled = On;
    if (!On)
        Stop();
}

void TLiveRun::Arm(int Kind) {
    FKind = Kind;
}

bool TLiveRun::Busy() const {
    return FPause->isActive() || FJob != nullptr;
}

bool TLiveRun::DialogShown() const {
    return FJob && FJob->Shown;
}

void TLiveRun::Changed() {
    if (!FEnabled || !Armed())
        return;
    FPause->start(PauseMs);
}

void TLiveRun::PauseEnded() {
    // Half-typed input starts nothing, and leaves a run of the last good input to finish.
    if (!FHost.Ready())
        return;
    if (FJob) {
        // The newer input is searched once this run has wound down; its answer is dropped.
        if (!FJob->Superseded) {
            FJob->Superseded = true;
            FJob->Run->Abandon();
        }
        return;
    }
    Start();
}

void TLiveRun::Start() {
    auto Job = std::make_unique<TJob>();
    TGearset Listed;
    bool Filter = false;
    if (!FHost.Begin(FKind, Listed, Job->Config, Filter))
        return;
    for (const TGearsetItem& Item : Listed) {
        Job->Gears.push_back(*Item.Gear);
        Job->Set.push_back({&Job->Gears.back(), Item.Count});
    }
    Job->Run = std::make_unique<TfrmCalc>(Job->Set, Job->Config, WorkingParams, Filter, FWindow);
    TfrmCalc* Run = Job->Run.get();
    Run->FindNearest = true;
    Run->OnStatus = [this](const QString& Text) {
        if (!FJob)
            return;
        FJob->Status = Text;
        if (FJob->Shown)
            FHost.Status(Text);
    };
    // Hidden, the run ends when its worker returns; shown, when its dialog has closed.
    connect(Run, &TfrmCalc::Returned, this, [this, Run] {
        if (FJob && FJob->Run.get() == Run && !FJob->Shown)
            Done(Run);
    });
    connect(Run, &QDialog::finished, this, [this, Run] {
        if (FJob && FJob->Run.get() == Run && FJob->Shown)
            Done(Run);
    });
    FJob = std::move(Job);
    if (OnRun)
        OnRun(Run);
    Run->Start();
    FDialogDelay->start(DialogDelayMs);
}

void TLiveRun::ShowDialog() {
    if (!FJob || FJob->Superseded || FJob->Run->SearchEnded())
        return;
    FJob->Shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FHost.Status(FJob->Status.isEmpty() ? RunStatusText({.Phase = TRunPhase::Calculating}) : FJob->Status);
    // Modal, as from the menu: the window takes no input until the run has ended or been cancelled.
    FJob->Run->show();
}

void TLiveRun::Done(TfrmCalc* Run) {
    FDialogDelay->stop();
    // Out of the member first: showing the answer may let events run (an error box), and a change then starts anew.
    std::unique_ptr<TJob> Job = std::move(FJob);
    if (Job->Shown)
        QApplication::restoreOverrideCursor();
    const bool Superseded = Job->Superseded;
    if (!Superseded)
        FHost.Finish(*Run, Job->Config);
    // The worker has returned and reads the gears no more; the dialog goes once the signal that got here is done.
    Job->Run.release()->deleteLater();
    Job.reset();
    if (Superseded) {
        if (!FJob && FHost.Ready())
            Start();
        return;
    }
    ++FAnswers;
    emit Answered();
}

void TLiveRun::Stop() {
    FPause->stop();
    FDialogDelay->stop();
    if (!FJob)
        return;
    std::unique_ptr<TJob> Job = std::move(FJob);
    if (Job->Shown)
        QApplication::restoreOverrideCursor();
    Job->Run.reset(); // stops the worker and waits for it
}
