#pragma once
// The best train for many wanted feeds at once.
//
// A threading chart asks for one train per pitch, not for every train in a band: the plain search would list
// millions of trains for a half-per-cent band and still walk the whole quadrant once per pitch. This search walks
// the outer gears of each setup once and, at every place of the raised-arm stud, looks up the (driven, driver) pairs
// whose ratio brings the feed near any of the wanted feeds in one sorted table. The setups are searched one after the
// other: a feed with an exact train in one is left out of the next one's table, since no train of a later setup can
// rank before it. The trains it considers, their feeds
// and twists are exactly those of Setups 1 to 3 (same tests, same arithmetic, same use of the free copies).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "calc/model/uCalc.h"
#include "calc/run/uSetups.h"

// One wanted feed and how far from it a train may be.
struct TChartTarget {
    double Feed = 0;   // mm per spindle revolution, positive
    double Window = 0; // largest |train feed - Feed| accepted, mm; trains within 1e-10 mm always count
};

// The best train found for one target.
struct TChartCandidate {
    bool Found = false;
    TCalcParams Train;
    long double ErrorKey = 0;       // 0 for an exact train (within 1e-10 mm), otherwise |Feed - wanted| in mm
    std::array<int32_t, 7> Order{}; // the setup, then the gear-set indices in loop order: the search order
};

// The ranking: smaller error, then the lower setup, then the smaller |Twist|, then the first in search order.
// A candidate that was found ranks before one that was not.
bool ChartBetter(const TChartCandidate& a, const TChartCandidate& b);

// |Feed - Wanted| as the ranking sees it: 0 within the search's own 1e-10 mm.
long double ChartErrorKey(double Feed, double Wanted);

struct TChartSearchOptions {
    TSetupSelection Setups = AllSetups();
    // A gear-set index every train must use (as one of its gears, or as Setup 1's spacer); -1 for none. Used to
    // look only at trains that need a gear one would buy.
    int32_t MustUse = -1;
    const std::atomic<bool>* Cancel = nullptr; // read often; a set flag ends the search early
    // Called on the calling thread now and then with the share of the work done (0 to 1).
    std::function<void(double Done)> OnProgress;
    int32_t Threads = 0; // 0: one per hardware thread
};

// Fills Best (one entry per target) with the best train of the gear set within each target's window. The gear
// set's gears must carry the machine's DP. Returns false when cancelled; Best then holds what was found so far.
bool ChartSearch(const TGearset& Gearset, const TWorkingParams& Machine, const std::vector<TChartTarget>& Targets,
                 const TChartSearchOptions& Options, std::vector<TChartCandidate>& Best);
