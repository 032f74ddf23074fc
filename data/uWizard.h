#pragma once
// The wizard's goal-seek: runs the ordinary calculation on a narrow band around one wanted answer and doubles the
// band's width until a run shows a row, at most WizardMaxIterations times. Window-free: the main window and the CLI
// drive it through callbacks.
#include <QString>
#include <functional>
#include <optional>

#include "calc/run/uSearchRun.h"
#include "data/uRange.h"

inline constexpr int WizardMaxIterations = 20;

struct TWizardCallbacks {
    // The status bar text.
    std::function<void(const QString& text)> Status;
    // Puts the two texts into the Lo and Hi boxes and runs their exit handlers (low first), as a user would.
    std::function<void(const QString& lowText, const QString& highText)> ApplyBand;
    // Runs the calculation with gear-set kind 0, 1 or 2 and returns how many rows it shows.
    std::function<int(int kind)> Run;
    // How many rows the results grid shows now, also after an iteration that ran nothing (a gear-set choice other
    // than 0, 1 or 2 leaves the previous rows). Without it, the rows of the iteration's own run count.
    std::function<int()> ShownRows;
    // Once a run has shown rows: the value, in the unit, of its train closest to the answer (see ClosestUnitValue).
    std::function<std::optional<long double>(double answer)> Closest;
    // Where the distance of that train from the answer goes. Set: it is told here, just before the last status text,
    // which is then the wizard's own alone (the command line prints it on a line of its own). Not set: it follows
    // the wizard's own text in the last status text (the window's status bar).
    std::function<void(const QString& text)> Distance;
    // Once every iteration has shown nothing, with the last band in the boxes: called before the last status text,
    // to show the nearest trains beside that band.
    std::function<void()> NotFound;
};

// The band of iteration k (1-based) for an answer, clamped to what the range boxes accept in the unit where the
// unit table asks for it (TPI 0.1 to 10000, inch/rev 0 to 10, mm/rev 0 to 250; Ratio and X / Y unclamped).
void WizardBand(double answer, int iteration, TUnit unit, double& low, double& high);

// "Calculating iteration #k: from <low> to <high>", numbers in the general form with the locale's separator.
QString WizardIterationText(int iteration, double low, double high);
QString WizardFoundText(int iteration);
// "Closest train: 11.3131 TPI, 0.186869 TPI (1.62 %) below the answer", or "Closest train: 8 TPI, the answer itself".
QString WizardDistanceText(double answer, long double closest, TUnit unit);
// Of the run's trains (every one found, shown or not), the value in the unit nearest to the answer.
std::optional<long double> ClosestUnitValue(const TSearchResult& result, double answer, TUnit unit, double stdFeed);
QString WizardNotFoundText();

// The range message when the boxes of the unit refuse the first band around the answer (a negative answer, 0
// threads per inch, a ratio above what the first box takes): the search would otherwise run on some other band
// than the answer's. Empty when the first band is accepted. stdFeed is the machine's leadscrew feed, for Ratio.
QString WizardBandsRefused(double answer, TUnit unit, double stdFeed);

// Runs the iterations. A kind that names no gear set runs nothing (each iteration still sets its band). Returns the
// iteration that showed a row, or 0 after WizardMaxIterations empty ones. The last status text is the wizard's own.
int RunWizard(double answer, TUnit unit, int kind, const TWizardCallbacks& callbacks);
