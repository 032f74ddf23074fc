#pragma once
// A checked gear train drawn to scale on its quadrant: the arms and their slots, every gear's pitch and outside
// circle, the studs, the driver axis and the tightest clearances, with the verdict and the numbers beside it.
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "calc/check/uTrainCheck.h"
#include "calc/model/uWorkingParams.h"

class QPainter;
class QRectF;

// Paints the train into Rect: the drawing on the left, the numbers on the right. Safe for any check, valid or not.
// MmScale, when above 0, draws the quadrant at that many of the painter's units per millimetre instead of as large
// as Rect allows; Rect must then have room for it.
void PaintTrain(QPainter& Painter, const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine,
                double MmScale = 0);

// The notes beside the drawing as PaintTrain lays them out in Rect: every line in order, and the type size they are
// written in. Their type shrinks to keep every line in; Fits is false when even the smallest type leaves some out.
struct TTrainNotes {
    QStringList Lines;
    int PixelSize = 0;
    bool Fits = false;
};
TTrainNotes TrainNotesIn(const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine);

// The least height of a drawing Width wide whose notes all fit (a widget grows to it and scrolls).
int TrainHeightForWidth(int Width, const TTrainCheck& Check, const TWorkingParams& Machine);

// The quadrant's drawing in millimetres, with the room its round ends take: what MmScale multiplies.
QSizeF TrainDrawingSizeMm(const TTrainCheck& Check, const TWorkingParams& Machine);

// The drawing as a picture file, written through WriteOutputFile. On failure returns false and sets Error.
inline constexpr QSize TrainImageSize{1200, 640};
bool SaveTrainPng(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error,
                  QSize Size = TrainImageSize);
// The PDF is at full size, 1:1: on the smallest page of A4 (or Letter where the locale measures in inches) and A3 (or
// Tabloid) that holds the drawing and its notes, with a scale bar and the scale written under it.
bool SaveTrainPdf(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error);
