#pragma once
// The threading chart dialog: the pitch lists and the tolerance (kept in the settings), the gear set, the chart
// worked out on a worker thread with progress and Cancel, the gear to buy, and the chart's way out to a CSV file,
// the printer or a PDF file.
#include <QDialog>
#include <QFutureWatcher>
#include <atomic>

#include "calc/chart/uChart.h"
#include "render/uChartPage.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

class TfrmChart : public QDialog {
    Q_OBJECT
public:
    // The setups are the main window's switches; the machine in use and the gear list are read when the chart is
    // worked out.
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
    const TChartResult& Result() const { return FResult; }
    bool HasResult() const { return FHasResult; }
    // What the printed page says about the run shown.
    TChartPageInfo PageInfo() const;

    QLineEdit* edtInchPitches = nullptr;
    QLineEdit* edtMetricPitches = nullptr;
    QDoubleSpinBox* edtTolerance = nullptr;
    QComboBox* comGearset = nullptr;
    QLabel* labNote = nullptr;
    QProgressBar* pbChart = nullptr;
    QPushButton* btnCalculate = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnDefaults = nullptr;
    QTableWidget* tblChart = nullptr;
    QLabel* labBuy = nullptr;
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
    void LoadSettings();
    bool TakeInputs(TChartConfig& Config); // false after telling the user what is wrong
    void ShowResult();
    void Fill(QTableWidget* Table, const std::vector<std::vector<std::string>>& Rows);
    void UpdateButtons();
    void ShowError(const QString& Text);
    QString StartFolder() const;

    TSetupSelection FSetups;
    QFutureWatcher<TChartResult> FWatcher;
    QTimer* FTimer = nullptr;
    std::atomic<bool> FCancel{false};
    std::atomic<int32_t> FProgress{0};
    bool FRunning = false;
    bool FHasResult = false;
    TChartResult FResult;
    TChartPageInfo FInfo;
    QString FLastFolder;
};
