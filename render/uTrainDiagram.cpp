/*
 * Draws a checked gear train to scale, with its notes, for the window, PNG files and PDF files.
 * LayOut measures the train's extent in millimetres through DrawingBox. It picks a scale that fits
 * the height, or uses a given millimetre scale, and splits the rectangle into a drawing column and
 * a notes column. PaintTrain then paints, clipped to the drawing column: the quadrant's arms, the
 * gears back plane first, the axes, the labels and the clearances. After that it paints the notes
 * at the size FitNotes chooses. TrainNotesIn and TrainHeightForWidth run the same layout without
 * painting, to report whether the notes fit. SaveTrainPdf picks the smallest standard page that
 * holds the drawing at 1:1 and adds a scale bar under it.
 */
#include "render/uTrainDiagram.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/text/uFormat.h"
#include "data/uNumbers.h"
#include "data/uOutputFile.h"
#include "data/uThreadText.h"
#include "data/uTrainReportText.h"
#include "render/uChartPage.h"

namespace {

const QColor kPass(0x2e, 0x7d, 0x32);
const QColor kFail(0xc6, 0x28, 0x28);
const QColor kInk(0x26, 0x32, 0x38);
const QColor kArm(0xcf, 0xd8, 0xdc);
const QColor kSlot(0x90, 0xa4, 0xae);
// Front and back plane of the quadrant.
const QColor kPlane[2] = {QColor(0x42, 0x7a, 0xc4), QColor(0xe0, 0x8a, 0x1e)};

// Drawing steps test the check's coordinates with this and skip any position that is not finite,
// rather than drawing it somewhere arbitrary.
bool Finite(const TPoint2& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

QString Fixed(double v, int decimals) {
    return QString::fromStdString(FormatFixed(v, 0, decimals, LocaleDecimalSeparator().toStdString()));
}

QString General(double v) {
    return QString::fromStdString(FormatGeneral(v, LocaleDecimalSeparator().toStdString()));
}

// Millimetres on the quadrant to pixels: y up, uniform scale.
struct TView {
    double K = 1;
    QPointF Origin;
    // Flips y, because model y grows upward and screen y grows downward. With K 2 and Origin (100,
    // 300), the model point (10, 20) maps to (120, 260).
    QPointF Map(const TPoint2& p) const { return {Origin.x() + p.X * K, Origin.y() - p.Y * K}; }
    double Len(double mm) const { return mm * K; }
};

// Returns the point s along an arm raised angleDeg above the -X axis. At 0 degrees, s = 50 gives
// (-50, 0); at 90 degrees it gives about (0, 50).
TPoint2 Along(double s, double angleDeg) {
    const double a = angleDeg * M_PI / 180;
    return {-s * std::cos(a), s * std::sin(a)};
}

struct TBox {
    // The bounds start inverted, so the first Add sets all four sides. Until something is added,
    // Valid is false.
    double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
    void Add(const TPoint2& p, double r = 0) {
        if (!Finite(p) || !std::isfinite(r))
            return;
        X0 = std::min(X0, p.X - r);
        X1 = std::max(X1, p.X + r);
        Y0 = std::min(Y0, p.Y - r);
        Y1 = std::max(Y1, p.Y + r);
    }
    // Also false for a box 1e6 mm or more across on either side; Notes reports such a quadrant as
    // too large to draw.
    bool Valid() const { return X1 > X0 && Y1 > Y0 && X1 - X0 < 1e6 && Y1 - Y0 < 1e6; }
};

// Draws nothing for non-finite limits or a range whose end lies before its start. Otherwise it
// draws the arm from the pivot, then its clamping slot between from and to on top.
void DrawArm(QPainter& p, const TView& v, double angle, double from, double to, double width) {
    if (!std::isfinite(from) || !std::isfinite(to) || !(to >= from))
        return;
    const QPointF o = v.Map({0, 0});
    const QPointF end = v.Map(Along(to + width, angle));
    // The arm's pen is 2.2 slot widths wide but at least 3 pixels, so it stays visible at small
    // scales. It runs one width past the slot's end, leaving room for the round cap.
    p.setPen(QPen(kArm, std::max(3.0, v.Len(width * 2.2)), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, end);
    // The slot the stud clamps in: its usable range.
    p.setPen(QPen(kSlot, std::max(2.0, v.Len(width)), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(v.Map(Along(from, angle)), v.Map(Along(to, angle)));
}

// A ringed cross reaching size pixels each way from the centre. The white fill hides what lies
// under the ring.
void DrawAxis(QPainter& p, const QPointF& c, double size, const QColor& colour) {
    p.setPen(QPen(colour, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, size * 0.45, size * 0.45);
    p.drawLine(c - QPointF(size, 0), c + QPointF(size, 0));
    p.drawLine(c - QPointF(0, size), c + QPointF(0, size));
    p.setBrush(Qt::NoBrush);
}

// A text with a pale box behind it, centred on a point.
void Tag(QPainter& p, const QPointF& at, const QStringList& lines, const QColor& colour) {
    const QFontMetricsF fm(p.font());
    double w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    const double h = fm.height() * lines.size();
    // The box reaches 2 pixels past the widest line on each side and 1 pixel above and below the
    // text.
    const QRectF box(at.x() - w / 2 - 2, at.y() - h / 2 - 1, w + 4, h + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(box, 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(colour);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(box.left(), box.top() + 1 + i * fm.height(), box.width(), fm.height()), Qt::AlignCenter,
                   lines[i]);
}

// When towards is the centre itself there is no direction, so the centre is returned.
QPointF ClosestOnCircle(const QPointF& centre, double radius, const QPointF& towards) {
    const QPointF d = towards - centre;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return centre;
    return centre + d * (radius / len);
}

void DrawClearance(QPainter& p, const TView& v, const TTrainCheck& c, const TTrainClearance& gap) {
    const TTrainGear& a = c.Gears[static_cast<size_t>(gap.GearA)];
    const bool toGear = gap.GearB >= 0;
    const TPoint2 bCentre = toGear ? c.Gears[static_cast<size_t>(gap.GearB)].Centre : gap.AxisB;
    if (!Finite(a.Centre) || !Finite(bCentre))
        return;
    const double ra = v.Len(a.PitchRadius);
    const double rb = toGear ? v.Len(c.Gears[static_cast<size_t>(gap.GearB)].PitchRadius) : 0;
    const QPointF ca = v.Map(a.Centre);
    const QPointF cb = v.Map(bCentre);
    const QPointF pa = ClosestOnCircle(ca, ra, cb);
    const QPointF pb = ClosestOnCircle(cb, rb, ca);
    const QColor colour = gap.Passed ? kPass : kFail;
    p.setPen(QPen(colour, 1.6));
    p.drawLine(pa, pb);
    for (const QPointF& end : {pa, pb})
        p.drawEllipse(end, 1.8, 1.8);
    // The value tag sits 0.6 line heights above the segment's midpoint, so it does not hide the
    // line.
    const QPointF mid = (pa + pb) / 2 + QPointF(0, -p.fontMetrics().height() * 0.6);
    Tag(p, mid, {Fixed(gap.Value, 1)}, colour);
}

void DrawQuadrant(QPainter& p, const TView& v, const TTrainCheck& c, const TWorkingParams& m, double slotWidth) {
    // The swing of the raised arm, at the stud's distance.
    if (std::isfinite(m.ROTATE_MIN) && std::isfinite(m.ROTATE_MAX) && m.ROTATE_MAX >= m.ROTATE_MIN &&
        std::isfinite(c.Rho)) {
        const double r = v.Len(c.Rho);
        const QPointF o = v.Map({0, 0});
        const QRectF arc(o.x() - r, o.y() - r, 2 * r, 2 * r);
        // Qt counts degrees from +X, counter-clockwise; an arm at a degrees above -X stands at 180 - a.
        const double start = 180 - (30 + m.ROTATE_MAX);
        p.setPen(QPen(kSlot, 1, Qt::DashLine));
        p.drawArc(arc, static_cast<int>(start * 16), static_cast<int>((m.ROTATE_MAX - m.ROTATE_MIN) * 16));
        // A tick across the arm's path at each swing limit, extending two slot widths either side
        // of the stud's distance.
        for (double limit : {m.ROTATE_MIN, m.ROTATE_MAX})
            p.drawLine(v.Map(Along(c.Rho - slotWidth * 2, 30 + limit)),
                       v.Map(Along(c.Rho + slotWidth * 2, 30 + limit)));
    }
    const bool twistOk = c.TwistFound;
    // The horizontal arm turns by the twist, and the raised arm stands 30 degrees beyond it.
    DrawArm(p, v, c.Twist, m.ARMA_MIN, m.ARMA_MAX, slotWidth);
    DrawArm(p, v, 30 + c.Twist, m.ARMB_MIN, m.ARMB_MAX, slotWidth);
    if (!twistOk && c.TwistMeshes) {
        // Turned past its swing: the arm is drawn where the train would need it, in the failing colour.
        p.setPen(QPen(kFail, 1.2, Qt::DashLine));
        p.drawLine(v.Map({0, 0}), v.Map(Along(m.ARMB_MAX, 30 + c.Twist)));
    }
}

void DrawGears(QPainter& p, const TView& v, const TTrainCheck& c) {
    // Back plane first, so the front gears lie over it.
    for (int plane : {1, 0})
        for (const TTrainGear& g : c.Gears) {
            if (g.Plane != plane || !Finite(g.Centre))
                continue;
            const QPointF centre = v.Map(g.Centre);
            QColor fill = kPlane[plane];
            // Spacers get half the fill's opacity and a dotted outline, so they read as filling
            // space, unlike gears that mesh.
            fill.setAlpha(g.Role == TGearRole::Spacer ? 30 : 55);
            p.setBrush(fill);
            p.setPen(QPen(kPlane[plane].darker(130), 1.2, g.Role == TGearRole::Spacer ? Qt::DotLine : Qt::SolidLine));
            p.drawEllipse(centre, v.Len(g.OutsideRadius), v.Len(g.OutsideRadius));
            p.setBrush(Qt::NoBrush);
            // Dash-dot, as pitch circles are drawn: dashed means a gear behind in the setups' pictures.
            p.setPen(QPen(kPlane[plane].darker(160), 1, Qt::DashDotLine));
            p.drawEllipse(centre, v.Len(g.PitchRadius), v.Len(g.PitchRadius));
        }
}

// A gear's line in its axis's label: its teeth and the part it plays, "20 driver".
QString GearLabel(const TTrainGear& g) {
    // The bare "%1" remains for any role the switch does not list. QT_TRANSLATE_NOOP only marks
    // the strings for extraction; the translation happens in the return statement.
    const char* text = "%1";
    switch (g.Role) {
    case TGearRole::Driver:
        text = QT_TRANSLATE_NOOP("TrainDiagram", "%1 driver");
        break;
    case TGearRole::Idler:
        text = QT_TRANSLATE_NOOP("TrainDiagram", "%1 idler");
        break;
    case TGearRole::Spacer:
        text = QT_TRANSLATE_NOOP("TrainDiagram", "%1 spacer");
        break;
    case TGearRole::Driven:
        text = QT_TRANSLATE_NOOP("TrainDiagram", "%1 driven");
        break;
    case TGearRole::Leadscrew:
        text = QT_TRANSLATE_NOOP("TrainDiagram", "%1 leadscrew");
        break;
    }
    return QCoreApplication::translate("TrainDiagram", text).arg(g.Teeth);
}

// One line per gear on the mount, in the order of c.Gears.
QStringList LabelLines(const TTrainCheck& c, TMount mount) {
    QStringList lines;
    for (const TTrainGear& g : c.Gears)
        if (g.Mount == mount)
            lines << GearLabel(g);
    return lines;
}

double LabelWidth(const QFontMetricsF& fm, const QStringList& lines) {
    double w = 0;
    for (const QString& l : lines)
        w = std::max(w, fm.horizontalAdvance(l));
    // The extra 4 matches the 2 pixels of padding Tag puts on each side of its text.
    return w + 4;
}

void DrawLabels(QPainter& p, const TView& v, const TTrainCheck& c) {
    // One label per axis, listing every gear on it, beside the outermost gear where the drawing leaves room: the
    // raised-arm stud's to the left, the driver's to the right, the others below.
    const QFontMetricsF fm(p.font());
    // A mount without gears is skipped. Otherwise at ends as the centre of the last gear on the
    // mount, and radius as the largest outside radius there.
    for (TMount mount : {TMount::LeadscrewAxis, TMount::HorizontalStud, TMount::RaisedStud, TMount::DriverAxis}) {
        const QStringList lines = LabelLines(c, mount);
        TPoint2 at;
        double radius = 0;
        for (const TTrainGear& g : c.Gears)
            if (g.Mount == mount) {
                at = g.Centre;
                radius = std::max(radius, g.OutsideRadius);
            }
        if (lines.isEmpty() || !Finite(at))
            continue;
        const double w = LabelWidth(fm, lines);
        const double h = fm.height() * lines.size();
        const double r = v.Len(radius);
        // By default the label goes below the axis, clear of the outer rim by half its own height
        // plus 2 pixels. Example: a 40-pixel rim and two 12-pixel lines put its centre 40 + 12 + 2
        // = 54 pixels down.
        QPointF offset(0, r + h / 2 + 2);
        if (mount == TMount::RaisedStud)
            offset = QPointF(-(r + w / 2 + 3), 0);
        else if (mount == TMount::DriverAxis)
            offset = QPointF(r + w / 2 + 3, 0);
        Tag(p, v.Map(at) + offset, lines, kInk);
    }
}

QString TrainLine(const TTrainCheck& c) {
    QStringList parts;
    for (const TTrainGear& g : c.Gears)
        parts << TrainGearName(g);
    return parts.join(QStringLiteral(", "));
}

// One line of the notes beside the drawing; a long one wraps.
struct TNote {
    QString Text;
    QColor Colour;
    bool Bold = false;
    double SpaceBefore = 0; // in lines
};

// The translator's context of the notes.
class TrainDiagram {
    Q_DECLARE_TR_FUNCTIONS(TrainDiagram)
};

// Declared here because Notes calls it before its definition.
TBox DrawingBox(const TTrainCheck& Check, const TWorkingParams& Machine);

// The bold verdict always comes first, and an invalid check stops there. After it come the train,
// the feed, the twist, the dial lines, then the failures or the all-pass line, the colour key, and
// finally the clearances when there are any.
std::vector<TNote> Notes(const TTrainCheck& c, const TWorkingParams& m) {
    std::vector<TNote> notes;
    const QString verdict = TrainVerdictText(c);
    notes.push_back({TrainDiagram::tr("Setup %1: %2").arg(QString::number(c.Setup), verdict),
                     !c.Valid || !c.Fits ? kFail : kPass, true});
    if (!c.Valid)
        return notes;
    // A quadrant with a place for every gear but too large for any page or screen is said, not silently left out.
    const TBox box = DrawingBox(c, m);
    // A box that has extent but fails Valid is at least 1e6 mm across. An empty box adds no note.
    if (box.X1 > box.X0 && box.Y1 > box.Y0 && !box.Valid())
        notes.push_back({TrainDiagram::tr("Not drawn: the quadrant is %1 mm across, too large to draw")
                             .arg(General(std::max(box.X1 - box.X0, box.Y1 - box.Y0))),
                         kFail});
    notes.push_back({TrainLine(c), kInk});
    notes.push_back({TrainDiagram::tr("Feed %1 mm/rev, %2 inch/rev, %3 TPI, reduction %4")
                         .arg(Fixed(c.Feed, 5), Fixed(c.FeedInch, 6), Fixed(c.Tpi, 4), Fixed(c.Reduction, 4)),
                     kInk});
    const QString twist = Fixed(c.Twist, 2);
    const QString low = General(m.ROTATE_MIN);
    const QString high = General(m.ROTATE_MAX);
    // Three cases: a twist within the swing; a twist outside the swing where the train still
    // meshes; and a twist the driver cannot reach at all. Only the first is drawn in ink.
    notes.push_back(
        {c.TwistFound ? TrainDiagram::tr("Twist %1\u00b0 (swing %2\u00b0 to %3\u00b0)").arg(twist, low, high)
         : c.TwistMeshes
             ? TrainDiagram::tr("Twist %1\u00b0 (swing %2\u00b0 to %3\u00b0), outside the swing").arg(twist, low, high)
             : TrainDiagram::tr("Twist %1\u00b0 (swing %2\u00b0 to %3\u00b0), the driver cannot reach")
                   .arg(twist, low, high),
         c.TwistFound ? kInk : kFail});
    // The thread dial, where the machine has one: the marks a later pass may close the half-nut at.
    for (const QString& line : ThreadDialLines(c.Setup, c.Teeth, m))
        notes.push_back({line.trimmed(), kInk});
    const size_t beforeTests = notes.size();
    for (const TTrainTest& t : c.Tests)
        if (t.State == TTestState::Fail || t.State == TTestState::NotReached)
            notes.push_back({TrainDiagram::tr("FAIL %1: %2", "a failed test's name and what it found")
                                 .arg(TrainTestName(t.Id), TrainTestDetail(c, t, LocaleDecimalSeparator())),
                             kFail});
    // notes[beforeTests] exists in either case, because either a failure or the all-pass line was
    // just added. The space below is set on the first of those lines.
    const bool failing = notes.size() > beforeTests;
    if (!failing)
        notes.push_back({TrainDiagram::tr("Every test of the search passes."), kPass});
    notes[beforeTests].SpaceBefore = 0.3;
    notes.push_back(
        {TrainDiagram::tr("Blue: the front layer of gears, orange: the layer behind it. Dash-dot: pitch circles."),
         kSlot});
    if (c.Clearances.empty())
        return notes;
    // Set apart by 0.3 lines, as the test results are.
    notes.push_back({TrainDiagram::tr("Clearances, mm:"), kInk, true, 0.3});
    for (const TTrainClearance& gap : c.Clearances) {
        const QString value = Fixed(gap.Value, 2);
        const QString ends = TrainClearanceText(c, gap);
        const QString limit = General(gap.Limit);
        // An untested gap is explained by naming the gear whose test covers it.
        notes.push_back({gap.Tested ? TrainDiagram::tr("%1  %2 (over %3)").arg(value, ends, limit)
                                    : TrainDiagram::tr("%1  %2 (over %3; follows from %4)")
                                          .arg(value, ends, limit, TrainGearText(c, gap.CoveredBy)),
                         gap.Passed ? kInk : kFail});
    }
    return notes;
}

constexpr int NotesLeastPixels = 9; // the notes' type shrinks to fit, down to this size, and no smaller

QFont NotesFont(const QFont& Base, int Pixels, bool Bold = false) {
    QFont font = Base;
    font.setPixelSize(Pixels);
    font.setBold(Bold);
    return font;
}

double NoteHeight(const TNote& Note, const QFont& Base, int Pixels, double Width) {
    return QFontMetricsF(NotesFont(Base, Pixels, Note.Bold))
        .boundingRect(QRectF(0, 0, Width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, Note.Text)
        .height();
}

double NotesHeight(const std::vector<TNote>& Notes, const QFont& Base, int Pixels, double Width) {
    const double line = QFontMetricsF(NotesFont(Base, Pixels)).height();
    double height = 0;
    for (const TNote& note : Notes)
        height += note.SpaceBefore * line + NoteHeight(note, Base, Pixels, Width);
    return height;
}

// The type size of the notes in r: a little larger than the drawing's labels where there is room, smaller where
// that is what keeps every line in, down to NotesLeastPixels.
struct TNotesFit {
    int Pixels = NotesLeastPixels;
    bool Fits = false;
};

TNotesFit FitNotes(const std::vector<TNote>& Notes, const QFont& Base, const QRectF& r) {
    // Tries sizes from largest downward, one pixel at a time. largest is the height divided by 19,
    // kept within 11 to 18: a 266-pixel rectangle starts at 14.
    const int largest = static_cast<int>(std::clamp(r.height() / 19.0, 11.0, 18.0));
    for (int pixels = largest; pixels >= NotesLeastPixels; --pixels)
        if (NotesHeight(Notes, Base, pixels, r.width()) <= r.height() + 1)
            return {pixels, true};
    // When nothing fits, the result is NotesLeastPixels with Fits false. DrawPanel still paints at
    // that size and drops the lines that overflow.
    return {};
}

void DrawPanel(QPainter& p, const QRectF& r, const std::vector<TNote>& notes) {
    const QFont base = p.font();
    const int pixels = FitNotes(notes, base, r).Pixels;
    const double line = QFontMetricsF(NotesFont(base, pixels)).height();
    double y = r.top();
    for (const TNote& note : notes) {
        y += note.SpaceBefore * line;
        const double height = NoteHeight(note, base, pixels, r.width());
        // Only where even the smallest type leaves no room, and the widget could not grow: the rest is left out.
        if (y + height > r.bottom() + 1)
            break;
        p.setFont(NotesFont(base, pixels, note.Bold));
        p.setPen(note.Colour);
        p.drawText(QRectF(r.left(), y, r.width(), height), Qt::AlignLeft | Qt::TextWordWrap, note.Text);
        y += height;
    }
    p.setFont(base);
}

// An invalid check gives an empty box. Otherwise the box covers the pivot, the driver's axis, each
// gear with its outside radius, and the far ends of the arms. The horizontal arm counts only when
// the train uses that stud. Add ignores non-finite points.
TBox DrawingBox(const TTrainCheck& Check, const TWorkingParams& Machine) {
    TBox box;
    if (!Check.Valid)
        return box;
    box.Add({0, 0});
    box.Add(Check.DriverAxis);
    for (const TTrainGear& g : Check.Gears)
        box.Add(g.Centre, g.OutsideRadius);
    if (Check.HasHorizontalStud)
        box.Add(Along(Machine.ARMA_MAX, Check.Twist));
    box.Add(Along(Machine.ARMB_MAX, 30 + Check.Twist));
    if (box.Valid()) {
        // Room for the arms' round ends.
        const double margin = std::max(box.X1 - box.X0, box.Y1 - box.Y0) * 0.02;
        box.X0 -= margin;
        box.X1 += margin;
        box.Y0 -= margin;
        box.Y1 += margin;
    }
    return box;
}

// A bar Mm millimetres long from Left, ticked every 10 mm, and the scale written under it.
void PaintScaleBar(QPainter& p, const QPointF& Left, double Mm, double PerMm) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // PerMm is device units per millimetre, so the line is 0.25 mm thick and the numbers 2.8 mm
    // tall at any resolution.
    p.setPen(QPen(kInk, 0.25 * PerMm));
    QFont font = p.font();
    font.setPixelSize(static_cast<int>(2.8 * PerMm));
    p.setFont(font);
    const QFontMetricsF fm(font);
    p.drawLine(Left, Left + QPointF(Mm * PerMm, 0));
    // A tick every 10 mm, with every 50 mm longer and numbered. A 100 mm bar has 11 ticks,
    // numbered at 0, 50 and 100.
    for (int tick = 0; tick <= static_cast<int>(Mm); tick += 10) {
        const QPointF at = Left + QPointF(tick * PerMm, 0);
        const double length = (tick % 50 == 0 ? 2.5 : 1.5) * PerMm;
        p.drawLine(at, at - QPointF(0, length));
        if (tick % 50 == 0) {
            const QString number = QString::number(tick);
            p.drawText(at + QPointF(-fm.horizontalAdvance(number) / 2, -3 * PerMm), number);
        }
    }
    p.drawText(Left + QPointF(Mm * PerMm + 2 * PerMm, fm.ascent() / 2 - 0.5 * PerMm),
               QCoreApplication::translate("TrainDiagram", "mm"));
    p.drawText(
        Left + QPointF(0, 5 * PerMm),
        QCoreApplication::translate(
            "TrainDiagram", "Scale 1:1, full size: this bar is %1 mm long when printed at 100 % (not \"fit to page\").")
            .arg(Mm));
    p.restore();
}

// Where PaintTrain puts the drawing and the notes in Rect.
struct TTrainLayout {
    QFont Font; // the drawing's labels
    double Pad = 0;
    QRectF Inner;
    double DrawWidth = 0; // 0 without a drawing
    TView View;
    QRectF NotesRect;
};

// A MmScale above 0 fixes K at that many device units per millimetre, and the drawing's width then
// follows from the box. Otherwise K is the largest scale that fits both the width and the height.
// With an invalid box, DrawWidth stays 0 and the notes take the whole rectangle.
TTrainLayout LayOut(const QFont& Base, const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine,
                    double MmScale) {
    TTrainLayout l;
    l.Font = Base;
    // Label type is 1/30 of the height, kept between 10 and 18 pixels. The pad is 2 % of the
    // height, but at least 4 pixels.
    l.Font.setPixelSize(static_cast<int>(std::clamp(Rect.height() / 30.0, 10.0, 18.0)));
    l.Pad = std::max(4.0, Rect.height() * 0.02);
    l.Inner = Rect.adjusted(l.Pad, l.Pad, -l.Pad, -l.Pad);
    const QRectF& inner = l.Inner;
    const TBox box = DrawingBox(Check, Machine);
    if (box.Valid()) {
        // Room beside the drawing for the labels of the outer gears.
        const QFontMetricsF fm(l.Font);
        const double left = LabelWidth(fm, LabelLines(Check, TMount::RaisedStud)) + 4;
        const double right = LabelWidth(fm, LabelLines(Check, TMount::DriverAxis)) + 4;
        // 2.2 lines are kept under the drawing for the labels placed below the axes.
        const double bottom = fm.height() * 2.2;
        const double aspect = (box.X1 - box.X0) / (box.Y1 - box.Y0);
        // The drawing takes the height; the numbers get the width that is left, at least a third.
        l.DrawWidth = std::min((inner.height() - bottom) * aspect + left + right, inner.width() * 0.62);
        // The 1e-9 floor keeps K positive when the labels leave no width for the drawing.
        double k = std::max(1e-9, std::min((l.DrawWidth - left - right) / (box.X1 - box.X0),
                                           (inner.height() - bottom) / (box.Y1 - box.Y0)));
        if (MmScale > 0) {
            k = MmScale;
            l.DrawWidth = (box.X1 - box.X0) * k + left + right;
        }
        l.View.K = k;
        const double usedW = (box.X1 - box.X0) * k;
        const double usedH = (box.Y1 - box.Y0) * k;
        // Centres the used area between the label margins and above the bottom band. box.Y1 is
        // added because screen y grows downward from the box's top edge.
        l.View.Origin = QPointF(inner.left() + left + (l.DrawWidth - left - right - usedW) / 2 - box.X0 * k,
                                inner.top() + (inner.height() - bottom - usedH) / 2 + box.Y1 * k);
    }
    // Without a drawing there is no gap, and the notes start at the inner left edge.
    const double gap = l.DrawWidth > 0 ? l.Pad * 2 : 0;
    l.NotesRect =
        QRectF(inner.left() + l.DrawWidth + gap, inner.top(), inner.width() - l.DrawWidth - gap, inner.height());
    return l;
}

} // namespace

QSizeF TrainDrawingSizeMm(const TTrainCheck& Check, const TWorkingParams& Machine) {
    const TBox box = DrawingBox(Check, Machine);
    return box.Valid() ? QSizeF(box.X1 - box.X0, box.Y1 - box.Y0) : QSizeF();
}

void PaintTrain(QPainter& Painter, const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine,
                double MmScale) {
    QPainter& p = Painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(Rect, Qt::white);
    const TTrainLayout l = LayOut(p.font(), Rect, Check, Machine, MmScale);
    p.setFont(l.Font);
    if (l.DrawWidth > 0) {
        const TView& v = l.View;
        // The slot is 2.5 mm wide, or wider when needed to cover 1.6 pixels: at K = 0.5 pixels per
        // mm it becomes 3.2 mm.
        const double slot = std::max(2.5, 1.6 / v.K); // mm, at least a line's width on screen
        p.save();
        // The clip spans the full height but only the drawing's column, so no part of the drawing
        // paints over the notes.
        p.setClipRect(QRectF(l.Inner.left(), Rect.top(), l.DrawWidth, Rect.height()));
        DrawQuadrant(p, v, Check, Machine, slot);
        DrawGears(p, v, Check);
        const double mark = std::clamp(Rect.height() / 50.0, 3.0, 9.0);
        DrawAxis(p, v.Map({0, 0}), mark, kInk);
        if (Check.HasHorizontalStud && Finite(Check.HorizontalStud))
            DrawAxis(p, v.Map(Check.HorizontalStud), mark, kInk);
        if (Finite(Check.RaisedStud))
            DrawAxis(p, v.Map(Check.RaisedStud), mark, kInk);
        if (Finite(Check.DriverAxis))
            DrawAxis(p, v.Map(Check.DriverAxis), mark, kInk);
        DrawLabels(p, v, Check);
        // Untested clearances that pass are left off the drawing; the notes still list them.
        for (const TTrainClearance& gap : Check.Clearances)
            if (gap.Tested || !gap.Passed)
                DrawClearance(p, v, Check, gap);
        p.restore();
    }
    // The notes are painted even when there is no drawing.
    DrawPanel(p, l.NotesRect, Notes(Check, Machine));
    p.restore();
}

TTrainNotes TrainNotesIn(const QRectF& Rect, const TTrainCheck& Check, const TWorkingParams& Machine) {
    // Uses a default QFont as the base; LayOut sets only its pixel size.
    const TTrainLayout l = LayOut(QFont(), Rect, Check, Machine, 0);
    const std::vector<TNote> notes = Notes(Check, Machine);
    TTrainNotes result;
    for (const TNote& note : notes)
        result.Lines << note.Text;
    const TNotesFit fit = FitNotes(notes, l.Font, l.NotesRect);
    result.PixelSize = fit.Pixels;
    result.Fits = fit.Fits;
    return result;
}

int TrainHeightForWidth(int Width, const TTrainCheck& Check, const TWorkingParams& Machine) {
    // The least height whose notes fit in the smallest type, found by halving: a taller drawing takes more of the
    // width, but gives the notes more height than that costs them.
    const std::vector<TNote> notes = Notes(Check, Machine);
    const auto fits = [&](int height) {
        const TTrainLayout l = LayOut(QFont(), QRectF(0, 0, Width, height), Check, Machine, 0);
        return NotesHeight(notes, l.Font, NotesLeastPixels, l.NotesRect.width()) <= l.NotesRect.height() + 1;
    };
    // A binary search over 1 to 4096, with fits false at low and true at high, for the smallest
    // height that fits. If even 4096 does not fit, 4096 is returned. The search takes about 12
    // layouts.
    int low = 1;
    int high = 4096;
    if (!fits(high))
        return high;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

bool SaveTrainPng(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error,
                  QSize Size) {
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintTrain(painter, QRectF(QPointF(0, 0), QSizeF(Size)), Check, Machine);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded in memory first, so the file is written only once the PNG exists.
    if (!image.save(&buffer, "PNG")) {
        Error = OutputFileError(Path, QCoreApplication::translate("TrainDiagram", "the picture could not be made"));
        return false;
    }
    return WriteOutputFile(Path, buffer.data(), Error);
}

bool SaveTrainPdf(const QString& Path, const TTrainCheck& Check, const TWorkingParams& Machine, QString& Error) {
    constexpr int Dpi = 150;
    // 150 / 25.4 is about 5.91 units per millimetre, so passing it as MmScale draws the train at
    // 1:1.
    constexpr double PerMm = Dpi / 25.4; // the PDF's units per millimetre: the drawing at full size
    constexpr double Margin = 10;        // mm round the page
    constexpr double Labels = 40;        // mm beside the drawing for the labels of the outer gears
    constexpr double Notes = 85;         // mm at least for the notes on the right
    constexpr double MinHeight = 110;    // mm at least, so the notes have their lines
    constexpr double ScaleBlock = 18;    // mm under the drawing for the scale bar and its words
    constexpr double BarMm = 100;
    const QSizeF drawing = TrainDrawingSizeMm(Check, Machine);
    // The drawing's rectangle: the quadrant, the labels under it and the painter's own padding (2 % of its height).
    const double rectHeight = std::max(MinHeight, (drawing.height() + 9) / 0.96);
    const QSizeF need(drawing.width() + Labels + Notes + 2 * Margin, rectHeight + ScaleBlock + 2 * Margin);
    // PDF viewers show no page side longer than 14 400 pt (200 inches): a full-size drawing that needs more is
    // refused rather than written as a page nobody can open.
    constexpr double MostPageMm = 14400.0 / 72.0 * 25.4;
    // The limit works out to 5080 mm on either side.
    if (need.width() > MostPageMm || need.height() > MostPageMm) {
        Error = OutputFileError(
            Path, QCoreApplication::translate("TrainDiagram", "at full size the drawing needs a page of %1 x %2 mm, "
                                                              "more than the %3 mm a PDF page may have; the PNG "
                                                              "picture shows it scaled")
                      .arg(General(std::ceil(need.width())), General(std::ceil(need.height())), General(MostPageMm)));
        return false;
    }

    // Letter and Tabloid where the chart's default page is Letter; A4 and A3 otherwise.
    const bool inches = DefaultChartPageSize() == QPageSize::Letter;
    const QPageSize small(inches ? QPageSize::Letter : QPageSize::A4);
    const QPageSize large(inches ? QPageSize::Tabloid : QPageSize::A3);
    QPageSize size(need, QPageSize::Millimeter, QCoreApplication::translate("TrainDiagram", "Full size"));
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool found = false;
    // Keeps the first page that holds the whole need, trying the small size before the large and
    // landscape before portrait. If none does, the custom full-size page of exactly need, in
    // portrait, stays.
    for (const QPageSize& candidate : {small, large}) {
        for (const QPageLayout::Orientation o : {QPageLayout::Landscape, QPageLayout::Portrait}) {
            QSizeF mm = candidate.size(QPageSize::Millimeter);
            if (o == QPageLayout::Landscape)
                mm.transpose();
            if (!found && mm.width() >= need.width() && mm.height() >= need.height()) {
                size = candidate;
                orientation = o;
                found = true;
            }
        }
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(Dpi);
        pdf.setTitle(QCoreApplication::translate("TrainDiagram", "Setup %1 gear train").arg(Check.Setup));
        QPainter painter(&pdf);
        // The page in device units at Dpi.
        const QRectF page(0, 0, pdf.width(), pdf.height());
        // The rectangle starts at the margin and is rectHeight tall, leaving ScaleBlock below it
        // for the bar and its words.
        const QRectF rect(Margin * PerMm, Margin * PerMm, page.width() - 2 * Margin * PerMm, rectHeight * PerMm);
        // A drawing without a valid size passes 0, so PaintTrain picks its own scale and no scale
        // bar is drawn.
        PaintTrain(painter, rect, Check, Machine, drawing.isValid() ? PerMm : 0);
        if (drawing.isValid())
            PaintScaleBar(painter, QPointF(rect.left() + 4 * PerMm, rect.bottom() + 6 * PerMm), BarMm, PerMm);
    }
    return WriteOutputFile(Path, buffer.data(), Error);
}
