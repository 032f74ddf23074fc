#pragma once
// The pictures strip under the results: the fixed picture of the three setups, or, while a row of the results is
// selected, that row's train drawn on the quadrant of the machine in use.
#include <QObject>

class QScrollArea;
class QWidget;
class TResultsGrid;
class TTrainDiagram;

class TTrainStrip : public QObject {
    Q_OBJECT
public:
    // Box shows Picture now; the strip takes the diagram's place in it whenever a row of Grid is selected.
    TTrainStrip(QScrollArea* Box, QWidget* Picture, TResultsGrid* Grid);

    TTrainDiagram* Diagram() const { return FDiagram; }
    bool ShowsTrain() const;

public slots:
    // Draws the selected row again, for example after another machine was chosen.
    void Refresh();

private:
    void ShowPicture();
    void ShowTrain();

    QScrollArea* FBox;
    QWidget* FPicture;
    TResultsGrid* FGrid;
    TTrainDiagram* FDiagram;
};
