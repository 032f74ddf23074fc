#pragma once
// What one run holds of the trains its search finds, whatever their number: every train while they are few, so that
// the filter ranks them exactly as the straight filter does; past that only what can still be shown, the first rows
// in search order and, for the filter, the best train of each distinct feed. Every train is counted.
#include <cstdint>
#include <unordered_map>

#include "calc/model/uCalc.h"

class TSolutionStore final : public TTrainSink {
public:
    // Whole: trains held whole at most; Rows: trains held in search order once past that; Filter: keep the best
    // train of each feed once past Whole.
    TSolutionStore(int64_t Whole, int64_t Rows, bool Filter);

    void Take(const TCalcParams* Trains, size_t Count) override;
    int64_t Count() const override { return FCount; }

    // Every train taken is held, in search order.
    bool HeldWhole() const { return FWhole; }
    // The distinct feeds held for the filter (0 while every train is held).
    size_t Feeds() const { return FBest.size(); }
    // The trains held, in search order: all of them while HeldWhole(), otherwise the first Rows.
    TACalcParams& Held() { return FHeld; }
    // Once past Whole, with Filter: one train per distinct feed in ascending order of feed, each the one the filter
    // keeps (the lowest setup, then the smallest |Twist|; of equal ones the first met).
    TACalcParams FilteredFeeds() const;

private:
    struct TBest {
        TCalcParams Train;
        double Score;
    };
    void Rank(const TCalcParams& Train);

    int64_t FWholeLimit;
    int64_t FRows;
    bool FFilter;
    bool FWhole = true;
    int64_t FCount = 0;
    TACalcParams FHeld;
    std::unordered_map<double, TBest> FBest; // by feed; -0 and 0 are one feed, as the filter compares them
};
