#pragma once
// The threading chart laid out on one printed page (A4 or Letter): the machine, the gear set and the date at the
// top, the inch and the metric threads, and the gears to buy. One painter serves the printer, the PDF file and the
// preview image.
#include <QImage>
#include <QPageSize>
#include <QString>

#include "uChart.h"

class QPainter;
class QPagedPaintDevice;

// What the page says besides the chart itself.
struct TChartPageInfo {
    QString MachineName;
    QString GearsetName; // "Standard set", "On hand" or "All"
    QString SetupsText;  // "1, 2, 3"
    QString DateText;
    double StdFeed = 0; // the machine's leadscrew feed, for the train texts
    QString DecimalSeparator = QStringLiteral(".");
};

// Paints the page into the rectangle Page (in the painter's units), which must have the page's proportions.
void PaintChartPage(QPainter& Painter, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info);

// Paints the page onto a printer or PDF writer, filling its printable area. Returns false when painting cannot
// begin (no printer, a file that cannot be opened).
bool PrintChart(QPagedPaintDevice& Device, const TChartResult& Result, const TChartPageInfo& Info);

// Writes the page as a one-page PDF, atomically. On failure returns false with Error naming the file and reason.
bool SaveChartPdf(const QString& Path, const TChartResult& Result, const TChartPageInfo& Info,
                  QPageSize::PageSizeId Size, QString& Error);

// The page as an image, Dpi dots per inch: a preview, and a way to look at the page without a PDF reader.
QImage RenderChartPage(const TChartResult& Result, const TChartPageInfo& Info, QPageSize::PageSizeId Size, int Dpi);

// A4 unless the locale measures in inches (then Letter).
QPageSize::PageSizeId DefaultChartPageSize();
