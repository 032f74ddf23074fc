#include "ui/fKR9.h"
#include "data/uCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>

#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uNearestText.h"
#include "data/uNumbers.h"
#include "data/uRegInfo.h"
#include "data/uRunStatusText.h"
#include "data/uThreadText.h"
#include "data/uUnits.h"
#include "render/uSetupsPicture.h"
#include "render/uTrainDiagram.h"
#include "ui/fAbout.h"
#include "ui/fCalc.h"
#include "ui/fChart.h"
#include "ui/fCheckTrain.h"
#include "ui/fGears.h"
#include "ui/fMachines.h"
#include "ui/fWizard.h"
#include "ui/uBusyCursor.h"
#include "ui/uCardMenu.h"
#include "ui/uExport.h"
#include "ui/uFocusMark.h"
#include "ui/uHelp.h"
#include "ui/uLanguageMenu.h"
#include "ui/uLiveRun.h"
#include "ui/uPartialAnswerLabel.h"
#include "ui/uPrompter.h"
#include "ui/uRadioTabStop.h"
#include "ui/uResultsGrid.h"
#include "ui/uShownNames.h"
#include "ui/uStartsBox.h"
#include "ui/uStripSplitter.h"
#include "ui/uTrainStrip.h"
#include "ui/uWholeTextTip.h"

namespace {

constexpr int LeftColumnWidth = 100;

QLabel* HeadingBar(const QString& caption, const QString& name, QWidget* parent) {
    auto* bar = new QLabel(caption, parent);
    bar->setObjectName(name);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Active, QPalette::HighlightedText));
    bar->setPalette(palette);
    QFont font = bar->font();
    font.setBold(true);
    bar->setFont(font);
    bar->setContentsMargins(4, 2, 4, 2);
    return bar;
}

template <class T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TfrmKR9::TfrmKR9(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmKR9"));
    setWindowTitle(QString::fromLatin1(MainWindowCaption));
    CreateActions();
    CreateControls();
    CreateMenus();
    SetHelpKeywords();
    InstallHelpKey(this);
    CreateLive();
    // Settings that cannot be saved never stop the program: the user is told once, and everything works on.
    SetSettingsWriteFailureHandler([this](const QString& message) {
        if (!FSettingsFailure.isEmpty())
            return;
        FSettingsFailure = message;
        SetStatusText(message);
    });
    FormCreate();
    // What the gear list could not give is told at once; a settings failure already told stays in sight after it.
    if (!Gears.LoadNote().isEmpty())
        SetStatusText(Gears.LoadNote() +
                      (FSettingsFailure.isEmpty() ? QString() : QStringLiteral(". ") + FSettingsFailure));

    // The dialogs that live as long as the window, created after it as the program always has.
    frmGears = new TfrmGears(this);
    frmAbout = new TfrmAbout(this);
    frmWizard = new TfrmWizard(this);
}

TfrmKR9::~TfrmKR9() {
    SetSettingsWriteFailureHandler({});
}

// Building the window ------------------------------------------------------------------------------------------

void TfrmKR9::CreateActions() {
    const auto make = [this](const char* name, const QString& caption, const QKeySequence& key, const QString& hint) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        if (!hint.isEmpty()) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
        return action;
    };
    actFileExport = make("actFileExport", tr("&Export"), QKeySequence(Qt::CTRL | Qt::Key_E), {});
    actFileExport->setEnabled(false);
    actFileExit = make("actFileExit", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4), tr("Exit the application"));
    actCalculateStd = make("actCalculateStd", tr("&Standard set..."), QKeySequence(Qt::Key_F7),
                           tr("Calculate using the standard KR9 gear set"));
    actCalculateOnhand = make("actCalculateOnhand", tr("&On hand..."), QKeySequence(Qt::Key_F8),
                              tr("Calculate using the gears on hand"));
    actCalculateAll =
        make("actCalculateAll", tr("&All..."), QKeySequence(Qt::Key_F9), tr("Calculate using all permutations"));
    actCalculateWizard = make("actCalculateWizard", tr("&Wizard..."), QKeySequence(Qt::Key_F10), {});
    actCalculateChart = make("actCalculateChart", tr("C&hart..."), {},
                             tr("A threading chart of the common pitches, to print and pin beside the lathe"));
    actCalculateCheck = make("actCalculateCheck", tr("&Check train..."), {},
                             tr("Test one gear train on this machine's quadrant and draw it"));
    actOptionsGears = make("actOptionsGears", tr("&Gears..."), QKeySequence(Qt::CTRL | Qt::Key_G),
                           tr("Show or amend the list of gears"));
    actOptionsMachines = make("actOptionsMachines", tr("&Machines..."), QKeySequence(Qt::CTRL | Qt::Key_M), {});
    actHelpContents = make("actHelpContents", tr("&Contents"), {}, {});
    actHelpFAQ = make("actHelpFAQ", tr("FA&Q"), {}, {});
    actHelpAbout = make("actHelpAbout", tr("&About..."), {}, tr("About the application"));

    connect(actFileExport, &QAction::triggered, this, &TfrmKR9::actFileExportExecute);
    connect(actFileExit, &QAction::triggered, this, &QWidget::close);
    connect(actCalculateStd, &QAction::triggered, this, [this] { RunCalculation(gskStandard); });
    connect(actCalculateOnhand, &QAction::triggered, this, [this] { RunCalculation(gskOnHand); });
    connect(actCalculateAll, &QAction::triggered, this, [this] { RunCalculation(gskAll); });
    connect(actCalculateWizard, &QAction::triggered, this, &TfrmKR9::actCalculateWizardExecute);
    connect(actCalculateChart, &QAction::triggered, this, &TfrmKR9::actCalculateChartExecute);
    connect(actCalculateCheck, &QAction::triggered, this, &TfrmKR9::actCalculateCheckExecute);
    connect(actOptionsGears, &QAction::triggered, this, &TfrmKR9::actOptionsGearsExecute);
    connect(actOptionsMachines, &QAction::triggered, this, &TfrmKR9::actOptionsMachinesExecute);
    connect(actHelpContents, &QAction::triggered, this, &TfrmKR9::actHelpContentsExecute);
    connect(actHelpFAQ, &QAction::triggered, this, &TfrmKR9::actHelpFAQExecute);
    connect(actHelpAbout, &QAction::triggered, this, &TfrmKR9::actHelpAboutExecute);
}

void TfrmKR9::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(actFileExport);
    file->addSeparator();
    file->addAction(actFileExit);
    QMenu* calculate = bar->addMenu(tr("&Calculate"));
    calculate->setObjectName(QStringLiteral("mnuCalculate"));
    calculate->addAction(actCalculateStd);
    calculate->addAction(actCalculateOnhand);
    calculate->addAction(actCalculateAll);
    calculate->addSeparator();
    calculate->addAction(actCalculateWizard);
    calculate->addAction(actCalculateChart);
    calculate->addAction(actCalculateCheck);
    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->addAction(actOptionsGears);
    options->addAction(actOptionsMachines);
    options->addSeparator();
    auto* language = new TLanguageMenu(options);
    options->addMenu(language);
    connect(language, &TLanguageMenu::LanguageChosen, this, &TfrmKR9::SetStatusText);
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(actHelpContents);
    help->addAction(actHelpFAQ);
    help->addSeparator();
    help->addAction(actHelpAbout);
    for (QMenu* menu : {file, calculate, options, help})
        menu->setToolTipsVisible(true);
}

QWidget* TfrmKR9::CreateLeftColumn() {
    auto* column = Named(new QWidget(this), "pnlLeft");
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    pnlRange = HeadingBar(tr("Range"), QStringLiteral("pnlRange"), column);
    layout->addWidget(pnlRange);
    layout->addWidget(BuildUnitsGroup(column));
    layout->addWidget(BuildRangeGroup(column));
    pnlSettings = HeadingBar(tr("Settings"), QStringLiteral("pnlSettings"), column);
    layout->addWidget(pnlSettings);
    layout->addWidget(BuildGeneralGroup(column));
    layout->addWidget(BuildCalculateGroup(column));
    layout->addStretch(1);

    connect(FUnits, &QButtonGroup::buttonClicked, this, [this] { rbTPIClick(); });
    connect(cbPictures, &QCheckBox::clicked, this, &TfrmKR9::cbPicturesClick);
    connect(cbFilter, &QCheckBox::clicked, this, &TfrmKR9::cbFilterClick);
    connect(cbLive, &QCheckBox::clicked, this, &TfrmKR9::cbLiveClick);
    // The column keeps its width unless a caption in the user's language needs more, and then grows only so far.
    column->setFixedWidth(std::max(LeftColumnWidth, column->minimumSizeHint().width()));
    return column;
}

QGroupBox* TfrmKR9::BuildUnitsGroup(QWidget* column) {
    gbUnits = Named(new QGroupBox(tr("&Units"), column), "gbUnits");
    auto* units = new QVBoxLayout(gbUnits);
    units->setContentsMargins(6, 3, 4, 2);
    // Tighter than the other groups: the Starts row fits without making the window taller.
    units->setSpacing(1);
    FUnits = new QButtonGroup(this);
    // One button per unit, its id the unit.
    for (const TUnitInfo& info : UnitTable) {
        auto* button = Named(new QRadioButton(TShownNames::Unit(info.Unit), gbUnits), info.ButtonName);
        FUnits->addButton(button, static_cast<int>(info.Unit));
        units->addWidget(button);
    }
    const auto unitButton = [this](TUnit unit) {
        return qobject_cast<QRadioButton*>(FUnits->button(static_cast<int>(unit)));
    };
    rbTPI = unitButton(TUnit::TPI);
    rbInch = unitButton(TUnit::Inch);
    rbMm = unitButton(TUnit::Mm);
    rbXoverY = unitButton(TUnit::XoverY);
    rbRatio = unitButton(TUnit::Ratio);
    rbTPI->setChecked(true);
    KeepTabOnCheckedButton(FUnits);
    FStarts = new TStartsBox(FUnits, gbUnits);
    units->addWidget(FStarts);
    return gbUnits;
}

// The range's two boxes, on the page the unit needs.
QGroupBox* TfrmKR9::BuildRangeGroup(QWidget* column) {
    gbSettings = Named(new QGroupBox(tr("&Range"), column), "gbSettings");
    // Lo and Hi, or X and Over for X / Y: two pages of the same build, so the box keeps its height across units.
    FRangePages = new QStackedLayout(gbSettings);
    const auto page = [this](const char* name, QLabel*& firstLabel, const QString& firstCaption,
                             const char* firstLabelName, QLineEdit*& firstEdit, const char* firstEditName,
                             QLabel*& secondLabel, const QString& secondCaption, const char* secondLabelName,
                             QLineEdit*& secondEdit, const char* secondEditName) {
        auto* pane = Named(new QWidget(gbSettings), name);
        auto* rows = new QVBoxLayout(pane);
        rows->setContentsMargins(6, 4, 4, 4);
        rows->setSpacing(3);
        firstLabel = Named(new QLabel(firstCaption, pane), firstLabelName);
        firstEdit = Named(new QLineEdit(pane), firstEditName);
        secondLabel = Named(new QLabel(secondCaption, pane), secondLabelName);
        secondEdit = Named(new QLineEdit(pane), secondEditName);
        firstLabel->setBuddy(firstEdit);
        secondLabel->setBuddy(secondEdit);
        for (QWidget* widget : {static_cast<QWidget*>(firstLabel), static_cast<QWidget*>(firstEdit),
                                static_cast<QWidget*>(secondLabel), static_cast<QWidget*>(secondEdit)})
            rows->addWidget(widget);
        FRangePages->addWidget(pane);
        return pane;
    };
    FLowHighPage = page("pnlLowHigh", labLow, tr("&Lo"), "labLow", edtLow, "edtLow", labHigh, tr("H&i"), "labHigh",
                        edtHigh, "edtHigh");
    //: The reduction field's caption: the wanted reduction, a factor.
    FRedOverPage = page("pnlRedOver", labRed, tr("&X"), "labRed", edtRed, "edtRed", labOver, tr("O&ver"), "labOver",
                        edtOver, "edtOver");
    for (QLineEdit* edit : {edtLow, edtHigh, edtRed, edtOver}) {
        edit->installEventFilter(this);
        // A long value ("0.00833333333333333") is wider than the column: the mouse on the box shows it whole.
        ShowWholeTextInTip(edit);
    }
    return gbSettings;
}

QGroupBox* TfrmKR9::BuildGeneralGroup(QWidget* column) {
    gbGeneral = Named(new QGroupBox(tr("&General"), column), "gbGeneral");
    auto* general = new QVBoxLayout(gbGeneral);
    general->setContentsMargins(6, 4, 4, 4);
    general->setSpacing(2);
    cbFilter = Named(new QCheckBox(tr("Fil&ter"), gbGeneral), "cbFilter");
    cbPictures = Named(new QCheckBox(tr("&Pictures"), gbGeneral), "cbPictures");
    cbPictures->setChecked(true);
    cbLive = Named(new QCheckBox(tr("Liv&e"), gbGeneral), "cbLive");
    cbLive->setChecked(true);
    cbLive->setToolTip(tr("After a calculation, search again with the same gear set whenever the range, "
                          "the unit, the machine, a setup or the filter changes."));
    general->addWidget(cbFilter);
    general->addWidget(cbPictures);
    general->addWidget(cbLive);
    return gbGeneral;
}

// A check box per setup.
QGroupBox* TfrmKR9::BuildCalculateGroup(QWidget* column) {
    //: The group of the setup switches; its accelerator must differ from the Calculate menu's.
    gbCalculate = Named(new QGroupBox(tr("C&alculate"), column), "gbCalculate");
    auto* calculate = new QVBoxLayout(gbCalculate);
    calculate->setContentsMargins(6, 4, 4, 4);
    calculate->setSpacing(2);
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        QCheckBox* box = new QCheckBox(TShownNames::SetupWithAccelerator(SetupTable[i].Number), gbCalculate);
        box->setObjectName(QStringLiteral("cb") + QString::fromLatin1(SetupTable[i].SettingKey));
        box->setChecked(true);
        calculate->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, i] { cbSetupClick(i); });
        cbSetups[i] = box;
    }
    return gbCalculate;
}

void TfrmKR9::CreateControls() {
    auto* central = Named(new QWidget(this), "pnlClient");
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 0);
    outer->setSpacing(4);
    outer->addWidget(CreateLeftColumn());

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* machineBar = new QHBoxLayout;
    Label3 = Named(new QLabel(tr("&Machine"), central), "Label3");
    comMachine = Named(new QComboBox(central), "comMachine");
    comMachine->setEditable(false);
    comMachine->setMinimumContentsLength(24);
    comMachine->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label3->setBuddy(comMachine);
    machineBar->addWidget(Label3);
    machineBar->addWidget(comMachine);
    machineBar->addStretch(1);
    right->addLayout(machineBar);
    connect(comMachine, &QComboBox::activated, this, &TfrmKR9::comMachineChange);

    // The grid and the lines under it above the splitter, the strip below it.
    auto* results = Named(new QWidget(central), "pnlResults");
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->setSpacing(4);
    StringGrid1 = Named(new TResultsGrid(results), "StringGrid1");
    resultsLayout->addWidget(StringGrid1, 1);
    labPartial = new TPartialAnswerLabel(results);
    resultsLayout->addWidget(labPartial);

    labNearest = Named(new QLabel(results), "labNearest");
    labNearest->setWordWrap(true);
    labNearest->setTextFormat(Qt::RichText);
    labNearest->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    labNearest->setContentsMargins(4, 2, 4, 2);
    labNearest->setToolTip(tr("Click a value to search for it"));
    labNearest->hide();
    resultsLayout->addWidget(labNearest);
    connect(labNearest, &QLabel::linkActivated, this, &TfrmKR9::labNearestLinkActivated);

    ScrollBox1 = Named(new QScrollArea(central), "ScrollBox1");
    ScrollBox1->setBackgroundRole(QPalette::Base);
    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(white);
    ScrollBox1->setAutoFillBackground(true);
    Image1 = Named(new QLabel, "Image1");
    Image1->setPixmap(QPixmap::fromImage(DrawSetupsPicture()));
    Image1->setFixedSize(SetupsPictureWidth, SetupsPictureHeight);
    Image1->setAutoFillBackground(true);
    Image1->setPalette(white);
    // The picture, or the train drawing in its place, takes the focus rather than the box around it: the help key
    // finds the picture's page, Enter opens the drawing large, and the arrow keys still scroll the box.
    Image1->setFocusPolicy(Qt::StrongFocus);
    MarkFocus(Image1);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidget(Image1);
    splResults = new TStripSplitter(results, ScrollBox1, 239, central);
    right->addWidget(splResults, 1);
    TrainStrip = new TTrainStrip(ScrollBox1, Image1, StringGrid1);
    new TCardMenu(StringGrid1, [this] { return FStarts->StartsFor(CheckedUnit()); });
    connect(comMachine, &QComboBox::activated, TrainStrip, &TTrainStrip::Refresh);

    outer->addLayout(right, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1 = Named(new QLabel(QString::fromLatin1(ProductStatusText)), "labStatus");
    statusBar()->addWidget(StatusBar1, 1);
}

void TfrmKR9::SetHelpKeywords() {
    const auto keyword = [](QWidget* widget, const char* page) {
        widget->setProperty(kHelpKeywordProperty, QString::fromLatin1(page));
    };
    keyword(this, "MyHelp/index.htm");
    keyword(gbSettings, "MyHelp/screen_range.htm");
    keyword(edtRed, "MyHelp/screen_range.htm");
    keyword(edtOver, "MyHelp/screen_range.htm");
    keyword(gbGeneral, "MyHelp/screen_settings.htm");
    keyword(gbCalculate, "MyHelp/screen_settings.htm");
    keyword(Image1, "MyHelp/screen_pictures.htm");
    keyword(comMachine, "MyHelp/options_machines.htm");
    keyword(StringGrid1, "MyHelp/screen_solutions.htm");
    keyword(labNearest, "MyHelp/screen_solutions.htm");
    keyword(labPartial, "MyHelp/screen_solutions.htm");
}

// The window's life ----------------------------------------------------------------------------------------------

void TfrmKR9::FormCreate() {
    TRegInfo& reg = RegInfo();
    FRange.LoadSettings(reg);
    rbTPI->setChecked(true);
    if (QAbstractButton* button = FUnits->button(static_cast<int>(FRange.Unit)))
        button->setChecked(true);

    cbPictures->setChecked(reg.Pictures());
    ScrollBox1->setVisible(cbPictures->isChecked());
    cbFilter->setChecked(reg.Filter());
    cbLive->setChecked(reg.Live());
    FLive->SetEnabled(cbLive->isChecked());
    for (size_t i = 0; i < SetupTable.size(); ++i)
        cbSetups[i]->setChecked(reg.SetupOn(SetupTable[i]));

    // Before a machine is chosen there is no leadscrew feed; the boxes are filled again once there is.
    FRange.FillAllTexts(WorkingParams.STD_FEED);
    ShowRangeTexts();
    UpdateRangeDisplay();
    FillMachineList();
    if (UnitInfo(FRange.Unit).NeedsLeadscrew)
        UpdateRangeDisplay();

    FExportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    //: The name the export offers before the first one, without its extension.
    FExportName = tr("solutions") + QStringLiteral(".csv");
}

void TfrmKR9::showEvent(QShowEvent* event) {
    // The saved placement is applied once, when the window first appears; switching windows leaves it alone.
    if (!FPlacementRestored) {
        FPlacementRestored = true;
        Guarded([this] { RestorePlacement(); });
    }
    QMainWindow::showEvent(event);
}

void TfrmKR9::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmKR9::FormActivate() {
    // The boxes are written anew from the stored values whenever the window becomes active, so that a ratio follows
    // the leadscrew feed of the machine in use after the machines editor or any other window has changed it.
    // A box being typed in keeps what was typed: the window coming back to the front is no reason to lose it.
    for (QLineEdit* box : {edtLow, edtHigh, edtRed, edtOver})
        if (box->isModified())
            return;
    QString error;
    try {
        UpdateRangeDisplay();
    } catch (const EKR9Error& e) {
        error = e.Message();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // The error box closing activates the window again: the same failure is told once, not in an endless loop.
    if (!error.isEmpty() && error != FActivationError)
        ShowError(error);
    FActivationError = error;
}

void TfrmKR9::RestorePlacement() {
    TRegInfo& reg = RegInfo();
    int h = reg.FormHeight();
    int l = reg.FormLeft();
    int t = reg.FormTop();
    int w = reg.FormWidth();
    int s = reg.WindowState();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const int W = size.width();
    const int H = size.height();
    if (s == 1)
        s = 0;
    // 64-bit sums, so stored values near the integer limits cannot overflow the test.
    if (static_cast<int64_t>(l) + w > W || l < 0 || t < 0 || static_cast<int64_t>(t) + h > H) {
        l = W / 8;
        t = H / 8;
        w = (W * 3) / 4;
        h = (H * 3) / 4;
    }
    setWindowState(Qt::WindowNoState);
    move(l, t);
    resize(std::max(w, 1), std::max(h, 1));
    if (s == 2)
        setWindowState(Qt::WindowMaximized);
    reg.SetFormHeight(h);
    reg.SetFormLeft(l);
    reg.SetFormTop(t);
    reg.SetFormWidth(w);
    reg.SetWindowState(s);
    UpdateRangeDisplay();
}

void TfrmKR9::FormCloseQuery() {
    TRegInfo& reg = RegInfo();
    const Qt::WindowStates state = windowState();
    const int s = state.testFlag(Qt::WindowMinimized) ? 1 : state.testFlag(Qt::WindowMaximized) ? 2 : 0;
    reg.SetWindowState(s);
    // The normal bounds, also for a maximised or minimised window.
    QRect bounds(pos(), size());
    if (s != 0) {
        const QRect normal = normalGeometry();
        if (normal.isValid())
            bounds = QRect(normal.topLeft() - (geometry().topLeft() - pos()), normal.size());
    }
    reg.SetFormHeight(bounds.height());
    reg.SetFormLeft(bounds.left());
    reg.SetFormTop(bounds.top());
    reg.SetFormWidth(bounds.width());
}

void TfrmKR9::closeEvent(QCloseEvent* event) {
    // A live run in progress is stopped; its answer is not wanted any more.
    FLive->Stop();
    Guarded([this] { FormCloseQuery(); });
    event->accept();
}

// Units and range ------------------------------------------------------------------------------------------------

TUnit TfrmKR9::CheckedUnit() const {
    const int id = FUnits->checkedId();
    return id < 0 ? TUnit::TPI : static_cast<TUnit>(id);
}

QLineEdit* TfrmKR9::RangeEdit(TRangeEdit edit) const {
    switch (edit) {
    case TRangeEdit::Low:
        return edtLow;
    case TRangeEdit::High:
        return edtHigh;
    case TRangeEdit::Red:
        return edtRed;
    case TRangeEdit::Over:
        return edtOver;
    }
    return edtLow;
}

void TfrmKR9::TakeRangeTexts() {
    for (TRangeEdit edit : {TRangeEdit::Low, TRangeEdit::High, TRangeEdit::Red, TRangeEdit::Over})
        FRange.Text(edit) = RangeEdit(edit)->text();
}

void TfrmKR9::ShowRangeTexts() {
    for (TRangeEdit edit : {TRangeEdit::Low, TRangeEdit::High, TRangeEdit::Red, TRangeEdit::Over}) {
        QLineEdit* box = RangeEdit(edit);
        if (box->text() != FRange.Text(edit)) {
            box->setText(FRange.Text(edit));
            // The start of the number in sight: the box is narrower than a long one.
            box->setCursorPosition(0);
        }
    }
}

// What UpdateRangeDisplay does beyond the texts: the unit setting, the wizard and which pair of boxes shows.
void TfrmKR9::ApplyRangeDisplay() {
    ShowRangeTexts();
    RegInfo().SetUnits(UnitSettingName(FRange.Unit));
    actCalculateWizard->setEnabled(FRange.WizardEnabled());
    const bool lowHigh = FRange.LowHighVisible();
    for (QWidget* widget : {static_cast<QWidget*>(labLow), static_cast<QWidget*>(edtLow),
                            static_cast<QWidget*>(labHigh), static_cast<QWidget*>(edtHigh)})
        widget->setVisible(lowHigh);
    for (QWidget* widget : {static_cast<QWidget*>(labRed), static_cast<QWidget*>(edtRed),
                            static_cast<QWidget*>(labOver), static_cast<QWidget*>(edtOver)})
        widget->setVisible(!lowHigh);
    FRangePages->setCurrentWidget(lowHigh ? FLowHighPage : FRedOverPage);
}

void TfrmKR9::UpdateRangeDisplay() {
    TakeRangeTexts();
    FRange.Unit = CheckedUnit();
    FRange.UpdateRangeDisplay(WorkingParams.STD_FEED);
    ApplyRangeDisplay();
}

void TfrmKR9::rbTPIClick() {
    Guarded([this] { UpdateRangeDisplay(); });
}

void TfrmKR9::RangeExit(TRangeEdit edit) {
    TakeRangeTexts();
    FRange.Unit = CheckedUnit();
    const TRangeExit result = FRange.Exit(edit, WorkingParams.STD_FEED);
    if (!result.Message.isEmpty())
        ShowError(result.Message);
    if (result.DisplayRestored)
        ApplyRangeDisplay();
    if (result.SettingsWritten)
        FRange.WriteRangeSettings(edit, RegInfo());
    RangeEdit(edit)->setModified(false);
}

void TfrmKR9::edtLowExit() {
    RangeExit(TRangeEdit::Low);
}
void TfrmKR9::edtHighExit() {
    RangeExit(TRangeEdit::High);
}
void TfrmKR9::edtRedExit() {
    RangeExit(TRangeEdit::Red);
}
void TfrmKR9::edtOverExit() {
    RangeExit(TRangeEdit::Over);
}

bool TfrmKR9::eventFilter(QObject* watched, QEvent* event) {
    // A line edit keeps Ctrl+E for itself (end of line on some desktops); Export takes it whenever it can run.
    if (event->type() == QEvent::ShortcutOverride && actFileExport->isEnabled() &&
        static_cast<QKeyEvent*>(event)->keyCombination() == actFileExport->shortcut()[0]) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of this window; not a switch to another window or a menu.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (TRangeEdit edit : {TRangeEdit::Low, TRangeEdit::High, TRangeEdit::Red, TRangeEdit::Over})
                if (watched == RangeEdit(edit)) {
                    Guarded([this, edit] { RangeExit(edit); });
                    LiveChanged(); // a text put back is searched again
                }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Switches and machine -------------------------------------------------------------------------------------------

void TfrmKR9::cbPicturesClick() {
    ScrollBox1->setVisible(cbPictures->isChecked());
    Guarded([this] { RegInfo().SetPictures(cbPictures->isChecked()); });
}

void TfrmKR9::cbFilterClick() {
    Guarded([this] { RegInfo().SetFilter(cbFilter->isChecked()); });
}

void TfrmKR9::cbLiveClick() {
    FLive->SetEnabled(cbLive->isChecked());
    ShowLiveSet();
    if (cbLive->isChecked())
        LiveChanged();
    else
        ShowStale(false, {}); // without Live the grid holds the last search, as it always has
    MarkRangeBoxes();
    Guarded([this] { RegInfo().SetLive(cbLive->isChecked()); });
}

void TfrmKR9::cbSetupClick(size_t index) {
    Guarded([this, index] { RegInfo().SetSetupOn(SetupTable[index], cbSetups[index]->isChecked()); });
}

TSetupSelection TfrmKR9::CheckedSetups() const {
    TSetupSelection checked{};
    for (size_t i = 0; i < SetupTable.size(); ++i)
        checked[i] = cbSetups[i]->isChecked();
    return checked;
}

void TfrmKR9::FillMachineList() {
    Guarded([this] {
        const TMachineListFill fill =
            ::FillMachineList(RegInfo(), Gears, [this](const QString& message) { ShowError(message); });
        const QSignalBlocker block(comMachine);
        comMachine->clear();
        comMachine->addItems(fill.Names);
        comMachine->setCurrentIndex(fill.Selected);
    });
}

void TfrmKR9::SelectMachine(const QString& name) {
    ::SelectMachine(name, RegInfo());
}

void TfrmKR9::comMachineChange(int index) {
    if (index < 0)
        return;
    Guarded([this, index] {
        SelectMachine(comMachine->itemText(index));
        Gears.SetAllDP(WorkingParams.DP);
    });
}

// The calculation run --------------------------------------------------------------------------------------------

int TfrmKR9::ShownRows() const {
    return StringGrid1->rowCount();
}

QString TfrmKR9::StatusText() const {
    return StatusBar1->text();
}

void TfrmKR9::SetStatusText(const QString& text) {
    StatusBar1->setText(text);
    // A long text (a file that cannot be used, with its path) is cut at the window's edge; the tip shows it whole.
    StatusBar1->setToolTip(text);
    StatusBar1->repaint();
}

void TfrmKR9::RunCalculation(int kind, bool findNearest) {
    // The progress dialog is modal and the search runs off this thread, but a run must never start inside a run.
    if (FRunning)
        return;
    FRunning = true;
    struct TRunningGuard {
        bool& Flag;
        ~TRunningGuard() { Flag = false; }
    } running{FRunning};
    // This run's answer replaces whatever the last edits were still waiting for.
    FLive->Stop();

    Guarded([this, kind, findNearest] {
        labNearest->hide();
        labPartial->hide();
        TRunConfig config;
        if (!BeginRun(kind, FGearset, config))
            return;
        FResult = std::make_shared<const TSearchResult>();
        auto busy = std::make_unique<TBusyCursor>();
        SetStatusText(RunStatusText({.Phase = TRunPhase::Calculating}));
        TfrmCalc dialog(FGearset, config, WorkingParams, cbFilter->isChecked(), this);
        dialog.OnStatus = [this](const QString& text) { SetStatusText(text); };
        dialog.FindNearest = findNearest;
        if (OnProgressDialog)
            OnProgressDialog(&dialog);
        dialog.exec();
        busy.reset();
        EndRun(dialog, config);
    });
    FLive->Arm(kind);
    ShowLiveSet();
}

bool TfrmKR9::BeginRun(int kind, TGearset& gearset, TRunConfig& config, const TRange* trial) {
    FLastKind = kind;
    const bool xOverYRun = rbXoverY->isChecked();
    if (trial) {
        // A trial is searched as it stands; the value in force changes only when a box is left.
    } else if (xOverYRun) {
        edtRedExit();
        edtOverExit();
    } else {
        edtLowExit();
        edtHighExit();
    }

    if (Gears.Count() == 0) {
        // A run would find nothing; the status bar says why instead.
        FResult = std::make_shared<const TSearchResult>();
        labNearest->hide();
        labPartial->hide();
        SetStatusText(Gears.LoadNote().isEmpty() ? Gears.EmptyListText() : Gears.LoadNote());
        StringGrid1->ShowSolutions(FResult, WorkingParams.STD_FEED, LocaleDecimalSeparator().toStdString());
        actFileExport->setEnabled(false);
        return false;
    }
    Gears.BuildGearset(static_cast<uint8_t>(kind), gearset);
    Gears.SetAllDP(WorkingParams.DP);

    config = RunConfig(xOverYRun, trial);
    return true;
}

void TfrmKR9::EndRun(TfrmCalc& dialog, const TRunConfig& config) {
    FResult = std::make_shared<const TSearchResult>(dialog.TakeResult());
    labNearest->hide();
    if (dialog.NearestSearched())
        ShowNearest(dialog.Nearest(), config);
    if (!FResult->Error.empty())
        ShowError(QString::fromStdString(FResult->Error));

    SetStatusText(StartsDoneText(RunDoneText(*FResult), FStarts->StartsFor(CheckedUnit())));
    labPartial->ShowFor(*FResult, config, WorkingParams, cbFilter->isChecked(), CheckedUnit());
    // The grid shows the result itself; its texts are made as rows come into sight.
    StringGrid1->ShowSolutions(FResult, WorkingParams.STD_FEED, LocaleDecimalSeparator().toStdString());
    actFileExport->setEnabled(FResult->Shown > 0);
    // One answer, of one run, to these inputs: the stale mark goes.
    FShownKey = AnswerKey(config, FLastKind);
    FAnswerStatus = StatusText();
    ShowStale(false, {});
}

TRunConfig TfrmKR9::RunConfig(bool xOverYRun, const TRange* trial) const {
    const TRange& range = trial ? *trial : FRange;
    TRunConfig config;
    config.LowFeed = range.LowFeed;
    config.HighFeed = range.HighFeed;
    config.RedValue = range.RedValue;
    config.OverValue = range.OverValue;
    config.XOverYRun = xOverYRun;
    config.Setups = CheckedSetups();
    // A thread of several starts is cut by the train for its lead.
    const int32_t starts = FStarts->StartsFor(CheckedUnit());
    config.LowFeed *= starts;
    config.HighFeed *= starts;
    return config;
}

void TfrmKR9::ShowNearestOfBand() {
    // Only beside a band whose own search has just run to its end and found nothing.
    if (!FResult->DoneStatus() || FResult->SolutionCount != 0 || FResult->Cancelled || !FResult->Error.empty())
        return;
    const TRunConfig config = RunConfig(rbXoverY->isChecked());
    TBusyCursor busy;
    TfrmCalc dialog(FGearset, config, WorkingParams, false, this);
    dialog.OnStatus = [this](const QString& text) { SetStatusText(text); };
    dialog.FindNearest = true;
    dialog.NearestOnly = true;
    if (OnProgressDialog)
        OnProgressDialog(&dialog);
    dialog.exec();
    if (dialog.NearestSearched())
        ShowNearest(dialog.Nearest(), config, false); // the wizard has just searched around the value
}

void TfrmKR9::ShowNearest(const TNearestTrains& trains, const TRunConfig& config, bool offerWizard) {
    FNearest = trains;
    const TUnit unit = CheckedUnit();
    const TNearestReport report = NearestReport(trains, config, unit, WorkingParams);
    QString text =
        report.Reversed ? tr("Lo is greater than Hi, so no train can be in the band.") : tr("No train is in the band.");
    if (offerWizard && actCalculateWizard->isEnabled())
        text += QLatin1Char(' ') + tr("The Wizard (F10) searches around one value.");
    if (report.Cancelled) {
        text += QStringLiteral("<br>") + tr("The search for the nearest trains was cancelled.");
    } else {
        // Each value is a link naming its train by the side of the band its feed lies on.
        const bool against = UnitRunsAgainstFeed(unit);
        const auto side = [&](const TNearestSide& nearest, bool below) {
            const QString br = QStringLiteral("<br>");
            if (!nearest.Found)
                return br + NearestNoneSentence(below).toHtmlEscaped();
            QString value = NearestValueText(nearest, unit, 6).toHtmlEscaped();
            const QString link = below != against ? QStringLiteral("below") : QStringLiteral("above");
            if (NearestSearchable(nearest, unit, WorkingParams.STD_FEED))
                value = QStringLiteral("<a href=\"%1\">%2</a>").arg(link, value);
            return br + NearestSentence(below, value, NearestDistanceText(nearest, below).toHtmlEscaped(),
                                        NearestTrainText(nearest.Train).toHtmlEscaped());
        };
        text += side(report.Below, true) + side(report.Above, false);
    }
    labNearest->setText(text);
    labNearest->show();
}

void TfrmKR9::labNearestLinkActivated(const QString& link) {
    // The link names the train by the side of its feed; its value is worked out in the unit checked now.
    const TNearestTrain& train = link == QLatin1String("below") ? FNearest.Below : FNearest.Above;
    if (!train.Found)
        return;
    const TUnit unit = CheckedUnit();
    const TNearestSide side = NearestSide(train, 0, unit, WorkingParams);
    // The band grows from the user's own end to the train, both in short texts, so the train shows and what was
    // typed stays in sight.
    const bool below = (link == QLatin1String("below")) != UnitRunsAgainstFeed(unit);
    TNearestBandTexts texts = NearestBandTexts(side, below, NearestEdgeText(below), unit, WorkingParams.STD_FEED);
    if (texts.Low.isEmpty())
        texts = {side.LowText, side.HighText};
    QLineEdit* first = UnitInfo(unit).Band ? edtLow : edtRed;
    QLineEdit* second = UnitInfo(unit).Band ? edtHigh : edtOver;
    first->setText(texts.Low);
    second->setText(texts.High);
    first->setCursorPosition(0);
    second->setCursorPosition(0);
    RunCalculation(FLastKind);
    StringGrid1->SelectTrain(train.Train);
}

QString TfrmKR9::NearestEdgeText(bool below) const {
    // The box that holds the band's end on that side: Lo for the smaller number, unless the band was typed reversed.
    double low = 0;
    double high = 0;
    const bool reversed = TryStrToFloat(edtLow->text(), low) && TryStrToFloat(edtHigh->text(), high) && low > high;
    return (below != reversed ? edtLow : edtHigh)->text();
}

// Menu actions ---------------------------------------------------------------------------------------------------

void TfrmKR9::actFileExportExecute() {
    if (!actFileExport->isEnabled())
        return;
    Guarded([this] {
        TRegInfo& reg = RegInfo();
        const QString file = reg.ExportFile();
        const QString path = reg.ExportPath();
        const QString fileName = file.isEmpty() ? FExportName : file;
        const QString folder = path.isEmpty() ? FExportFolder : path;
        // The form chosen last is offered first.
        int form = static_cast<int>(StoredExportForm());
        const QString chosen = Prompter().SaveFileNameAs(this, tr("Export"), folder, fileName, ExportFilters(), form,
                                                         QStringLiteral("csv"));
        if (chosen.isEmpty())
            return;
        const auto exportForm = form >= 0 && form < ExportFormCount ? static_cast<TExportForm>(form) : TExportForm::Csv;
        FExportName = chosen;
        FExportFolder = FolderOf(chosen);
        reg.SetExportFile(chosen);
        reg.SetExportPath(FolderOf(chosen));
        StoreExportForm(exportForm);
        QString error;
        QString note;
        if (!ExportGrid(chosen, *StringGrid1, error, &note, exportForm)) {
            ShowError(error);
            return;
        }
        const int count = StringGrid1->rowCount();
        const QString where = QDir::toNativeSeparators(chosen);
        QString done = count == 1 ? tr("Exported %n row to %1", nullptr, count).arg(where)
                                  : tr("Exported %n rows to %1", nullptr, count).arg(where);
        if (!note.isEmpty())
            //: The export's status text, then a note on the file in brackets.
            done = tr("%1 (%2)").arg(done, note);
        SetStatusText(done);
    });
}

void TfrmKR9::actCalculateWizardExecute() {
    if (!actCalculateWizard->isEnabled())
        return;
    Guarded([this] {
        TWizardCallbacks callbacks;
        callbacks.Status = [this](const QString& text) { SetStatusText(text); };
        callbacks.ApplyBand = [this](const QString& lowText, const QString& highText) {
            edtLow->setText(lowText);
            edtHigh->setText(highText);
            edtLow->setCursorPosition(0);
            edtHigh->setCursorPosition(0);
            edtLowExit();
            edtHighExit();
        };
        callbacks.Run = [this](int kind) {
            RunCalculation(kind, false);
            return ShownRows();
        };
        callbacks.ShownRows = [this] { return ShownRows(); };
        callbacks.NotFound = [this] { ShowNearestOfBand(); };
        callbacks.Closest = [this](double answer) {
            return ClosestUnitValue(*FResult, answer, FRange.Unit, WorkingParams.STD_FEED);
        };
        ExecuteWizard(*frmWizard, FRange.Unit, callbacks);
    });
}

void TfrmKR9::actCalculateChartExecute() {
    Guarded([this] {
        TfrmChart dialog(CheckedSetups(), this);
        dialog.exec();
    });
}

void TfrmKR9::actCalculateCheckExecute() {
    Guarded([this] {
        TfrmCheckTrain dialog(this);
        // Starts from the selected row, so a train of the results can be looked at and changed.
        const int row = StringGrid1->currentRow();
        if (row >= 0 && StringGrid1->selectionModel()->isRowSelected(row))
            if (const TCalcParams* train = StringGrid1->RowSolution(row))
                dialog.SetTrain(*train);
        dialog.SetStarts(FStarts->StartsFor(CheckedUnit()));
        dialog.exec();
    });
}

void TfrmKR9::actOptionsGearsExecute() {
    Guarded([this] {
        // Cancel reads the file again: what it could not use is told as at start-up.
        if (!ExecuteGearsDialog(*frmGears) && !frmGears->GearList().LoadNote().isEmpty())
            SetStatusText(frmGears->GearList().LoadNote());
    });
    // Saved or read again, the gear list may differ: the live answer follows it.
    DataChanged();
}

void TfrmKR9::actOptionsMachinesExecute() {
    Guarded([this] {
        // After OK the list shows the machine just made or edited, under the name it has now.
        if (ExecuteMachinesEditor(this) == QDialog::Accepted)
            RegInfo().SetMachine(QString::fromStdString(WorkingParams.NAME));
    });
    FillMachineList();
    // The leadscrew feed may have changed: a ratio shown now is worked out with the new one.
    Guarded([this] { UpdateRangeDisplay(); });
    DataChanged();
}

void TfrmKR9::actHelpAboutExecute() {
    Guarded([this] { frmAbout->exec(); });
}

void TfrmKR9::actHelpContentsExecute() {
    ShowHelp(this, QStringLiteral("MyHelp/index.htm"));
}

void TfrmKR9::actHelpFAQExecute() {
    ShowHelp(this, QStringLiteral("MyHelp/faq.htm"));
}

// Errors ---------------------------------------------------------------------------------------------------------

void TfrmKR9::ShowError(const QString& text) {
    Prompter().ShowMessage(this, TMessageKind::Error, text);
}

void TfrmKR9::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const EKR9Error& e) {
        ShowError(e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
}
