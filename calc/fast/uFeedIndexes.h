#pragma once
// The feed indexes of a set of tooth counts, built once and kept for the next search over the same tooth counts
// (the wizard's iterations, a window's runs one after the other, Setups 2 and 3 of one run).
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/fast/uFeedPairIndex.h"
#include "calc/fast/uFeedTripleIndex.h"

struct TFeedIndexes {
    explicit TFeedIndexes(const std::vector<int32_t>& Distinct) : Teeth(Distinct), Pairs(Distinct), Triples(Distinct) {}

    std::vector<int32_t> Teeth; // what they were built for
    TFeedPairIndex Pairs;
    TFeedTripleIndex Triples;
};

// The indexes for Distinct (tooth counts, ascending, each once, all positive): the kept ones when they were built
// for the same tooth counts, otherwise new ones, which are then kept in their place. Safe from any thread.
std::shared_ptr<const TFeedIndexes> FeedIndexesFor(const std::vector<int32_t>& Distinct);
