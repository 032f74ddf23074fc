#pragma once
// Dialogs that ask for more room than the screen has: at 1366 x 768 with a taskbar, or a laptop's 1024 x 600, a
// dialog gets what the screen's available area (less its frame) allows, never more than it asked for.
#include <QRect>
#include <QSize>

class QWidget;

// The room a window's frame takes beyond its contents: borders and a title bar.
inline constexpr QSize WindowFrameAllowance(16, 48);

// Wanted, made no larger than the available area less the frame.
QSize SizeWithin(const QSize& Wanted, const QRect& Available);
// Resizes Dialog to Wanted within the available area of its parent's screen (the primary one without a parent).
void ResizeWithinScreen(QWidget* Dialog, const QSize& Wanted);
