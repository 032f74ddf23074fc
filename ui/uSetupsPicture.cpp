/*
 * Draws a still picture of the change-gear setups, one panel per entry of SetupTable, side by side
 * on a white pixmap. DrawSetup draws each panel through a TPanel, which holds the painter and the
 * leadscrew centre and turns model coordinates (y up, measured from the leadscrew) into pixmap
 * points. Within a panel the quadrant, the gears and the labelled leaders are drawn in that order,
 * so each later part paints over the earlier ones. Setup 1 puts a spacer behind its idle wheel.
 * The other setups add a second stud, which holds a spacer in setup 2 and a second gear otherwise.
 */
#include "ui/uSetupsPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "calc/run/uSetups.h"

namespace {

// OnRaised and Quadrant both use this angle, so gears placed on the raised limb sit on the limb as
// drawn.
constexpr double RaisedAngle = 30.0; // the raised limb of the quadrant, degrees above the horizontal one

struct TPanel {
    QPainter& P;
    QPointF Leadscrew; // centre of the leadscrew gear: the quadrant's pivot

    // Model coordinates: x to the right, y up, origin at the leadscrew.
    QPointF At(double x, double y) const { return Leadscrew + QPointF(x, -y); }
    // The angle 180 - 30 = 150 degrees is measured in the model's y-up frame. A distance of 75
    // gives At(-64.95, 37.5), up and to the left of the leadscrew.
    QPointF OnRaised(double distance) const {
        const double a = qDegreesToRadians(180.0 - RaisedAngle);
        return At(distance * std::cos(a), distance * std::sin(a));
    }

    // save/restore keeps this pen and brush from reaching later drawing. A hidden gear is dashed
    // and unfilled and has no addendum circle.
    void Gear(QPointF centre, double radius, bool hidden = false) {
        P.save();
        QPen pen(Qt::black, hidden ? 1.0 : 1.4);
        if (hidden)
            pen.setStyle(Qt::DashLine);
        P.setPen(pen);
        P.setBrush(hidden ? Qt::NoBrush : QBrush(QColor(236, 240, 247)));
        P.drawEllipse(centre, radius, radius);
        if (!hidden) {
            // The addendum circle, as drawn on a gear: a thin second line just outside the pitch circle.
            P.setPen(QPen(QColor(120, 120, 120), 0.8, Qt::DotLine));
            P.setBrush(Qt::NoBrush);
            P.drawEllipse(centre, radius + 3, radius + 3);
        }
        P.setPen(QPen(Qt::black, 1.0));
        P.setBrush(Qt::white);
        // The white hub is drawn last, over the fill, at the same size for every gear.
        P.drawEllipse(centre, 3.0, 3.0);
        P.restore();
    }

    void Label(QPointF anchor, QPointF text, const QString& caption) {
        P.save();
        P.setPen(QPen(QColor(70, 70, 70), 0.8));
        const QRectF box = P.fontMetrics().boundingRect(caption);
        const QPointF textPos = text;
        // The leader runs from the text's nearer side to the part it names.
        const double sideX = anchor.x() < textPos.x() ? textPos.x() - 2 : textPos.x() + box.width() + 2;
        // The leader ends a third of the text height above the baseline, within the lettering.
        P.drawLine(anchor, QPointF(sideX, textPos.y() - box.height() / 3));
        P.setPen(Qt::black);
        P.drawText(textPos, caption);
        P.restore();
    }

    void Quadrant() {
        P.save();
        const double length = 190;
        const double width = 26;
        QPainterPath limb;
        // The limb runs from 190 left of the pivot to 13 right of it, so its rounded end wraps the
        // pivot.
        limb.addRoundedRect(QRectF(-length, -width / 2, length + width / 2, width), width / 2, width / 2);
        QPainterPath slot;
        // The slot spans x from -180 to -24 and stops 24 short of the pivot, leaving solid metal
        // round the boss.
        slot.addRoundedRect(QRectF(-length + 10, -4, length - 34, 8), 4, 4);

        P.setPen(QPen(QColor(60, 60, 60), 1.2));
        P.setBrush(QColor(250, 250, 250));
        // The same limb shape is drawn twice: once level and once rotated to the raised angle.
        for (double angle : {0.0, RaisedAngle}) {
            P.save();
            P.translate(Leadscrew);
            P.rotate(angle); // clockwise on screen: the raised limb goes up to the left
            P.drawPath(limb.subtracted(slot));
            P.restore();
        }
        // The pivot boss on the leadscrew axis.
        P.setBrush(QColor(220, 220, 220));
        // Drawn after both limbs, the boss covers the place where they overlap.
        P.drawEllipse(Leadscrew, 14.0, 14.0);
        P.restore();
    }
};

void DrawSetup(QPainter& p, const QRectF& area, const TSetupInfo& info) {
    const int setup = info.Number;
    // The leadscrew sits 62 px in from the panel's right edge and 150 px down, so every panel lays
    // out the same way from its own corner.
    TPanel panel{p, area.topLeft() + QPointF(area.width() - 62, 150)};

    p.save();
    QFont title = p.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() + 1);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(area.topLeft() + QPointF(8, 18), QString::fromLatin1(info.Name));
    p.restore();

    panel.Quadrant();
    const QPointF lead = panel.Leadscrew;
    panel.Gear(lead, 30);

    QPointF idle;
    double idleRadius = 0;
    QPointF driver;
    // Only setup 1 is told apart here; any other number takes the second-stud layout.
    if (setup == 1) {
        idle = panel.OnRaised(75);
        idleRadius = 45;
        driver = panel.At(-55, 104);
        panel.Gear(idle, idleRadius);
        panel.Gear(idle, 16, true); // the spacer behind the idle wheel
        panel.Label(idle + QPointF(-9, 10), panel.At(-175, -56), QStringLiteral("Spacer"));
    } else {
        const QPointF stud2 = panel.At(-62, 0);
        idle = panel.OnRaised(120);
        idleRadius = 41;
        driver = panel.At(-80, 118);
        panel.Gear(stud2, 32);
        // A hidden circle of radius 14 stands for setup 2's spacer and one of 21 for the other
        // setups' second gear.
        panel.Gear(stud2, setup == 2 ? 14 : 21, true);
        panel.Label(stud2 + QPointF(-8, 27), panel.At(-150, -56), QStringLiteral("2nd stud"));
        panel.Label(stud2 + QPointF(setup == 2 ? 8 : 14, 8), panel.At(-84, -56),
                    setup == 2 ? QStringLiteral("Spacer") : QStringLiteral("2nd gear"));
        panel.Gear(idle, idleRadius);
    }
    panel.Gear(driver, 22);
    // The caption moves further left in the second-stud layouts, where the idle wheel sits 120 out
    // instead of 75.
    panel.Label(idle + QPointF(-idleRadius * 0.7, 0), panel.At(setup == 1 ? -200 : -234, 62),
                QStringLiteral("Idle wheel"));
    panel.Label(driver + QPointF(-20, 8), panel.At(-180, 110), QStringLiteral("Driver"));
    panel.Label(lead + QPointF(8, 28), panel.At(-14, -56), QStringLiteral("Leadscrew"));
}

} // namespace

QPixmap DrawSetupsPicture() {
    QPixmap pixmap(SetupsPictureWidth, SetupsPictureHeight);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);
    // Each setup gets an equal share of the width.
    const double w = SetupsPictureWidth / static_cast<double>(SetupTable.size());
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        const QRectF area(static_cast<double>(i) * w, 0, w, SetupsPictureHeight);
        DrawSetup(p, area, SetupTable[i]);
        // A grey divider is drawn at the left edge of each panel after the first, so none is drawn
        // at the picture's edge.
        if (i > 0) {
            p.setPen(QPen(QColor(200, 200, 200), 1));
            p.drawLine(QPointF(area.left(), 8), QPointF(area.left(), SetupsPictureHeight - 8));
        }
    }
    return pixmap;
}
