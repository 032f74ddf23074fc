#pragma once
// Number texts shared by the grid, the machine files and the range boxes.
#include <string>

// printf "%W.Df" of a long double, with the given decimal separator in place of '.'.
std::string FormatFixed(long double Value, int Width, int Decimals, const std::string& DecimalSeparator);

// Shortest general form with up to 15 significant digits ("%.15g"), with the given decimal separator.
std::string FormatGeneral(double Value, const std::string& DecimalSeparator);
