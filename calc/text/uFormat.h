#pragma once
// Number texts shared by the grid, the machine files and the range boxes.
#include <cstdint>
#include <string>

// printf "%W.Df" of a long double, with the given decimal separator in place of '.'.
std::string FormatFixed(long double Value, int Width, int Decimals, const std::string& DecimalSeparator);

// Shortest general form with up to 15 significant digits ("%.15g"), with the given decimal separator.
std::string FormatGeneral(double Value, const std::string& DecimalSeparator);

// Whether a number written in digits is said with a vowel first (eight, eleven, eighteen, eighty-, eight hundred),
// so that English puts "an" before it.
bool NumberSaidWithVowel(int64_t Number);

// "A" or "An" before a number written in digits, by how the number is said: "an 8-tooth gear", "an 81-tooth gear",
// "an 11-tooth gear", but "a 1-tooth gear" and "a 99-tooth gear".
const char* ArticleForNumber(int64_t Number);
