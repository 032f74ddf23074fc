#pragma once
// The trains nearest to a band that holds none: the one of highest feed below the band and the one of lowest feed
// above it, in the same gear set, setups and machine.
//
// Found with the ordinary search (RunSearch): first one run on both sides at once, within a ten-millionth of the
// band's ends (then a hundred-thousandth), which settles both where trains are dense at the cost of the search
// itself; then, for a side still without a train, on slices beside the band that double in width, from a thousandth
// of the band's end outwards, until one holds a train. When a slice holds more trains than one run keeps, the search
// looks again only between the band and the nearest train kept so far, until a run there has seen every train; so
// the train kept is the nearest whatever the machine's MAX_CALCS, and of the trains of that feed the one the filter
// would keep (unless more than one run's worth share that very feed). Trains within a few 1e-10 mm of each other
// or of the band count as equally near. The slices stop at the feeds the gear set can make at all (leadscrew feed
// times (largest / smallest teeth) cubed, and its inverse), and the number of runs is bounded, so a gear list
// without any train nearby ends quickly.
#include <atomic>
#include <cstdint>
#include <functional>

#include "calc/run/uSearchRun.h"

struct TNearestTrain {
    bool Found = false;
    TCalcParams Train;
};

struct TNearestTrains {
    TNearestTrain Below; // the highest feed under the band
    TNearestTrain Above; // the lowest feed over the band
    bool Cancelled = false;
    int32_t Runs = 0; // searches made
};

struct TNearestOptions {
    const std::atomic<bool>* Cancel = nullptr; // read at every progress call of every run
    // Now and then, on the calling thread, with the share of the work done on a 0..1000 scale.
    std::function<void(int32_t Permille)> OnProgress;
    int32_t MaxRuns = 160;         // in all, for both sides
    int32_t RunSolutions = 20'000; // trains one run keeps before it stops and the search narrows
};

// Of two trains with the same feed, the one the filter keeps: the lower setup, then the smaller |Twist|; on a tie
// the first met. True when Candidate is nearer to the band than Best (or Best holds none).
bool NearerTrain(const TCalcParams& Candidate, const TNearestTrain& Best, bool Below);

// The band is the config's (LowFeed and HighFeed, or X / Y's one feed), taken in either order: a band whose ends are
// reversed is searched around as the band between them. Trains inside the band (with the search's tolerance) are
// never kept. With no setup enabled, an empty gear set or no usable leadscrew feed, nothing is found. The search
// works on the distinct tooth counts (DistinctToothCounts), so many lines of one tooth count cost what one does.
TNearestTrains FindNearestTrains(TGearset& Gearset, const TRunConfig& Config, const TWorkingParams& Machine,
                                 const TNearestOptions& Options = {});
