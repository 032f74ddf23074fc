#pragma once
// The wanted range of pitch or feed as the main window holds it: the unit, the four stored values, the texts of the
// four range boxes and the checks made when a box is left. Window-free, so the CLI and the wizard use it too.
#include <QCoreApplication>
#include <QString>
#include <vector>

#include "data/uUnits.h"

class TRegInfo;

// The four range boxes.
enum class TRangeEdit { Low, High, Red, Over };

// What leaving a box did. The window shows Message (when not empty) in an error box, then puts Texts back into
// the boxes when DisplayRestored, and writes the settings of the box (WriteRangeSettings) when SettingsWritten.
struct TRangeExit {
    bool Accepted = false;        // a value was stored
    bool DisplayRestored = false; // UpdateRangeDisplay ran: the boxes show the stored values again
    bool SettingsWritten = true;  // false only when even the restored text is not a number
    QString Message;              // the range error, or why the text could not be read at all
};

class TRange {
    Q_DECLARE_TR_FUNCTIONS(TRange)

public:
    // Mm per spindle revolution; LowFeed <= HighFeed is not enforced.
    double LowFeed = 0.21166666666666667;
    double HighFeed = 3.175;
    double RedValue = 20;
    double OverValue = 32;
    TUnit Unit = TUnit::TPI;

    // The texts the four boxes show. The window copies them into its edits and back.
    QString LowText, HighText, RedText, OverText;

    QString& Text(TRangeEdit edit);
    const QString& Text(TRangeEdit edit) const;

    // Values and unit from the settings LowParam, HighParam, RedParam, OverParam and Units.
    void LoadSettings(const TRegInfo& regInfo);

    // Writes the stored values into the texts for the unit; StdFeed is the machine's leadscrew feed per turn. In
    // Ratio mode the texts stay as they are when StdFeed <= 0. X / Y leaves Lo and Hi alone and shows X and Y. A
    // value the box would refuse (a feed of 0 as threads per inch) shows as the nearest one it accepts, its bound.
    void UpdateRangeDisplay(double stdFeed);

    // Fills all four texts, whatever the unit, so that no box is blank before its unit is first chosen.
    void FillAllTexts(double stdFeed);

    // Leaving a box: Text(edit) holds what the user typed. Checks it against the unit's range and stores it.
    TRangeExit Exit(TRangeEdit edit, double stdFeed);

    // Why leaving the box would not take its text as it stands: not a number, or a number out of the unit's range
    // (the range error's text). Empty when it would be taken, and for a box of another unit. Changes nothing.
    QString TextProblem(TRangeEdit edit) const;

    // The settings a box writes when left: Low and High write LowParam and HighParam, Red RedParam, Over OverParam.
    void WriteRangeSettings(TRangeEdit edit, TRegInfo& regInfo) const;

    // Whether a box's text differs from what the display last wrote for the stored value. A box left as the display
    // wrote it keeps the stored value bit for bit: its text is rounded to 15 digits and would not give it back.
    bool Edited(TRangeEdit edit) const;

    // The range the boxes would give if they were all left now, for a search of what is typed before it is taken.
    // Problem is empty when every box of the unit would be taken as it stands and the band is not inverted (Lo
    // above Hi); otherwise it says why, and Boxes holds the boxes it is about. Changes nothing here.
    struct TTrial;
    TTrial Trial(double stdFeed) const;

    bool WizardEnabled() const { return UnitInfo(Unit).Band; }
    bool LowHighVisible() const { return UnitInfo(Unit).Band; }

private:
    // The texts the display last wrote, in the order of TRangeEdit; empty where it wrote none of its own.
    QString FDisplayed[4];
};

struct TRange::TTrial {
    TRange Range;
    QString Problem;                 // empty when Range can be searched
    std::vector<TRangeEdit> Boxes{}; // the boxes Problem is about
    QString ProblemOf(TRangeEdit edit) const;
};
