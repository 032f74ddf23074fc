#pragma once
// Numbers typed by the user or read from files, by the rules of the user's locale (QLocale()).
#include <QString>
#include <cstdint>

// The locale's decimal separator.
QString LocaleDecimalSeparator();

// Decimal float: blanks around ignored, optional sign, digits with one decimal separator (the locale's),
// optional exponent. No digit grouping, no inf/nan, no overflow to infinity.
bool TryStrToFloat(const QString& text, double& value);

// 32-bit signed decimal: blanks before allowed, optional sign, digits, nothing after.
bool TryStrToInt(const QString& text, int32_t& value);

// Shortest general form with up to 15 significant digits, with the locale's decimal separator.
QString FloatToStrGeneral(double value);

// The same for a value worked out in long double and shown without first rounding it to a double.
QString ExtendedToStrGeneral(long double value);
