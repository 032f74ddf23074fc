#pragma once
// The quadrant setups as line drawings, each as its search builds it: which gear stands on which stud, which of a
// stud's two gears is in front, and every position labelled with the results grid's column title ("Driven 1",
// "Driver 1 (spacer)"). One drawing serves the window's strip, the help's setup pages and the chart's sheet.
#include <QImage>
#include <QString>
#include <vector>

#include "calc/check/uTrainCheck.h"
#include "calc/run/uSetups.h"

class QPainter;
class QRectF;

// The strip under the results: every setup side by side, one panel each.
inline constexpr int SetupsPictureWidth = 856;
inline constexpr int SetupsPictureHeight = 213;
inline constexpr double SetupPanelWidth = SetupsPictureWidth / static_cast<double>(SetupCount);

// One labelled position of a setup's panel.
struct TSetupPictureLabel {
    TTrainSlot Slot = tsDriver; // the grid column the position's teeth are listed in
    QString Text;               // that column's title, with "(idler)" or "(spacer)" where the grid's cell says so
    TMount Mount = TMount::DriverAxis;
    bool Front = true; // in the front layer; the other layer is drawn dashed, behind it
};

// The grid's title of the column Slot, with "(idler)" or "(spacer)" where the setup's cell in it says so: how the
// pictures and the check-train dialog name a position.
QString SetupSlotTitle(const TSetupInfo& Setup, TTrainSlot Slot);

// The labels of a setup's panel, in column order: one for every column the setup fills.
std::vector<TSetupPictureLabel> SetupPictureLabels(const TSetupInfo& Setup);

// Paints one setup's panel, its title, quadrant, gears, labels and a key to the dashed lines, scaled into Rect
// with its proportions kept (SetupPanelWidth by SetupsPictureHeight).
void PaintSetupPanel(QPainter& Painter, const QRectF& Rect, const TSetupInfo& Setup);

// The strip, SetupsPictureWidth by SetupsPictureHeight pixels.
QImage DrawSetupsPicture();

// One panel alone, Scale times its size in the strip: the help's pictures.
QImage DrawSetupPanel(const TSetupInfo& Setup, double Scale = 1);
