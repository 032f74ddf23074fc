#include "data/uRange.h"

#include <algorithm>
#include <charconv>

#include "data/uNumbers.h"
#include "data/uRegInfo.h"

namespace {

// A bound as the fixed messages write it, with a full stop whatever the locale.
QString PlainNumber(double value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return QString::fromLatin1(buf, res.ptr - buf);
}

QString RangeMessage(const TUnitBox& box) {
    const auto number = [&box](double value) {
        return box.LocaleBounds ? FloatToStrGeneral(value) : PlainNumber(value);
    };
    //: %1 names the box ("TPI", "Feed mm/rev"), %2 and %3 are its bounds
    return TRange::tr("Range error: %1 must be in the range %2 to %3")
        .arg(UnitBoxSubject(box), number(box.Min), number(box.Max));
}

QString NotANumberText(const QString& text) {
    // Under a decimal comma a full stop typed out of habit makes no number: say what would.
    if (LocaleDecimalSeparator() == QLatin1String(",") && text.contains(QLatin1Char('.'))) {
        QString mended = text;
        mended.replace(QLatin1Char('.'), QLatin1Char(','));
        double v = 0;
        if (TryStrToFloat(mended, v))
            //: A number typed with a full stop under a decimal comma; %1 is the number written with a comma.
            return TRange::tr("use a comma: %1").arg(mended.trimmed());
    }
    return TRange::tr("\"%1\" is not a valid number").arg(text);
}

// The bounds of a box in a unit; nullptr when the box does not apply to that unit (Lo and Hi belong to the band
// units, X and Over to X / Y).
const TUnitBox* BoxFor(TRangeEdit edit, TUnit unit) {
    const TUnitInfo& info = UnitInfo(unit);
    const bool bandBox = edit == TRangeEdit::Low || edit == TRangeEdit::High;
    if (bandBox != info.Band)
        return nullptr;
    return edit == TRangeEdit::Low || edit == TRangeEdit::Red ? &info.First : &info.Second;
}

// A quotient shown in a box is formatted as worked out, not first rounded to a double.
QString GeneralText(long double value) {
    return ExtendedToStrGeneral(value);
}

// What a box shows for a value: its text, unless the box would refuse that text (a feed of 0 is infinitely many
// threads per inch; a damaged setting may hold anything). Then the nearest value the box accepts, its own bound,
// so that every box always holds a number that leaving it takes back.
QString BoxText(TRangeEdit edit, TUnit unit, long double value, const QString& text) {
    const TUnitBox* box = BoxFor(edit, unit);
    if (!box)
        return text;
    double shown = 0;
    if (TryStrToFloat(text, shown) && shown >= box->Min && shown <= box->Max)
        return text;
    const double bound = value > box->Max ? box->Max : box->Min; // NaN takes the lower bound
    return FloatToStrGeneral(bound);
}

} // namespace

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
    const TUnitInfo& info = UnitInfo(Unit);
    const auto show = [this](TRangeEdit edit, long double value, const QString& text) {
        Text(edit) = BoxText(edit, Unit, value, text);
        // Only the value's own text gives the value back; a bound shown in its place is taken as typed.
        FDisplayed[static_cast<int>(edit)] = Text(edit) == text ? text : QString();
    };
    if (!info.Band) {
        show(TRangeEdit::Red, RedValue, FloatToStrGeneral(RedValue));
        show(TRangeEdit::Over, OverValue, FloatToStrGeneral(OverValue));
        return;
    }
    // Without a leadscrew feed a ratio cannot be worked out: the boxes keep what they show.
    if (info.NeedsLeadscrew && !(stdFeed > 0.0L))
        return;
    const auto quotient = [&](TRangeEdit edit, double feed) {
        const long double value = info.FromFeed(feed, stdFeed);
        show(edit, value, GeneralText(value));
    };
    quotient(TRangeEdit::Low, info.AgainstFeed ? HighFeed : LowFeed);
    quotient(TRangeEdit::High, info.AgainstFeed ? LowFeed : HighFeed);
}

void TRange::FillAllTexts(double stdFeed) {
    RedText = FloatToStrGeneral(RedValue);
    OverText = FloatToStrGeneral(OverValue);
    const TUnitInfo& info = UnitInfo(Unit);
    if (!info.Band || (info.NeedsLeadscrew && !(stdFeed > 0.0L))) {
        // Lo and Hi are hidden or cannot be shown in the unit: show the band in mm/rev meanwhile.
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
            result.Message = NotANumberText(Text(edit));
            return result;
        }
    }

    const TUnitBox* box = BoxFor(edit, Unit);
    if (!box)
        return result; // a box of another unit: converted, neither checked nor stored
    if (!Edited(edit)) {
        result.Accepted = true; // the stored value is what the box shows: it stays as it is
        return result;
    }

    if (v < box->Min || v > box->Max) {
        result.Message = RangeMessage(*box);
        UpdateRangeDisplay(stdFeed);
        result.DisplayRestored = true;
        return result;
    }

    const TUnitInfo& info = UnitInfo(Unit);
    switch (edit) {
    case TRangeEdit::Low:
    case TRangeEdit::High: {
        // Lo is the low end of the band in the unit: the smaller feed, unless the unit runs against the feed.
        const bool lowFeed = (edit == TRangeEdit::Low) != info.AgainstFeed;
        (lowFeed ? LowFeed : HighFeed) = static_cast<double>(info.ToFeed(v, stdFeed));
        break;
    }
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

QString TRange::TextProblem(TRangeEdit edit) const {
    const TUnitBox* box = BoxFor(edit, Unit);
    if (!box)
        return {};
    double v = 0;
    if (!TryStrToFloat(Text(edit), v))
        return NotANumberText(Text(edit));
    if (v < box->Min || v > box->Max)
        return RangeMessage(*box);
    return {};
}

bool TRange::Edited(TRangeEdit edit) const {
    const QString& displayed = FDisplayed[static_cast<int>(edit)];
    return displayed.isEmpty() || Text(edit) != displayed;
}

TRange::TTrial TRange::Trial(double stdFeed) const {
    TTrial trial{*this, {}, {}};
    const bool band = UnitInfo(Unit).Band;
    const TRangeEdit first = band ? TRangeEdit::Low : TRangeEdit::Red;
    const TRangeEdit second = band ? TRangeEdit::High : TRangeEdit::Over;
    for (TRangeEdit edit : {first, second}) {
        const QString problem = TextProblem(edit);
        if (problem.isEmpty())
            continue;
        if (trial.Problem.isEmpty())
            trial.Problem = problem;
        trial.Boxes.push_back(edit);
    }
    if (!trial.Problem.isEmpty())
        return trial;
    // Taken as leaving the boxes takes them, on a copy: no message, no setting.
    trial.Range.Exit(first, stdFeed);
    trial.Range.Exit(second, stdFeed);
    if (band && trial.Range.LowFeed > trial.Range.HighFeed) {
        trial.Problem = tr("Hi is below Lo: no train can be in the band");
        trial.Boxes = {TRangeEdit::Low, TRangeEdit::High};
    }
    return trial;
}

QString TRange::TTrial::ProblemOf(TRangeEdit edit) const {
    if (std::find(Boxes.begin(), Boxes.end(), edit) == Boxes.end())
        return {};
    // A box says its own reason; the inverted band's reason is said in both of its boxes.
    const QString own = Range.TextProblem(edit);
    return own.isEmpty() ? Problem : own;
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
