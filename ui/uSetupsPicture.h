#pragma once
// The strip under the results: a line drawing of the three quadrant setups side by side.
#include <QPixmap>

inline constexpr int SetupsPictureWidth = 856;
inline constexpr int SetupsPictureHeight = 213;

QPixmap DrawSetupsPicture();
