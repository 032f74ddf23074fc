/*
 * Caps a dialog's size to its screen's available area less WindowFrameAllowance. For example, a
 * wanted 1200 x 900 in an available 1366 x 728 becomes 1200 x 680.
 */
#include "ui/uScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize SizeWithin(const QSize& Wanted, const QRect& Available) {
    // expandedTo keeps at least 1 x 1 when the area is smaller than the frame.
    return Wanted.boundedTo((Available.size() - WindowFrameAllowance).expandedTo(QSize(1, 1)));
}

void ResizeWithinScreen(QWidget* Dialog, const QSize& Wanted) {
    const QWidget* Parent = Dialog->parentWidget();
    const QScreen* Screen = Parent ? Parent->screen() : QGuiApplication::primaryScreen();
    Dialog->resize(Screen ? SizeWithin(Wanted, Screen->availableGeometry()) : Wanted);
}
