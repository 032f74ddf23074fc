#pragma once
// Answers as the user types. Once the window has run a search with a gear set, every change of its inputs runs
// that search again on the worker, a short pause after the last change; a newer change stops the run in progress and
// starts over, and only the answer of the newest run reaches the window. Nothing here is modal: a run that takes long
// shows its progress inside the window, with Stop (and Esc), while typing and clicks go on.
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

#include "calc/model/uGear.h"
#include "calc/run/uSearchRun.h"

class QShortcut;
class QTimer;
class QWidget;
#include "ui/uLiveProgress.h"
class TfrmCalc;

// What the window does for a run.
struct TLiveRunHost {
    // Whether the inputs as they stand can be searched: every box holds a number its unit accepts and nothing else
    // holds the window. Changes nothing.
    std::function<bool()> Ready;
    // Takes the inputs as a search from the menu does and fills the gear set of the kind (referring to the gear
    // list), the run's configuration and the filter switch. False when there is nothing to search; the window then
    // shows why itself.
    std::function<bool(int Kind, TGearset& Set, TRunConfig& Config, bool& Filter)> Begin;
    // Shows the run's answer as after a search from the menu; Run's search has returned.
    std::function<void(TfrmCalc& Run, const TRunConfig& Config)> Finish;
    // A run was stopped by the user before it began, or a change waiting for its run was dropped by Stop: no
    // answer follows for what is on screen.
    std::function<void()> Stopped;
};

class TLiveRun : public QObject {
    Q_OBJECT
public:
    // Window: the runs' parent; Progress: where a long run shows how far it has got (may be null).
    TLiveRun(QWidget* Window, TLiveRunHost Host, TLiveProgress* Progress = nullptr);
    ~TLiveRun() override;

    // Off stops what is waiting or running; nothing runs until it is on again.
    void SetEnabled(bool On);
    bool Enabled() const { return FEnabled; }
    // After a search of this gear-set kind, later changes run it again.
    void Arm(int Kind);
    bool Armed() const { return FKind >= 0; }
    int Kind() const { return FKind; }

    // An input changed: the run in progress is stopped at once (its answer is never shown), and a run follows once
    // the changes pause.
    void Changed();
    // The inputs on screen are not to be searched (half typed, or the answer shown is theirs already): drops the
    // change waiting for its run and stops the run in progress without waiting for it; nothing is shown.
    void Drop();
    // Drops the change waiting for its run and stops the run in progress, waiting for its worker; nothing is shown.
    void Stop();
    // The user's Stop (the button or Esc): the run in progress ends with what it has found, shown as after Cancel
    // from the menu; a change still waiting for its run is dropped.
    void Cancel();

    // A change waits for its run or a run is in progress.
    bool Busy() const;
    // Answers shown so far.
    int Answers() const { return FAnswers; }
    // A run is in progress (not only waiting for its pause).
    bool Running() const { return FJob != nullptr; }
    // Whether the run in progress shows its progress in the window.
    bool ProgressShown() const;

    int PauseMs = 30;          // after the last change, before the run starts
    int ProgressDelayMs = 300; // a run shows its progress once it has taken this long
    // Called with each run's hidden dialog before its search starts (tests set a gate there).
    std::function<void(TfrmCalc*)> OnRun;

signals:
    // A run's answer is in the window.
    void Answered();

private:
    struct TJob;

    void PauseEnded();
    void Start();
    void ShowProgress();
    void HideProgress();
    // Stops the run in progress without waiting; Restart: the inputs now on screen are searched once it has wound down.
    void Supersede(bool Restart);
    void Done(TfrmCalc* Run);

    QWidget* FWindow;
    TLiveRunHost FHost;
    QPointer<TLiveProgress> FProgress; // may go before this object, with the window's widgets
    QShortcut* FEscape;
    QTimer* FPause;
    QTimer* FProgressDelay;
    std::unique_ptr<TJob> FJob;
    bool FEnabled = true;
    int FKind = -1;
    int FAnswers = 0;
};
