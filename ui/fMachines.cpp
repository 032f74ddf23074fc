#include "ui/fMachines.h"
#include "data/uCatalogue.h"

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
#include <algorithm>
#include <cmath>
#include <memory>

#include "data/uErrors.h"
#include "data/uFileStamp.h"
#include "data/uGlobals.h"
#include "data/uMachineKeys.h"
#include "data/uNumbers.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"
#include "ui/uShownNames.h"

namespace {
constexpr int BoxWidth = 60;

QLabel* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// The object name of a key's box: "edt" and the key.
QString BoxName(const char* key) {
    return QStringLiteral("edt") + QLatin1String(key);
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
    setWindowTitle(tr("Machines editor"));
    // Two rows more than the classic 412 pixels, for the thread dial.
    setFixedSize(470, 464);

    QHBoxLayout* fileRow = BuildFileRow();
    QGridLayout* grid = BuildKeyGrid();
    QHBoxLayout* buttons = BuildButtons();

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

QHBoxLayout* TfrmMachines::BuildFileRow() {
    // The path gets a row of its own across the dialog, the labels' column being too narrow for most paths.
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(MakeLabel(this, tr("Filename")));
    labFilename = new QLabel(this);
    labFilename->setObjectName(QStringLiteral("labFilename"));
    labFilename->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labFilename->setMinimumWidth(10);
    labFilename->installEventFilter(this);
    fileRow->addWidget(labFilename, 1);
    return fileRow;
}

// The name, then a box per key with a caption, and the module beside DP.
QGridLayout* TfrmMachines::BuildKeyGrid() {
    auto* grid = new QGridLayout;
    // Narrow gaps and margins leave the labels' column room for its longest caption in the fixed width.
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(4);
    int row = 0;
    // The name (the one text key) heads the list, in a wide box.
    const TMachineKey& name = *std::find_if(MachineKeys.begin(), MachineKeys.end(),
                                            [](const TMachineKey& key) { return key.Kind == TMachineKeyKind::Text; });
    grid->addWidget(MakeLabel(this, TShownNames::MachineKey(name.Caption)), row, 0);
    edtNAME = MakeBox(this, BoxName(name.Name));
    grid->addWidget(edtNAME, row++, 1, 1, 4);

    // A box per key with a caption, in the keys' order; the end of a range shares its start's row.
    const auto box = [&](const TMachineKey& key) {
        QLineEdit* edit = MakeBox(this, BoxName(key.Name));
        edit->setFixedWidth(BoxWidth);
        if (key.Kind == TMachineKeyKind::Float)
            FFloatBoxes.emplace_back(edit, key.Float);
        else
            FIntegerBoxes.emplace_back(edit, key.Integer);
        return edit;
    };
    int dpRow = 0;
    for (size_t k = 0; k < MachineKeys.size(); ++k) {
        const TMachineKey& key = MachineKeys[k];
        if (!key.Caption || key.Kind == TMachineKeyKind::Text)
            continue;
        grid->addWidget(MakeLabel(this, TShownNames::MachineKey(key.Caption)), row, 0);
        grid->addWidget(box(key), row, 1);
        const QString unit = key.UnitLabel ? TShownNames::MachineKey(key.UnitLabel) : QString();
        if (k + 1 < MachineKeys.size() && MachineKeys[k + 1].EndsRange) {
            const QString joiner = MachineKeyJoiner(MachineKeys[k + 1]);
            grid->addWidget(MakeLabel(this, joiner.isEmpty() ? tr("to") : joiner), row, 2, Qt::AlignCenter);
            grid->addWidget(box(MachineKeys[k + 1]), row, 3);
            grid->addWidget(MakeLabel(this, unit), row, 4);
        } else if (!unit.isEmpty()) {
            grid->addWidget(MakeLabel(this, unit), row, 2, 1, 3);
        }
        if (key.Float == &TWorkingParams::DP)
            dpRow = row;
        ++row;
    }
    const auto boxOf = [this](const char* key) {
        return findChild<QLineEdit*>(BoxName(key), Qt::FindDirectChildrenOnly);
    };
    edtARMA_MIN = boxOf("ARMA_MIN");
    edtARMA_MAX = boxOf("ARMA_MAX");
    edtARMB_MIN = boxOf("ARMB_MIN");
    edtARMB_MAX = boxOf("ARMB_MAX");
    edtCLEARANCE = boxOf("CLEARANCE");
    edtCLEARANCE_G = boxOf("CLEARANCE_G");
    edtMAX_CALCS = boxOf("MAX_CALCS");
    edtMAX_DRIVER = boxOf("MAX_DRIVER");
    edtMAX_SOLUTIONS = boxOf("MAX_SOLUTIONS");
    edtROTATE_MIN = boxOf("ROTATE_MIN");
    edtROTATE_MAX = boxOf("ROTATE_MAX");
    edtSTD_FEED = boxOf("STD_FEED");
    edtXOFFSET = boxOf("XOFFSET");
    edtYOFFSET = boxOf("YOFFSET");
    edtDP = boxOf("DP");
    // Metric gears are known by their module: shown beside DP, and either may be typed.
    auto* module = new QHBoxLayout;
    module->setSpacing(3);
    module->addWidget(MakeLabel(this, tr("module")));
    edtModule = MakeBox(this, QStringLiteral("edtModule"));
    edtModule->setFixedWidth(BoxWidth);
    module->addWidget(edtModule);
    module->addStretch();
    grid->addLayout(module, dpRow, 2, 1, 3);
    grid->setColumnStretch(0, 1);
    return grid;
}

QHBoxLayout* TfrmMachines::BuildButtons() {
    btnOK = MakeButton(this, "btnOK", tr("OK"));
    btnCancel = MakeButton(this, "btnCancel", tr("Cancel"));
    btnNew = MakeButton(this, "btnNew", tr("New"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmMachines::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMachines::btnCancelClick);
    connect(btnNew, &QPushButton::clicked, this, &TfrmMachines::btnNewClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNew);
    buttons->addStretch();
    return buttons;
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
        Refused(box, tr("Invalid number %1").arg(box->text()));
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
        Refused(box, tr("Invalid integer %1").arg(box->text()));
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
        Refused(edtNAME, tr("Name cannot be blank"));
        return false;
    }
    const std::string name = text.toStdString();
    // A line break in a name would start a line of its own in the machine file and could pass for a key there.
    if (name != WorkingParams.NAME && HasControlCharacters(text)) {
        Refused(edtNAME, tr("Name cannot contain line breaks or other control characters"));
        return false;
    }
    // Machines are told apart by name in the list and the settings: a name another machine has is not taken.
    if (name != WorkingParams.NAME && MachineNameTaken(text, QString::fromStdString(WorkingParams.FileName))) {
        Refused(edtNAME,
                tr("A machine named \"%1\" is already in the list. Give this one a name of its own.").arg(text));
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
        Refused(edtModule, tr("Invalid number %1").arg(text));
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
        const QString note = SaveMachineFile();
        if (!note.isEmpty())
            Prompter().ShowMessage(this, TMessageKind::Information, note);
        return true;
    } catch (const EKR9Error& e) {
        Prompter().ShowMessage(this, TMessageKind::Error, e.Message());
    } catch (const std::exception& e) {
        Prompter().ShowMessage(this, TMessageKind::Error, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool TfrmMachines::SaveAsNewFile() {
    QString path = Prompter().SaveFileName(this, tr("Name for new file"), NewMachineFileFolder(), QString(),
                                           tr("LDF files (*.ldf)"), QStringLiteral("ldf"));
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
        tr("%1 has been changed since it was read, by another copy of the program or in a text editor."
           "\n\nOverwrite it with the machine shown here, or reload it and drop the changes made here?")
            .arg(QDir::toNativeSeparators(path));
    const int choice =
        Prompter().Ask(this, TMessageKind::Warning, question, {tr("Overwrite"), tr("Reload"), tr("Cancel")},
                       2 /* Cancel: keeps both the file and the edits */);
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
    // The copy gets a name of its own at once, so the list never shows two machines of one name.
    const std::string before = WorkingParams.NAME;
    WorkingParams.NAME = UniqueMachineName(QString::fromStdString(before), CatalogueNames()).toStdString();
    edtNAME->setText(QString::fromStdString(WorkingParams.NAME));
    if (!SaveAsNewFile()) {
        WorkingParams.NAME = before;
        edtNAME->setText(QString::fromStdString(before));
    }
}

int ExecuteMachinesEditor(QWidget* parent) {
    auto editor = std::make_unique<TfrmMachines>(parent);
    return editor->exec();
}
