#pragma once
// The wizard dialog: one wanted answer and a gear set. The main window creates it once and reuses it.
//
// For the main window's actCalculateWizardExecute:
//     ExecuteWizard(*frmWizard, FRange.Unit, callbacks);
// where callbacks.Status sets the status bar text, callbacks.ApplyBand puts the two texts into edtLow and edtHigh and
// runs edtLowExit then edtHighExit, and callbacks.Run(kind) runs actCalculateStd / Onhand / All (kind 0, 1, 2) and
// returns the number of rows the grid then shows.
#include <QDialog>

#include "data/uWizard.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmWizard : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWizard(QWidget* parent = nullptr);

    // Stores the choices (WizardCalc, then WizardValue) whichever way the dialog closes.
    void done(int result) override;
    // Go: an answer whose first band the unit's range boxes refuse is told, as the boxes tell it, and the dialog
    // stays open.
    void accept() override;

    // Names the unit of the answer beside its box: "Desired answer (TPI)".
    void SetUnit(TUnit unit);

    // The selected gear set, or -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // What the dialog stored when it last closed: the gear set and the answer (the one shown when the typed text
    // was not a number). Kept here too, so that a settings store that refuses writes cannot change the search.
    int StoredCalc() const { return FStoredCalc; }
    double StoredValue() const { return FStoredValue; }

    QLabel* Label1 = nullptr;
    QLineEdit* edtAnswer = nullptr;
    QGroupBox* rgType = nullptr;
    QRadioButton* rbStandard = nullptr;
    QRadioButton* rbOnHand = nullptr;
    QRadioButton* rbAll = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void FormDeactivate();

    QButtonGroup* FTypeGroup = nullptr;
    TUnit FUnit = TUnit::TPI;
    int FStoredCalc = 1;
    double FStoredValue = 1;
};

// Shows the dialog modally. Cancel: nothing runs, the status text is left alone; returns -1. Go: runs the iterations
// with the answer and gear set the dialog just stored (WizardValue and WizardCalc); returns the iteration that showed
// rows, or 0 when none did.
int ExecuteWizard(TfrmWizard& dialog, TUnit unit, const TWizardCallbacks& callbacks);
