#pragma once
// The machines editor: edits the machine in use (WorkingParams) in place and writes its machine file, or a new one.
// Created anew for each use.
//
// For the main window's actOptionsMachinesExecute:
//     ExecuteMachinesEditor(this);
//     FillMachineList();   // whatever the outcome
#include <QDialog>
#include <vector>

#include "calc/model/uWorkingParams.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMachines : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMachines(QWidget* parent = nullptr);

    bool Changed() const { return FChanged; }
    const TWorkingParams& Backup() const { return FBackup; }

    // The box's text as a number by the user's locale rules; false (and 0) when it is not one.
    static bool ReadEditFloat(const QLineEdit* box, double& value);
    static bool ReadEditInteger(const QLineEdit* box, int32_t& value);
    // Leaving a box: a text that converts and differs goes into the field and marks the machine changed; one that
    // does not convert is reported, the focus goes back to the box and the field stays. False when refused.
    bool CheckFloatEdit(QLineEdit* box, double& field);
    bool CheckIntegerEdit(QLineEdit* box, int32_t& field);
    bool edtNAMEExit();
    // Leaving the module box: a changed text that is a positive number sets DP to 25.4 / module (and DP's box);
    // anything else is refused as a float box refuses. False when refused.
    bool edtModuleExit();

    void btnOKClick();
    void btnCancelClick();
    void btnNewClick();

    // Escape and the close box put the machine back as Cancel does.
    void reject() override;

    QLabel* labFilename = nullptr; // the path, shortened in the middle when long; in full as its tool tip
    QLineEdit* edtNAME = nullptr;
    QLineEdit* edtARMA_MIN = nullptr;
    QLineEdit* edtARMA_MAX = nullptr;
    QLineEdit* edtARMB_MIN = nullptr;
    QLineEdit* edtARMB_MAX = nullptr;
    QLineEdit* edtCLEARANCE = nullptr;
    QLineEdit* edtCLEARANCE_G = nullptr;
    QLineEdit* edtMAX_CALCS = nullptr;
    QLineEdit* edtMAX_DRIVER = nullptr;
    QLineEdit* edtMAX_SOLUTIONS = nullptr;
    QLineEdit* edtROTATE_MIN = nullptr;
    QLineEdit* edtROTATE_MAX = nullptr;
    QLineEdit* edtSTD_FEED = nullptr;
    QLineEdit* edtXOFFSET = nullptr;
    QLineEdit* edtYOFFSET = nullptr;
    QLineEdit* edtDP = nullptr;
    QLineEdit* edtModule = nullptr; // the same pitch as a metric module, 25.4 / DP; typing one sets DP
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnNew = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's parts, called in the order the widgets are made (their tab order follows it).
    QHBoxLayout* BuildFileRow();
    QGridLayout* BuildKeyGrid();
    QHBoxLayout* BuildButtons();
    void FormCreate();
    // The exit check of one box; false when it refused the text.
    bool BoxExit(QLineEdit* box);
    // Runs the exit check of the box that has the focus, so a button never acts on text not yet taken over.
    bool CommitFocusedBox();
    void Refused(QLineEdit* box, const QString& message);
    // Asks for a new file, writes the machine there and points the machine at it. False when cancelled or failed.
    bool SaveAsNewFile();
    bool WriteMachineFile();
    // Before OK writes over the machine's file: when it has been changed elsewhere since it was read, asks whether
    // to overwrite it or to reload it into the editor. True when the write may go ahead.
    bool MayOverwrite();
    void ReloadMachineFile();
    void ShowFileName();
    // The module box from DP: 25.4 / DP, or empty while DP is not a positive number.
    void ShowModule();
    void ElideFileName();

    QString FFileName;    // shown in full as labFilename's tool tip
    QString FModuleShown; // what ShowModule last put into the module box: leaving it unchanged changes nothing
    bool FChanged = false;
    TWorkingParams FBackup;
    bool FInCheck = false;
    bool FClosing = false;
    // The last box whose text was refused, and that text: a button pressed right after does not report it twice.
    QLineEdit* FRefusedBox = nullptr;
    QString FRefusedText;
    std::vector<std::pair<QLineEdit*, double TWorkingParams::*>> FFloatBoxes;
    std::vector<std::pair<QLineEdit*, int32_t TWorkingParams::*>> FIntegerBoxes;
};

// Where "New" starts: the program's folder, or the per-user machines folder when that is not writable (an installed
// copy). The per-user folder is created when missing, whichever is chosen; the home folder stands in when it cannot be.
QString NewMachineFileFolder();

// Shows a new editor modally and releases it. Returns the dialog's result (QDialog::Accepted after OK).
int ExecuteMachinesEditor(QWidget* parent);
