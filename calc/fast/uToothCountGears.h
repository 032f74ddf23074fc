#pragma once
// A run's gear set as its tooth counts, one entry each with the free copies of all its lines, for the outer loops to
// learn which pairs of tooth counts give no train (TBarrenPairs) before they meet the many pairs of lines of them.
#include <memory>

#include "calc/fast/uPairRunner.h"
#include "calc/fast/uSearchGears.h"
#include "calc/model/uGear.h"

class TToothCountGears {
public:
    // Lines: the run's own TSearchGears over Gearset.
    TToothCountGears(const TGearset& Gearset, const TSearchGears& Lines);

    // Worth it and sound: some tooth count is listed on several lines, the tooth counts stand for their lines
    // (TSearchGears::Groupable), and there are few enough of them for a table of their pairs.
    bool Usable() const { return FGears != nullptr; }
    // Entry k stands for the tooth count of id k of the lines.
    const TSearchGears& Gears() const { return *FGears; }
    // The barren pairs of the run, found by Search over Gears().
    TBarrenPairs Barren(TPairSearch Search) const;

private:
    // A table of every pair of tooth counts takes a byte each.
    static constexpr size_t kMostIds = 4096;

    const TSearchGears& FLines;
    TGearset FSet;
    std::unique_ptr<const TSearchGears> FGears;
};
