#pragma once
// A gear set as its distinct tooth counts: however the gear list writes an inventory (one line per gear, or one per
// tooth count with its quantity), searches that want one train per wanted feed (the chart, the gear to buy, the
// nearest trains) cost what the tooth counts and their quantities cost, not what the lines do.
#include "calc/model/uGear.h"

// One entry per tooth count, in the order the tooth counts first appear, standing for the first gear of that count
// and holding the free copies of all of them: a train that needs two 20s needs a count of two, wherever the two are
// listed. Entries without a free copy are left out.
TGearset DistinctToothCounts(const TGearset& Gearset);
