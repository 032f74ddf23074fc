#pragma once
// The main window: the unit and range of the wanted pitch or feed, the machine, the setup and display switches, the
// results grid and the menus that reach every other function of the program.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "calc/model/uGear.h"
#include "calc/run/uNearestTrains.h"
#include "calc/run/uSearchRun.h"
#include "calc/run/uSetups.h"
#include "data/uRange.h"
#include "ui/uInputMarks.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QStackedLayout;
class TLiveProgress;
class TLiveRun;
class TPartialAnswerLabel;
class TResultsGrid;
class TStartsBox;
class TStripSplitter;
class TTrainStrip;
class TfrmAbout;
class TfrmCalc;
class TfrmGears;
class TfrmWizard;

inline constexpr const char* MainWindowCaption = "KR9 Gear Calculator - 1.2";
inline constexpr const char* ProductStatusText = "KR9 Gear Calculator";

class TfrmKR9 : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmKR9(QWidget* parent = nullptr);
    ~TfrmKR9() override;

    // The range as the window holds it; the boxes only show it.
    const TRange& Range() const { return FRange; }

    // The whole run for gear-set kind 0 (standard), 1 (on hand) or 2 (all). When it finds nothing, the nearest
    // trains beside the band are looked for and shown under the grid, unless findNearest is false (the wizard).
    void RunCalculation(int kind, bool findNearest = true);
    // The last run: every solution found (before the display cap) and its status texts.
    const TSearchResult& LastResult() const { return *FResult; }
    // Data rows the grid shows now.
    int ShownRows() const;

    QString StatusText() const;
    void SetStatusText(const QString& text);

    // The exit handlers of the four range boxes, as when the user leaves the box.
    void edtLowExit();
    void edtHighExit();
    void edtRedExit();
    void edtOverExit();

    // Writes the range values into the boxes for the checked unit and remembers the unit.
    void UpdateRangeDisplay();
    // Rescans the machine files, refills the list and selects the remembered machine.
    void FillMachineList();
    void SelectMachine(const QString& name);

    // Called by the test hook before the progress dialog runs (for example to press Cancel).
    std::function<void(QDialog*)> OnProgressDialog;

    // The runs that follow the user's edits while Live is on.
    TLiveRun* Live() const { return FLive; }
    // Whether the grid and the lines under it are marked as not the answer to the inputs on screen.
    bool AnswerStale() const { return FStale; }

    // Controls, named as the program's help and tests know them.
    QLabel* pnlRange = nullptr;
    QGroupBox* gbUnits = nullptr;
    QRadioButton* rbTPI = nullptr;
    QRadioButton* rbInch = nullptr;
    QRadioButton* rbMm = nullptr;
    QRadioButton* rbXoverY = nullptr;
    QRadioButton* rbRatio = nullptr;
    QGroupBox* gbSettings = nullptr;
    QLabel* labLow = nullptr;
    QLineEdit* edtLow = nullptr;
    QLabel* labHigh = nullptr;
    QLineEdit* edtHigh = nullptr;
    QLabel* labRed = nullptr;
    QLineEdit* edtRed = nullptr;
    QLabel* labOver = nullptr;
    QLineEdit* edtOver = nullptr;
    QLabel* pnlSettings = nullptr;
    QGroupBox* gbGeneral = nullptr;
    QCheckBox* cbFilter = nullptr;
    QCheckBox* cbPictures = nullptr;
    QCheckBox* cbLive = nullptr;              // every edit runs the last search again
    QLabel* labLiveSet = nullptr;             // beside Live: the gear set it searches
    TLiveProgress* pnlLiveProgress = nullptr; // over the grid while a live run takes long
    QGroupBox* gbCalculate = nullptr;
    std::array<QCheckBox*, SetupCount> cbSetups{}; // one per row of SetupTable, named "cb" and its SettingKey
    QLabel* Label3 = nullptr;
    QComboBox* comMachine = nullptr;
    TResultsGrid* StringGrid1 = nullptr;
    TPartialAnswerLabel* labPartial = nullptr; // after a run whose answer is partial: what it leaves out
    QLabel* labNearest = nullptr; // after a run without trains: the nearest ones, each a link that searches for it
    TStripSplitter* splResults = nullptr; // between the results and the strip; the user sets the strip's height
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* StatusBar1 = nullptr;      // the status bar's one text
    TTrainStrip* TrainStrip = nullptr; // draws the selected row's train in ScrollBox1

    QAction* actFileExport = nullptr;
    QAction* actFileExit = nullptr;
    QAction* actCalculateStd = nullptr;
    QAction* actCalculateOnhand = nullptr;
    QAction* actCalculateAll = nullptr;
    QAction* actCalculateWizard = nullptr;
    QAction* actCalculateChart = nullptr;
    QAction* actCalculateCheck = nullptr;
    QAction* actOptionsGears = nullptr;
    QAction* actOptionsMachines = nullptr;
    QAction* actHelpContents = nullptr;
    QAction* actHelpFAQ = nullptr;
    QAction* actHelpAbout = nullptr;

    TfrmGears* frmGears = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmWizard* frmWizard = nullptr;

public slots:
    void actFileExportExecute();
    void actCalculateWizardExecute();
    void actCalculateChartExecute();
    void actCalculateCheckExecute();
    void actOptionsGearsExecute();
    void actOptionsMachinesExecute();
    void actHelpAboutExecute();
    void actHelpContentsExecute();
    void actHelpFAQExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateLeftColumn();
    // The left column's boxes, top to bottom, each made in column (their tab order follows the order made).
    QGroupBox* BuildUnitsGroup(QWidget* column);
    QGroupBox* BuildRangeGroup(QWidget* column);
    QGroupBox* BuildGeneralGroup(QWidget* column);
    QGroupBox* BuildCalculateGroup(QWidget* column);
    void CreateActions();
    void CreateMenus();
    void SetHelpKeywords();
    void FormCreate();
    void RestorePlacement();
    void FormActivate();
    void FormCloseQuery();

    void rbTPIClick();
    void cbPicturesClick();
    void cbFilterClick();
    void cbLiveClick();
    void cbSetupClick(size_t index);
    TSetupSelection CheckedSetups() const;
    void comMachineChange(int index);

    void RangeExit(TRangeEdit edit);
    QLineEdit* RangeEdit(TRangeEdit edit) const;
    TUnit CheckedUnit() const;
    void TakeRangeTexts();
    void ShowRangeTexts();
    void ApplyRangeDisplay();
    // The steps of a run before and after its search: takes the boxes and builds the gear set and the configuration
    // (false when the gear list is empty, which it shows); then shows the answer of the search that has returned.
    // A live run searches the trial (what the boxes hold) and leaves the value in force alone.
    bool BeginRun(int kind, TGearset& gearset, TRunConfig& config, const TRange* trial = nullptr);
    void EndRun(TfrmCalc& dialog, const TRunConfig& config);
    void CreateLive();
    // Marks the range boxes whose text would not be taken as it stands, or whose band is inverted, while Live is on;
    // true when none is.
    bool MarkRangeBoxes();
    // The range the boxes hold now, as a trial; its Problem is empty when it can be searched.
    TRange::TTrial RangeTrial() const;
    // An input that can change the answer changed: the answer shown is marked stale and searched again, or, when
    // the inputs are its own again, unmarked.
    void LiveChanged();
    // The machine or the gear list changed under the same inputs.
    void DataChanged();
    // What an answer depends on, to tell whether the answer shown is the one to the inputs on screen.
    QByteArray AnswerKey(const TRunConfig& config, int kind) const;
    void ShowStale(bool stale, const QString& why);
    void ShowLiveSet();
    TRunConfig RunConfig(bool xOverYRun, const TRange* trial = nullptr) const;
    // The line under the grid naming the nearest trains beside the band; offerWizard adds the hint to try the wizard.
    void ShowNearest(const TNearestTrains& trains, const TRunConfig& config, bool offerWizard = true);
    // After the wizard found nothing: the nearest trains beside the band of its last search.
    void ShowNearestOfBand();
    void labNearestLinkActivated(const QString& link);
    // The text of the range box that holds the band's end below (the smaller number) or above it.
    QString NearestEdgeText(bool below) const;
    void ShowError(const QString& text);
    // Runs an action, reporting what escapes it in an error box instead of letting it reach the event loop.
    void Guarded(const std::function<void()>& action);

    TRange FRange;
    QButtonGroup* FUnits = nullptr;
    TStartsBox* FStarts = nullptr; // beside the units: the starts of the thread
    QStackedLayout* FRangePages = nullptr;
    QWidget* FLowHighPage = nullptr;
    QWidget* FRedOverPage = nullptr;
    TGearset FGearset;
    std::shared_ptr<const TSearchResult> FResult = std::make_shared<const TSearchResult>(); // the grid shows it too
    int FLastKind = gskStandard;
    TNearestTrains FNearest; // what the line under the grid shows
    bool FRunning = false;
    TLiveRun* FLive = nullptr;
    TInputMarks FRangeMarks;
    int FDataGeneration = 0; // counts the changes of the machine and the gear list
    QByteArray FShownKey;    // what the answer on screen is the answer to
    bool FStale = false;
    QString FAnswerStatus; // the status the answer on screen came with
    QString FStaleStatus;  // what the stale mark put in the status line
    bool FPlacementRestored = false;
    QString FActivationError; // what the last activation could not do; told once
    QString FSettingsFailure; // the first settings write refused in this session; told once
    QString FExportFolder;    // the dialog's folder and name before the first export, and after each choice
    QString FExportName;
};
