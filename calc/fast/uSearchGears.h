#pragma once
// The gear set laid out flat for the fast search: teeth, pitch radii and free counts by gear-set index, read once
// per run instead of through the gear objects at every use, and the entries grouped by tooth count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/model/uGear.h"

struct TSearchGears {
    int32_t N = 0;
    std::vector<int32_t> Teeth;
    std::vector<double> PR;       // TGear::PitchRadiusMm() of each entry, the very same doubles
    std::vector<int32_t> Counts;  // free copies when the search starts
    std::vector<double> InvTeeth; // 1 / Teeth, for the feed windows (which allow far more than its rounding)

    // The tooth counts of the entries with a free copy, ascending, each once (their ids are their places here), and
    // each id's entries in gear-set order.
    std::vector<int32_t> Distinct;
    std::vector<int32_t> GroupOf; // the id of each entry's tooth count; -1 for an entry without a free copy
    // Every entry with a free copy has teeth, and the entries of one tooth count have one pitch radius (the same
    // bits): the tooth counts then stand for their entries, and the feed indexes may be used.
    bool Groupable = true;
    // The entries with a free copy come in gear-set order with their tooth counts never falling: the entries of a
    // range of tooth counts are then the same, in the same order, as those of a range of places.
    bool Ascending = true;
    // The pitch radius rises with the tooth count (a positive DP): a gap that shrinks as a gear grows then holds for
    // every tooth count up to some id and for none above it.
    bool RadiiRise = true;

    const int32_t* EntriesBegin(int32_t Id) const { return FEntries.data() + FStart[static_cast<size_t>(Id)]; }
    const int32_t* EntriesEnd(int32_t Id) const { return FEntries.data() + FStart[static_cast<size_t>(Id) + 1]; }
    // An entry of the id: its teeth and pitch radius stand for all of them.
    int32_t FirstEntry(int32_t Id) const { return *EntriesBegin(Id); }

    explicit TSearchGears(const TGearset& Gearset);

private:
    std::vector<int32_t> FStart; // FEntries[FStart[id] .. FStart[id + 1]) hold the entries of id
    std::vector<int32_t> FEntries;
};
