/*
 * Turns numbers into display text: a fixed-width, fixed-decimal form of a long double, or a
 * 15-significant-digit form of a double, with the caller's separator put in place of the first
 * dot.
 */
#include "uFormat.h"

#include <cstdio>
#include <vector>

namespace {

// Formats through a buffer sized by a first measuring call, so very wide numbers are never cut.
template <typename... Args> std::string Printf(const char* Format, Args... Values) {
    // One call into a 64-byte buffer formats short numbers and also returns the full length
    // needed.
    char Small[64];
    const int Needed = std::snprintf(Small, sizeof Small, Format, Values...);
    if (Needed < 0)
        return {};
    // Needed excludes the terminating null, so a length below 64 fits whole.
    if (static_cast<size_t>(Needed) < sizeof Small)
        return std::string(Small, static_cast<size_t>(Needed));
    std::vector<char> Big(static_cast<size_t>(Needed) + 1);
    std::snprintf(Big.data(), Big.size(), Format, Values...);
    return std::string(Big.data(), static_cast<size_t>(Needed));
}

std::string WithSeparator(std::string Text, const std::string& DecimalSeparator) {
    if (DecimalSeparator == ".")
        return Text;
    const size_t Dot = Text.find('.');
    if (Dot != std::string::npos)
        Text.replace(Dot, 1, DecimalSeparator);
    return Text;
}

} // namespace

std::string FormatFixed(long double Value, int Width, int Decimals, const std::string& DecimalSeparator) {
    // Pads on the left with spaces, e.g. 3.14159 with Width 8 and 2 decimals gives "    3.14".
    return WithSeparator(Printf("%*.*Lf", Width, Decimals, Value), DecimalSeparator);
}

std::string FormatGeneral(double Value, const std::string& DecimalSeparator) {
    // %.15g drops trailing zeros, so 0.5 prints as "0.5".
    return WithSeparator(Printf("%.15g", Value), DecimalSeparator);
}
