/*
 * Shows and checks one gear train: the user picks a setup, the tooth count for each train slot and
 * the number of starts. Every change runs CheckTrain, which updates the report, the coloured
 * verdict and the diagram. When the setup changes, comSetupChange relabels the tooth boxes and
 * enables or disables them to match the slots that setup uses. FFilling suppresses the per-box
 * rechecks while the code fills several boxes, and exactly one CheckNow runs once filling ends.
 */
#include "ui/fCheckTrain.h"
#include "ui/uHelp.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "calc/run/uSetups.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uThreadText.h"
#include "data/uTrainReportText.h"
#include "render/uSetupsPicture.h"
#include "ui/uFocusMark.h"
#include "ui/uScreenFit.h"
#include "ui/uShownNames.h"
#include "ui/uTrainDiagramWidget.h"

namespace {

// Indexed by slot, in the same order as edtTeeth, labTeeth and the setup's Places.
const char* const SlotNames[TeethColumnCount] = {"edtDriver",  "edtDriven1", "edtDriver1",
                                                 "edtDriven2", "edtDriver2", "edtLeadscrew"};

// A slot the setup places no gear in is unused.
bool SlotUsed(const TSetupInfo& setup, int slot) {
    return setup.Places[static_cast<size_t>(slot)] != gpNone;
}

} // namespace

TfrmCheckTrain::TfrmCheckTrain(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCheckTrain"));
    setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/check_train.htm"));
    InstallHelpKey(this);
    setWindowTitle(tr("Check train"));

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(8);
    auto* labSetup = new QLabel(tr("&Setup"), this);
    comSetup = new QComboBox(this);
    comSetup->setObjectName(QStringLiteral("comSetup"));
    for (const TSetupInfo& setup : SetupTable)
        comSetup->addItem(TShownNames::Setup(setup.Number));
    labSetup->setBuddy(comSetup);
    inputs->addWidget(labSetup, 0, 0);
    inputs->addWidget(comSetup, 1, 0);
    // Grid row 0 holds the labels and row 1 the inputs. Column 0 is the setup, columns 1 to
    // TeethColumnCount are the slots, and the starts come last.
    for (int i = 0; i < static_cast<int>(TeethColumnCount); ++i) {
        labTeeth[static_cast<size_t>(i)] = new QLabel(this);
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(SlotNames[i]));
        // The minimum is later set per slot by comSetupChange.
        box->setRange(0, 999);
        labTeeth[static_cast<size_t>(i)]->setBuddy(box);
        edtTeeth[static_cast<size_t>(i)] = box;
        inputs->addWidget(labTeeth[static_cast<size_t>(i)], 0, i + 1);
        inputs->addWidget(box, 1, i + 1);
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!FFilling)
                CheckNow();
        });
    }
    connect(comSetup, &QComboBox::currentIndexChanged, this, &TfrmCheckTrain::comSetupChange);
    auto* labStarts = new QLabel(tr("S&tarts"), this);
    edtStarts = new QSpinBox(this);
    edtStarts->setObjectName(QStringLiteral("edtStarts"));
    edtStarts->setRange(1, MaxStarts);
    labStarts->setBuddy(edtStarts);
    inputs->addWidget(labStarts, 0, static_cast<int>(TeethColumnCount) + 1);
    inputs->addWidget(edtStarts, 1, static_cast<int>(TeethColumnCount) + 1);
    connect(edtStarts, &QSpinBox::valueChanged, this, [this] {
        if (!FFilling)
            CheckNow();
    });

    labVerdict = new QLabel(this);
    labVerdict->setObjectName(QStringLiteral("labVerdict"));
    QFont bold = labVerdict->font();
    bold.setBold(true);
    labVerdict->setFont(bold);

    imgTrain = new TTrainDiagram(this);
    imgTrain->setObjectName(QStringLiteral("imgTrain"));
    imgTrain->setMinimumSize(640, 300);
    memReport = new QPlainTextEdit(this);
    memReport->setObjectName(QStringLiteral("memReport"));
    memReport->setReadOnly(true);
    memReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    memReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memReport->setTabChangesFocus(true);
    MarkFocus(memReport);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(imgTrain);
    split->addWidget(memReport);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(labVerdict);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    ResizeWithinScreen(this, QSize(980, 720));

    // comSetupChange, reached through SetTrain, runs the first check.
    SetTrain(1, {25, 70, 30, 0, 0, 20});
}

void TfrmCheckTrain::SetTrain(int32_t Setup, const TTrainTeeth& Teeth) {
    FFilling = true;
    {
        // Blocks comSetupChange from running before the teeth are set; it is called once,
        // explicitly, at the end.
        const QSignalBlocker block(comSetup);
        // Rows follow the setups' numbers; a number out of the table shows the nearest setup.
        comSetup->setCurrentIndex(std::clamp(Setup, 1, static_cast<int32_t>(SetupTable.size())) - 1);
    }
    for (size_t i = 0; i < TeethColumnCount; ++i)
        edtTeeth[i]->setValue(Teeth[i]);
    FFilling = false;
    // Zeroes any slot the new setup does not use. Raising the minimum to 1 lifts a used slot given
    // 0 teeth up to 1.
    comSetupChange();
}

void TfrmCheckTrain::SetTrain(const TCalcParams& Train) {
    SetTrain(Train.Setup, TrainTeeth(Train));
}

// Not guarded by FFilling, so a changed value rechecks at once. The box keeps the value within 1
// to MaxStarts.
void TfrmCheckTrain::SetStarts(int32_t Starts) {
    edtStarts->setValue(Starts);
}

void TfrmCheckTrain::comSetupChange() {
    // Reads the combo's row, so the tooth boxes always match the setup shown.
    const TSetupInfo& setup = SetupTable[static_cast<size_t>(comSetup->currentIndex())];
    FFilling = true;
    for (int i = 0; i < static_cast<int>(TeethColumnCount); ++i) {
        QSpinBox* box = edtTeeth[static_cast<size_t>(i)];
        const bool used = SlotUsed(setup, i);
        labTeeth[static_cast<size_t>(i)]->setText(SetupSlotTitle(setup, static_cast<TTrainSlot>(i)));
        box->setEnabled(used);
        // A column the setup has no gear for holds 0, shown as N/A as in the grid; a used one needs a tooth count
        // and shows it down to 1 (a spin box shows its special text at its minimum, whatever the minimum is).
        //: Shown in a tooth box for no gear, as the grid shows it.
        box->setSpecialValueText(used ? QString() : tr("N/A"));
        box->setMinimum(used ? 1 : 0);
        if (!used)
            box->setValue(0);
    }
    FFilling = false;
    CheckNow();
}

void TfrmCheckTrain::CheckNow() {
    TTrainTeeth teeth{};
    for (size_t i = 0; i < TeethColumnCount; ++i)
        teeth[i] = edtTeeth[i]->isEnabled() ? edtTeeth[i]->value() : 0;
    FCheck = CheckTrain(SetupTable[static_cast<size_t>(comSetup->currentIndex())].Number, teeth, WorkingParams);
    memReport->setPlainText(
        ThreadingReportLines(FCheck, WorkingParams, edtStarts->value(), LocaleDecimalSeparator()).join(u'\n'));
    labVerdict->setText(TrainVerdictText(FCheck));
    QPalette palette = labVerdict->palette();
    // Green fits, red does not fit.
    const QColor colour = !FCheck.Valid || !FCheck.Fits ? QColor(0xc6, 0x28, 0x28) : QColor(0x2e, 0x7d, 0x32);
    palette.setColor(QPalette::WindowText, colour);
    labVerdict->setPalette(palette);
    imgTrain->SetTrain(FCheck, WorkingParams);
}
