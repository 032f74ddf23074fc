// Number parsing and the range boxes with random text. A float accepted is finite and agrees with the C library's
// own reading; an integer accepted agrees with from_chars; a number written in the general form reads back and is
// written the same; and leaving a range box never stores a value that is not a number, never stores anything
// when it refuses, and always leaves the boxes showing numbers. Byte 0 picks the locale, byte 1 the box, the
// unit and the machine's leadscrew feed; the rest is the text.
#include <QString>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "FuzzCheck.h"
#include "data/uNumbers.h"
#include "data/uRange.h"

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString Trimmed(const QString& text) {
    qsizetype i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    return text.mid(i, end - i);
}

// Under the C locale the text, once trimmed, is exactly what strtod reads when it holds only number characters.
void CheckFloatAgainstStrtod(const QString& text) {
    const QString t = Trimmed(text);
    for (QChar c : t)
        if (!QStringLiteral("0123456789+-.eE").contains(c))
            return;
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string s = t.toStdString();
    char* end = nullptr;
    const double ref = strtod_l(s.c_str(), &end, cLocale);
    const bool refOk = !s.empty() && end == s.c_str() + s.size() && std::isfinite(ref);
    double v = 0;
    const bool ok = TryStrToFloat(text, v);
    FUZZ_CHECK(ok == refOk);
    if (ok)
        FUZZ_CHECK(v == ref || (std::isnan(v) && std::isnan(ref)));
}

void CheckInteger(const QString& text) {
    int32_t v = 0;
    const bool ok = TryStrToInt(text, v);
    // Reference: blanks before, an optional sign, then digits only, within 32 bits.
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    std::string digits;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            digits += '-';
        ++i;
    }
    bool shape = i < text.size();
    for (; i < text.size() && shape; ++i) {
        shape = text[i] >= u'0' && text[i] <= u'9';
        digits += static_cast<char>(text[i].unicode());
    }
    int32_t ref = 0;
    bool refOk = false;
    if (shape) {
        const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), ref);
        refOk = res.ec == std::errc() && res.ptr == digits.data() + digits.size();
    }
    FUZZ_CHECK(ok == refOk);
    if (ok)
        FUZZ_CHECK(v == ref);
}

void CheckGeneralForm(double v) {
    const QString text = FloatToStrGeneral(v);
    double back = 0;
    FUZZ_CHECK(TryStrToFloat(text, back));
    FUZZ_CHECK(FloatToStrGeneral(back) == text);
    FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * 1e-14);
}

const double kStdFeeds[] = {3.175, 0.0, -1.0, 1e-300, 1e308, 2.54};

bool BoxShowsNumber(const TRange& range, TRangeEdit edit) {
    double v = 0;
    return TryStrToFloat(range.Text(edit), v);
}

void CheckRangeExit(const QString& text, uint8_t selector) {
    const TRangeEdit edit = static_cast<TRangeEdit>(selector % 4);
    const TUnit unit = static_cast<TUnit>((selector / 4) % UnitCount);
    const double stdFeed = kStdFeeds[(selector / 20) % 6];

    TRange range;
    range.Unit = unit;
    range.FillAllTexts(stdFeed);
    const TRange before = range;
    range.Text(edit) = text;
    const TRangeExit exit = range.Exit(edit, stdFeed);

    for (double v : {range.LowFeed, range.HighFeed, range.RedValue, range.OverValue})
        FUZZ_CHECK(!std::isnan(v));
    if (exit.Accepted)
        FUZZ_CHECK(exit.Message.isEmpty() && exit.SettingsWritten);
    if (!exit.Accepted) {
        FUZZ_CHECK(range.LowFeed == before.LowFeed && range.HighFeed == before.HighFeed &&
                   range.RedValue == before.RedValue && range.OverValue == before.OverValue);
    }
    // With an ordinary leadscrew feed the stored values always show as numbers. (A feed near the largest double
    // makes a ratio overflow, and that box then shows "inf", which reads back as no number.)
    // Only the boxes of the unit are shown, so only they are ever left.
    const bool shown = (edit == TRangeEdit::Low || edit == TRangeEdit::High) == (unit != TUnit::XoverY);
    if (shown && exit.DisplayRestored && (stdFeed == 3.175 || stdFeed == 2.54))
        FUZZ_CHECK(exit.SettingsWritten && BoxShowsNumber(range, edit));
    if (!exit.SettingsWritten)
        FUZZ_CHECK(!exit.Message.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    QLocale::setDefault(FuzzLocale(data[0]));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));

    double v = 0;
    if (TryStrToFloat(text, v)) {
        FUZZ_CHECK(std::isfinite(v));
        CheckGeneralForm(v);
    }
    if (data[0] % 4 == 0)
        CheckFloatAgainstStrtod(text);
    CheckInteger(text);
    CheckRangeExit(text, data[1]);
    return 0;
}
