/*
 * The wizard dialog asks for one wanted answer and a gear set, fills both from the settings store
 * each time the program shows it, and writes them back on every close. ExecuteWizard sets the unit
 * and runs the dialog modally. showEvent calls FormActivate, which loads WizardCalc and
 * WizardValue into FStoredCalc and FStoredValue and into the widgets. Go passes through accept,
 * which may refuse the answer and keep the dialog open. Any close then runs done, and so
 * FormDeactivate, before exec returns, so ExecuteWizard reads the freshly stored pair and hands it
 * to RunWizard.
 */
#include "ui/fWizard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "data/uGearsetKinds.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uRegInfo.h"
#include "data/uUnits.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"
#include "ui/uRadioTabStop.h"
#include "ui/uShownNames.h"

namespace {
// One keyword serves both the Help button and the dialog property read for the help key.
constexpr const char* WizardHelpKeyword = "MyHelp/wizard.htm";

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(75, 25);
    return button;
}
} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the default window
// buttons.
TfrmWizard::TfrmWizard(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(tr("Wizard"));
    setFixedSize(297, 216);

    Label1 = new QLabel(tr("Desired answer"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // A placeholder only: FormActivate overwrites it with the stored value whenever the program
    // shows the dialog.
    edtAnswer = new QLineEdit(QStringLiteral("1.0"), this);
    edtAnswer->setObjectName(QStringLiteral("edtAnswer"));
    Label1->setBuddy(edtAnswer);

    rgType = new QGroupBox(tr("Gear Set"), this);
    rgType->setObjectName(QStringLiteral("rgType"));
    FTypeGroup = new QButtonGroup(this);
    auto* typeLayout = new QVBoxLayout(rgType);
    // One button per gear set, its id the gear-set kind.
    for (const TGearsetKindInfo& set : GearsetKinds) {
        auto* button = new QRadioButton(TShownNames::WizardGearset(set.Kind), rgType);
        button->setObjectName(QLatin1String(set.WizardButtonName));
        FTypeGroup->addButton(button, set.Kind);
        typeLayout->addWidget(button);
    }
    // QButtonGroup::button returns null for an id never added, so each of these stays null if
    // GearsetKinds lacks that kind.
    rbStandard = qobject_cast<QRadioButton*>(FTypeGroup->button(gskStandard));
    rbOnHand = qobject_cast<QRadioButton*>(FTypeGroup->button(gskOnHand));
    rbAll = qobject_cast<QRadioButton*>(FTypeGroup->button(gskAll));
    KeepTabOnCheckedButton(FTypeGroup);

    btnGo = MakeButton(this, "btnGo", tr("Go"));
    // Go is the default button, so Enter in the answer box presses it.
    btnGo->setDefault(true);
    btnCancel = MakeButton(this, "btnCancel", tr("Cancel"));
    // With autoDefault off, focus on Cancel or Help does not take the default role from Go.
    btnCancel->setAutoDefault(false);
    btnHelp = MakeButton(this, "btnHelp", tr("Help"));
    btnHelp->setAutoDefault(false);
    connect(btnGo, &QPushButton::clicked, this, &QDialog::accept);
    // Escape reaches QDialog::reject as well, so Cancel and Escape close the same way.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(this, QString::fromLatin1(WizardHelpKeyword)); });
    setProperty(kHelpKeywordProperty, QString::fromLatin1(WizardHelpKeyword));
    InstallHelpKey(this);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(edtAnswer);
    left->addSpacing(8);
    left->addWidget(rgType);
    left->addStretch();
    auto* right = new QVBoxLayout;
    // The empty space equal to the label's height lines Go up with the answer box rather than the
    // label.
    right->addSpacing(Label1->sizeHint().height());
    right->addWidget(btnGo);
    right->addWidget(btnCancel);
    right->addWidget(btnHelp);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(24);
    layout->addLayout(left, 1);
    layout->addLayout(right);
}

void TfrmWizard::SetUnit(TUnit unit) {
    FUnit = unit;
    Label1->setText(tr("Desired answer (%1)").arg(TShownNames::Unit(unit)));
}

int TfrmWizard::ItemIndex() const {
    return FTypeGroup->checkedId();
}

void TfrmWizard::SetItemIndex(int index) {
    // Null for any id not in the group, e.g. -1 or a stored 7.
    QAbstractButton* button = FTypeGroup->button(index);
    if (button) {
        button->setChecked(true);
        return;
    }
    // A stored choice outside the three sets shows no selection; an exclusive group cannot be emptied otherwise.
    FTypeGroup->setExclusive(false);
    for (QAbstractButton* b : FTypeGroup->buttons())
        b->setChecked(false);
    // Exclusivity comes back only after the clearing, so every button stays unchecked until the
    // user picks one.
    FTypeGroup->setExclusive(true);
}

void TfrmWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window;
    // reloading then would overwrite what the user typed.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmWizard::done(int result) {
    // Storing comes first so that any error message still has the open dialog as parent, and the
    // values are set before exec returns to ExecuteWizard.
    FormDeactivate();
    QDialog::done(result);
}

void TfrmWizard::FormActivate() {
    FStoredCalc = RegInfo().WizardCalc();
    FStoredValue = RegInfo().WizardValue();
    SetItemIndex(FStoredCalc);
    edtAnswer->setText(FloatToStrGeneral(FStoredValue));
    // Selecting the whole text lets the first keystroke replace it.
    edtAnswer->selectAll();
    edtAnswer->setFocus();
}

void TfrmWizard::FormDeactivate() {
    // May be -1 when no button is checked; it is stored as is.
    FStoredCalc = ItemIndex();
    RegInfo().SetWizardCalc(FStoredCalc);
    double value = 0;
    // On a non-number FStoredValue keeps its earlier value: typing "abc" over a stored 1.5 shows
    // the error, and the search runs with 1.5.
    if (TryStrToFloat(edtAnswer->text(), value)) {
        FStoredValue = value;
        RegInfo().SetWizardValue(value);
    } else
        Prompter().ShowMessage(this, TMessageKind::Error, tr("\"%1\" is not a valid number").arg(edtAnswer->text()));
}

void TfrmWizard::accept() {
    // The answer the search would use: what is typed, or the last one stored when that is not a number.
    double value = FStoredValue;
    TryStrToFloat(edtAnswer->text(), value);
    // An empty text means the bands are accepted; otherwise the text is the message to show.
    const QString refused = WizardBandsRefused(value, FUnit, WorkingParams.STD_FEED);
    if (!refused.isEmpty()) {
        Prompter().ShowMessage(this, TMessageKind::Error, refused);
        // Returning without QDialog::accept keeps the dialog open, and done is not called, so
        // nothing is stored yet.
        return;
    }
    QDialog::accept();
}

int ExecuteWizard(TfrmWizard& dialog, TUnit unit, const TWizardCallbacks& callbacks) {
    dialog.SetUnit(unit);
    // Any result other than Accepted counts as Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The stored pair is used rather than the widgets, since FormDeactivate has already run by
    // this point.
    return RunWizard(dialog.StoredValue(), unit, dialog.StoredCalc(), callbacks);
}
