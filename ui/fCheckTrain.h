#pragma once
// Check train: the user types a setup and six tooth counts (from a printed chart, say) and sees whether the train
// fits the quadrant of the machine in use, test by test, and where it would stand.
#include <QDialog>
#include <array>

#include "calc/check/uTrainCheck.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class TTrainDiagram;

class TfrmCheckTrain : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCheckTrain(QWidget* parent = nullptr);

    // Starts from a train, for example the selected row of the results.
    void SetTrain(int32_t Setup, const TTrainTeeth& Teeth);
    void SetTrain(const TCalcParams& Train);
    // The starts of the thread the train cuts the lead of (1 to 12): how to index each next start is told.
    void SetStarts(int32_t Starts);
    // Checks the boxes' train on the machine in use and shows the report and the drawing.
    void CheckNow();
    const TTrainCheck& LastCheck() const { return FCheck; }

    QComboBox* comSetup = nullptr;
    std::array<QSpinBox*, TeethColumnCount> edtTeeth{}; // edtDriver, edtDriven1, ..., edtLeadscrew
    std::array<QLabel*, TeethColumnCount> labTeeth{};
    QSpinBox* edtStarts = nullptr;
    QLabel* labVerdict = nullptr;
    QPlainTextEdit* memReport = nullptr;
    TTrainDiagram* imgTrain = nullptr;

private:
    void comSetupChange();

    TTrainCheck FCheck;
    bool FFilling = false;
};
