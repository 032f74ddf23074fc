/*
 * Reads and writes numbers with the user's locale's decimal separator while keeping the C
 * library's own locale out of it. TryStrToFloat checks the text's shape by hand, rebuilds it in
 * the "C" form with a dot, and passes it to strtod_l with a "C" locale. TryStrToInt adds up the
 * digits itself. The two formatters go through std::to_chars and then swap the dot for the
 * locale's separator. LocaleDecimalSeparator is the one source of that separator in both
 * directions, so the parser takes what the formatters write.
 */
#include "data/uNumbers.h"

#include <QLocale>
#include <QString>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale.h>
#include <string>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// strtod in the "C" locale, whatever LC_NUMERIC the process runs with (QCoreApplication sets it from the user).
double CStrToD(const std::string& text, bool& overflow) {
    // The "C" locale is made once, on the first call, and kept for the rest of the process;
    // strtod_l then reads with it whatever setlocale has set.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const double v = strtod_l(text.c_str(), nullptr, cLocale);
    // Only infinity counts as overflow; a result that underflows is returned as strtod gives it.
    overflow = std::isinf(v);
    return v;
}

} // namespace

QString LocaleDecimalSeparator() {
    return QLocale().decimalPoint();
}

bool TryStrToFloat(const QString& text, double& value) {
    const QString sep = LocaleDecimalSeparator();
    qsizetype i = 0;
    qsizetype end = text.size();
    // Only spaces and tabs are trimmed, at both ends; a newline is left in place and fails the
    // shape check.
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;

    // Rebuild the number in the "C" form while checking its shape, so no locale-aware parser gets a say.
    std::string plain;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        plain += static_cast<char>(text[i].unicode());
        ++i;
    }
    int digits = 0;
    while (i < end && IsDigit(text[i])) {
        plain += static_cast<char>(text[i].unicode());
        ++digits;
        ++i;
    }
    // The separator is matched whole, even if it is longer than one character, and written as '.':
    // with "," as the separator, "1,5" becomes "1.5".
    if (!sep.isEmpty() && i < end && QStringView(text).mid(i, end - i).startsWith(sep)) {
        plain += '.';
        i += sep.size();
        while (i < end && IsDigit(text[i])) {
            plain += static_cast<char>(text[i].unicode());
            ++digits;
            ++i;
        }
    }
    // Integer and fraction digits count together, so ".5" passes (with "." as the separator) while
    // ".", "-" and "" fail.
    if (digits == 0)
        return false;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            plain += static_cast<char>(text[i].unicode());
            ++i;
        }
        int expDigits = 0;
        while (i < end && IsDigit(text[i])) {
            plain += static_cast<char>(text[i].unicode());
            ++expDigits;
            ++i;
        }
        if (expDigits == 0)
            return false;
    }
    // Anything left over fails the whole text, such as a second separator, a grouping mark, "inf"
    // or a trailing letter.
    if (i != end)
        return false;

    bool overflow = false;
    const double v = CStrToD(plain, overflow);
    if (overflow)
        return false;
    value = v;
    return true;
}

bool TryStrToInt(const QString& text, int32_t& value) {
    qsizetype i = 0;
    const qsizetype end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Trailing blanks are not trimmed here, unlike TryStrToFloat: "12 " fails at the digit check
    // below, and a sign with nothing after it fails here.
    if (i == end)
        return false;
    // Accumulated as a negative number so that the most negative 32-bit value fits too.
    int64_t acc = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i]))
            return false;
        // Worked: "-2147483648" brings acc to -2147483648, which is not below the minimum, and the
        // sign keeps it. "2147483648" reaches the same acc, is negated to 2147483648 and fails the
        // maximum check.
        acc = acc * 10 - (text[i].unicode() - u'0');
        // Checking after each digit stops the loop as soon as acc passes the 32-bit minimum, so
        // acc never comes near the int64 range.
        if (acc < static_cast<int64_t>(std::numeric_limits<int32_t>::min()))
            return false;
    }
    if (!negative) {
        acc = -acc;
        if (acc > std::numeric_limits<int32_t>::max())
            return false;
    }
    value = static_cast<int32_t>(acc);
    return true;
}

namespace {
// Same text as printf's "%.15g", but never touched by the process's C locale.
template <typename T> QString GeneralText15(T value) {
    char buf[96];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    const QString sep = LocaleDecimalSeparator();
    if (sep != QLatin1String("."))
        s.replace(u'.', sep);
    return s;
}
} // namespace

QString FloatToStrGeneral(double value) {
    return GeneralText15(value);
}

QString ExtendedToStrGeneral(long double value) {
    return GeneralText15(value);
}
