#include "data/uWizard.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

#include "data/uGearsetKinds.h"
#include "data/uNumbers.h"
#include "data/uUnits.h"

namespace {
class Wizard {
    Q_DECLARE_TR_FUNCTIONS(Wizard)
};

// The first half-width is a millionth of the answer.
constexpr double FirstHalfWidthDivisor = 1000000.0;

// The bands stay within what the unit's boxes accept, where the unit asks for it.
void ClampToUnit(TUnit unit, double& low, double& high) {
    const TUnitInfo& info = UnitInfo(unit);
    if (!info.WizardClamped)
        return;
    if (low < info.First.Min)
        low = info.First.Min;
    if (high > info.Second.Max)
        high = info.Second.Max;
}
} // namespace

void WizardBand(double answer, int iteration, TUnit unit, double& low, double& high) {
    // Doubling a double is exact, so stepping h here gives the same band as doubling it once per iteration.
    double h = answer / FirstHalfWidthDivisor;
    for (int k = 1; k < iteration; ++k)
        h *= 2;
    high = answer + h;
    low = answer - h;
    ClampToUnit(unit, low, high);
}

QString WizardIterationText(int iteration, double low, double high) {
    return Wizard::tr("Calculating iteration #%1: from %2 to %3")
        .arg(QString::number(iteration), FloatToStrGeneral(low), FloatToStrGeneral(high));
}

QString WizardFoundText(int iteration) {
    return Wizard::tr("Finished on iteration #%1").arg(iteration);
}

QString WizardFoundText(int iteration, const QString& distance) {
    return Wizard::tr("Finished on iteration #%1. %2").arg(QString::number(iteration), distance);
}

QString WizardDistanceText(double answer, long double closest, TUnit unit) {
    constexpr int Digits = 6;
    const QString value = UnitValueText(closest, unit, Digits);
    // Equal to the answer as far as the digits shown can tell.
    if (SignificantText(closest, Digits) == SignificantText(answer, Digits))
        return Wizard::tr("Closest train: %1, the answer itself").arg(value);
    const QString distance = UnitDistanceText(std::fabs(closest - static_cast<long double>(answer)), unit, Digits);
    const bool below = closest < answer;
    if (answer == 0)
        return below ? Wizard::tr("Closest train: %1, %2 below the answer").arg(value, distance)
                     : Wizard::tr("Closest train: %1, %2 above the answer").arg(value, distance);
    const QString percent = PercentText(PercentFrom(closest, answer));
    return below ? Wizard::tr("Closest train: %1, %2 (%3 %) below the answer").arg(value, distance, percent)
                 : Wizard::tr("Closest train: %1, %2 (%3 %) above the answer").arg(value, distance, percent);
}

std::optional<long double> ClosestUnitValue(const TSearchResult& result, double answer, TUnit unit, double stdFeed) {
    std::optional<long double> best;
    const int32_t count = std::min<int32_t>(result.SolutionCount, static_cast<int32_t>(result.Solutions.size()));
    for (int32_t i = 0; i < count; ++i) {
        const long double value = UnitValueOfFeed(result.Solutions[static_cast<size_t>(i)].Feed, unit, stdFeed);
        if (!std::isfinite(value))
            continue;
        if (!best || std::fabs(value - answer) < std::fabs(*best - answer))
            best = value;
    }
    return best;
}

QString WizardNotFoundText() {
    return Wizard::tr("Finished %n iterations without finding a solution", nullptr, WizardMaxIterations);
}

QString WizardBandsRefused(double answer, TUnit unit, double stdFeed) {
    double low = 0;
    double high = 0;
    WizardBand(answer, 1, unit, low, high);
    // The boxes' own checks, as the band would be typed into them.
    TRange range;
    range.Unit = unit;
    range.FillAllTexts(stdFeed);
    for (const auto& [edit, value] : {std::pair{TRangeEdit::Low, low}, std::pair{TRangeEdit::High, high}}) {
        const QString text = FloatToStrGeneral(value);
        double typed = 0;
        range.Text(edit) = text;
        // Text that is not a number would quietly put the last value back: that is no band either.
        const TRangeExit exit = TryStrToFloat(text, typed) ? range.Exit(edit, stdFeed) : TRangeExit();
        if (!exit.Accepted)
            return exit.Message.isEmpty() ? Wizard::tr("\"%1\" is not a valid number").arg(text) : exit.Message;
    }
    return {};
}

int RunWizard(double answer, TUnit unit, int kind, const TWizardCallbacks& callbacks) {
    const auto finished = [&callbacks](const QString& text) {
        if (callbacks.Finished)
            callbacks.Finished(text);
        else if (callbacks.Status)
            callbacks.Status(text);
    };
    for (int k = 1; k <= WizardMaxIterations; ++k) {
        double low = 0;
        double high = 0;
        WizardBand(answer, k, unit, low, high);
        if (callbacks.Status)
            callbacks.Status(WizardIterationText(k, low, high));
        if (callbacks.ApplyBand)
            callbacks.ApplyBand(FloatToStrGeneral(low), FloatToStrGeneral(high));
        int shown = 0;
        if (IsGearsetKind(kind) && callbacks.Run)
            shown = callbacks.Run(kind);
        if (callbacks.ShownRows)
            shown = callbacks.ShownRows();
        if (shown > 0) {
            QString text = WizardFoundText(k);
            const std::optional<long double> closest = callbacks.Closest ? callbacks.Closest(answer) : std::nullopt;
            if (closest) {
                const QString distance = WizardDistanceText(answer, *closest, unit);
                if (callbacks.Distance)
                    callbacks.Distance(distance);
                else
                    text = WizardFoundText(k, distance);
            }
            finished(text);
            return k;
        }
    }
    if (callbacks.NotFound)
        callbacks.NotFound();
    finished(WizardNotFoundText());
    return 0;
}
