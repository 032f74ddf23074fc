#pragma once
// Answers as the user types. Once the window has run a search with a gear set, every change of its inputs runs
// that search again on the worker, a short pause after the last change; a newer change stops the run in progress and
// starts over, and only complete answers reach the window. The progress dialog, with its Cancel, shows only when a
// run takes long.
#include <QObject>
#include <deque>
#include <functional>
#include <memory>

#include "calc/model/uGear.h"
#include "calc/run/uSearchRun.h"

class QTimer;
class QWidget;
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
    // The status line while the progress dialog is up.
    std::function<void(const QString&)> Status;
};

class TLiveRun : public QObject {
    Q_OBJECT
public:
    // Window: the progress dialog's parent.
    TLiveRun(QWidget* Window, TLiveRunHost Host);
    ~TLiveRun() override;

    // Off stops what is waiting or running; nothing runs until it is on again.
    void SetEnabled(bool On);
    bool Enabled() const { return FEnabled; }
    // After a search of this gear-set kind, later changes run it again.
    void Arm(int Kind);
    bool Armed() const { return FKind >= 0; }
    int Kind() const { return FKind; }

    // An input changed: a run follows once the changes pause.
    void Changed();
    // Drops the change waiting for its run and stops the run in progress, waiting for its worker; nothing is shown.
    void Stop();

    // A change waits for its run or a run is in progress.
    bool Busy() const;
    // Answers shown so far.
    int Answers() const { return FAnswers; }
    // Whether the run in progress shows its progress dialog.
    bool DialogShown() const;

    int PauseMs = 30;        // after the last change, before the run starts
    int DialogDelayMs = 500; // a run shows its progress dialog once it has taken this long
    // Called with each run's dialog before its search starts, still hidden (tests set a gate there).
    std::function<void(TfrmCalc*)> OnRun;

signals:
    // A run's answer is in the window.
    void Answered();

private:
    struct TJob;

    void PauseEnded();
    void Start();
    void ShowDialog();
    void Done(TfrmCalc* Run);

    QWidget* FWindow;
    TLiveRunHost FHost;
    QTimer* FPause;
    QTimer* FDialogDelay;
    std::unique_ptr<TJob> FJob;
    bool FEnabled = true;
    int FKind = -1;
    int FAnswers = 0;
};
