/*
 * Lays out the threading chart as a single page with TPageWriter. Its constructor sets the
 * margins, builds the text rows with ChartTableRows and ChartBuyRows, counts inch and metric rows,
 * and chooses one line height that fits the whole page. Paint then draws top down: title block,
 * inch table, metric table, gear-to-buy table and footer, each step taking y and returning the
 * next y. PaintChartPage fills the page white and paints it, and PrintChart, SaveChartPdf and
 * RenderChartPage wrap it for a printer, a PDF file and an image.
 */
#include "uChartPage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace {

// Column titles of the printed tables and their share of the width.
struct TColumn {
    const char* Title;
    // A relative share: the shares of the eleven columns sum to 77, and each column gets its share
    // of the total.
    double Weight;
    Qt::Alignment Align;
};

// DataRow finds the Error % and mm / 25 mm columns by position, as k 9 and 10, so the order
// matters.
const TColumn kTrainColumns[] = {
    {"Driver", 6, Qt::AlignHCenter},   {"Driven 1", 8, Qt::AlignHCenter}, {"Driver 1", 8, Qt::AlignHCenter},
    {"Driven 2", 8, Qt::AlignHCenter}, {"Driver 2", 6, Qt::AlignHCenter}, {"Leadscrew", 7, Qt::AlignHCenter},
    {"Setup", 5, Qt::AlignHCenter},    {"Twist", 6, Qt::AlignRight},      {"Cuts", 8, Qt::AlignRight},
    {"Error %", 7, Qt::AlignRight},    {"mm / 25 mm", 8, Qt::AlignRight},
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

class TPageWriter {
public:
    // Holds references only, so Result and Info must outlive the writer; PaintChartPage keeps it
    // as a temporary.
    TPageWriter(QPainter& p, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info)
        : P(p), R(Result), I(Info) {
        // The side margin is 6 % of the width and the top and bottom margins 80 % of that; on A4
        // at 300 dpi (2480 px wide) that is 148.8 px and 119.04 px.
        const double Margin = Page.width() * 0.06;
        Area = Page.adjusted(Margin, Margin * 0.8, -Margin, -Margin * 0.8);
        const std::string Dec = Info.DecimalSeparator.toStdString();
        Table = ChartTableRows(Result, Info.StdFeed, Dec);
        Buy = ChartBuyRows(Result, Info.StdFeed, Dec);
        int Inch = 0;
        // The tables take the first InchRows rows as inch and the rest as metric, so Result.Rows
        // must list the inch rows first.
        for (const TChartRow& r : Result.Rows)
            Inch += r.Pitch.Unit == TPitchUnit::Tpi ? 1 : 0;
        InchRows = Inch;
        MetricRows = static_cast<int>(Result.Rows.size()) - Inch;
        // Lines of the page: title block 4, each table a heading and a title row, the gear-to-buy block.
        double Lines = 4.5 + Result.Rows.size();
        if (InchRows > 0)
            Lines += 2.6;
        if (MetricRows > 0)
            Lines += 2.6;
        if (Result.Gaps > 0)
            Lines += 2.6 + (Buy.size() - 1) + 1.2;
        Lines += 1.5; // footer
        // The line height is the smaller of height per line and width / 42. On A4 at 300 dpi, with
        // 20 inch rows and no gaps, Lines is 28.6, 3269.92 / 28.6 is 114.3 and 2182.4 / 42 is
        // 51.96, so the width sets Line to about 52 px.
        Line = std::min(Area.height() / Lines, Area.width() / 42.0);
    }

    void Paint() {
        // save and restore hand the painter back in its caller's state.
        P.save();
        P.setRenderHint(QPainter::Antialiasing);
        P.setRenderHint(QPainter::TextAntialiasing);
        double y = Area.top();
        y = TitleBlock(y);
        // Table[0] is the column title row, so data starts at 1; the metric rows follow InchRows
        // later.
        int Row = 1;
        if (InchRows > 0)
            y = PitchTable(y, QStringLiteral("Inch threads"), QStringLiteral("TPI"), Row, InchRows);
        Row += InchRows;
        if (MetricRows > 0)
            y = PitchTable(y, QStringLiteral("Metric threads"), QStringLiteral("Pitch mm"), Row, MetricRows);
        if (R.Gaps > 0)
            y = BuyTable(y);
        Footer();
        P.restore();
    }

private:
    QString ToleranceText() const {
        // Six significant digits, then the locale's separator: 0.5 becomes "0,5" with a comma.
        return QString::number(R.TolerancePercent, 'g', 6).replace(QLatin1Char('.'), I.DecimalSeparator);
    }

    QFont Font(double Scale, bool Bold = false, bool Italic = false) const {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        // Fonts scale with Line, at least one pixel.
        f.setPixelSize(std::max(1, static_cast<int>(Line * Scale)));
        f.setBold(Bold);
        f.setItalic(Italic);
        return f;
    }

    void Text(const QRectF& Box, const QString& s, Qt::Alignment Align) {
        P.drawText(Box, static_cast<int>(Align | Qt::AlignVCenter) | Qt::TextSingleLine, s);
    }

    double TitleBlock(double y) {
        P.setPen(Qt::black);
        P.setFont(Font(1.45, true));
        // Title and machine name share one box, one aligned left and the other right.
        Text(QRectF(Area.left(), y, Area.width(), Line * 1.8), QStringLiteral("Threading chart"), Qt::AlignLeft);
        P.setFont(Font(1.1, true));
        Text(QRectF(Area.left(), y, Area.width(), Line * 1.8), I.MachineName, Qt::AlignRight);
        y += Line * 1.9;
        P.setFont(Font(0.78));
        const QString Tolerance = ToleranceText();
        Text(QRectF(Area.left(), y, Area.width(), Line),
             QStringLiteral("Gear set: %1     Setups: %2     Tolerance: %3 %")
                 .arg(I.GearsetName, I.SetupsText, Tolerance),
             Qt::AlignLeft);
        Text(QRectF(Area.left(), y, Area.width(), Line), I.DateText, Qt::AlignRight);
        y += Line * 1.1;
        P.setPen(QColor(70, 70, 70));
        P.setFont(Font(0.68, false, true));
        Text(QRectF(Area.left(), y, Area.width(), Line),
             QStringLiteral("Cuts: the pitch the train really cuts. Error: + the thread comes out long, - short; "
                            "in per cent and in mm over 25 mm of thread."),
             Qt::AlignLeft);
        y += Line * 1.5;
        P.setPen(QPen(Qt::black, Line * 0.06));
        // The rule sits 0.4 line above the returned y, inside the 1.5-line step.
        P.drawLine(QPointF(Area.left(), y - Line * 0.4), QPointF(Area.right(), y - Line * 0.4));
        return y;
    }

    // The widths of the pitch column (or the two first columns) and the train columns.
    std::vector<double> Widths(int Lead) const {
        // Each lead column weighs 7: with one lead column the total is 84, so the pitch column
        // gets 7/84 of the width.
        double Total = 0;
        for (const TColumn& c : kTrainColumns)
            Total += c.Weight;
        const double LeadWeight = 7;
        Total += LeadWeight * Lead;
        std::vector<double> w;
        for (int i = 0; i < Lead; ++i)
            w.push_back(Area.width() * LeadWeight / Total);
        for (const TColumn& c : kTrainColumns)
            w.push_back(Area.width() * c.Weight / Total);
        return w;
    }

    void Band(double y, int Index) {
        // Odd indexes are shaded; each table counts from 0, so its first data row is plain.
        if (Index % 2 == 1)
            P.fillRect(QRectF(Area.left(), y, Area.width(), Line), QColor(236, 240, 246));
    }

    void TitleRow(double y, const QStringList& Lead, const std::vector<double>& w) {
        P.fillRect(QRectF(Area.left(), y, Area.width(), Line * 1.1), QColor(52, 73, 102));
        P.setPen(Qt::white);
        P.setFont(Font(0.66, true));
        double x = Area.left();
        int c = 0;
        for (const QString& t : Lead) {
            // Each cell keeps 0.2 line of padding on both sides.
            Text(QRectF(x + Line * 0.2, y, w[static_cast<size_t>(c)] - Line * 0.4, Line * 1.1), t, Qt::AlignLeft);
            x += w[static_cast<size_t>(c++)];
        }
        for (const TColumn& col : kTrainColumns) {
            Text(QRectF(x + Line * 0.2, y, w[static_cast<size_t>(c)] - Line * 0.4, Line * 1.1),
                 QString::fromLatin1(col.Title), col.Align);
            x += w[static_cast<size_t>(c++)];
        }
    }

    double Heading(double y, const QString& s) {
        P.setPen(QColor(52, 73, 102));
        P.setFont(Font(0.95, true));
        Text(QRectF(Area.left(), y, Area.width(), Line * 1.4), s, Qt::AlignLeft | Qt::AlignBottom);
        return y + Line * 1.5;
    }

    // One data line: the lead texts, then the train texts of a table row from column First on.
    void DataRow(double y, const QStringList& Lead, const std::vector<std::string>& Cells, size_t First,
                 const std::vector<double>& w, bool Exact, const QString& Missing) {
        double x = Area.left();
        size_t c = 0;
        P.setPen(Qt::black);
        P.setFont(Font(0.7, true));
        for (const QString& t : Lead) {
            Text(QRectF(x + Line * 0.2, y, w[c] - Line * 0.4, Line), t, Qt::AlignLeft);
            x += w[c++];
        }
        // A row with no train shows a red italic note across the rest of the line instead of the
        // train columns.
        if (Cells.size() <= First || Cells[First].empty()) {
            P.setPen(QColor(150, 40, 40));
            P.setFont(Font(0.66, false, true));
            Text(QRectF(x + Line * 0.2, y, Area.right() - x, Line), Missing, Qt::AlignLeft);
            return;
        }
        P.setFont(Font(0.7));
        // A row with a train must have First + 11 cells.
        for (size_t k = 0; k < std::size(kTrainColumns); ++k) {
            QString t = Q(Cells[First + k]).trimmed();
            if (t == QLatin1String("N/A"))
                t = QStringLiteral("-");
            // An exact train prints "exact" in green under Error % and leaves mm / 25 mm empty.
            if (Exact && k >= 9)
                t = k == 9 ? QStringLiteral("exact") : QString();
            P.setPen(Exact && k == 9 ? QColor(20, 110, 40) : QColor(Qt::black));
            Text(QRectF(x + Line * 0.2, y, w[c] - Line * 0.4, Line), t, kTrainColumns[k].Align);
            x += w[c++];
        }
    }

    double PitchTable(double y, const QString& Title, const QString& Unit, int FirstRow, int Count) {
        y = Heading(y, Title);
        const std::vector<double> w = Widths(1);
        TitleRow(y, {Unit}, w);
        y += Line * 1.1;
        for (int i = 0; i < Count; ++i) {
            // Table row k belongs to R.Rows[k - 1] because of the title row at Table[0].
            const auto& Cells = Table[static_cast<size_t>(FirstRow + i)];
            const TChartRow& Row = R.Rows[static_cast<size_t>(FirstRow + i - 1)];
            Band(y, i);
            // Column 0 is the pitch text and the train starts at column 2, so column 1 is not
            // printed here.
            DataRow(y, {Q(Cells[0])}, Cells, 2, w, Row.Best.Found && Row.Best.Exact,
                    QStringLiteral("no train within %1 %  -  see the gear to buy below").arg(ToleranceText()));
            y += Line;
        }
        // A tenth of a line separates this table from the next block.
        return y + Line * 0.1;
    }

    double BuyTable(double y) {
        y = Heading(y, QStringLiteral("Gear to buy for the pitches without a train"));
        const std::vector<double> w = Widths(2);
        TitleRow(y, {QStringLiteral("Pitch"), QStringLiteral("Buy")}, w);
        y += Line * 1.1;
        int Index = 0;
        std::vector<bool> Exact;
        // One flag for each row without a train, in order, matching Buy rows 1 onward; the bound
        // check at the call leaves any unmatched row not exact.
        for (const TChartRow& r : R.Rows)
            if (!r.Best.Found)
                Exact.push_back(r.BuyTeeth > 0 && r.Buy.Exact);
        for (size_t i = 1; i < Buy.size(); ++i) {
            const auto& Cells = Buy[i];
            Band(y, Index++);
            // Cells[1] equal to "TPI" gives " TPI"; any other unit prints as " mm".
            const QString Pitch = Q(Cells[0]) + (Cells[1] == "TPI" ? QStringLiteral(" TPI") : QStringLiteral(" mm"));
            DataRow(y, {Pitch, Q(Cells[2])}, Cells, 3, w, i - 1 < Exact.size() && Exact[i - 1],
                    QStringLiteral("no single gear of %1 to %2 teeth gives a train within %3 %")
                        .arg(BuyTeethFrom)
                        .arg(BuyTeethTo)
                        .arg(ToleranceText()));
            y += Line;
        }
        y += Line * 0.2;
        P.setPen(Qt::black);
        P.setFont(Font(0.75, true));
        // The best-buy summary goes one line below the last buy row.
        Text(QRectF(Area.left(), y, Area.width(), Line), Q(ChartBestBuyText(R, I.DecimalSeparator.toStdString())),
             Qt::AlignLeft);
        return y + Line;
    }

    void Footer() {
        P.setPen(QColor(110, 110, 110));
        P.setFont(Font(0.6));
        // The footer is pinned to the bottom of the area whatever y the tables reached; both texts
        // share its box.
        const QRectF Box(Area.left(), Area.bottom() - Line, Area.width(), Line);
        Text(Box, QStringLiteral("KR9 Gear Calculator"), Qt::AlignLeft);
        Text(
            Box,
            QStringLiteral("Idlers and spacers do not change the pitch; the twist is the quadrant's swing in degrees."),
            Qt::AlignRight);
    }

    QPainter& P;
    const TChartResult& R;
    const TChartPageInfo& I;
    QRectF Area;
    // A start value only; the constructor replaces it.
    double Line = 10;
    int InchRows = 0;
    int MetricRows = 0;
    std::vector<std::vector<std::string>> Table;
    std::vector<std::vector<std::string>> Buy;
};

} // namespace

void PaintChartPage(QPainter& Painter, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info) {
    Painter.fillRect(Page, Qt::white);
    // The writer is a temporary, so its references stay valid for the whole call.
    TPageWriter(Painter, Page, Result, Info).Paint();
}

bool PrintChart(QPagedPaintDevice& Device, const TChartResult& Result, const TChartPageInfo& Info) {
    QPainter Painter;
    if (!Painter.begin(&Device))
        return false;
    // The device's size in its own pixels; with SaveChartPdf's zero margins and 300 dpi, A4 is
    // about 2480 by 3508.
    const QRectF Page(0, 0, Device.width(), Device.height());
    PaintChartPage(Painter, Page, Result, Info);
    return Painter.end();
}

bool SaveChartPdf(const QString& Path, const TChartResult& Result, const TChartPageInfo& Info,
                  QPageSize::PageSizeId Size, QString& Error) {
    // The page is painted into memory first, so a painting failure never touches an existing file
    // at Path.
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the buffer is read.
        QPdfWriter Writer(&Buffer);
        Writer.setPageSize(QPageSize(Size));
        Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The resolution fixes the device's pixel size, and with it the line height.
        Writer.setResolution(300);
        Writer.setTitle(QStringLiteral("Threading chart - %1").arg(Info.MachineName));
        Writer.setCreator(QStringLiteral("KR9 Gear Calculator"));
        if (!PrintChart(Writer, Result, Info)) {
            Error = QStringLiteral("Could not make the PDF page for %1").arg(Path);
            return false;
        }
    }
    QSaveFile File(Path);
    // A short write counts as failure, and QSaveFile replaces the target only on commit.
    if (!File.open(QIODevice::WriteOnly) || File.write(Buffer.data()) != Buffer.data().size() || !File.commit()) {
        Error = QStringLiteral("Cannot write %1: %2").arg(QFileInfo(Path).fileName(), File.errorString());
        return false;
    }
    return true;
}

QImage RenderChartPage(const TChartResult& Result, const TChartPageInfo& Info, QPageSize::PageSizeId Size, int Dpi) {
    // Pixels from the page size and Dpi: A4 at 100 dpi is about 827 by 1169.
    const QSize Pixels = QPageSize(Size).sizePixels(Dpi);
    QImage Image(Pixels, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    PaintChartPage(Painter, QRectF(QPointF(0, 0), QSizeF(Pixels)), Result, Info);
    Painter.end();
    return Image;
}

QPageSize::PageSizeId DefaultChartPageSize() {
    // Only the US system gets Letter; the UK imperial system gets A4.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}
