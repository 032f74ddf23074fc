#include "render/uSetupsPicture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>
#include <cmath>

#include "calc/model/uWorkingParams.h"
#include "render/uColumnTitles.h"

namespace {

constexpr double RaisedAngle = 30.0; // the raised limb of the quadrant, degrees above the horizontal one
constexpr double FontPixels = 10.0;  // the labels, in the strip's pixels
const QString FontFamily = QStringLiteral("DejaVu Sans");

// A panel's gears in model units (about a pixel of the strip each): x to the right, y up, origin at the leadscrew.
// The sizes are chosen so that the gears that mesh touch and the gaps the search tests stay open; the studs stand
// where those sizes put them.
struct TPanelGeometry {
    std::array<double, TeethColumnCount> Radius; // per column; 0 where the setup has no gear
    double HorizontalStud;                       // its distance from the leadscrew; 0 when unused
    double RaisedStud;                           // its distance from the leadscrew along the raised arm
};

TPanelGeometry PanelGeometry(TSetupGeometry Setup) {
    switch (Setup) {
    case TSetupGeometry::RaisedIdler:
        // Driver, idler and leadscrew gear in one layer, the spacer behind the idler.
        return {{22, 42, 18, 0, 0, 30}, 0, 72};
    case TSetupGeometry::RaisedCompound:
        // Driven 1 and Driver 1 on the raised-arm stud, the idler between Driver 1 and the leadscrew gear.
        return {{20, 38, 20, 26, 0, 30}, 56, 85};
    case TSetupGeometry::TwoCompounds:
        // Both pairs.
        return {{22, 26, 18, 32, 20, 30}, 50, 86.6};
    }
    return {};
}

constexpr double DriverDirection = 100.0; // degrees from +x: where the driver stands from the raised-arm stud

QFont LabelFont(double Pixels, bool Bold = false) {
    QFont font(FontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(Pixels));
    font.setBold(Bold);
    return font;
}

QPointF OnArm(double Distance, double AngleFromMinusX) {
    const double a = qDegreesToRadians(180.0 - AngleFromMinusX);
    return {Distance * std::cos(a), Distance * std::sin(a)};
}

// Which mount and layer each column's gear has, from the train check's layout of the setup: the picture places
// gears as the search does because it asks the same code.
TTrainCheck SetupLayout(const TSetupInfo& Setup) {
    TTrainTeeth teeth{};
    for (size_t i = 0; i < TeethColumnCount; ++i)
        teeth[i] = Setup.Places[i] == gpNone ? 0 : 40;
    return CheckTrain(Setup.Number, teeth, DefaultWorkingParams());
}

class TPanel {
public:
    TPanel(QPainter& Painter, const TSetupInfo& Setup)
        : P(Painter), S(Setup), G(PanelGeometry(Setup.Geometry)), Labels(SetupPictureLabels(Setup)) {
        Raised = OnArm(G.RaisedStud, RaisedAngle);
        Horizontal = OnArm(G.HorizontalStud, 0);
        const double driverRadius = G.Radius[tsDriver] + G.Radius[tsDriven1];
        const double a = qDegreesToRadians(DriverDirection);
        Driver = Raised + QPointF(driverRadius * std::cos(a), driverRadius * std::sin(a));
    }

    void Paint() {
        Title();
        Quadrant();
        // The front layer filled, then the layer behind it dashed over it, as hidden edges are drawn.
        for (const TSetupPictureLabel& l : Labels)
            if (l.Front)
                Gear(l, true);
        for (const TSetupPictureLabel& l : Labels)
            if (!l.Front)
                Gear(l, false);
        for (const TSetupPictureLabel& l : Labels)
            Label(l);
        Key();
    }

private:
    static constexpr QPointF Pivot{222, 142}; // the leadscrew in the panel's pixels

    QPointF Px(const QPointF& Model) const { return Pivot + QPointF(Model.x(), -Model.y()); }

    QPointF Centre(TMount Mount) const {
        switch (Mount) {
        case TMount::DriverAxis:
            return Driver;
        case TMount::RaisedStud:
            return Raised;
        case TMount::HorizontalStud:
            return Horizontal;
        case TMount::LeadscrewAxis:
            return {0, 0};
        }
        return {0, 0};
    }

    double Radius(const TSetupPictureLabel& l) const { return G.Radius[l.Slot]; }

    void Title() {
        P.setPen(Qt::black);
        P.setFont(LabelFont(FontPixels + 3, true));
        P.drawText(QPointF(8, 18), QCoreApplication::translate("SetupsPicture", "Setup %1").arg(S.Number));
    }

    void Quadrant() {
        P.save();
        const double length = 175;
        const double width = 24;
        QPainterPath limb;
        limb.addRoundedRect(QRectF(-length, -width / 2, length + width / 2, width), width / 2, width / 2);
        QPainterPath slot;
        slot.addRoundedRect(QRectF(-length + 10, -4, length - 34, 8), 4, 4);
        P.setPen(QPen(QColor(90, 90, 90), 1.0));
        P.setBrush(QColor(246, 246, 246));
        for (double angle : {0.0, RaisedAngle}) {
            P.save();
            P.translate(Pivot);
            P.rotate(angle); // clockwise on screen: the raised limb goes up to the left
            P.drawPath(limb.subtracted(slot));
            P.restore();
        }
        P.restore();
    }

    void Gear(const TSetupPictureLabel& l, bool Front) {
        const QPointF c = Px(Centre(l.Mount));
        const double r = Radius(l);
        P.save();
        if (Front) {
            P.setPen(QPen(Qt::black, 1.4));
            P.setBrush(QColor(226, 234, 246));
            P.drawEllipse(c, r, r);
            // The tips of the teeth: a thin second circle just outside the pitch circle.
            P.setPen(QPen(QColor(120, 120, 120), 0.8, Qt::DotLine));
            P.setBrush(Qt::NoBrush);
            P.drawEllipse(c, r + 3, r + 3);
        } else {
            P.setPen(QPen(QColor(40, 40, 40), 1.2, Qt::DashLine));
            P.setBrush(Qt::NoBrush);
            P.drawEllipse(c, r, r);
        }
        P.setPen(QPen(Qt::black, 1.0));
        P.setBrush(Qt::white);
        P.drawEllipse(c, 3.0, 3.0);
        P.restore();
    }

    // Where a label's text goes (model units, the point its leader starts from) and which side of it the text lies.
    struct TPlace {
        QPointF At;
        Qt::Alignment Align; // the text ends at At (right), starts there (left) or is centred on it
        double RimAngle;
    };

    TPlace Place(const TSetupPictureLabel& l) const {
        const QPointF c = Centre(l.Mount);
        // The larger gear of a stud names its rim; the smaller one a point inside its partner, below the first.
        double outer = 0;
        int order = 0;
        for (const TSetupPictureLabel& other : Labels)
            if (other.Mount == l.Mount) {
                outer = std::max(outer, Radius(other));
                order += other.Slot < l.Slot ? 1 : 0;
            }
        const double step = FontPixels * 1.35;
        switch (l.Mount) {
        case TMount::DriverAxis:
            return {c + QPointF(Radius(l) + 10, 10), Qt::AlignLeft, 20};
        case TMount::RaisedStud:
            return {c + QPointF(-outer - 8, 16 - order * step), Qt::AlignRight, order == 0 ? 160.0 : 200.0};
        case TMount::HorizontalStud:
            return {QPointF(c.x() - outer - 6, -outer - 8 - order * step), Qt::AlignRight, order == 0 ? 235.0 : 215.0};
        case TMount::LeadscrewAxis:
            return {QPointF(0, -Radius(l) - 8 - step), Qt::AlignHCenter, 270};
        }
        return {c, Qt::AlignLeft, 0};
    }

    void Label(const TSetupPictureLabel& l) {
        const TPlace place = Place(l);
        const QPointF c = Centre(l.Mount);
        const double a = qDegreesToRadians(place.RimAngle);
        const QPointF rim = c + QPointF(Radius(l) * std::cos(a), Radius(l) * std::sin(a));
        P.save();
        P.setFont(LabelFont(FontPixels));
        const QFontMetricsF fm(P.font());
        const double w = fm.horizontalAdvance(l.Text);
        const QPointF at = Px(place.At);
        const double left = place.Align == Qt::AlignRight     ? at.x() - w
                            : place.Align == Qt::AlignHCenter ? at.x() - w / 2
                                                              : at.x();
        const QRectF box(left - 2, at.y() - fm.ascent() - 1, w + 4, fm.height() + 2);
        // The leader meets the text's side nearer the gear, or its top when the text is under it.
        const QPointF end = place.Align == Qt::AlignRight     ? QPointF(box.right(), at.y() - fm.ascent() / 3)
                            : place.Align == Qt::AlignHCenter ? QPointF(at.x(), box.top())
                                                              : QPointF(box.left(), at.y() - fm.ascent() / 3);
        P.setPen(QPen(QColor(70, 70, 70), 0.8));
        P.drawLine(Px(rim), end);
        P.drawEllipse(Px(rim), 1.5, 1.5);
        // A white ground, so the text reads over the quadrant's outline.
        P.fillRect(box, QColor(255, 255, 255, 225));
        P.setPen(Qt::black);
        P.drawText(QPointF(box.left() + 2, at.y()), l.Text);
        P.restore();
    }

    void Key() {
        P.setPen(QColor(90, 90, 90));
        P.setFont(LabelFont(FontPixels - 1));
        P.drawText(QPointF(8, SetupsPictureHeight - 6),
                   QCoreApplication::translate("SetupsPicture", "Dashed: a gear in the layer behind"));
    }

    QPainter& P;
    const TSetupInfo& S;
    const TPanelGeometry G;
    std::vector<TSetupPictureLabel> Labels;
    QPointF Raised;
    QPointF Horizontal;
    QPointF Driver;
};

} // namespace

QString SetupSlotTitle(const TSetupInfo& Setup, TTrainSlot Slot) {
    const QString title = ShownColumnTitle(TeethColumn(Slot));
    switch (Setup.Places[Slot]) {
    case gpIdler:
        //: A tooth column's title, then the part the gear plays there.
        return QCoreApplication::translate("SetupsPicture", "%1 (idler)").arg(title);
    case gpSpacer:
        return QCoreApplication::translate("SetupsPicture", "%1 (spacer)").arg(title);
    case gpGear:
    case gpNone:
        break;
    }
    return title;
}

std::vector<TSetupPictureLabel> SetupPictureLabels(const TSetupInfo& Setup) {
    const TTrainCheck layout = SetupLayout(Setup);
    std::vector<TSetupPictureLabel> labels;
    for (size_t i = 0; i < TeethColumnCount; ++i) {
        if (Setup.Places[i] == gpNone)
            continue;
        TSetupPictureLabel l;
        l.Slot = static_cast<TTrainSlot>(i);
        l.Text = SetupSlotTitle(Setup, l.Slot);
        for (const TTrainGear& g : layout.Gears)
            if (g.Slot == l.Slot) {
                l.Mount = g.Mount;
                l.Front = g.Plane == 0;
            }
        labels.push_back(l);
    }
    return labels;
}

void PaintSetupPanel(QPainter& Painter, const QRectF& Rect, const TSetupInfo& Setup) {
    if (SetupIndex(Setup.Number) < 0)
        return;
    const double scale = std::min(Rect.width() / SetupPanelWidth, Rect.height() / SetupsPictureHeight);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.translate(Rect.left() + (Rect.width() - SetupPanelWidth * scale) / 2,
                      Rect.top() + (Rect.height() - SetupsPictureHeight * scale) / 2);
    Painter.scale(scale, scale);
    TPanel(Painter, Setup).Paint();
    Painter.restore();
}

QImage DrawSetupsPicture() {
    QImage image(SetupsPictureWidth, SetupsPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        const QRectF area(static_cast<double>(i) * SetupPanelWidth, 0, SetupPanelWidth, SetupsPictureHeight);
        PaintSetupPanel(p, area, SetupTable[i]);
        if (i > 0) {
            p.setPen(QPen(QColor(200, 200, 200), 1));
            p.drawLine(QPointF(area.left(), 8), QPointF(area.left(), SetupsPictureHeight - 8));
        }
    }
    return image;
}

QImage DrawSetupPanel(const TSetupInfo& Setup, double Scale) {
    const QSize size(static_cast<int>(std::ceil(SetupPanelWidth * Scale)),
                     static_cast<int>(std::ceil(SetupsPictureHeight * Scale)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintSetupPanel(p, QRectF(QPointF(0, 0), QSizeF(size)), Setup);
    return image;
}
