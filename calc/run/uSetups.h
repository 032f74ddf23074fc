#pragma once
// The quadrant setups, one row each, in the order a run calls them: what the run, the chart, the train check, the
// command line, the settings and the window know of a setup. Each setup's search and geometry live in its own
// units; its row points to the search. The straight searches the fast ones are checked against are listed apart,
// in calc/reference/uSetupRefs.h, so that the program's run never needs them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/fast/uCalc1.h"
#include "calc/fast/uCalc2.h"
#include "calc/fast/uCalc3.h"
#include "calc/model/uSetupGeometry.h"
#include "calc/model/uSolutionColumns.h"

// What one of a train's six tooth fields holds in a setup.
enum TGearPlace : uint8_t {
    gpNone,   // no gear: the field is 0, and the grid shows "N/A"
    gpGear,   // a gear whose teeth enter the feed
    gpIdler,  // a gear that only passes the turning on: "idler 30"
    gpSpacer, // a gear on a stud that meshes with nothing: "spacer 25"
};

// One per tooth column, Driver to Leadscrew.
using TGearPlaces = std::array<TGearPlace, TeethColumnCount>;

struct TSetupInfo {
    int32_t Number;         // the trains' Setup field, and its digit in --setups
    const char* Name;       // "Setup 1": the search's SetupName, the window's check box, the check dialog's list
    const char* SettingKey; // "Setup1": the setting that keeps its check box; "cb" and the key name the box
    const char* PictureKey; // "setup1": its part of the help page on the setups, and its drawings' file names
    const TCalc* Calc;      // the search a run calls
    int32_t ProgressFrom;   // its span of a run's progress, 0 to 1000
    int32_t ProgressTo;
    TGearPlaces Places; // what each tooth field holds
    TSetupGeometry Geometry;
};

inline constexpr size_t SetupCount = 3;

inline constexpr std::array<TSetupInfo, SetupCount> SetupTable = {{
    {1,
     "Setup 1",
     "Setup1",
     "setup1",
     &Calc1,
     0,
     333,
     {gpGear, gpIdler, gpSpacer, gpNone, gpNone, gpGear},
     TSetupGeometry::RaisedIdler},
    {2,
     "Setup 2",
     "Setup2",
     "setup2",
     &Calc2,
     333,
     666,
     {gpGear, gpGear, gpGear, gpIdler, gpNone, gpGear},
     TSetupGeometry::RaisedCompound},
    {3,
     "Setup 3",
     "Setup3",
     "setup3",
     &Calc3,
     666,
     1000,
     {gpGear, gpGear, gpGear, gpGear, gpGear, gpGear},
     TSetupGeometry::TwoCompounds},
}};

// Row i holds Setup i + 1: a train's Setup field finds its row, and the filter ranks the lower number first.
constexpr bool SetupRowsFollowNumbers() {
    for (size_t i = 0; i < SetupTable.size(); ++i)
        if (SetupTable[i].Number != static_cast<int32_t>(i) + 1)
            return false;
    return true;
}
static_assert(SetupRowsFollowNumbers());

// The spans run from 0 to 1000, each from where the one before it ends: a run's progress neither jumps nor goes back.
constexpr bool SetupSpansCoverTheRun() {
    int32_t At = 0;
    for (const TSetupInfo& Row : SetupTable) {
        if (Row.ProgressFrom != At || Row.ProgressTo < Row.ProgressFrom)
            return false;
        At = Row.ProgressTo;
    }
    return At == 1000;
}
static_assert(SetupSpansCoverTheRun(), "the setups' progress spans cover 0 to 1000 without a gap");

// No two rows share a geometry: a new row names a new one, which every switch over the geometry must then handle.
constexpr bool SetupGeometriesDistinct() {
    for (size_t i = 0; i < SetupTable.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (SetupTable[i].Geometry == SetupTable[j].Geometry)
                return false;
    return true;
}
static_assert(SetupGeometriesDistinct());

// Which setups a search uses: element i for row i of SetupTable.
using TSetupSelection = std::array<bool, SetupCount>;

constexpr TSetupSelection AllSetups() {
    TSetupSelection All{};
    All.fill(true);
    return All;
}

bool AnySetup(const TSetupSelection& Chosen);

// The row of the setup with this number, or -1 when there is none.
int SetupIndex(int32_t Number);

// What a train's tooth field Slot holds in the train's setup; gpGear for a setup out of the table.
TGearPlace GearPlaceOf(int32_t Setup, size_t Slot);

// The numbers of the chosen setups, e.g. "1, 3"; empty when none is chosen.
std::string ChosenSetupsText(const TSetupSelection& Chosen);

// Every setup's number, the last two joined by LastSeparator: "1, 2 and 3".
std::string SetupNumberList(const std::string& LastSeparator);
