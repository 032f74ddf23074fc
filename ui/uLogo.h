#pragma once
// The program's logo: two change gears in mesh, drawn by the program so it scales to any size (about box, icon).
#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QPainter;

// Paints the logo into a square area (the shorter side of `area` is used, centred).
void PaintLogo(QPainter& painter, const QRectF& area);

// The logo on a transparent square of `size` x `size` pixels.
QPixmap LogoPixmap(int size);

// The window icon: the logo at the usual icon sizes.
QIcon LogoIcon();
