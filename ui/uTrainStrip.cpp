#include "ui/uTrainStrip.h"

#include <QItemSelectionModel>
#include <QScrollArea>

#include "data/uGlobals.h"
#include "render/uTrainDiagram.h"
#include "ui/uResultsGrid.h"
#include "ui/uTrainDiagramWidget.h"

TTrainStrip::TTrainStrip(QScrollArea* Box, QWidget* Picture, TResultsGrid* Grid)
    : QObject(Box), FBox(Box), FPicture(Picture), FGrid(Grid) {
    setObjectName(QStringLiteral("TrainStrip"));
    FDiagram = new TTrainDiagram;
    FDiagram->setObjectName(QStringLiteral("imgTrain"));
    FDiagram->hide();
    // The box owns whichever widget it shows; the other one is kept alive by its parent here.
    FDiagram->setParent(Box);
    connect(Grid, &TResultsGrid::SelectionChanged, this, &TTrainStrip::Refresh);
    // A sort can change which selected row is current without changing the selection: draw it again then too.
    connect(Grid, &TResultsGrid::RowsSorted, this, &TTrainStrip::Refresh);
}

bool TTrainStrip::ShowsTrain() const {
    return FBox->widget() == FDiagram;
}

void TTrainStrip::Refresh() {
    const QModelIndexList rows = FGrid->selectionModel() ? FGrid->selectionModel()->selectedRows() : QModelIndexList();
    int row = FGrid->currentRow();
    if (rows.isEmpty()) {
        ShowPicture();
        return;
    }
    // Several rows selected: the current one if it is among them, else the first.
    bool currentSelected = false;
    for (const QModelIndex& index : rows)
        currentSelected = currentSelected || index.row() == row;
    if (!currentSelected)
        row = rows.first().row();
    const TCalcParams* train = FGrid->RowSolution(row);
    if (!train) {
        ShowPicture();
        return;
    }
    FDiagram->SetTrain(CheckTrain(*train, WorkingParams), WorkingParams);
    ShowTrain();
}

void TTrainStrip::ShowPicture() {
    if (FBox->widget() == FPicture)
        return;
    FBox->takeWidget();
    FDiagram->hide();
    FDiagram->setParent(FBox);
    FBox->setWidgetResizable(false);
    FBox->setWidget(FPicture);
    FPicture->show();
}

void TTrainStrip::ShowTrain() {
    if (FBox->widget() == FDiagram)
        return;
    FBox->takeWidget();
    FPicture->hide();
    FPicture->setParent(FBox);
    // The drawing scales with the strip instead of scrolling.
    FBox->setWidgetResizable(true);
    FBox->setWidget(FDiagram);
    FDiagram->show();
}
