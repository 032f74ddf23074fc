#include "uRange.h"

#include "uNumbers.h"
#include "uRegInfo.h"

namespace {

struct TRangeRule {
    long double Low;
    long double High;
    QString Message;
};

QString BoundsMessage(const char* prefix, long double low, long double high) {
    // Built from the bounds so that a decimal-comma locale reads "0,1" here, unlike the fixed texts below.
    return QString::fromLatin1(prefix) + FloatToStrGeneral(static_cast<double>(low)) + QStringLiteral(" to ") +
           FloatToStrGeneral(static_cast<double>(high));
}

// The accepted range and message of a box for a unit; false when the box does not apply to that unit.
bool RuleFor(TRangeEdit edit, TUnit unit, TRangeRule& rule) {
    switch (edit) {
    case TRangeEdit::Low:
        switch (unit) {
        case TUnit::TPI:
            rule = {0.1L, 10000.0L, BoundsMessage("Range error: TPI must be in the range ", 0.1L, 10000.0L)};
            return true;
        case TUnit::Inch:
            rule = {0.0L, 10.0L, BoundsMessage("Range error: Feed inch/rev must be in the range ", 0.0L, 10.0L)};
            return true;
        case TUnit::Mm:
            rule = {0.0L, 250.0L, BoundsMessage("Range error: Feed mm/rev must be in the range ", 0.0L, 250.0L)};
            return true;
        case TUnit::Ratio:
            rule = {0.1L, 1000.0L, BoundsMessage("Range error: Ratio must be in the range ", 0.1L, 1000.0L)};
            return true;
        case TUnit::XoverY:
            return false;
        }
        return false;
    case TRangeEdit::High:
        switch (unit) {
        case TUnit::TPI:
            rule = {0.1L, 10000.0L, QStringLiteral("Range error: TPI must be in the range 0.1 to 10000")};
            return true;
        case TUnit::Inch:
            rule = {0.0L, 10.0L, QStringLiteral("Range error: Feed inch/rev must be in the range 0 to 10")};
            return true;
        case TUnit::Mm:
            rule = {0.0L, 250.0L, QStringLiteral("Range error: Feed mm/rev must be in the range 0 to 250")};
            return true;
        case TUnit::Ratio:
            rule = {0.1L, 10000.0L, QStringLiteral("Range error: Ratio must be in the range 0.1 to 10000")};
            return true;
        case TUnit::XoverY:
            return false;
        }
        return false;
    case TRangeEdit::Red:
        if (unit != TUnit::XoverY)
            return false;
        rule = {0.1L, 10000.0L, QStringLiteral("Range error: Reduction must be in the range 0.1 to 10000")};
        return true;
    case TRangeEdit::Over:
        if (unit != TUnit::XoverY)
            return false;
        rule = {1.0L, 1000.0L, QStringLiteral("Range error: Over must be in the range 1 to 1000")};
        return true;
    }
    return false;
}

// A quotient shown in a box is formatted as worked out, not first rounded to a double.
QString GeneralText(long double value) {
    return ExtendedToStrGeneral(value);
}

// What a box shows for a value: its text, unless the box would refuse that text (a feed of 0 is infinitely many
// threads per inch; a damaged setting may hold anything). Then the nearest value the box accepts, its own bound,
// so that every box always holds a number that leaving it takes back.
QString BoxText(TRangeEdit edit, TUnit unit, long double value, const QString& text) {
    TRangeRule rule;
    if (!RuleFor(edit, unit, rule))
        return text;
    double shown = 0;
    if (TryStrToFloat(text, shown) && shown >= rule.Low && shown <= rule.High)
        return text;
    const long double bound = value > rule.High ? rule.High : rule.Low; // NaN takes the lower bound
    return FloatToStrGeneral(static_cast<double>(bound));
}

} // namespace

QString UnitSettingName(TUnit unit) {
    switch (unit) {
    case TUnit::TPI:
        return QStringLiteral("TPI");
    case TUnit::Inch:
        return QStringLiteral("Inch");
    case TUnit::Mm:
        return QStringLiteral("Mm");
    case TUnit::XoverY:
        return QStringLiteral("X over Y");
    case TUnit::Ratio:
        return QStringLiteral("Ratio");
    }
    return QStringLiteral("TPI");
}

TUnit UnitFromSettingName(const QString& name) {
    for (TUnit unit : {TUnit::TPI, TUnit::Inch, TUnit::Mm, TUnit::XoverY, TUnit::Ratio})
        if (name == UnitSettingName(unit))
            return unit;
    return TUnit::TPI;
}

QString& TRange::Text(TRangeEdit edit) {
    switch (edit) {
    case TRangeEdit::Low:
        return LowText;
    case TRangeEdit::High:
        return HighText;
    case TRangeEdit::Red:
        return RedText;
    case TRangeEdit::Over:
        return OverText;
    }
    return LowText;
}

const QString& TRange::Text(TRangeEdit edit) const {
    return const_cast<TRange*>(this)->Text(edit);
}

void TRange::LoadSettings(const TRegInfo& regInfo) {
    HighFeed = regInfo.HighParam();
    LowFeed = regInfo.LowParam();
    RedValue = regInfo.RedParam();
    OverValue = regInfo.OverParam();
    Unit = UnitFromSettingName(regInfo.Units());
}

void TRange::UpdateRangeDisplay(double stdFeed) {
    const auto show = [this](TRangeEdit edit, long double value, const QString& text) {
        Text(edit) = BoxText(edit, Unit, value, text);
    };
    const auto quotient = [&show](TRangeEdit edit, long double value) { show(edit, value, GeneralText(value)); };
    switch (Unit) {
    case TUnit::TPI:
        quotient(TRangeEdit::Low, 25.4L / HighFeed);
        quotient(TRangeEdit::High, 25.4L / LowFeed);
        break;
    case TUnit::Inch:
        quotient(TRangeEdit::Low, LowFeed / 25.4L);
        quotient(TRangeEdit::High, HighFeed / 25.4L);
        break;
    case TUnit::Mm:
        show(TRangeEdit::Low, LowFeed, FloatToStrGeneral(LowFeed));
        show(TRangeEdit::High, HighFeed, FloatToStrGeneral(HighFeed));
        break;
    case TUnit::XoverY:
        show(TRangeEdit::Red, RedValue, FloatToStrGeneral(RedValue));
        show(TRangeEdit::Over, OverValue, FloatToStrGeneral(OverValue));
        break;
    case TUnit::Ratio:
        if (stdFeed > 0.0L) {
            quotient(TRangeEdit::Low, static_cast<long double>(stdFeed) / HighFeed);
            quotient(TRangeEdit::High, static_cast<long double>(stdFeed) / LowFeed);
        }
        break;
    }
}

void TRange::FillAllTexts(double stdFeed) {
    RedText = FloatToStrGeneral(RedValue);
    OverText = FloatToStrGeneral(OverValue);
    if (Unit == TUnit::XoverY || (Unit == TUnit::Ratio && !(stdFeed > 0.0L))) {
        // Lo and Hi are hidden or cannot be shown as ratios: show the band in mm/rev meanwhile.
        LowText = FloatToStrGeneral(LowFeed);
        HighText = FloatToStrGeneral(HighFeed);
    }
    UpdateRangeDisplay(stdFeed);
}

TRangeExit TRange::Exit(TRangeEdit edit, double stdFeed) {
    TRangeExit result;
    double v = 0;
    if (!TryStrToFloat(Text(edit), v)) {
        UpdateRangeDisplay(stdFeed);
        result.DisplayRestored = true;
        if (!TryStrToFloat(Text(edit), v)) {
            // Only possible where the display cannot be refreshed (Ratio without a leadscrew feed): store nothing.
            result.SettingsWritten = false;
            result.Message = QStringLiteral("\"%1\" is not a valid number").arg(Text(edit));
            return result;
        }
    }

    TRangeRule rule;
    if (!RuleFor(edit, Unit, rule))
        return result; // a box of another unit: converted, neither checked nor stored

    if (v < rule.Low || v > rule.High) {
        result.Message = rule.Message;
        UpdateRangeDisplay(stdFeed);
        result.DisplayRestored = true;
        return result;
    }

    const long double lv = v;
    const long double feed = stdFeed;
    switch (edit) {
    case TRangeEdit::Low:
        switch (Unit) {
        case TUnit::TPI:
            HighFeed = static_cast<double>(25.4L / lv);
            break;
        case TUnit::Inch:
            LowFeed = static_cast<double>(lv * 25.4L);
            break;
        case TUnit::Mm:
            LowFeed = v;
            break;
        case TUnit::Ratio:
            HighFeed = static_cast<double>(feed / lv);
            break;
        case TUnit::XoverY:
            break;
        }
        break;
    case TRangeEdit::High:
        switch (Unit) {
        case TUnit::TPI:
            LowFeed = static_cast<double>(25.4L / lv);
            break;
        case TUnit::Inch:
            HighFeed = static_cast<double>(lv * 25.4L);
            break;
        case TUnit::Mm:
            HighFeed = v;
            break;
        case TUnit::Ratio:
            LowFeed = static_cast<double>(feed / lv);
            break;
        case TUnit::XoverY:
            break;
        }
        break;
    case TRangeEdit::Red:
        RedValue = v;
        break;
    case TRangeEdit::Over:
        OverValue = v;
        break;
    }
    result.Accepted = true;
    return result;
}

void TRange::WriteRangeSettings(TRangeEdit edit, TRegInfo& regInfo) const {
    switch (edit) {
    case TRangeEdit::Low:
    case TRangeEdit::High:
        regInfo.SetLowParam(LowFeed);
        regInfo.SetHighParam(HighFeed);
        break;
    case TRangeEdit::Red:
        regInfo.SetRedParam(RedValue);
        break;
    case TRangeEdit::Over:
        regInfo.SetOverParam(OverValue);
        break;
    }
}
