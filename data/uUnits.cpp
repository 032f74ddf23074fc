#include "uUnits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "uNumbers.h"

QString UnitCaption(TUnit unit) {
    switch (unit) {
    case TUnit::TPI:
        return QStringLiteral("TPI");
    case TUnit::Inch:
        return QStringLiteral("Inch/rev");
    case TUnit::Mm:
        return QStringLiteral("mm/rev");
    case TUnit::XoverY:
        return QStringLiteral("X / Y");
    case TUnit::Ratio:
        return QStringLiteral("Ratio");
    }
    return QStringLiteral("TPI");
}

long double UnitValueOfFeed(double feed, TUnit unit, double stdFeed) {
    const long double f = feed;
    switch (unit) {
    case TUnit::TPI:
        return 25.4L / f;
    case TUnit::Inch:
        return f / 25.4L;
    case TUnit::Mm:
        return f;
    case TUnit::XoverY:
    case TUnit::Ratio:
        return static_cast<long double>(stdFeed) / f;
    }
    return f;
}

bool UnitRunsAgainstFeed(TUnit unit) {
    return unit == TUnit::TPI || unit == TUnit::Ratio || unit == TUnit::XoverY;
}

QString SignificantText(long double value, int digits) {
    char buf[96];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, std::clamp(digits, 1, 15));
    QString text = QString::fromLatin1(buf, res.ptr - buf);
    const QString separator = LocaleDecimalSeparator();
    if (separator != QLatin1String("."))
        text.replace(u'.', separator);
    return text;
}

QString UnitValueText(long double value, TUnit unit, int digits) {
    const QString number = SignificantText(value, digits);
    switch (unit) {
    case TUnit::TPI:
        return number + QStringLiteral(" TPI");
    case TUnit::Inch:
        return number + QStringLiteral(" inch/rev");
    case TUnit::Mm:
        return number + QStringLiteral(" mm/rev");
    case TUnit::XoverY:
    case TUnit::Ratio:
        return QStringLiteral("ratio ") + number;
    }
    return number;
}

long double PercentFrom(long double value, long double reference) {
    if (reference == 0)
        return 0;
    return std::fabs(value - reference) / std::fabs(reference) * 100;
}

QString PercentText(long double percent) {
    if (percent >= 1000)
        return QString::number(static_cast<double>(std::round(percent)), 'f', 0);
    return SignificantText(percent, 3);
}
