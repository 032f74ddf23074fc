#pragma once
// A checked gear train drawn to scale on its quadrant: the arms and their slots, every gear's pitch and outside
// circle, the studs, the driver axis and the tightest clearances, with the verdict and the numbers beside it.
#include <QSize>
#include <QString>
#include <QWidget>

#include "uTrainCheck.h"
#include "uWorkingParams.h"

class QPainter;
class QRectF;

// Paints the train into Rect: the drawing on the left, the numbers on the right. Safe for any check, valid or not.
void PaintTrain(QPainter& Painter, const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine);

// The drawing as a picture file, written through WriteOutputFile. On failure returns false and sets Error.
inline constexpr QSize TrainImageSize{1200, 640};
bool SaveTrainPng(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error,
                  QSize Size = TrainImageSize);
bool SaveTrainPdf(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error);

class TTrainDiagram : public QWidget {
    Q_OBJECT
public:
    explicit TTrainDiagram(QWidget* parent = nullptr);

    void SetTrain(const TTrainCheck& Check, const TWorkingParams& Machine);
    const TTrainCheck& Check() const { return FCheck; }

    // The context menu's two commands, through the prompter's save dialog.
    void SaveAsPng();
    void SaveAsPdf();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SaveAs(bool Pdf);

    TTrainCheck FCheck;
    TWorkingParams FMachine;
    QString FFolder;
};
