#pragma once
// A checked gear train drawn to scale on its quadrant: the arms and their slots, every gear's pitch and outside
// circle, the studs, the driver axis and the tightest clearances, with the verdict and the numbers beside it.
#include <QSize>
#include <QString>

#include "calc/check/uTrainCheck.h"
#include "calc/model/uWorkingParams.h"

class QPainter;
class QRectF;

// Paints the train into Rect: the drawing on the left, the numbers on the right. Safe for any check, valid or not.
void PaintTrain(QPainter& Painter, const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine);

// The drawing as a picture file, written through WriteOutputFile. On failure returns false and sets Error.
inline constexpr QSize TrainImageSize{1200, 640};
bool SaveTrainPng(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error,
                  QSize Size = TrainImageSize);
bool SaveTrainPdf(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error);
