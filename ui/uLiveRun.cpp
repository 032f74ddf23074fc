#include "ui/uLiveRun.h"

#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include "data/uGlobals.h"
#include "ui/fCalc.h"
#include "ui/uLiveProgress.h"

// One run: its own copies of the gears, since the gear list may be reloaded or given another pitch while the worker
// reads them, and the hidden dialog that holds the worker.
struct TLiveRun::TJob {
    std::deque<TGear> Gears;
    TGearset Set;
    TRunConfig Config;
    std::unique_ptr<TfrmCalc> Run; // declared after the gears: it goes first, waiting for its worker
    bool Superseded = false;       // its answer is not wanted
    bool Restart = false;          // superseded by a change whose run starts once this one has wound down
};

TLiveRun::TLiveRun(QWidget* Window, TLiveRunHost Host, TLiveProgress* Progress)
    : QObject(Window), FWindow(Window), FHost(std::move(Host)), FProgress(Progress) {
    FPause = new QTimer(this);
    FPause->setSingleShot(true);
    connect(FPause, &QTimer::timeout, this, &TLiveRun::PauseEnded);
    FProgressDelay = new QTimer(this);
    FProgressDelay->setSingleShot(true);
    connect(FProgressDelay, &QTimer::timeout, this, &TLiveRun::ShowProgress);
    // Esc stops a run only while one is going; otherwise the key is left to whatever has the focus.
    FEscape = new QShortcut(QKeySequence(Qt::Key_Escape), Window);
    FEscape->setContext(Qt::WindowShortcut);
    FEscape->setEnabled(false);
    connect(FEscape, &QShortcut::activated, this, &TLiveRun::Cancel);
    if (FProgress)
        connect(FProgress, &TLiveProgress::StopClicked, this, &TLiveRun::Cancel);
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

bool TLiveRun::ProgressShown() const {
    return FJob && FProgress && FProgress->isVisible();
}

void TLiveRun::Changed() {
    if (!FEnabled || !Armed())
        return;
    // What the run in progress searches is no longer on screen: it stops now, and the newer input runs after it.
    if (FJob)
        Supersede(false);
    FPause->start(PauseMs);
}

void TLiveRun::Drop() {
    FPause->stop();
    if (FJob)
        Supersede(false);
}

void TLiveRun::PauseEnded() {
    // Half-typed input starts nothing.
    if (!FHost.Ready())
        return;
    if (FJob) {
        Supersede(true);
        return;
    }
    Start();
}

void TLiveRun::Supersede(bool Restart) {
    FJob->Restart = Restart;
    if (FJob->Superseded)
        return;
    FJob->Superseded = true;
    FJob->Run->Abandon();
    HideProgress();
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
    Run->OnStatus = [this, Run](const QString& Text) {
        if (FProgress && FJob && FJob->Run.get() == Run)
            FProgress->SetStatus(Text);
    };
    // The dialog is never shown: the run ends when its worker returns.
    connect(Run, &TfrmCalc::Returned, this, [this, Run] {
        if (FJob && FJob->Run.get() == Run)
            Done(Run);
    });
    FJob = std::move(Job);
    FEscape->setEnabled(true);
    if (OnRun)
        OnRun(Run);
    Run->Start();
    FProgressDelay->start(ProgressDelayMs);
}

void TLiveRun::ShowProgress() {
    if (!FJob || FJob->Superseded || FJob->Run->SearchEnded() || !FProgress)
        return;
    FProgress->Follow(FJob->Run.get());
}

void TLiveRun::HideProgress() {
    FProgressDelay->stop();
    if (FProgress)
        FProgress->Hide();
}

void TLiveRun::Done(TfrmCalc* Run) {
    HideProgress();
    FEscape->setEnabled(false);
    // Out of the member first: showing the answer may let events run (an error box), and a change then starts anew.
    std::unique_ptr<TJob> Job = std::move(FJob);
    const bool Superseded = Job->Superseded;
    const bool Restart = Job->Restart;
    if (!Superseded)
        FHost.Finish(*Run, Job->Config);
    // The worker has returned and reads the gears no more; the dialog goes once the signal that got here is done.
    Job->Run.release()->deleteLater();
    Job.reset();
    if (Superseded) {
        if (Restart && !FJob && FHost.Ready())
            Start();
        return;
    }
    ++FAnswers;
    emit Answered();
}

void TLiveRun::Cancel() {
    FPause->stop();
    if (!FJob || FJob->Superseded) {
        // Nothing is going that has an answer to show: what waited for its run is dropped.
        if (FJob)
            FJob->Restart = false;
        if (FHost.Stopped)
            FHost.Stopped();
        return;
    }
    // As Cancel in the progress dialog: the trains found so far are kept, and the answer comes as usual.
    FJob->Run->btnCancelClick();
}

void TLiveRun::Stop() {
    FPause->stop();
    HideProgress();
    FEscape->setEnabled(false);
    if (!FJob)
        return;
    std::unique_ptr<TJob> Job = std::move(FJob);
    Job->Run.reset(); // stops the worker and waits for it
}
