#include "fMachines.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "uErrors.h"
#include "uFileStamp.h"
#include "uGlobals.h"
#include "uHelp.h"
#include "uNumbers.h"
#include "uPrompter.h"

namespace {
constexpr int BoxWidth = 60;

QLabel* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(75, 25);
    // No default button: Enter in a box does not close the editor.
    button->setAutoDefault(false);
    return button;
}

bool FolderWritable(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("kr9probe_XXXXXX")));
    return probe.open();
}
} // namespace

QString NewMachineFileFolder() {
    // The per-user folder is made whenever it is missing, so a path typed into it (as the README gives it) can be
    // saved even where the dialog starts elsewhere.
    const QString user = UserMachinesFolder();
    const bool userReady = QDir().mkpath(user);
    const QString program = ProgramFolder();
    if (FolderWritable(program))
        return program;
    return userReady ? user : QDir::homePath();
}

TfrmMachines::TfrmMachines(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMachines"));
    setWindowTitle(QStringLiteral("Machines editor"));
    setFixedSize(470, 412);

    auto* grid = new QGridLayout;
    // Narrow gaps and margins leave the labels' column room for its longest caption in the fixed width.
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(4);
    int row = 0;

    // The path gets a row of its own across the dialog, the labels' column being too narrow for most paths.
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(MakeLabel(this, QStringLiteral("Filename")));
    labFilename = new QLabel(this);
    labFilename->setObjectName(QStringLiteral("labFilename"));
    labFilename->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labFilename->setMinimumWidth(10);
    labFilename->installEventFilter(this);
    fileRow->addWidget(labFilename, 1);

    grid->addWidget(MakeLabel(this, QStringLiteral("Name of the machine")), row, 0);
    edtNAME = MakeBox(this, "edtNAME");
    grid->addWidget(edtNAME, row++, 1, 1, 4);

    auto rangeRow = [&](const QString& caption, QLineEdit*& low, const char* lowName, QLineEdit*& high,
                        const char* highName, double TWorkingParams::*lowField, double TWorkingParams::*highField) {
        grid->addWidget(MakeLabel(this, caption), row, 0);
        low = MakeBox(this, lowName);
        high = MakeBox(this, highName);
        low->setFixedWidth(BoxWidth);
        high->setFixedWidth(BoxWidth);
        grid->addWidget(low, row, 1);
        grid->addWidget(MakeLabel(this, QStringLiteral("to")), row, 2, Qt::AlignCenter);
        grid->addWidget(high, row, 3);
        grid->addWidget(MakeLabel(this, QStringLiteral("mm")), row, 4);
        FFloatBoxes.emplace_back(low, lowField);
        FFloatBoxes.emplace_back(high, highField);
        ++row;
    };
    auto singleRow = [&](const QString& caption, QLineEdit*& box, const char* name, const QString& unit) {
        grid->addWidget(MakeLabel(this, caption), row, 0);
        box = MakeBox(this, name);
        box->setFixedWidth(BoxWidth);
        grid->addWidget(box, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(MakeLabel(this, unit), row, 2, 1, 3);
        ++row;
    };
    auto floatRow = [&](const QString& caption, QLineEdit*& box, const char* name, const QString& unit,
                        double TWorkingParams::*field) {
        singleRow(caption, box, name, unit);
        FFloatBoxes.emplace_back(box, field);
    };
    auto integerRow = [&](const QString& caption, QLineEdit*& box, const char* name, int32_t TWorkingParams::*field) {
        singleRow(caption, box, name, QString());
        FIntegerBoxes.emplace_back(box, field);
    };

    const QString mm = QStringLiteral("mm");
    const QString degrees = QStringLiteral("degrees");
    rangeRow(QStringLiteral("Horizontal arm length"), edtARMA_MIN, "edtARMA_MIN", edtARMA_MAX, "edtARMA_MAX",
             &TWorkingParams::ARMA_MIN, &TWorkingParams::ARMA_MAX);
    rangeRow(QStringLiteral("Slanted arm length"), edtARMB_MIN, "edtARMB_MIN", edtARMB_MAX, "edtARMB_MAX",
             &TWorkingParams::ARMB_MIN, &TWorkingParams::ARMB_MAX);
    floatRow(QStringLiteral("Clearance between idler PCD and shaft centers"), edtCLEARANCE, "edtCLEARANCE", mm,
             &TWorkingParams::CLEARANCE);
    floatRow(QStringLiteral("Clearance between PCB of adjacent gears"), edtCLEARANCE_G, "edtCLEARANCE_G", mm,
             &TWorkingParams::CLEARANCE_G);
    integerRow(QStringLiteral("Maximum number of calculations allowed"), edtMAX_CALCS, "edtMAX_CALCS",
               &TWorkingParams::MAX_CALCS);
    integerRow(QStringLiteral("Maximum teeth on initial driver wheel"), edtMAX_DRIVER, "edtMAX_DRIVER",
               &TWorkingParams::MAX_DRIVER);
    integerRow(QStringLiteral("Maximum number of solutions allowed"), edtMAX_SOLUTIONS, "edtMAX_SOLUTIONS",
               &TWorkingParams::MAX_SOLUTIONS);
    floatRow(QStringLiteral("Minimum rotation of quadrant"), edtROTATE_MIN, "edtROTATE_MIN", degrees,
             &TWorkingParams::ROTATE_MIN);
    floatRow(QStringLiteral("Maximum rotation of quadrant"), edtROTATE_MAX, "edtROTATE_MAX", degrees,
             &TWorkingParams::ROTATE_MAX);
    floatRow(QStringLiteral("Leadscrew feed rate"), edtSTD_FEED, "edtSTD_FEED", QStringLiteral("mm/rev"),
             &TWorkingParams::STD_FEED);
    floatRow(QStringLiteral("X offset of initial driver from leadscrew"), edtXOFFSET, "edtXOFFSET", mm,
             &TWorkingParams::XOFFSET);
    floatRow(QStringLiteral("Y offset of initial driver from leadscrew"), edtYOFFSET, "edtYOFFSET", mm,
             &TWorkingParams::YOFFSET);
    floatRow(QStringLiteral("DP of gears"), edtDP, "edtDP", QString(), &TWorkingParams::DP);
    // Metric gears are known by their module: shown beside DP, and either may be typed.
    auto* module = new QHBoxLayout;
    module->setSpacing(3);
    module->addWidget(MakeLabel(this, QStringLiteral("module")));
    edtModule = MakeBox(this, "edtModule");
    edtModule->setFixedWidth(BoxWidth);
    module->addWidget(edtModule);
    module->addStretch();
    grid->addLayout(module, row - 1, 2, 1, 3);
    grid->setColumnStretch(0, 1);

    btnOK = MakeButton(this, "btnOK", QStringLiteral("OK"));
    btnCancel = MakeButton(this, "btnCancel", QStringLiteral("Cancel"));
    btnNew = MakeButton(this, "btnNew", QStringLiteral("New"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmMachines::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMachines::btnCancelClick);
    connect(btnNew, &QPushButton::clicked, this, &TfrmMachines::btnNewClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNew);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 10, 6, 10);
    layout->addLayout(fileRow);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    edtNAME->installEventFilter(this);
    edtModule->installEventFilter(this);
    setTabOrder(edtDP, edtModule);
    for (const auto& [box, field] : FFloatBoxes)
        box->installEventFilter(this);
    for (const auto& [box, field] : FIntegerBoxes)
        box->installEventFilter(this);
    setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/options_machines.htm"));
    InstallHelpKey(this);

    FormCreate();
}

void TfrmMachines::FormCreate() {
    FBackup = WorkingParams;
    ShowFileName();
    edtNAME->setText(QString::fromStdString(WorkingParams.NAME));
    for (const auto& [box, field] : FFloatBoxes)
        box->setText(FloatToStrGeneral(WorkingParams.*field));
    for (const auto& [box, field] : FIntegerBoxes)
        box->setText(QString::number(WorkingParams.*field));
    ShowModule();
    FChanged = false;
}

void TfrmMachines::ShowModule() {
    const double dp = WorkingParams.DP;
    FModuleShown = dp > 0 && std::isfinite(dp) ? ExtendedToStrGeneral(25.4L / dp) : QString();
    edtModule->setText(FModuleShown);
}

void TfrmMachines::ShowFileName() {
    FFileName = QString::fromStdString(WorkingParams.FileName);
    labFilename->setToolTip(FFileName);
    ElideFileName();
}

void TfrmMachines::ElideFileName() {
    // The middle of a long path goes, so the file's own name stays in sight.
    const int width = labFilename->width();
    labFilename->setText(width > 10 ? labFilename->fontMetrics().elidedText(FFileName, Qt::ElideMiddle, width)
                                    : FFileName);
}

bool TfrmMachines::ReadEditFloat(const QLineEdit* box, double& value) {
    if (TryStrToFloat(box->text(), value))
        return true;
    value = 0;
    return false;
}

bool TfrmMachines::ReadEditInteger(const QLineEdit* box, int32_t& value) {
    if (TryStrToInt(box->text(), value))
        return true;
    value = 0;
    return false;
}

void TfrmMachines::Refused(QLineEdit* box, const QString& message) {
    const bool wasInCheck = FInCheck;
    // The message box and the focus going back must not set off the exit checks of other boxes.
    FInCheck = true;
    Prompter().ShowMessage(this, TMessageKind::Warning, message);
    box->setFocus(Qt::OtherFocusReason);
    FInCheck = wasInCheck;
    FRefusedBox = box;
    FRefusedText = box->text();
}

bool TfrmMachines::CheckFloatEdit(QLineEdit* box, double& field) {
    double value = 0;
    if (!ReadEditFloat(box, value)) {
        Refused(box, QStringLiteral("Invalid number ") + box->text());
        return false;
    }
    if (value != field) {
        field = value;
        FChanged = true;
    }
    return true;
}

bool TfrmMachines::CheckIntegerEdit(QLineEdit* box, int32_t& field) {
    int32_t value = 0;
    if (!ReadEditInteger(box, value)) {
        Refused(box, QStringLiteral("Invalid integer ") + box->text());
        return false;
    }
    if (value != field) {
        field = value;
        FChanged = true;
    }
    return true;
}

bool TfrmMachines::edtNAMEExit() {
    const QString text = edtNAME->text();
    if (text.isEmpty()) {
        Refused(edtNAME, QStringLiteral("Name cannot be blank"));
        return false;
    }
    const std::string name = text.toStdString();
    // A line break in a name would start a line of its own in the machine file and could pass for a key there.
    if (name != WorkingParams.NAME && HasControlCharacters(text)) {
        Refused(edtNAME, QStringLiteral("Name cannot contain line breaks or other control characters"));
        return false;
    }
    if (name != WorkingParams.NAME) {
        WorkingParams.NAME = name;
        FChanged = true;
    }
    return true;
}

bool TfrmMachines::edtModuleExit() {
    const QString text = edtModule->text();
    if (text == FModuleShown)
        return true;
    double module = 0;
    if (!TryStrToFloat(text, module) || !(module > 0)) {
        Refused(edtModule, QStringLiteral("Invalid number ") + text);
        return false;
    }
    const double dp = static_cast<double>(25.4L / module);
    if (dp != WorkingParams.DP) {
        WorkingParams.DP = dp;
        FChanged = true;
    }
    edtDP->setText(FloatToStrGeneral(WorkingParams.DP));
    // The module stays as typed, as every box keeps its text.
    FModuleShown = text;
    return true;
}

bool TfrmMachines::BoxExit(QLineEdit* box) {
    bool accepted = true;
    if (box == edtNAME)
        accepted = edtNAMEExit();
    if (box == edtModule)
        accepted = edtModuleExit();
    for (const auto& [b, field] : FFloatBoxes)
        if (b == box)
            accepted = CheckFloatEdit(box, WorkingParams.*field);
    for (const auto& [b, field] : FIntegerBoxes)
        if (b == box)
            accepted = CheckIntegerEdit(box, WorkingParams.*field);
    if (accepted && box == edtDP)
        ShowModule();
    if (accepted && FRefusedBox == box)
        FRefusedBox = nullptr;
    return accepted;
}

bool TfrmMachines::CommitFocusedBox() {
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    if (!box || box->window() != this)
        return true;
    // Refused a moment ago as the click took the focus: already reported, still refused.
    if (box == FRefusedBox && box->text() == FRefusedText)
        return false;
    return BoxExit(box);
}

bool TfrmMachines::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labFilename && event->type() == QEvent::Resize)
        ElideFileName();
    if (event->type() == QEvent::FocusOut && !FInCheck && !FClosing) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Switching to another window is not leaving the box; going to Cancel throws the edits away anyway.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (box && leaving && QApplication::focusWidget() != btnCancel) {
            FInCheck = true;
            BoxExit(box);
            FInCheck = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmMachines::WriteMachineFile() {
    try {
        SaveMachineFile();
        return true;
    } catch (const EKR9Error& e) {
        Prompter().ShowMessage(this, TMessageKind::Error, e.Message());
    } catch (const std::exception& e) {
        Prompter().ShowMessage(this, TMessageKind::Error, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool TfrmMachines::SaveAsNewFile() {
    QString path = Prompter().SaveFileName(this, QStringLiteral("Name for new file"), NewMachineFileFolder(), QString(),
                                           QStringLiteral("LDF files (*.ldf)"), QStringLiteral("ldf"));
    if (path.isEmpty())
        return false;
    // The catalogue only finds "*.ldf" files.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ldf");
    WorkingParams.FileName = path.toStdString();
    ShowFileName();
    if (!WriteMachineFile())
        return false;
    edtNAME->setFocus(Qt::OtherFocusReason);
    FChanged = true;
    return true;
}

void TfrmMachines::btnOKClick() {
    if (!CommitFocusedBox())
        return;
    if (FChanged) {
        if (!WorkingParams.FileName.empty() && !MayOverwrite())
            return;
        // A machine without a file (the built-in defaults) is saved under a new name, as "New" would.
        const bool written = WorkingParams.FileName.empty() ? SaveAsNewFile() : WriteMachineFile();
        if (!written)
            return;
    }
    FClosing = true;
    accept();
}

bool TfrmMachines::MayOverwrite() {
    const QString path = QString::fromStdString(WorkingParams.FileName);
    if (!MachineFileChangedOnDisk(path))
        return true;
    const QString question =
        QStringLiteral("%1 has been changed since it was read, by another copy of the program or in a text editor."
                       "\n\nOverwrite it with the machine shown here, or reload it and drop the changes made here?")
            .arg(QDir::toNativeSeparators(path));
    const int choice =
        Prompter().Ask(this, TMessageKind::Warning, question,
                       {QStringLiteral("Overwrite"), QStringLiteral("Reload"), QStringLiteral("Cancel")});
    if (choice == 1)
        ReloadMachineFile();
    return choice == 0;
}

void TfrmMachines::ReloadMachineFile() {
    const TWorkingParams before = WorkingParams;
    const QString path = QString::fromStdString(WorkingParams.FileName);
    try {
        LoadMachineFile(
            path, [this](const QString& message) { Prompter().ShowMessage(this, TMessageKind::Warning, message); });
    } catch (const EKR9Error& e) {
        WorkingParams = before;
        Prompter().ShowMessage(this, TMessageKind::Error, e.Message());
        return;
    }
    // The boxes show the file as it is now; Cancel still puts back the machine the editor opened with.
    const TWorkingParams backup = FBackup;
    FormCreate();
    FBackup = backup;
}

void TfrmMachines::btnCancelClick() {
    reject();
}

void TfrmMachines::reject() {
    WorkingParams = FBackup;
    FClosing = true;
    QDialog::reject();
}

void TfrmMachines::btnNewClick() {
    if (!CommitFocusedBox())
        return;
    SaveAsNewFile();
}

int ExecuteMachinesEditor(QWidget* parent) {
    auto editor = std::make_unique<TfrmMachines>(parent);
    return editor->exec();
}
