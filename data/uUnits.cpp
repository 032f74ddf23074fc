/*
 * Reads the unit table for the rest of the program. UnitInfo indexes a row by the enum's value,
 * and every other function goes through it for names, translated texts (context "Units") and feed
 * conversions. SignificantText is the number form that UnitValueText, UnitDistanceText and
 * PercentText build on, with the locale's decimal separator put in at the end.
 */
#include "data/uUnits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/uNumbers.h"

// Every unit has its row (UnitRowsFollowUnits); a value that names no unit is a fault of the caller, not a TPI.
const TUnitInfo& UnitInfo(TUnit unit) {
    // std::array::at throws std::out_of_range for an index past the last row.
    return UnitTable.at(static_cast<size_t>(unit));
}

QString UnitSettingName(TUnit unit) {
    return QString::fromLatin1(UnitInfo(unit).SettingName);
}

TUnit UnitFromSettingName(const QString& name) {
    // A linear search in table order, so the first row whose setting name matches wins.
    for (const TUnitInfo& info : UnitTable)
        if (name == QLatin1String(info.SettingName))
            return info.Unit;
    return TUnit::TPI;
}

std::vector<TUnit> CliUnits(bool withFraction) {
    std::vector<TUnit> units;
    // Two passes: the band units in table order, then the other units only when withFraction is
    // set. Without it the list is TPI, Inch, Mm, Ratio; with it, XoverY comes last.
    for (const bool band : {true, false})
        for (const TUnitInfo& info : UnitTable)
            if (info.Band == band && (band || withFraction))
                units.push_back(info.Unit);
    return units;
}

QString UnitCaption(TUnit unit) {
    return QCoreApplication::translate("Units", UnitInfo(unit).Caption);
}

QString UnitCliWords(TUnit unit) {
    return QCoreApplication::translate("Units", UnitInfo(unit).CliWords);
}

QString UnitBoxSubject(const TUnitBox& box) {
    return QCoreApplication::translate("Units", box.Subject);
}

long double UnitValueOfFeed(double feed, TUnit unit, double stdFeed) {
    return UnitInfo(unit).FromFeed(feed, stdFeed);
}

bool UnitRunsAgainstFeed(TUnit unit) {
    return UnitInfo(unit).AgainstFeed;
}

QString SignificantText(long double value, int digits) {
    digits = std::clamp(digits, 1, 15);
    char buf[160];
    std::to_chars_result res{};
    // Zero and non-finite values have no logarithm, so they take the general form.
    if (!std::isfinite(value) || value == 0) {
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    } else {
        // Fixed decimals, never an exponent: a machinist reads 0.0000344353, not 3.44353e-05.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                            std::clamp(digits - 1 - exponent, 0, 40));
        // As the general form: no zeros at the end of the decimals, and no point without decimals.
        if (std::find(buf, res.ptr, '.') != res.ptr) {
            while (res.ptr[-1] == '0')
                --res.ptr;
            if (res.ptr[-1] == '.')
                --res.ptr;
        }
    }
    QString text = QString::fromLatin1(buf, res.ptr - buf);
    const QString separator = LocaleDecimalSeparator();
    if (separator != QLatin1String("."))
        text.replace(u'.', separator);
    return text;
}

QString UnitValueText(long double value, TUnit unit, int digits) {
    return QCoreApplication::translate("Units", UnitInfo(unit).ValueText).arg(SignificantText(value, digits));
}

QString UnitDistanceText(long double distance, TUnit unit, int digits) {
    const char* text = UnitInfo(unit).DistanceText;
    const QString number = SignificantText(distance, digits);
    // Ratio and X / Y have no DistanceText, so for them the number stands alone.
    return text ? QCoreApplication::translate("Units", text).arg(number) : number;
}

long double PercentFrom(long double value, long double reference) {
    if (reference == 0)
        return 0;
    return std::fabs(value - reference) / std::fabs(reference) * 100;
}

QString PercentText(long double percent) {
    // From 1000 on, the per cent is rounded to a whole number. Below that it gets three
    // significant digits, so 1.6229 gives 1.62.
    if (percent >= 1000)
        return QString::number(static_cast<double>(std::round(percent)), 'f', 0);
    return SignificantText(percent, 3);
}
