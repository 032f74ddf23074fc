#include "calc/chart/uChartBuy.h"

#include <deque>
#include <limits>

namespace {

// The gear set with one more copy of a gear of Teeth: an existing entry gets the copy, otherwise a new entry goes in
// before the first gear with more teeth.
void AddGear(TGearset& Set, std::deque<TGear>& Owned, int32_t Teeth, double DP) {
    for (TGearsetItem& Item : Set)
        if (Item.Gear->Teeth() == Teeth) {
            // A train uses a handful of copies at most: a count at the largest there is has all it can use.
            if (Item.Count < std::numeric_limits<int32_t>::max())
                ++Item.Count;
            return;
        }
    Owned.emplace_back(Teeth, 0, 0);
    Owned.back().SetDP(DP);
    size_t At = 0;
    while (At < Set.size() && Set[At].Gear->Teeth() <= Teeth)
        ++At;
    Set.insert(Set.begin() + static_cast<std::ptrdiff_t>(At), TGearsetItem{&Owned.back(), 1});
}

int32_t EntryOf(const TGearset& Set, int32_t Teeth) {
    for (size_t i = 0; i < Set.size(); ++i)
        if (Set[i].Gear->Teeth() == Teeth)
            return static_cast<int32_t>(i);
    return -1;
}

// Whether a ranks before b: more gaps filled, then the smaller error sum. Equal outcomes keep the one met first.
bool Fuller(const TBuyOutcome& a, const TBuyOutcome& b) {
    if (a.Fills != b.Fills)
        return a.Fills > b.Fills;
    return a.ErrorSum < b.ErrorSum;
}

void Count(TBuyOutcome& o, const std::vector<TChartTarget>& Gaps) {
    o.Fills = 0;
    o.ErrorSum = 0;
    for (size_t t = 0; t < Gaps.size(); ++t)
        if (o.Best[t].Found) {
            ++o.Fills;
            o.ErrorSum += o.Best[t].ErrorKey / Gaps[t].Feed;
        }
}

} // namespace

bool SearchGearsToBuy(const TGearset& Gearset, const TWorkingParams& Machine, const std::vector<TChartTarget>& Gaps,
                      const std::vector<int32_t>& Sizes, TChartSearchOptions Options, TGearsToBuy& Out) {
    Out = TGearsToBuy{};
    Out.Single.resize(Sizes.size());
    if (Gaps.empty() || Sizes.empty())
        return true;
    const auto Progress = Options.OnProgress;
    const size_t n = Sizes.size();
    const double Pairs = static_cast<double>(n * (n + 1)) / 2; // n * (n + 1) is even: halved exactly
    // The one gears take a fifth of the progress, the pairs the rest.
    const auto Search = [&](const TGearset& Set, int32_t Teeth, double From, double Span, TBuyOutcome& o) {
        Options.MustUse = Teeth < 0 ? -1 : EntryOf(Set, Teeth);
        Options.OnProgress = [&](double Done) {
            if (Progress)
                Progress(From + Done * Span);
        };
        return ChartSearch(Set, Machine, Gaps, Options, o.Best);
    };

    // A gap has no train of the set itself, so every train found there uses the gear added: only those are looked
    // at.
    for (size_t i = 0; i < n; ++i) {
        TGearset Set = Gearset;
        std::deque<TGear> Owned;
        AddGear(Set, Owned, Sizes[i], Machine.DP);
        if (!Search(Set, Sizes[i], 0.2 * static_cast<double>(i) / static_cast<double>(n), 0.2 / static_cast<double>(n),
                    Out.Single[i]))
            return false;
        Count(Out.Single[i], Gaps);
        if (Out.Single[i].Fills > 0 &&
            (Out.BestSingle < 0 || Fuller(Out.Single[i], Out.Single[static_cast<size_t>(Out.BestSingle)])))
            Out.BestSingle = static_cast<int32_t>(i);
    }
    const int32_t SingleFills = Out.BestSingle < 0 ? 0 : Out.Single[static_cast<size_t>(Out.BestSingle)].Fills;
    if (SingleFills == static_cast<int32_t>(Gaps.size()))
        return true;

    // The gaps any pair could fill: those the set fills with two more of every size at once, which holds every
    // pair's trains. Most pairs then need only a few gaps searched, or none.
    std::vector<bool> Reach(Gaps.size(), false);
    {
        TGearset Set = Gearset;
        std::deque<TGear> Owned;
        for (const int32_t Teeth : Sizes) {
            AddGear(Set, Owned, Teeth, Machine.DP);
            AddGear(Set, Owned, Teeth, Machine.DP);
        }
        TBuyOutcome o;
        if (!Search(Set, -1, 0.2, 0.05, o))
            return false;
        for (size_t t = 0; t < Gaps.size(); ++t)
            Reach[t] = o.Best[t].Found;
    }

    // Each pair (a, b), a <= b, the same size twice being two gears. A gap that a or b fills alone is filled; any
    // other gap is filled only by a train that uses both, and so a gear of a's size, which the search looks at. A
    // pair is named when it fills more gaps than one gear does; of pairs that fill as many, the first (the smaller
    // sizes) stays, so a pair that cannot fill more than the best so far is not searched.
    int32_t BestFills = SingleFills;
    size_t k = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i; j < n; ++j, ++k) {
            int32_t Filled = 0;
            std::vector<TChartTarget> Open;
            for (size_t t = 0; t < Gaps.size(); ++t) {
                if (Out.Single[i].Best[t].Found || Out.Single[j].Best[t].Found)
                    ++Filled;
                else if (Reach[t])
                    Open.push_back(Gaps[t]);
            }
            if (Filled + static_cast<int32_t>(Open.size()) <= BestFills)
                continue;
            if (!Open.empty()) {
                TGearset Set = Gearset;
                std::deque<TGear> Owned;
                AddGear(Set, Owned, Sizes[i], Machine.DP);
                AddGear(Set, Owned, Sizes[j], Machine.DP);
                Options.MustUse = EntryOf(Set, Sizes[i]);
                const double From = 0.25 + 0.75 * static_cast<double>(k) / Pairs;
                Options.OnProgress = [&](double Done) {
                    if (Progress)
                        Progress(From + Done * 0.75 / Pairs);
                };
                std::vector<TChartCandidate> Best;
                if (!ChartSearch(Set, Machine, Open, Options, Best))
                    return false;
                for (const TChartCandidate& c : Best)
                    Filled += c.Found ? 1 : 0;
            }
            if (Filled > BestFills) {
                BestFills = Filled;
                Out.PairFirst = static_cast<int32_t>(i);
                Out.PairSecond = static_cast<int32_t>(j);
                Out.PairFills = Filled;
            }
        }
    return true;
}
