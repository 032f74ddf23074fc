/*
 * Draws a highlight frame over a widget while another widget, or the same one, has the focus.
 * MarkFocus creates a TFocusMarker owned by the focus widget, which filters the events of both
 * widgets. A focus change repaints the painted widget. Each of its paint events is sent again so
 * the widget paints itself, and the frame from PaintFocusFrame is then drawn on top.
 */
#include "ui/uFocusMark.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Lets the widget paint itself first, then draws the frame over it.
class TFocusMarker : public QObject {
public:
    TFocusMarker(QWidget* Focus, QWidget* Painted) : QObject(Focus), FFocus(Focus), FPainted(Painted) {
        Focus->installEventFilter(this);
        if (Painted != Focus)
            Painted->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FFocus && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) && FPainted)
            FPainted->update();
        if (Watched == FPainted && Event->type() == QEvent::Paint && !FPainting) {
            FPainting = true;
            // While FPainting is set, this same filter lets the re-sent event through, so the
            // widget paints normally; returning true afterwards drops the original event, so
            // nothing paints twice or over the frame.
            QCoreApplication::sendEvent(FPainted, Event);
            FPainting = false;
            if (FFocus->hasFocus())
                PaintFocusFrame(FPainted);
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QWidget* FFocus;
    QPointer<QWidget> FPainted;
    bool FPainting = false;
};

} // namespace

void MarkFocus(QWidget* Focus, QWidget* Painted) {
    if (!Painted) {
        auto* area = qobject_cast<QAbstractScrollArea*>(Focus);
        Painted = area ? area->viewport() : Focus;
    }
    new TFocusMarker(Focus, Painted);
}

void PaintFocusFrame(QWidget* Widget) {
    QPainter Painter(Widget);
    QPen Pen(Widget->palette().color(QPalette::Active, QPalette::Highlight), 2);
    Pen.setJoinStyle(Qt::MiterJoin);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so insetting the rect by 1 keeps the whole 2-pixel line inside
    // the widget.
    Painter.drawRect(QRectF(Widget->rect()).adjusted(1, 1, -1, -1));
}
