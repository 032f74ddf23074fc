#pragma once
// The threading card: one printable page for the lathe with everything about the selected train that is needed at
// the machine. The machine and its leadscrew, the pitch and lead the train cuts, the train drawn as mounted (every
// gear's teeth, the quadrant's twist), which gear of each stud is in front, the thread dial's marks for each dial
// gear, the starts and how to index them, and a 100 mm bar to check the print at 100 %. Type of 10 pt or more
// everywhere.
#include <QPageSize>
#include <QString>
#include <QStringList>

#include "calc/check/uTrainCheck.h"
#include "calc/model/uWorkingParams.h"

class QPainter;
class QRectF;

// The page in points (72 to the inch) as PaintThreadingCard lays it out, for a painter whose unit is a point.
void PaintThreadingCard(QPainter& Painter, const QRectF& PagePt, const TTrainCheck& Check,
                        const TWorkingParams& Machine, int32_t Starts);

// The card's lines of text (without the drawing's own notes), in order: what a test or a reader checks.
QStringList ThreadingCardLines(const TTrainCheck& Check, const TWorkingParams& Machine, int32_t Starts);

inline constexpr double CardBarMm = 100;
inline constexpr double CardLeastPoints = 10;

// The card as a one-page PDF of the given size (A4, or Letter where the locale measures in inches: see
// DefaultChartPageSize), written through WriteOutputFile. On failure returns false and sets Error.
bool SaveThreadingCardPdf(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, int32_t Starts,
                          QPageSize::PageSizeId Size, QString& Error);
