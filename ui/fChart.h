#pragma once
// The threading chart dialog: the pitch lists, the tolerance and the gear sizes one can buy (kept in the settings),
// the gear set and the setups, the chart worked out on a worker thread with progress and Cancel, the gear to buy and
// the best pair, and the chart's way out to a CSV
// file, the printer or a PDF file. While Live is on, once a chart has been asked for, every change of the inputs
// works it out again a moment after the last one; a newer change stops the run in progress and starts over.
#include <QDialog>
#include <QFutureWatcher>
#include <array>
#include <atomic>
#include <functional>

#include "calc/chart/uChart.h"
#include "render/uChartPage.h"
#include "ui/uInputMarks.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTimer;

class TfrmChart : public QDialog {
    Q_OBJECT
public:
    // The setups start as the main window's switches; the machine in use and the gear list are read when the chart
    // is worked out.
    explicit TfrmChart(const TSetupSelection& Setups, QWidget* parent = nullptr);
    ~TfrmChart() override;

    // Works out the chart on the worker thread; the result shows when it is done.
    void btnCalculateClick();
    void btnCancelClick();
    void btnDefaultsClick();
    void btnExportCsvClick();
    void btnPrintClick();
    void btnSavePdfClick();

    bool Running() const { return FRunning; }
    // A change waits for its run, or a run is in progress.
    bool Busy() const;
    // Whether changes of the inputs work the chart out again (the main window's Live, read when the dialog opens).
    bool Live() const { return FLive; }
    // Charts shown so far.
    int Answers() const { return FAnswers; }
    // The run in progress was stopped for a newer change, which runs once it has wound down.
    bool Superseded() const { return FRestart; }
    // Called on the worker thread before each chart is worked out (tests hold a run there).
    std::function<void()> BeforeChart;
    const TChartResult& Result() const { return FResult; }
    bool HasResult() const { return FHasResult; }
    // What the printed page says about the run shown.
    TChartPageInfo PageInfo() const;

    QLineEdit* edtInchPitches = nullptr;
    QLineEdit* edtMetricPitches = nullptr;
    QLineEdit* edtBuyable = nullptr; // the gear sizes the gear to buy is chosen from
    QDoubleSpinBox* edtTolerance = nullptr;
    QComboBox* comGearset = nullptr;
    std::array<QCheckBox*, SetupCount> cbSetups{}; // named "cb" and the setup's SettingKey
    QLabel* labNote = nullptr;
    QProgressBar* pbChart = nullptr;
    QPushButton* btnCalculate = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnDefaults = nullptr;
    QTableWidget* tblChart = nullptr;
    QLabel* labBuy = nullptr;
    QLabel* labPair = nullptr; // the best pair to buy, when it fills more than one gear; hidden otherwise
    QTableWidget* tblBuy = nullptr;
    QPushButton* btnExportCsv = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSavePdf = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void ChartDone();

protected:
    void reject() override;

private:
    // The constructor's parts, called in the order the widgets are made (their tab order follows it).
    QGroupBox* BuildPitchesGroup(const TSetupSelection& Setups);
    QHBoxLayout* BuildRunRow();
    QSplitter* BuildTables();
    QHBoxLayout* BuildButtons();
    void LoadSettings();
    bool TakeInputs(TChartConfig& Config); // false after telling the user what is wrong
    // The inputs as a chart's configuration; false with the error and the list it is in.
    bool ReadInputs(TChartConfig& Config, QString& Error, QLineEdit*& Bad) const;
    void SaveInputs(const TChartConfig& Config);
    void StartChart(const TChartConfig& Config);
    void InputsChanged();
    void PauseEnded();
    // Marks the pitch lists that cannot be read, while live; true when both can.
    bool MarkLists();
    void ShowResult();
    void Fill(QTableWidget* Table, const std::vector<std::vector<std::string>>& Rows);
    void UpdateButtons();
    void ShowError(const QString& Text);
    QString StartFolder() const;

    QFutureWatcher<TChartResult> FWatcher;
    QTimer* FTimer = nullptr;
    QTimer* FPause = nullptr; // from the last change to the run
    bool FLive = true;
    bool FArmed = false;   // a chart was asked for: changes work it out again
    bool FRestart = false; // the run in progress was stopped for a newer change; its chart is not shown
    int FAnswers = 0;
    TInputMarks FMarks;
    std::atomic<bool> FCancel{false};
    std::atomic<int32_t> FProgress{0};
    bool FRunning = false;
    bool FHasResult = false;
    TChartResult FResult;
    TChartPageInfo FInfo;
    QString FLastFolder;
};
