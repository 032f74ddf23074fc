#pragma once
// A visible focus for the controls that show none of their own: an empty table, a picture, a read-only report. While
// the control has the focus, a frame in the highlight colour is drawn over the edge of what it paints.
class QWidget;

// Marks Focus's focus on Painted (Focus itself when null, or its viewport for a scroll area). The mark lives as
// long as Focus.
void MarkFocus(QWidget* Focus, QWidget* Painted = nullptr);
// Draws that frame on a widget that paints itself (within its paint event).
void PaintFocusFrame(QWidget* Widget);
