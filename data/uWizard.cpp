#include "uWizard.h"

#include <utility>

#include "uNumbers.h"

namespace {
// The first half-width is a millionth of the answer.
constexpr double FirstHalfWidthDivisor = 1000000.0;

void ClampToUnit(TUnit unit, double& low, double& high) {
    double lowest = 0;
    double highest = 0;
    switch (unit) {
    case TUnit::TPI:
        lowest = 0.1;
        highest = 10000;
        break;
    case TUnit::Inch:
        lowest = 0;
        highest = 10;
        break;
    case TUnit::Mm:
        lowest = 0;
        highest = 250;
        break;
    case TUnit::Ratio:
    case TUnit::XoverY:
        return;
    }
    if (low < lowest)
        low = lowest;
    if (high > highest)
        high = highest;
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
    return QStringLiteral("Calculating iteration #") + QString::number(iteration) + QStringLiteral(": from ") +
           FloatToStrGeneral(low) + QStringLiteral(" to ") + FloatToStrGeneral(high);
}

QString WizardFoundText(int iteration) {
    return QStringLiteral("Finished on iteration #") + QString::number(iteration);
}

QString WizardNotFoundText() {
    return QStringLiteral("Finished ") + QString::number(WizardMaxIterations) +
           QStringLiteral(" iterations without finding a solution");
}

QString WizardBandsRefused(double answer, TUnit unit, double stdFeed) {
    QString first;
    for (int k = 1; k <= WizardMaxIterations; ++k) {
        double low = 0;
        double high = 0;
        WizardBand(answer, k, unit, low, high);
        // The boxes' own checks, as the band would be typed into them.
        TRange range;
        range.Unit = unit;
        range.FillAllTexts(stdFeed);
        bool accepted = true;
        for (const auto& [edit, value] : {std::pair{TRangeEdit::Low, low}, std::pair{TRangeEdit::High, high}}) {
            const QString text = FloatToStrGeneral(value);
            double typed = 0;
            range.Text(edit) = text;
            // Text that is not a number would quietly put the last value back: that is no band either.
            const TRangeExit exit = TryStrToFloat(text, typed) ? range.Exit(edit, stdFeed) : TRangeExit();
            if (exit.Accepted)
                continue;
            accepted = false;
            if (first.isEmpty())
                first =
                    exit.Message.isEmpty() ? QStringLiteral("\"%1\" is not a valid number").arg(text) : exit.Message;
            break;
        }
        if (accepted)
            return {};
    }
    return first;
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
        if (kind >= 0 && kind <= 2 && callbacks.Run)
            shown = callbacks.Run(kind);
        if (callbacks.ShownRows)
            shown = callbacks.ShownRows();
        if (shown > 0) {
            if (callbacks.Status)
                callbacks.Status(WizardFoundText(k));
            return k;
        }
    }
    if (callbacks.Status)
        callbacks.Status(WizardNotFoundText());
    return 0;
}
