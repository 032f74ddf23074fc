#pragma once
// The threading chart laid out on printed pages (A4 or Letter): the machine, the gear set and the date at the top,
// the inch and the metric threads, and the gears to buy with the best pair. A chart fits one page down to a smallest
// readable type; a longer one breaks over as many pages as it needs, each with the title block and the column titles of
// the tables it goes on with. One painter serves the printer, the PDF file and the preview image.
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "calc/chart/uChart.h"

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

// What the page says besides the chart itself.
struct TChartPageInfo {
    QString MachineName;
    QString GearsetName; // "Standard set", "On hand" or "All"
    QString SetupsText;  // "1, 2, 3"
    QString DateText;
    double StdFeed = 0; // the machine's leadscrew feed, for the train texts
    QString DecimalSeparator = QStringLiteral(".");
};

// One table of the page as laid out: its column titles as drawn (a title broken onto two lines holds a '\n'), the
// column widths, with Padding kept clear on each side, in the painter's units, and the fonts of titles and cells.
// Columns are as wide as the wider of their title and their cells; when the page is too narrow for that, titles
// break onto two lines first and then the table's type gets smaller.
// Which table of the page.
enum class TChartTableKind : uint8_t { Inch, Metric, Buy };

struct TChartPageTable {
    TChartTableKind Kind = TChartTableKind::Inch;
    QString Heading; // "Inch threads", "Metric threads", "Gear to buy for the pitches without a train"
    QStringList Titles;
    std::vector<double> Widths;
    double Padding = 0;
    double TitleHeight = 0;
    QFont TitleFont;
    QFont CellFont; // the lead columns use its bold
};

// The tables of the page as painted on Device into the rectangle Page, measured in Device's fonts.
std::vector<TChartPageTable> ChartPageTables(QPaintDevice& Device, const QRectF& Page, const TChartResult& Result,
                                             const TChartPageInfo& Info);

// How many pages the chart takes on Device, a page being the rectangle Page.
int ChartPageCount(QPaintDevice& Device, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info);

// Paints page PageIndex (from 0) into the rectangle Page (in the painter's units), which must have the page's
// proportions.
void PaintChartPage(QPainter& Painter, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info,
                    int PageIndex = 0);

// Paints every page onto a printer or PDF writer, filling its printable area. Returns false when painting cannot
// begin or a new page cannot be started (no printer, a file that cannot be opened).
bool PrintChart(QPagedPaintDevice& Device, const TChartResult& Result, const TChartPageInfo& Info);

// Writes the chart as a PDF file of as many pages as it needs, through WriteOutputFile. On failure returns false with
// Error naming the file and reason.
bool SaveChartPdf(const QString& Path, const TChartResult& Result, const TChartPageInfo& Info,
                  QPageSize::PageSizeId Size, QString& Error);

// The page as an image, Dpi dots per inch: a preview, and a way to look at the page without a PDF reader.
QImage RenderChartPage(const TChartResult& Result, const TChartPageInfo& Info, QPageSize::PageSizeId Size, int Dpi,
                       int PageIndex = 0);

// A4 unless the locale measures in inches (then Letter).
QPageSize::PageSizeId DefaultChartPageSize();
