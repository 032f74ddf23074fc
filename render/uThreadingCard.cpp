/*
 * Builds the one-page threading card and writes it as a PDF. ThreadingCardLines assembles the text
 * from the train check, the machine and the number of starts. PaintThreadingCard first measures
 * those lines, then gives the space left above the bar, at least a third of the page, to
 * PaintTrain's drawing. It then draws the lines and a 100 mm calibration bar. SaveThreadingCardPdf
 * paints into an in-memory PDF at 300 dpi, with the painter scaled so that one unit is a point,
 * and only then hands the bytes to WriteOutputFile.
 */
#include "render/uThreadingCard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "calc/chart/uChart.h"
#include "calc/text/uFormat.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "data/uOutputFile.h"
#include "data/uThreadText.h"
#include "data/uTrainReportText.h"
#include "render/uTrainDiagram.h"

// Exists only to give tr() the translation context TThreadingCard; it has no members and is never
// constructed.
class TThreadingCard {
    Q_DECLARE_TR_FUNCTIONS(TThreadingCard)
};

namespace {

constexpr double MarginPt = 36;
// 72 points to the inch over 25.4 mm, about 2.835 points per millimetre.
constexpr double PtPerMm = 72 / 25.4;
// The drawing's own type is laid out in units whose least size is 9: drawn at 10/9 pt a unit, nothing is under 10 pt.
constexpr double DrawingUnitPt = CardLeastPoints / 9;

QString Fixed(long double Value, int Decimals) {
    return QString::fromStdString(FormatFixed(Value, 0, Decimals, LocaleDecimalSeparator().toStdString()));
}

// The + 0.5 rounds to the nearest whole pixel. A request below CardLeastPoints, such as 9, still
// comes out at the floor.
QFont CardFont(double Points, bool Bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // The painter's unit is a point: a pixel size in points, never below the floor.
    f.setPixelSize(static_cast<int>(std::max(Points, CardLeastPoints) + 0.5));
    f.setBold(Bold);
    return f;
}

// Which gear of each stud is in front: the front layer is the drawing's blue one.
QStringList FrontLines(const TTrainCheck& c) {
    QStringList lines;
    for (const TMount mount : {TMount::RaisedStud, TMount::HorizontalStud}) {
        // These are indexes into c.Gears, with -1 meaning no gear of that plane found yet on the
        // stud. If a stud held two gears in one plane, the later one would be kept.
        int front = -1;
        int back = -1;
        for (size_t i = 0; i < c.Gears.size(); ++i)
            if (c.Gears[i].Mount == mount)
                (c.Gears[i].Plane == 0 ? front : back) = static_cast<int>(i);
        // A stud carrying one gear or none has no front or back to tell, so it gives no line.
        if (front < 0 || back < 0)
            continue;
        const QString f = TrainGearName(c.Gears[static_cast<size_t>(front)]);
        const QString b = TrainGearName(c.Gears[static_cast<size_t>(back)]);
        lines << (mount == TMount::RaisedStud
                      ? TThreadingCard::tr("Raised-arm stud: %1 in front (blue), %2 behind it").arg(f, b)
                      : TThreadingCard::tr("Horizontal-arm stud: %1 in front (blue), %2 behind it").arg(f, b));
    }
    return lines;
}

} // namespace

// With Starts 2 and a 3 mm lead, the card gives a pitch of 1.5 mm. Starts of 1 or less take the
// single-start line, where the pitch equals the lead.
QStringList ThreadingCardLines(const TTrainCheck& Check, const TWorkingParams& Machine, int32_t Starts) {
    QStringList lines;
    const long double lead = Check.Feed;
    // 25.4 / STD_FEED turns the leadscrew's millimetres per turn into TPI. A 3 mm leadscrew gives
    // 8.467.
    lines << TThreadingCard::tr("Leadscrew: %1 mm per turn (%2 TPI)")
                 .arg(FloatToStrGeneral(Machine.STD_FEED), Fixed(25.4L / Machine.STD_FEED, 3));
    QStringList gears;
    for (const TTrainGear& g : Check.Gears)
        gears << TrainGearName(g);
    lines << TThreadingCard::tr("Setup %1: %2").arg(Check.Setup).arg(gears.join(QStringLiteral(", ")));
    const TLeadRatio ratio = TrainLeadRatio(Check.Setup, Check.Teeth);
    if (Starts > 1)
        lines << TThreadingCard::tr("Lead %1 mm (%2 TPI), %3 starts, %4: pitch %5 mm (%6 TPI)")
                     .arg(Fixed(lead, 5), Fixed(25.4L / lead, 4))
                     .arg(Starts)
                     .arg(LeadIsStartsTimesPitchText(Starts), Fixed(lead / Starts, 5), Fixed(25.4L * Starts / lead, 4));
    else
        lines << TThreadingCard::tr("Pitch %1 mm (%2 TPI); the lead is the pitch")
                     .arg(Fixed(lead, 5), Fixed(25.4L / lead, 4));
    // The error against the nearest common thread of the chart's lists.
    const long double pitch = lead / Starts;
    QString nearest;
    long double error = 0;
    // Searches both the inch and the metric common lists for the smallest absolute percentage
    // error of the pitch per start. The first candidate is always taken, because nearest starts
    // empty. On a tie the earlier entry stays, so inch wins over metric. The error is signed: a
    // 1.01 mm pitch against 1 mm gives +1.
    for (const TPitchUnit unit : {TPitchUnit::Tpi, TPitchUnit::Mm})
        for (const double v : unit == TPitchUnit::Tpi ? DefaultInchPitches() : DefaultMetricPitches()) {
            const long double wanted = PitchFeed({v, unit});
            const long double e = (pitch - wanted) / wanted * 100.0L;
            if (nearest.isEmpty() || std::fabs(e) < std::fabs(error)) {
                error = e;
                nearest = unit == TPitchUnit::Tpi ? TThreadingCard::tr("%1 TPI").arg(FloatToStrGeneral(v))
                                                  : TThreadingCard::tr("%1 mm").arg(FloatToStrGeneral(v));
            }
        }
    // Empty only when both default pitch lists are empty, in which case the line is left out.
    if (!nearest.isEmpty())
        lines << TThreadingCard::tr("Error against %1, the nearest common thread: %2 %").arg(nearest, Fixed(error, 4));
    // The ratio line appears only when TrainLeadRatio reports a valid ratio for this setup and
    // these teeth.
    if (ratio.Valid)
        lines << TThreadingCard::tr("Leadscrew turns per spindle turn: %1/%2").arg(ratio.A).arg(ratio.B);
    lines << TThreadingCard::tr("Quadrant twist: %1 degrees").arg(Fixed(Check.Twist, 2));
    lines += FrontLines(Check);
    const QStringList dial = ThreadDialLines(Check.Setup, Check.Teeth, Machine);
    if (dial.isEmpty())
        lines << TThreadingCard::tr("No thread dial in the machine file: keep the half-nut closed and return by "
                                    "reversing the spindle.");
    // The dial and start lines are trimmed, because the card draws each one as its own wrapped
    // paragraph.
    for (const QString& line : dial)
        lines << line.trimmed();
    for (const QString& line :
         StartLines(Check.Setup, Check.Teeth, Starts, Check.Feed, Machine, LocaleDecimalSeparator()))
        lines << line.trimmed();
    return lines;
}

// PagePt is in points, and the painter must already map one unit to one point;
// SaveThreadingCardPdf scales it that way. All drawing sits inside one save/restore pair, so the
// caller gets its pen, font and transform back.
void PaintThreadingCard(QPainter& Painter, const QRectF& PagePt, const TTrainCheck& Check,
                        const TWorkingParams& Machine, int32_t Starts) {
    QPainter& p = Painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(PagePt, Qt::white);
    const QRectF area = PagePt.adjusted(MarginPt, MarginPt, -MarginPt, -MarginPt);
    double y = area.top();

    p.setPen(Qt::black);
    p.setFont(CardFont(18, true));
    const QString title = TThreadingCard::tr("Threading card");
    p.drawText(QRectF(area.left(), y, area.width(), 26), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(CardFont(13, true));
    p.drawText(QRectF(area.left(), y, area.width(), 26), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(Machine.NAME));
    // 26 points for the title row plus 6 of space beneath it.
    y += 32;

    // The text first at 11 pt; the drawing takes what is left above the bar, at least a third of the page.
    const QStringList lines = ThreadingCardLines(Check, Machine, Starts);
    const QFont body = CardFont(11);
    // The metrics are taken on the painter's device, so the measured wrapping matches what
    // drawText will do there.
    const QFontMetricsF fm(body, p.device());
    const auto textHeight = [&](const QString& s) {
        // 1000 points is only a height limit for the measurement; the result is the height the
        // wrapped text really needs.
        return fm.boundingRect(QRectF(0, 0, area.width(), 1000), Qt::TextWordWrap, s).height();
    };
    const double barBlock = 40;
    double linesHeight = 0;
    for (const QString& s : lines)
        linesHeight += textHeight(s) + 2;
    // Example on A4, which is 842 points tall: area.bottom is 806 and y is 68. With 300 points of
    // lines, the drawing gets 806 - 40 - 300 - 12 - 68 = 386. With 600 points of lines the result
    // would be 86, so the third of 770, about 257, is used instead.
    const double drawingHeight = std::max(area.height() / 3, area.bottom() - barBlock - linesHeight - 12 - y);

    p.save();
    p.translate(area.left(), y);
    // The rectangle is divided by DrawingUnitPt, so after the scale it covers exactly the points
    // reserved for the drawing, while the drawing's type grows by the same factor.
    p.scale(DrawingUnitPt, DrawingUnitPt);
    PaintTrain(p, QRectF(0, 0, area.width() / DrawingUnitPt, drawingHeight / DrawingUnitPt), Check, Machine);
    p.restore();
    // The 12 points of space here match the 12 subtracted in drawingHeight.
    y += drawingHeight + 12;

    p.setFont(body);
    p.setPen(Qt::black);
    for (const QString& s : lines) {
        const double h = textHeight(s);
        p.drawText(QRectF(area.left(), y, area.width(), h), Qt::TextWordWrap, s);
        y += h + 2;
    }

    // The bar that tells a print at 100 % from a scaled one.
    const double barY = area.bottom() - 14;
    p.setPen(QPen(Qt::black, 1.5));
    const QPointF a(area.left(), barY);
    // 100 mm is about 283.5 points from the left margin. A ruler laid on the print shows whether
    // it was scaled.
    const QPointF b(area.left() + CardBarMm * PtPerMm, barY);
    p.drawLine(a, b);
    p.drawLine(a + QPointF(0, -5), a + QPointF(0, 5));
    p.drawLine(b + QPointF(0, -5), b + QPointF(0, 5));
    p.setFont(CardFont(10));
    p.drawText(QRectF(b.x() + 8, barY - 10, area.right() - b.x() - 8, 20), Qt::AlignLeft | Qt::AlignVCenter,
               TThreadingCard::tr("%1 mm: print at 100 %").arg(CardBarMm));
    p.restore();
}

// The whole PDF is built in a QBuffer and written only after painting ends, so a painter that
// fails to begin leaves no file behind.
bool SaveThreadingCardPdf(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, int32_t Starts,
                          QPageSize::PageSizeId Size, QString& Error) {
    constexpr int Dpi = 300;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(Size), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(Dpi);
        pdf.setTitle(TThreadingCard::tr("Threading card - %1").arg(QString::fromStdString(Machine.NAME)));
        pdf.setCreator(QStringLiteral("KR9 Gear Calculator"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            Error = TThreadingCard::tr("Could not make the PDF page for %1").arg(Path);
            return false;
        }
        // At 300 dpi, one point is 300/72, about 4.17 device units. This lets PaintThreadingCard
        // work in points throughout.
        painter.scale(Dpi / 72.0, Dpi / 72.0);
        // The full page in points, with the zero margins set above; A4 is about 595 by 842.
        PaintThreadingCard(painter, QRectF(QPointF(0, 0), QPageSize(Size).size(QPageSize::Point)), Check, Machine,
                           Starts);
        painter.end();
    }
    return WriteOutputFile(Path, buffer.data(), Error);
}
