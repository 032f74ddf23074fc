#pragma once
// The progress dialog of a calculation run. The search runs on a worker thread through the window-free run core;
// the dialog's timer shows how far it has got and closes the dialog once the search has ended. Cancel asks the
// search to stop: the trains found before the stop are kept, and the filter then runs on them. Cancel pressed while
// the filter runs (or pressed a second time) stops the filter too: the trains are then shown unfiltered. After a
// Cancel the dialog closes the moment the run has returned.
#include <QDialog>
#include <QFuture>
#include <atomic>
#include <functional>

#include "calc/run/uNearestTrains.h"
#include "calc/run/uSearchRun.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TfrmCalc : public QDialog {
    Q_OBJECT
public:
    // The gear set is used by the worker until the dialog has closed; nothing else may touch it meanwhile.
    TfrmCalc(TGearset& gearset, const TRunConfig& config, const TWorkingParams& machine, bool filter,
             QWidget* parent = nullptr);
    ~TfrmCalc() override;

    // The run's result, once the dialog has closed.
    const TSearchResult& Result() const { return FResult; }
    TSearchResult TakeResult() { return std::move(FResult); }

    // Set before the dialog is shown: after a run that finds nothing (and was not cancelled), look for the nearest
    // trains beside the band in the same dialog, which Cancel stops as well.
    bool FindNearest = false;
    // Set with FindNearest: the band's own search has already run and found nothing; only the nearest are looked for.
    bool NearestOnly = false;
    // Whether that search ran, and what it found; read once the dialog has closed.
    bool NearestSearched() const { return FNearestSearched; }
    const TNearestTrains& Nearest() const { return FNearest; }
    bool SearchEnded() const { return FEnded.load(); }
    // The trains the search has counted at its latest progress call; safe on any thread.
    int32_t CountFound() const { return FCount.load(); }
    bool Finished() const { return FFinished; }

    // Starts the search without showing the dialog, for a run that shows it only when the run takes long; showing
    // the dialog later goes on with the same search.
    void Start();
    // Stops the search, its filter and the look for the nearest trains at once: the result is no longer wanted.
    void Abandon();
    // Called on the worker thread before the search starts (tests hold a run there).
    std::function<void()> BeforeSearch;

    // Shown on the GUI thread whenever the run reaches a new status text, except the last ("Done: ..."), which is
    // the result's DoneText() for the window to show after the dialog has closed.
    std::function<void(const QString&)> OnStatus;

    // Called on the searching thread, set before the dialog is shown: at every progress call of the search, and with
    // every status text of the run as it is reached. A test holds the run in a phase by blocking in one of them.
    std::function<void()> OnSearchProgress;
    std::function<void(const std::string&)> OnRunStatus;

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* labSolutions = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* FDisplayTimer = nullptr; // shows progress between the close checks of Timer1

signals:
    // The worker has returned; the result can be taken. Sent on the GUI thread, also while the dialog is hidden.
    void Returned();

public slots:
    void btnCancelClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void Timer1Timer();
    void ShowProgress();
    void SearchReturned();

    TGearset& FGearset;
    TRunConfig FConfig;
    TWorkingParams FMachine;
    bool FFilter;

    bool FStarted = false;  // the search is started once, however often the dialog becomes active
    bool FFinished = false; // the search has ended or Cancel was pressed
    std::atomic<bool> FCancel{false};
    std::atomic<bool> FCancelFilter{false};
    std::atomic<bool> FFiltering{false}; // the run has reached its filter
    std::atomic<bool> FEnded{false};
    std::atomic<bool> FAnyProgress{false};
    std::atomic<int32_t> FPosition{0};
    std::atomic<int32_t> FCount{0};
    std::atomic<bool> FNearestPhase{false};
    bool FNearestSearched = false; // written by the worker, read after it has ended
    TNearestTrains FNearest;
    std::atomic<int> FStatusCount{0}; // status texts reached so far; the texts themselves are in FStatusTexts
    std::vector<std::string> FStatusTexts;
    int FStatusShown = 0;
    QFuture<void> FFuture;
    TSearchResult FResult;
};
