/*
 * Runs the threading chart dialog: it loads the saved lists into the inputs, checks and saves
 * them, and computes the chart on a worker thread. On the GUI thread it shows the result in the
 * chart and buy tables and sends it to CSV, the printer or PDF. The worker and the GUI share only
 * two atomics: FCancel, which the GUI sets to stop a run, and FProgress, which the worker writes
 * in permille and a 100 ms timer copies to the bar. In Live mode, every input change restarts a 30
 * ms single-shot pause. When the pause ends, PauseEnded either cancels the run in progress and
 * sets FRestart, so the finished handler calls it again, or starts a new run. Live reruns begin
 * only after the first successful Calculate has set FArmed.
 */
#include "ui/fChart.h"
#include "ui/uHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

#include "data/uChartText.h"
#include "data/uCsvFile.h"
#include "data/uGears.h"
#include "data/uGearsetKinds.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uOutputFile.h"
#include "data/uRegInfo.h"
#include "ui/uExport.h"
#include "ui/uFocusMark.h"
#include "ui/uPrompter.h"
#include "ui/uScreenFit.h"
#include "ui/uShownNames.h"

namespace {

// Returns the same pointer, so a widget can be created and named in one expression.
template <class T> T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Read on each call, so it follows the locale in effect at that moment.
std::string Dec() {
    return LocaleDecimalSeparator().toStdString();
}

// The lists are kept with a full stop, whatever the locale, and shown with the locale's separator.
QString StoredToShown(const QString& Stored) {
    // Stored text that does not parse with a full stop is returned unchanged, so the user sees it
    // and can correct it. A parsed list is re-formatted with the locale's separator, so 11.5
    // appears as 11,5 where the locale uses a comma.
    std::vector<double> Values;
    std::string Bad;
    if (!ParsePitchList(Stored.toStdString(), ".", Values, Bad))
        return Stored;
    return QString::fromStdString(FormatPitchList(Values, Dec()));
}

// What is wrong with a list box's text; empty when it can be read.
QString ListError(const QLineEdit* List, const QLineEdit* Buyable) {
    // The gear list is told apart by pointer: it is read as whole tooth counts and the others as
    // decimal pitches. Only success matters here; the parsed values are discarded.
    std::string Bad;
    if (List == Buyable) {
        std::vector<int32_t> Sizes;
        return ParseToothList(List->text().toStdString(), Sizes, Bad) ? QString() : ToothListErrorText(Bad);
    }
    std::vector<double> Values;
    return ParsePitchList(List->text().toStdString(), Dec(), Values, Bad) ? QString() : PitchListErrorText(Bad);
}

} // namespace

// The widgets are built before any connect that uses their pointers. The settings are loaded
// before the input signals are connected, so filling the boxes does not call InputsChanged.
TfrmChart::TfrmChart(const TSetupSelection& Setups, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChart"));
    setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/chart.htm"));
    InstallHelpKey(this);
    setWindowTitle(tr("Threading chart"));
    auto* Layout = new QVBoxLayout(this);

    Layout->addWidget(BuildPitchesGroup(Setups));

    labNote = Named(new QLabel(this), "labNote");
    labNote->setWordWrap(true);
    Layout->addWidget(labNote);

    Layout->addLayout(BuildRunRow());

    Layout->addWidget(BuildTables(), 1);

    Layout->addLayout(BuildButtons());

    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    // Polls the atomic the worker writes. Both sides count in permille, matching the bar's range
    // of 0 to 1000.
    connect(FTimer, &QTimer::timeout, this, [this] { pbChart->setValue(FProgress.load()); });
    // Runs on the GUI thread when the worker returns, whether the run completed, was cancelled or
    // was superseded.
    connect(&FWatcher, &QFutureWatcher<TChartResult>::finished, this, [this] {
        FTimer->stop();
        FRunning = false;
        if (FRestart) {
            // Stopped for a newer change: that one is worked out instead, and the last complete chart stays.
            FRestart = false;
            UpdateButtons();
            // The stopped run's result is dropped and FResult keeps the last chart shown.
            // PauseEnded now reads the newest inputs and starts a run if the lists are good.
            PauseEnded();
            return;
        }
        FResult = FWatcher.result();
        FHasResult = true;
        // A cancelled run leaves the bar where it stopped; a complete run fills it to 1000.
        pbChart->setValue(FResult.Cancelled ? pbChart->value() : 1000);
        ShowResult();
        UpdateButtons();
        // Counts only results that were shown; superseded runs are not counted.
        ++FAnswers;
        emit ChartDone();
    });
    connect(btnCalculate, &QPushButton::clicked, this, &TfrmChart::btnCalculateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmChart::btnCancelClick);
    connect(btnDefaults, &QPushButton::clicked, this, &TfrmChart::btnDefaultsClick);
    connect(btnExportCsv, &QPushButton::clicked, this, &TfrmChart::btnExportCsvClick);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmChart::btnPrintClick);
    connect(btnSavePdf, &QPushButton::clicked, this, &TfrmChart::btnSavePdfClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmChart::reject);
    btnCalculate->setDefault(true);

    labNote->setText(tr("Machine: %1.  The setups start as switched on in the main window.  For each pitch the chart "
                        "keeps the train with the smallest error, then the lowest setup, then the smallest twist.  "
                        "MAX_CALCS does not apply: the chart is not a grid and is never cut short.")
                         .arg(QString::fromStdString(WorkingParams.NAME)));
    LoadSettings();

    // Read once, when the dialog opens; a later change in the main window does not affect this
    // dialog.
    FLive = RegInfo().Live();
    FPause = new QTimer(this);
    FPause->setSingleShot(true);
    // QTimer::start restarts an active timer, so a burst of changes less than 30 ms apart ends in
    // a single PauseEnded after the last one.
    FPause->setInterval(30);
    connect(FPause, &QTimer::timeout, this, &TfrmChart::PauseEnded);
    // Every way an input changes, by the user or by Default lists.
    for (QLineEdit* List : {edtInchPitches, edtMetricPitches, edtBuyable})
        connect(List, &QLineEdit::textChanged, this, &TfrmChart::InputsChanged);
    connect(edtTolerance, &QDoubleSpinBox::valueChanged, this, &TfrmChart::InputsChanged);
    connect(comGearset, &QComboBox::currentIndexChanged, this, &TfrmChart::InputsChanged);
    for (QCheckBox* Box : cbSetups)
        connect(Box, &QCheckBox::toggled, this, &TfrmChart::InputsChanged);
    // Marks the loaded text at once, before the user types anything.
    MarkLists();

    // There is no result yet, so this shows the empty chart's column titles and the hint to press
    // Calculate.
    ShowResult();
    UpdateButtons();
    ResizeWithinScreen(this, QSize(980, 760));
}

// The pitches, the tolerance, the gear set, the setups and the gears to buy.
QGroupBox* TfrmChart::BuildPitchesGroup(const TSetupSelection& Setups) {
    auto* Inputs = Named(new QGroupBox(tr("Pitches"), this), "gbPitches");
    auto* Form = new QFormLayout(Inputs);
    edtInchPitches = Named(new QLineEdit(Inputs), "edtInchPitches");
    edtMetricPitches = Named(new QLineEdit(Inputs), "edtMetricPitches");
    edtBuyable = Named(new QLineEdit(Inputs), "edtBuyable");
    edtInchPitches->setToolTip(tr("Threads per inch, separated by spaces or semicolons"));
    edtMetricPitches->setToolTip(tr("Pitches in mm, separated by spaces or semicolons"));
    edtBuyable->setToolTip(tr("The gear sizes your supplier sells, in teeth: sizes and ranges such as 20-80, separated "
                              "by spaces, commas or semicolons. The gear to buy is chosen from these."));
    Form->addRow(Named(new QLabel(tr("Inch (TPI)"), Inputs), "labInchPitches"), edtInchPitches);
    Form->addRow(Named(new QLabel(tr("Metric (mm)"), Inputs), "labMetricPitches"), edtMetricPitches);
    auto* Row = new QHBoxLayout;
    edtTolerance = Named(new QDoubleSpinBox(Inputs), "edtTolerance");
    // Same range that LoadSettings clamps the stored tolerance to.
    edtTolerance->setRange(0, MaxChartTolerance);
    edtTolerance->setDecimals(3);
    edtTolerance->setSingleStep(0.1);
    edtTolerance->setSuffix(tr(" %"));
    comGearset = Named(new QComboBox(Inputs), "comGearset");
    // The combo's index is the gearset kind: StartChart builds the set from it and SaveInputs
    // stores it.
    for (size_t Kind = 0; Kind < GearsetKinds.size(); ++Kind)
        comGearset->addItem(GearsetTitle(static_cast<int>(Kind)));
    btnDefaults = Named(new QPushButton(tr("&Default lists"), Inputs), "btnDefaults");
    Row->addWidget(edtTolerance);
    Row->addSpacing(16);
    Row->addWidget(Named(new QLabel(tr("Gear set"), Inputs), "labGearset"));
    Row->addWidget(comGearset);
    Row->addStretch(1);
    Row->addWidget(btnDefaults);
    Form->addRow(Named(new QLabel(tr("Tolerance"), Inputs), "labTolerance"), Row);
    auto* SetupRow = new QHBoxLayout;
    // Index i ties together the check box, the SetupTable row and the caller's selection.
    // ReadInputs later writes Config.Setups by the same index.
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        cbSetups[i] = new QCheckBox(TShownNames::Setup(SetupTable[i].Number), Inputs);
        cbSetups[i]->setObjectName(QStringLiteral("cb") + QString::fromLatin1(SetupTable[i].SettingKey));
        cbSetups[i]->setChecked(Setups[i]);
        SetupRow->addWidget(cbSetups[i]);
    }
    SetupRow->addStretch(1);
    Form->addRow(Named(new QLabel(tr("Setups"), Inputs), "labSetups"), SetupRow);
    Form->addRow(Named(new QLabel(tr("Gears you can buy"), Inputs), "labBuyable"), edtBuyable);
    return Inputs;
}

// Calculate, the progress and Cancel.
QHBoxLayout* TfrmChart::BuildRunRow() {
    auto* RunRow = new QHBoxLayout;
    btnCalculate = Named(new QPushButton(tr("&Calculate"), this), "btnCalculate");
    btnCancel = Named(new QPushButton(tr("Cancel"), this), "btnCancel");
    pbChart = Named(new QProgressBar(this), "pbChart");
    // Permille, to match the worker's progress callback.
    pbChart->setRange(0, 1000);
    pbChart->setValue(0);
    pbChart->setTextVisible(false);
    RunRow->addWidget(btnCalculate);
    RunRow->addWidget(pbChart, 1);
    RunRow->addWidget(btnCancel);
    return RunRow;
}

// The chart above, the gear to buy and its table below.
QSplitter* TfrmChart::BuildTables() {
    auto* Split = new QSplitter(Qt::Vertical, this);
    tblChart = Named(new QTableWidget(Split), "tblChart");
    auto* BuyBox = new QWidget(Split);
    auto* BuyLayout = new QVBoxLayout(BuyBox);
    BuyLayout->setContentsMargins(0, 4, 0, 0);
    labBuy = Named(new QLabel(BuyBox), "labBuy");
    labBuy->setWordWrap(true);
    labPair = Named(new QLabel(BuyBox), "labPair");
    labPair->setWordWrap(true);
    tblBuy = Named(new QTableWidget(BuyBox), "tblBuy");
    BuyLayout->addWidget(labBuy);
    BuyLayout->addWidget(labPair);
    BuyLayout->addWidget(tblBuy, 1);
    for (QTableWidget* t : {tblChart, tblBuy}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setAlternatingRowColors(true);
        t->verticalHeader()->setVisible(false);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Tab goes on to the next control; the arrow keys move between cells.
        t->setTabKeyNavigation(false);
        MarkFocus(t);
    }
    // The chart takes four fifths of any extra height and the buy area one fifth.
    Split->setStretchFactor(0, 4);
    Split->setStretchFactor(1, 1);
    return Split;
}

QHBoxLayout* TfrmChart::BuildButtons() {
    auto* Buttons = new QHBoxLayout;
    btnExportCsv = Named(new QPushButton(tr("&Export CSV..."), this), "btnExportCsv");
    btnPrint = Named(new QPushButton(tr("&Print..."), this), "btnPrint");
    btnSavePdf = Named(new QPushButton(tr("Save PD&F..."), this), "btnSavePdf");
    btnClose = Named(new QPushButton(tr("Close"), this), "btnClose");
    Buttons->addWidget(btnExportCsv);
    Buttons->addWidget(btnPrint);
    Buttons->addWidget(btnSavePdf);
    Buttons->addStretch(1);
    Buttons->addWidget(btnClose);
    return Buttons;
}

// The worker's lambda captures this and writes FProgress and reads FCancel. The destructor asks it
// to stop and blocks until it returns, so those members stay valid while it runs.
TfrmChart::~TfrmChart() {
    FCancel = true;
    FWatcher.waitForFinished();
}

// True also in the 30 ms before a queued change starts its run, when FRunning is still false.
bool TfrmChart::Busy() const {
    return FRunning || FPause->isActive();
}

// The gear list is shown as stored, because tooth counts carry no decimal separator.
void TfrmChart::LoadSettings() {
    TRegInfo& Reg = RegInfo();
    edtInchPitches->setText(StoredToShown(Reg.ChartInchPitches()));
    edtMetricPitches->setText(StoredToShown(Reg.ChartMetricPitches()));
    edtBuyable->setText(Reg.ChartBuyable());
    const double Tolerance = Reg.ChartTolerance();
    // A non-finite stored tolerance falls back to the default; a finite one is clamped, so a
    // stored -1 shows as 0.
    edtTolerance->setValue(std::isfinite(Tolerance) ? std::clamp(Tolerance, 0.0, MaxChartTolerance)
                                                    : DefaultChartTolerance);
    const int32_t Kind = Reg.ChartGearset();
    // An unknown stored kind selects the gears on hand.
    comGearset->setCurrentIndex(IsGearsetKind(Kind) ? Kind : gskOnHand);
}

// Checks the inch, metric and gear lists in that order and stops at the first bad one, so Config
// may be partly filled when false is returned. The tolerance and the setups cannot fail. Bad is
// set only when false is returned.
bool TfrmChart::ReadInputs(TChartConfig& Config, QString& Error, QLineEdit*& Bad) const {
    std::string Why;
    if (!ParsePitchList(edtInchPitches->text().toStdString(), Dec(), Config.InchPitches, Why)) {
        Error = tr("Inch pitches: %1").arg(PitchListErrorText(Why));
        Bad = edtInchPitches;
        return false;
    }
    if (!ParsePitchList(edtMetricPitches->text().toStdString(), Dec(), Config.MetricPitches, Why)) {
        Error = tr("Metric pitches: %1").arg(PitchListErrorText(Why));
        Bad = edtMetricPitches;
        return false;
    }
    if (!ParseToothList(edtBuyable->text().toStdString(), Config.BuyableTeeth, Why)) {
        Error = tr("Gears you can buy: %1").arg(ToothListErrorText(Why));
        Bad = edtBuyable;
        return false;
    }
    Config.TolerancePercent = edtTolerance->value();
    for (size_t i = 0; i < cbSetups.size(); ++i)
        Config.Setups[i] = cbSetups[i]->isChecked();
    return true;
}

// Writes the parsed values rather than the raw text, so the stored lists are normalised. The
// gearset is taken from the combo, not from Config.
void TfrmChart::SaveInputs(const TChartConfig& Config) {
    // Kept as the user left them, with a full stop, once they are known to be good.
    TRegInfo& Reg = RegInfo();
    Reg.SetChartInchPitches(QString::fromStdString(FormatPitchList(Config.InchPitches, ".")));
    Reg.SetChartMetricPitches(QString::fromStdString(FormatPitchList(Config.MetricPitches, ".")));
    Reg.SetChartBuyable(QString::fromStdString(FormatToothList(Config.BuyableTeeth)));
    Reg.SetChartTolerance(Config.TolerancePercent);
    Reg.SetChartGearset(comGearset->currentIndex());
}

bool TfrmChart::TakeInputs(TChartConfig& Config) {
    QString Error;
    QLineEdit* Bad = nullptr;
    if (!ReadInputs(Config, Error, Bad)) {
        ShowError(Error);
        // ReadInputs always sets Bad when it returns false, so this pointer is not null here.
        Bad->setFocus();
        return false;
    }
    SaveInputs(Config);
    return true;
}

void TfrmChart::btnCalculateClick() {
    // The button is disabled while a run is in progress; this check also covers calls made
    // directly.
    if (FRunning)
        return;
    TChartConfig Config;
    if (!TakeInputs(Config))
        return;
    // Set only after good inputs. From now on, a change made in Live mode reruns the chart.
    FArmed = true;
    StartChart(Config);
}

// The gearset and the DP are prepared on the GUI thread. Set, the machine and Config are captured
// by value, so the worker uses a snapshot and a later change of WorkingParams does not reach this
// run.
void TfrmChart::StartChart(const TChartConfig& Config) {
    const int Kind = comGearset->currentIndex();
    TGearset Set;
    Gears.BuildGearset(static_cast<uint8_t>(Kind), Set);
    Gears.SetAllDP(WorkingParams.DP);
    const TWorkingParams Machine = WorkingParams;

    FInfo.MachineName = QString::fromStdString(Machine.NAME);
    FInfo.GearsetName = GearsetTitle(Kind);
    // FInfo describes the run being started; printing and export stay disabled until that run
    // reports.
    FInfo.SetupsText =
        //: The setups line of the printed chart when no setup is switched on.
        AnySetup(Config.Setups) ? QString::fromStdString(ChosenSetupsText(Config.Setups)) : tr("none");
    FInfo.DateText = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    FInfo.StdFeed = Machine.STD_FEED;
    FInfo.DecimalSeparator = LocaleDecimalSeparator();

    // FCancel must be cleared before the run starts, or a run cancelled earlier would stop the new
    // one at once.
    FCancel = false;
    FProgress = 0;
    FRunning = true;
    pbChart->setValue(0);
    UpdateButtons();
    FTimer->start();
    // BeforeChart is copied when the run starts, so a hook changed afterwards does not affect this
    // run.
    FWatcher.setFuture(QtConcurrent::run([this, Set, Machine, Config, Before = BeforeChart] {
        if (Before)
            Before();
        // The progress callback runs on the worker thread and only stores into the atomic.
        return BuildChart(Set, Machine, Config, &FCancel, [this](int32_t Permille) { FProgress = Permille; });
    }));
}

// ListError is called before the &&, so all three lists are checked and marked even after one has
// failed. The returned flag does not depend on Live; only the visible marks do. When Live is off
// they are cleared.
bool TfrmChart::MarkLists() {
    bool Good = true;
    for (QLineEdit* List : {edtInchPitches, edtMetricPitches, edtBuyable}) {
        const QString Why = ListError(List, edtBuyable);
        Good = Good && Why.isEmpty();
        FMarks.Mark(List, FLive ? Why : QString());
    }
    return Good;
}

void TfrmChart::InputsChanged() {
    MarkLists();
    // Marks are updated on every change, but a rerun is queued only when Live is on and a chart
    // has been asked for.
    if (FLive && FArmed)
        FPause->start();
}

void TfrmChart::PauseEnded() {
    // A list half typed starts nothing; a run of the last good lists goes on.
    if (!MarkLists())
        return;
    // The worker notices FCancel and returns. The finished handler sees FRestart and calls this
    // again, and then the run starts with the newest inputs.
    if (FRunning) {
        FRestart = true;
        FCancel = true;
        return;
    }
    TChartConfig Config;
    QString Error;
    QLineEdit* Bad = nullptr;
    if (!ReadInputs(Config, Error, Bad))
        return;
    SaveInputs(Config);
    StartChart(Config);
}

// Because FRestart is cleared, the finished handler shows the cancelled result instead of starting
// the waiting change.
void TfrmChart::btnCancelClick() {
    // Stops the chart for good: no change waiting for its run starts one.
    FPause->stop();
    FRestart = false;
    FCancel = true;
}

void TfrmChart::btnDefaultsClick() {
    // Each setText and setValue fires the input signals, so with Live on and a chart asked for,
    // the defaults trigger a rerun.
    edtInchPitches->setText(QString::fromStdString(FormatPitchList(DefaultInchPitches(), Dec())));
    edtMetricPitches->setText(QString::fromStdString(FormatPitchList(DefaultMetricPitches(), Dec())));
    edtTolerance->setValue(DefaultChartTolerance);
    edtBuyable->setText(QString::fromStdString(FormatToothList(DefaultBuyableTeeth())));
}

TChartPageInfo TfrmChart::PageInfo() const {
    return FInfo;
}

// The folder last used in this dialog; before that, the export path from the settings.
QString TfrmChart::StartFolder() const {
    return FLastFolder.isEmpty() ? RegInfo().ExportPath() : FLastFolder;
}

void TfrmChart::btnExportCsvClick() {
    // The buttons are disabled in these states; the check also covers calls made directly.
    if (!FHasResult || FRunning)
        return;
    const QString Path =
        Prompter().SaveFileName(this, tr("Export chart"), StartFolder(), QStringLiteral("threading-chart.csv"),
                                tr("Comma Separated Values (*.csv);;Text (*.txt)"), QStringLiteral("csv"));
    if (Path.isEmpty())
        return;
    FLastFolder = FolderOf(Path);
    QString Error;
    // Uses the separator captured when the run started, so the file matches the chart on screen.
    if (!WriteChartCsvFile(Path, FResult, FInfo.StdFeed, FInfo.DecimalSeparator.toStdString(), Error))
        ShowError(Error);
}

void TfrmChart::btnPrintClick() {
    if (!FHasResult || FRunning)
        return;
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setPageSize(QPageSize(DefaultChartPageSize()));
    Printer.setDocName(tr("Threading chart"));
    QPrintDialog Dialog(&Printer, this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintChart(Printer, FResult, FInfo))
        ShowError(tr("The chart could not be printed."));
}

void TfrmChart::btnSavePdfClick() {
    if (!FHasResult || FRunning)
        return;
    const QString Path =
        Prompter().SaveFileName(this, tr("Save chart as PDF"), StartFolder(), QStringLiteral("threading-chart.pdf"),
                                tr("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (Path.isEmpty())
        return;
    FLastFolder = FolderOf(Path);
    QString Error;
    if (!SaveChartPdf(Path, FResult, FInfo, DefaultChartPageSize(), Error))
        ShowError(Error);
}

void TfrmChart::reject() {
    // Clearing the pause and FRestart means the run that winds down here does not start another
    // one when it reports.
    FPause->stop();
    FRestart = false;
    if (FRunning) {
        FCancel = true;
        // Blocks until the worker has returned, so no thread is still using the dialog's members
        // after it closes.
        FWatcher.waitForFinished();
    }
    QDialog::reject();
}

// Rows[0] holds the column titles and data row r goes to table row r - 1. An empty Rows empties
// the table entirely.
void TfrmChart::Fill(QTableWidget* Table, const std::vector<std::vector<std::string>>& Rows) {
    Table->clear();
    if (Rows.empty()) {
        Table->setRowCount(0);
        Table->setColumnCount(0);
        return;
    }
    Table->setColumnCount(static_cast<int>(Rows[0].size()));
    QStringList Titles;
    for (const std::string& t : Rows[0])
        Titles << QString::fromStdString(t);
    Table->setHorizontalHeaderLabels(Titles);
    Table->setRowCount(static_cast<int>(Rows.size()) - 1);
    for (size_t r = 1; r < Rows.size(); ++r)
        for (size_t c = 0; c < Rows[r].size(); ++c) {
            auto* Item = new QTableWidgetItem(QString::fromStdString(Rows[r][c]).trimmed());
            // The first two columns and the last one are left-aligned and the rest right-aligned.
            // In a row of five cells, columns 0, 1 and 4 are left and 2 and 3 right.
            Item->setTextAlignment(c < 2 || c + 1 == Rows[r].size() ? Qt::AlignLeft | Qt::AlignVCenter
                                                                    : Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(static_cast<int>(r) - 1, static_cast<int>(c), Item);
        }
    Table->resizeColumnsToContents();
}

void TfrmChart::ShowResult() {
    if (!FHasResult) {
        // An empty result is passed so that the column titles still show before the first run.
        Fill(tblChart, ChartTableRows(TChartResult{}, 0, Dec(), TChartWords::Shown));
        Fill(tblBuy, {});
        labBuy->setText(tr("Gear to buy: press Calculate to work out the chart."));
        labPair->setVisible(false);
        tblBuy->setVisible(false);
        return;
    }
    const std::string D = FInfo.DecimalSeparator.toStdString();
    Fill(tblChart, ChartTableRows(FResult, FInfo.StdFeed, D, TChartWords::Shown));
    // The buy table appears only for a complete run that left some pitches unfilled.
    const bool Gaps = FResult.Gaps > 0 && !FResult.Cancelled;
    tblBuy->setVisible(Gaps);
    if (Gaps)
        Fill(tblBuy, ChartBuyRows(FResult, FInfo.StdFeed, D, TChartWords::Shown));
    if (FResult.Cancelled)
        labBuy->setText(tr("Cancelled: the chart is not complete."));
    else
        labBuy->setText(tr("Gear to buy: %1").arg(ChartBestBuyText(FResult, D, TChartWords::Shown)));
    const QString Pair = FResult.Cancelled ? QString() : ChartBestPairText(FResult, TChartWords::Shown);
    labPair->setText(Pair);
    labPair->setVisible(!Pair.isEmpty());
}

void TfrmChart::UpdateButtons() {
    // Output needs a complete result that is not being replaced; a cancelled chart cannot be
    // exported.
    const bool Ready = FHasResult && !FRunning && !FResult.Cancelled;
    btnExportCsv->setEnabled(Ready);
    btnPrint->setEnabled(Ready);
    btnSavePdf->setEnabled(Ready);
    btnCalculate->setEnabled(!FRunning);
    btnCancel->setEnabled(FRunning);
    // Live, the inputs stay open while a chart is worked out: typing on stops it and starts over.
    std::vector<QWidget*> Inputs = {edtInchPitches, edtMetricPitches, edtBuyable,
                                    edtTolerance,   comGearset,       btnDefaults};
    Inputs.insert(Inputs.end(), cbSetups.begin(), cbSetups.end());
    for (QWidget* w : Inputs)
        w->setEnabled(!FRunning || FLive);
}

void TfrmChart::ShowError(const QString& Text) {
    Prompter().ShowMessage(this, TMessageKind::Error, Text);
}
