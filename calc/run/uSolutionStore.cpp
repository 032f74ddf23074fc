/*
 * Collects a search's trains. It holds every one up to the whole limit, then switches for good to
 * holding only the first Rows and, with the filter, the lowest-scoring train of each feed in
 * FBest. FCount counts every train taken in either mode.
 */
#include "calc/run/uSolutionStore.h"

#include <algorithm>

#include "calc/run/uCalcRun.h"

// Negative limits become 0; a whole limit of 0 ends whole mode on the very first train.
TSolutionStore::TSolutionStore(int64_t Whole, int64_t Rows, bool Filter)
    : FWholeLimit(std::max<int64_t>(Whole, 0)), FRows(std::max<int64_t>(Rows, 0)), FFilter(Filter) {}

void TSolutionStore::Take(const TCalcParams* Trains, size_t Count) {
    for (size_t i = 0; i < Count; ++i) {
        const TCalcParams& t = Trains[i];
        ++FCount;
        if (FWhole) {
            if (static_cast<int64_t>(FHeld.size()) < FWholeLimit) {
                FHeld.push_back(t);
                continue;
            }
            // Too many to hold whole: from here on, the first rows and the filter's choice of each feed.
            FWhole = false;
            // Trains held while whole were never ranked, so they are ranked now, in search order,
            // so that equal scores still keep the first met.
            if (FFilter)
                for (const TCalcParams& h : FHeld)
                    Rank(h);
            if (static_cast<int64_t>(FHeld.size()) > FRows) {
                FHeld.resize(static_cast<size_t>(FRows));
                // Swapping with a copy gives the vector a capacity of just Rows, returning the
                // memory of the trains dropped.
                TACalcParams(FHeld).swap(FHeld);
            }
        }
        // The train that caused the switch falls through to here, and is kept only while fewer
        // than Rows are held.
        if (static_cast<int64_t>(FHeld.size()) < FRows)
            FHeld.push_back(t);
        if (FFilter)
            Rank(t);
    }
}

void TSolutionStore::Rank(const TCalcParams& Train) {
    const double Key = Train.Feed == 0 ? 0.0 : Train.Feed;
    const double Score = FilterScore(Train);
    const auto [It, New] = FBest.try_emplace(Key, TBest{Train, Score});
    // Strictly lower only: of equal scores the first met stays.
    if (!New && Score < It->second.Score)
        It->second = {Train, Score};
}

TACalcParams TSolutionStore::FilteredFeeds() const {
    TACalcParams Out;
    Out.reserve(FBest.size());
    for (const auto& [Feed, Best] : FBest)
        Out.push_back(Best.Train);
    // The map's order is unspecified, so the sort by feed gives the ascending order.
    std::sort(Out.begin(), Out.end(), [](const TCalcParams& a, const TCalcParams& b) { return a.Feed < b.Feed; });
    return Out;
}
