#include "calc/text/uFormat.h"

#include <charconv>
#include <vector>

namespace {

// std::to_chars writes as printf does in the "C" locale, whatever locale the program has set, so the separator put
// in below is the only one in the text.
template <typename Float, typename... Format> std::string ToChars(Float Value, Format... How) {
    std::vector<char> Buffer(64);
    for (;;) {
        const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value, How...);
        if (Result.ec == std::errc())
            return std::string(Buffer.data(), Result.ptr);
        Buffer.resize(Buffer.size() * 4); // only numbers of hundreds of digits get here
    }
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
    std::string Text = ToChars(Value, std::chars_format::fixed, Decimals < 0 ? 0 : Decimals);
    if (Width > 0 && Text.size() < static_cast<size_t>(Width))
        Text.insert(0, static_cast<size_t>(Width) - Text.size(), ' ');
    return WithSeparator(std::move(Text), DecimalSeparator);
}

std::string FormatGeneral(double Value, const std::string& DecimalSeparator) {
    return WithSeparator(ToChars(Value, std::chars_format::general, 15), DecimalSeparator);
}

bool NumberSaidWithVowel(int64_t Number) {
    // Said in groups of three digits: the first group's first word decides (eight, eleven, eighteen, eighty-,
    // eight hundred).
    uint64_t n = Number < 0 ? 0 : static_cast<uint64_t>(Number);
    while (n >= 1000)
        n /= 1000;
    return n == 8 || n == 11 || n == 18 || (n >= 80 && n <= 89) || (n >= 800 && n <= 899);
}

const char* ArticleForNumber(int64_t Number) {
    return NumberSaidWithVowel(Number) ? "An" : "A";
}
