#include "ui/uLogo.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// A spur gear outline centred on the origin: trapezoid teeth between the root and the tip circle.
QPainterPath GearOutline(int teeth, qreal pitchRadius, qreal module, qreal phaseDeg) {
    const qreal tip = pitchRadius + module;
    const qreal root = pitchRadius - 1.25 * module;
    const qreal step = 360.0 / teeth;
    QPainterPath path;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = phaseDeg + i * step;
        // Root land, flank up, tip land, flank down: widths chosen so tooth and gap look alike at the pitch circle.
        const qreal angles[4] = {a - 0.5 * step, a - 0.22 * step, a - 0.12 * step, a + 0.12 * step};
        const qreal radii[4] = {root, root, tip, tip};
        for (int k = 0; k < 4; ++k) {
            const QPointF p(radii[k] * qCos(qDegreesToRadians(angles[k])),
                            -radii[k] * qSin(qDegreesToRadians(angles[k])));
            if (i == 0 && k == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        const qreal down = a + 0.22 * step;
        path.lineTo(root * qCos(qDegreesToRadians(down)), -root * qSin(qDegreesToRadians(down)));
    }
    path.closeSubpath();
    return path;
}

// One gear: toothed rim with lightening holes, hub and bore.
void PaintGear(QPainter& painter, const QPointF& centre, int teeth, qreal module, qreal phaseDeg, const QColor& face,
               const QColor& edge) {
    const qreal pitchRadius = teeth * module * 0.5;
    QPainterPath body = GearOutline(teeth, pitchRadius, module, phaseDeg);
    const qreal holeRing = pitchRadius * 0.55;
    const qreal holeRadius = pitchRadius * 0.18;
    if (teeth >= 16) {
        for (int i = 0; i < 5; ++i) {
            const qreal a = qDegreesToRadians(90.0 + i * 72.0);
            QPainterPath hole;
            hole.addEllipse(QPointF(holeRing * qCos(a), -holeRing * qSin(a)), holeRadius, holeRadius);
            body = body.subtracted(hole);
        }
    }
    QPainterPath bore;
    bore.addEllipse(QPointF(0, 0), pitchRadius * 0.16, pitchRadius * 0.16);
    body = body.subtracted(bore);

    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(edge, module * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(face);
    painter.drawPath(body);
    // The hub boss, a ring around the bore.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, module * 0.3));
    painter.drawEllipse(QPointF(0, 0), pitchRadius * 0.28, pitchRadius * 0.28);
    painter.restore();
}

} // namespace

void PaintLogo(QPainter& painter, const QRectF& area) {
    const qreal side = qMin(area.width(), area.height());
    if (side <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Work in a 100 x 100 box so the drawing is the same at every size.
    painter.translate(area.center());
    painter.scale(side / 100.0, side / 100.0);
    painter.translate(-50, -50);

    const QColor steel(0x4a, 0x6f, 0x96);
    const QColor steelEdge(0x1f, 0x33, 0x4a);
    const QColor brass(0xd9, 0xa4, 0x41);
    const QColor brassEdge(0x6b, 0x4a, 0x10);

    // Large gear 30 teeth, small gear 18 teeth, module 2.1: centres one pitch-radius sum apart, on a 40 degree line,
    // the small gear turned half a tooth so its teeth sit in the large gear's gaps.
    const qreal module = 2.1;
    const qreal bigR = 30 * module * 0.5;
    const qreal smallR = 18 * module * 0.5;
    const QPointF big(38, 60);
    const qreal lineDeg = 40.0;
    const QPointF small(big.x() + (bigR + smallR) * qCos(qDegreesToRadians(lineDeg)),
                        big.y() - (bigR + smallR) * qSin(qDegreesToRadians(lineDeg)));
    PaintGear(painter, big, 30, module, lineDeg, steel, steelEdge);
    PaintGear(painter, small, 18, module, lineDeg + 180.0 + 180.0 / 18, brass, brassEdge);
    painter.restore();
}

QPixmap LogoPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintLogo(painter, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon LogoIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(LogoPixmap(size));
    return icon;
}
