#pragma once
// The gears dialog: every gear of the inventory with its sizes; a double-click, Enter or F2 changes the quantity on
// hand, Add... adds a gear and Remove takes the selected one out. The main window creates it once and reuses it.
//
// For the main window's actOptionsGearsExecute:
//     ExecuteGearsDialog(*frmGears);
// which shows it modally, saves gears.txt after OK and reloads it after anything else.
#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TGears;

class TfrmGears : public QDialog {
    Q_OBJECT
public:
    // The list shown; the program's one list unless a test gives its own.
    explicit TfrmGears(QWidget* parent = nullptr, TGears* gears = nullptr);

    TGears& GearList() const { return *FGears; }

    // Rebuilds the rows from the gear list; runs on every showing.
    void FillList();
    // Asks for a new quantity on hand for the gear of a row.
    void ChangeQty(QTreeWidgetItem* item);
    // Asks for the tooth count and both quantities of a new gear, again after a refusal, and appends it.
    void btnAddClick();
    // Asks, then takes the selected row's gear out of the list.
    void btnRemoveClick();

    QTreeWidget* lvwGears = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;

    // OK: when gears.txt has been changed elsewhere since it was read, asks whether to overwrite it or to reload it
    // (the dialog then shows the file as it is now and stays open); otherwise closes for the save.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnHelpClick();
    void SelectRow(int index);
    // The text of a new gear's fields that is refused, and why; empty when all are fine.
    QString RefusedGear(const QStringList& texts, int32_t values[3]) const;

    TGears* FGears;
};

// Shows the dialog modally. OK: writes the list (a failed write is reported and the changes stay in memory) and
// returns true. Anything else: reads the file again, dropping the changes, and returns false. After the reload
// every gear gets the machine's DP back (when the machine has one), so the sizes shown stay those of the machine.
bool ExecuteGearsDialog(TfrmGears& dialog);
