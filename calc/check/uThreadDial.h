#pragma once
// The thread dial and multi-start threads, from the train actually mounted, in whole numbers only: when a later
// pass may close the half-nut again, and how to move on to the next start of a thread. The words are made in
// data/uThreadText.h.
#include <cstdint>
#include <vector>

#include "calc/check/uTrainCheck.h"
#include "calc/model/uSolutionColumns.h"
#include "calc/model/uWorkingParams.h"

// Leadscrew turns per spindle turn of a train, A / B in lowest terms: the product of its driving teeth over the
// product of its driven teeth (idlers and spacers play no part). Valid is false for a setup out of the table or a
// tooth count the setup needs that is not 1 to MaxRatioTeeth.
struct TLeadRatio {
    int64_t A = 0;
    int64_t B = 0;
    bool Valid = false;
};
inline constexpr int32_t MaxRatioTeeth = 1000000; // three of them multiply within 64 bits
TLeadRatio TrainLeadRatio(int32_t Setup, const TTrainTeeth& Teeth);

// One gear of a thread dial: its teeth on the leadscrew and the marks around the dial.
struct TThreadDial {
    int32_t Teeth = 0;
    int32_t Marks = 8;
};
inline constexpr int32_t DefaultDialMarks = 8;
// What the rule works with; a machine file may hold other numbers, which give DialOutOfRange.
inline constexpr int32_t MaxDialTeeth = 100000;
inline constexpr int32_t MaxDialMarks = 360;

// The machine's dial gears in file order, DIAL_TEETH then DIAL_TEETH2, each with DIAL_MARKS (8 when 0 or absent);
// none when it has no dial.
std::vector<TThreadDial> MachineDials(const TWorkingParams& Machine);

enum class TDialUse : uint8_t {
    Marks,      // the dial shows where to close the half-nut: Usable
    KeepClosed, // the marks do not repeat within a turn of the dial: keep the half-nut closed, reverse the spindle
    Unknown     // the train or the dial's numbers cannot be worked with
};

struct TDialMarks {
    TThreadDial Dial;
    TDialUse Use = TDialUse::Unknown;
    std::vector<int32_t> Usable; // the marks a later pass may close at, counted from 1 (the first pass's mark)
};

// The dial rule: after a first pass closed at mark 1, mark k + 1 lies k * Teeth / Marks leadscrew turns on. A later
// pass may close there exactly when that is a whole number of turns and a multiple of A; the dial is of use only
// when A divides its teeth, for otherwise the same mark means other spindle positions on other turns of the dial.
TDialMarks DialMarks(const TLeadRatio& Ratio, const TThreadDial& Dial);
std::vector<TDialMarks> MachineDialMarks(const TLeadRatio& Ratio, const TWorkingParams& Machine);

inline constexpr int32_t MaxStarts = 12;

// How to move from one start of a multi-start thread to the next, for a train that cuts the lead.
struct TDialStarts {
    TThreadDial Dial;
    bool Found = false;              // every start has a mark
    std::vector<int32_t> StartMarks; // Found: the mark to close at for start 1, 2, ... (start 1 at mark 1)
};
struct TStartIndexing {
    int32_t Starts = 1;
    int32_t DriverTeeth = 0;
    bool ByDriver = false;  // the driver's teeth divide by Starts
    int32_t DriverMove = 0; // ByDriver: the teeth the driver moves on between starts
    std::vector<TDialStarts> Dials;
};

// Starts 2 to MaxStarts: by the driver when its teeth divide by Starts, by each dial where some mark lies exactly
// 1 / Starts of the lead on (and so j / Starts for start j + 1). The top slide, advanced by the pitch, always works.
TStartIndexing StartIndexing(int32_t Setup, const TTrainTeeth& Teeth, int32_t Starts, const TWorkingParams& Machine);
