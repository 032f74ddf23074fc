#pragma once
// The strip under the results: a line drawing of the quadrant setups side by side, one panel per row of SetupTable.
#include <QPixmap>

inline constexpr int SetupsPictureWidth = 856;
inline constexpr int SetupsPictureHeight = 213;

QPixmap DrawSetupsPicture();
