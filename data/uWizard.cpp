/*
 * Sets up and drives the wizard's goal-seek. RunWizard steps k from 1 to WizardMaxIterations.
 * WizardBand gives each band, Status and ApplyBand show it, and Run and then ShownRows give the
 * row count. On the first count above zero, Closest and WizardDistanceText add the closest train's
 * distance before the last status. WizardBandsRefused puts the first band through a TRange's own
 * exit checks, so a caller can stop before any run.
 */
#include "data/uWizard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/uGearsetKinds.h"
#include "data/uNumbers.h"
#include "data/uUnits.h"

namespace {
// The first half-width is a millionth of the answer.
constexpr double FirstHalfWidthDivisor = 1000000.0;

// The bands stay within what the unit's boxes accept, where the unit asks for it.
void ClampToUnit(TUnit unit, double& low, double& high) {
    const TUnitInfo& info = UnitInfo(unit);
    // Ratio and X / Y are left unclamped. In TPI, an answer of 0.1 gives a first low of 0.0999999,
    // which is raised to 0.1.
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
    // For 8 TPI, iteration 1 gives 7.999992 to 8.000008. Iteration 20, where h = 8 × 0.524288,
    // gives 3.805696 to 12.194304.
    high = answer + h;
    low = answer - h;
    ClampToUnit(unit, low, high);
}

QString WizardIterationText(int iteration, double low, double high) {
    return QStringLiteral("Calculating iteration #") + QString::number(iteration) + QStringLiteral(": from ") +
           FloatToStrGeneral(low) + QStringLiteral(" to ") + FloatToStrGeneral(high);
}

QString WizardFoundText(int iteration) {
    return QStringLiteral("Finished on iteration #") + QString::number(iteration);
}

QString WizardDistanceText(double answer, long double closest, TUnit unit) {
    constexpr int Digits = 6;
    const QString head = QStringLiteral("Closest train: ") + UnitValueText(closest, unit, Digits);
    const long double gap = std::fabs(closest - static_cast<long double>(answer));
    // Equal to the answer as far as the digits shown can tell.
    if (SignificantText(closest, Digits) == SignificantText(answer, Digits))
        return head + QStringLiteral(", the answer itself");
    QString distance = UnitDistanceText(gap, unit, Digits);
    // An answer of 0 gets no per cent in brackets.
    if (answer != 0)
        distance += QStringLiteral(" (") + PercentText(PercentFrom(closest, answer)) + QStringLiteral(" %)");
    const QString side = closest < answer ? QStringLiteral(" below the answer") : QStringLiteral(" above the answer");
    return head + QStringLiteral(", ") + distance + side;
}

std::optional<long double> ClosestUnitValue(const TSearchResult& result, double answer, TUnit unit, double stdFeed) {
    std::optional<long double> best;
    // Bounded by both the reported count and the vector's size, so the loop never reads past
    // Solutions.
    const int32_t count = std::min<int32_t>(result.SolutionCount, static_cast<int32_t>(result.Solutions.size()));
    for (int32_t i = 0; i < count; ++i) {
        const long double value = UnitValueOfFeed(result.Solutions[static_cast<size_t>(i)].Feed, unit, stdFeed);
        // A feed of 0 gives an infinite TPI or ratio, and such a train is never taken as the
        // closest.
        if (!std::isfinite(value))
            continue;
        // Strict less-than, so on a tie the earlier train stays.
        if (!best || std::fabs(value - answer) < std::fabs(*best - answer))
            best = value;
    }
    return best;
}

QString WizardNotFoundText() {
    return QStringLiteral("Finished ") + QString::number(WizardMaxIterations) +
           QStringLiteral(" iterations without finding a solution");
}

QString WizardBandsRefused(double answer, TUnit unit, double stdFeed) {
    double low = 0;
    double high = 0;
    WizardBand(answer, 1, unit, low, high);
    // The boxes' own checks, as the band would be typed into them.
    TRange range;
    range.Unit = unit;
    range.FillAllTexts(stdFeed);
    // Low is checked before high, the same order in which ApplyBand runs the boxes' exit handlers.
    for (const auto& [edit, value] : {std::pair{TRangeEdit::Low, low}, std::pair{TRangeEdit::High, high}}) {
        const QString text = FloatToStrGeneral(value);
        double typed = 0;
        range.Text(edit) = text;
        // Text that is not a number would quietly put the last value back: that is no band either.
        const TRangeExit exit = TryStrToFloat(text, typed) ? range.Exit(edit, stdFeed) : TRangeExit();
        if (!exit.Accepted)
            return exit.Message.isEmpty() ? QStringLiteral("\"%1\" is not a valid number").arg(text) : exit.Message;
    }
    return {};
}

int RunWizard(double answer, TUnit unit, int kind, const TWizardCallbacks& callbacks) {
    for (int k = 1; k <= WizardMaxIterations; ++k) {
        double low = 0;
        double high = 0;
        WizardBand(answer, k, unit, low, high);
        if (callbacks.Status)
            callbacks.Status(WizardIterationText(k, low, high));
        if (callbacks.ApplyBand)
            callbacks.ApplyBand(FloatToStrGeneral(low), FloatToStrGeneral(high));
        int shown = 0;
        // A kind outside the gear sets runs nothing. The count then stays 0 unless ShownRows,
        // which replaces the run's own count when given, reports rows already on show.
        if (IsGearsetKind(kind) && callbacks.Run)
            shown = callbacks.Run(kind);
        if (callbacks.ShownRows)
            shown = callbacks.ShownRows();
        if (shown > 0) {
            QString text = WizardFoundText(k);
            // Without a Closest callback, the found text goes out with no distance.
            const std::optional<long double> closest = callbacks.Closest ? callbacks.Closest(answer) : std::nullopt;
            if (closest) {
                const QString distance = WizardDistanceText(answer, *closest, unit);
                if (callbacks.Distance)
                    callbacks.Distance(distance);
                else
                    text += QStringLiteral(". ") + distance;
            }
            if (callbacks.Status)
                callbacks.Status(text);
            return k;
        }
    }
    // NotFound comes before the last status text, so the status ends on the wizard's own words.
    if (callbacks.NotFound)
        callbacks.NotFound();
    if (callbacks.Status)
        callbacks.Status(WizardNotFoundText());
    // 0 tells the caller that no iteration showed a row; a found run returns its 1-based k.
    return 0;
}
