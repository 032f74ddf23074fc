// The walk that the fast setups and the chart share, against the loops as the straight search writes them, and the
// feed indexes against a plain look at every pair and triple.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "RandomSearchCases.h"
#include "calc/fast/uFeedIndexes.h"
#include "calc/fast/uStudWalker.h"

namespace {

// Compares the stored bits rather than using ==, so -0.0 and 0.0 count as different, and a result
// that differs from the expected one in its last bit fails.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every outer pair (a, b) that the straight loops take, with both taken in Counts while Fn runs.
template <class TFn> void ForEachPair(std::vector<int32_t>& Counts, const TFn& Fn) {
    const auto N = static_cast<int32_t>(Counts.size());
    for (int32_t a = 0; a < N; ++a) {
        if (Counts[static_cast<size_t>(a)] < 1)
            continue;
        // The copy of a is taken before b is chosen, so b equals a only when at least two copies
        // are left. For example, Counts {1, 2} gives Fn(0, 1), Fn(1, 0) and Fn(1, 1), and Counts
        // is back to {1, 2} afterwards.
        --Counts[static_cast<size_t>(a)];
        for (int32_t b = 0; b < N; ++b) {
            if (Counts[static_cast<size_t>(b)] < 1)
                continue;
            --Counts[static_cast<size_t>(b)];
            Fn(a, b);
            ++Counts[static_cast<size_t>(b)];
        }
        ++Counts[static_cast<size_t>(a)];
    }
}

// One stud placement: the outer pair a and b, the gear K (-1 in setup 2, where there is none), the
// stud gear C, and the y that PlaceRaisedStud writes. Equality compares y bitwise, so the walker
// has to reproduce the exact same double.
struct TStudPlace {
    int32_t a, b, K, C;
    double y;
    bool operator==(const TStudPlace& o) const {
        return a == o.a && b == o.b && K == o.K && C == o.C && SameBits(y, o.y);
    }
};

// The straight loops from L out to C, written as the setups' descriptions have them.
std::vector<TStudPlace> LiteralStudPlaces(int Setup, const TGearset& Set, const TWorkingParams& M) {
    std::vector<int32_t> Counts;
    for (const TGearsetItem& Item : Set)
        Counts.push_back(Item.Count);
    const auto N = static_cast<int32_t>(Set.size());
    // The gear's pitch radius, read from the set in the same index order that Counts uses.
    const auto PR = [&](int32_t i) { return Set[static_cast<size_t>(i)].Gear->PitchRadiusMm(); };
    const auto T = [&](int32_t i) { return Set[static_cast<size_t>(i)].Gear->Teeth(); };
    std::vector<TStudPlace> Places;
    // Tries every gear c with a copy left, without taking that copy. The second distance pairs c
    // with b in setup 2 and with K in setup 3.
    const auto Stud = [&](int32_t a, int32_t b, int32_t K, double s1) {
        const int32_t Mesh = Setup == 2 ? b : K;
        for (int32_t c = 0; c < N; ++c) {
            if (Counts[static_cast<size_t>(c)] < 1)
                continue;
            // The sum is formed in long double and rounded to double once. The comparison with the
            // walk is bitwise, so a plain double sum could be off in its last bit.
            const double s2 = static_cast<double>(static_cast<long double>(PR(c)) + PR(Mesh));
            double y = 0;
            if (PlaceRaisedStud(s1, s2, M, y))
                Places.push_back({a, b, K, c, y});
        }
    };
    ForEachPair(Counts, [&](int32_t a, int32_t b) {
        const double s1 = static_cast<double>(static_cast<long double>(PR(b)) + PR(a));
        // Setup 2 has no K: only the arm A range is checked before the studs are tried.
        if (Setup == 2) {
            if (M.ARMA_MIN <= s1 && s1 <= M.ARMA_MAX)
                Stud(a, b, -1, s1);
            return;
        }
        // K must have a copy left and more teeth than b, and it stays taken while its studs are
        // tried. Because the range and clearance check sits inside this loop, places come out
        // ordered by a, b, K, then c.
        for (int32_t K = 0; K < N; ++K) {
            if (Counts[static_cast<size_t>(K)] < 1 || T(K) <= T(b))
                continue;
            --Counts[static_cast<size_t>(K)];
            // The clearance is s1 less K's pitch radius, worked in long double, and it must be
            // strictly greater than CLEARANCE.
            if (M.ARMA_MIN <= s1 && s1 <= M.ARMA_MAX && static_cast<long double>(s1) - PR(K) > M.CLEARANCE)
                Stud(a, b, K, s1);
            ++Counts[static_cast<size_t>(K)];
        }
    });
    // The vector comparison is ordered, so the walk must yield places in this same a, b, K, c
    // order, not only the same set.
    return Places;
}

// Counts comes in by value, so the caller's G.Counts stays as it was; the copy lets the test see
// whether the walk restores it.
template <int Setup> std::vector<TStudPlace> WalkedStudPlaces(const TSetupRun& Run, std::vector<int32_t> Counts) {
    const TStudWalker<Setup> W(Run);
    std::vector<TStudPlace> Places;
    const std::vector<int32_t> Before = Counts;
    ForEachPair(Counts, [&](int32_t a, int32_t b) {
        // Each horizontal node found for (a, b) must name that same pair. The stud walk's result
        // is handed back as the node callback's result.
        W.WalkHorizontal(a, b, Counts, [&](const THorizontalNode& H) {
            EXPECT_EQ(H.L, a);
            EXPECT_EQ(H.B, b);
            // The stud callback returns true for each place, and every place is recorded together
            // with the node's K.
            return W.WalkStud(H, Counts, [&](int32_t c, double y) {
                Places.push_back({a, b, H.K, c, y});
                return true;
            });
        });
    });
    // The walks take copies out of Counts while they run, so anything not given back shows up here
    // as a changed count.
    EXPECT_EQ(Counts, Before) << "the walk gives back every copy it takes";
    return Places;
}

} // namespace

// Runs 150 seeded random gear sets and machines, and compares setups 2 and 3 with the literal
// loops, both place for place and in order.
TEST(SearchWalk, StudPlacesAreThoseOfTheStraightLoops) {
    int32_t Places = 0;
    for (uint32_t Seed = 1; Seed <= 150; ++Seed) {
        TRandomCase c = MakeRandomCase(Seed);
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        const TSearchGears G(c.Inventory.Set);
        const TSetupRun Run{G, c.Machine, 0, 0, DriverAxisAngle(c.Machine)};
        // Both walks start from the same G.Counts, because WalkedStudPlaces works on its own copy.
        const std::vector<TStudPlace> Two = WalkedStudPlaces<2>(Run, G.Counts);
        const std::vector<TStudPlace> Three = WalkedStudPlaces<3>(Run, G.Counts);
        EXPECT_EQ(Two, LiteralStudPlaces(2, c.Inventory.Set, c.Machine));
        EXPECT_EQ(Three, LiteralStudPlaces(3, c.Inventory.Set, c.Machine));
        Places += static_cast<int32_t>(Two.size() + Three.size());
    }
    // A lower bound on the total, so that random cases with no places at all cannot let the
    // equality checks pass with nothing compared.
    EXPECT_GT(Places, 1000);
}

TEST(SearchWalk, Setup1IdlersAndSpacersAreThoseOfTheStraightLoops) {
    int32_t Idlers = 0;
    for (uint32_t Seed = 1; Seed <= 150; ++Seed) {
        TRandomCase c = MakeRandomCase(Seed);
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        const TSearchGears G(c.Inventory.Set);
        const TSetupRun Run{G, c.Machine, 0, 0, DriverAxisAngle(c.Machine)};
        std::vector<int32_t> Counts = G.Counts;
        // For each outer pair (i, j) that the straight loops take, the walk's idlers are set
        // against the literal loop below.
        ForEachPair(Counts, [&](int32_t i, int32_t j) {
            using TIdler = std::tuple<int32_t, int32_t, double, double>;
            std::vector<TIdler> Walked;
            WalkSetup1Idlers(Run, i, j, Counts, [&](int32_t k, double r, double m, int32_t Spacer) {
                // The spacer is stored by its tooth count, not its index, because that is what the
                // literal loop below works out.
                Walked.emplace_back(k, G.Teeth[static_cast<size_t>(Spacer)], r, m);
                return true;
            });
            // The straight loop: the idler taken, the driver clear of the leadscrew gear, the first free gear with
            // fewer teeth beside it.
            std::vector<TIdler> Literal;
            for (int32_t k = 0; k < G.N; ++k) {
                if (Counts[static_cast<size_t>(k)] < 1)
                    continue;
                --Counts[static_cast<size_t>(k)];
                // Both sums are formed in long double and rounded to double once, to match the
                // walk bit for bit.
                const double r = static_cast<double>(static_cast<long double>(G.PR[static_cast<size_t>(k)]) +
                                                     G.PR[static_cast<size_t>(i)]);
                const double m = static_cast<double>(static_cast<long double>(G.PR[static_cast<size_t>(j)]) +
                                                     G.PR[static_cast<size_t>(k)]);
                int32_t Spacer = 0;
                // Takes the first gear in index order that has fewer teeth than k and a copy left.
                // k's own copy is already taken at this point. A tooth count of zero or less
                // becomes -1, which the Spacer > 0 test then rejects.
                for (int32_t x = 0; x < G.N && Spacer == 0; ++x)
                    if (G.Teeth[static_cast<size_t>(x)] < G.Teeth[static_cast<size_t>(k)] &&
                        Counts[static_cast<size_t>(x)] > 0)
                        Spacer = G.Teeth[static_cast<size_t>(x)] > 0 ? G.Teeth[static_cast<size_t>(x)] : -1;
                // Subtracts both pitch radii from DRIVER_TO_LEADSCREW in long double; the result
                // must be strictly greater than CLEARANCE_G.
                const long double ClearLead =
                    (static_cast<long double>(c.Machine.DRIVER_TO_LEADSCREW) - G.PR[static_cast<size_t>(j)]) -
                    G.PR[static_cast<size_t>(i)];
                if (c.Machine.ARMB_MIN <= r && r <= c.Machine.ARMB_MAX && ClearLead > c.Machine.CLEARANCE_G &&
                    Setup1PreTestWindow(r, c.Machine).Holds(m) && Spacer > 0)
                    Literal.emplace_back(k, Spacer, r, m);
                ++Counts[static_cast<size_t>(k)];
            }
            // An ASSERT inside the lambda returns only from the lambda. A size mismatch therefore
            // skips the element checks for this pair, but the other pairs and seeds still run.
            ASSERT_EQ(Walked.size(), Literal.size());
            for (size_t x = 0; x < Walked.size(); ++x) {
                EXPECT_EQ(std::get<0>(Walked[x]), std::get<0>(Literal[x]));
                EXPECT_EQ(std::get<1>(Walked[x]), std::get<1>(Literal[x]));
                // Both the r and m distances are compared by their bits, not only by closeness.
                EXPECT_TRUE(SameBits(std::get<2>(Walked[x]), std::get<2>(Literal[x])));
                EXPECT_TRUE(SameBits(std::get<3>(Walked[x]), std::get<3>(Literal[x])));
            }
            Idlers += static_cast<int32_t>(Walked.size());
        });
    }
    // As in the stud test, a floor that keeps the comparison from passing on empty lists.
    EXPECT_GT(Idlers, 1000);
}

// Goes through every index tuple, with K = -1 for setup 2 and an arbitrary valid K = (a + b) % N
// for setup 3. Each product must come within a relative 1e-14 of Feed.
TEST(SearchWalk, FeedShareTimesTheStudsRatiosIsTheFeed) {
    // The windows rest on feed = T(C) * T(E) / T(F) * FeedShare, to far better than their slack of a part in 1e9.
    TTestGearset Set({13, 20, 27, 41, 64, 97, 127}, 2);
    const TWorkingParams M = DefaultWorkingParams();
    const TSearchGears G(Set.Set);
    const TSetupRun Run{G, M, 0, 0, DriverAxisAngle(M)};
    const TStudWalker<2> Two(Run);
    const TStudWalker<3> Three(Run);
    for (int32_t a = 0; a < G.N; ++a)
        for (int32_t b = 0; b < G.N; ++b)
            for (int32_t c = 0; c < G.N; ++c)
                for (int32_t f = 0; f < G.N; ++f)
                    for (int32_t e = 0; e < G.N; ++e) {
                        // T(C) * T(E) / T(F), worked in long double, as the reference for the feed
                        // the walker reports.
                        const long double Part = static_cast<long double>(G.Teeth[static_cast<size_t>(c)]) *
                                                 G.Teeth[static_cast<size_t>(e)] / G.Teeth[static_cast<size_t>(f)];
                        const THorizontalNode H2{a, b, -1, 0};
                        EXPECT_NEAR(Part * Two.FeedShare(H2) / Two.Feed(H2, c, f, e), 1.0L, 1e-14L);
                        const THorizontalNode H3{a, b, (a + b) % G.N, 0};
                        EXPECT_NEAR(Part * Three.FeedShare(H3) / Three.Feed(H3, c, f, e), 1.0L, 1e-14L);
                    }
}

// Forty rounds of random sorted, distinct tooth counts. Each round compares 30 windows from the
// pair and triple indexes against a brute-force scan.
TEST(FeedIndexes, WindowsHoldExactlyThePairsAndTriplesInside) {
    std::mt19937 Rng(7);
    for (int Round = 0; Round < 40; ++Round) {
        std::vector<int32_t> Teeth;
        const int32_t Count = std::uniform_int_distribution<int32_t>(2, 40)(Rng);
        for (int32_t i = 0; i < Count; ++i)
            Teeth.push_back(std::uniform_int_distribution<int32_t>(1, 300)(Rng));
        // Sorting and removing duplicates can leave fewer counts than were drawn, though never
        // none, and the indexes then refer to positions in this sorted list.
        std::sort(Teeth.begin(), Teeth.end());
        Teeth.erase(std::unique(Teeth.begin(), Teeth.end()), Teeth.end());
        const TFeedIndexes X(Teeth);
        const auto Value = [&](int32_t c, int32_t f, int32_t e) {
            return static_cast<double>(static_cast<long double>(Teeth[static_cast<size_t>(c)]) *
                                       Teeth[static_cast<size_t>(e)] / Teeth[static_cast<size_t>(f)]);
        };
        ASSERT_TRUE(X.Pairs.Usable());
        ASSERT_TRUE(X.Triples.Usable());
        const auto Ids = static_cast<int32_t>(Teeth.size());
        for (int Window = 0; Window < 30; ++Window) {
            const double Centre = std::uniform_real_distribution<double>(0.01, 400)(Rng);
            // Half is zero on every third window, which gives a single-point window. Every seventh
            // window sets Low to -1, below every possible ratio.
            const double Half = Centre * std::uniform_real_distribution<double>(0, 0.3)(Rng) * (Window % 3);
            const double Low = Window % 7 == 0 ? -1.0 : Centre - Half;
            const double High = Centre + Half;

            std::vector<std::pair<int32_t, int32_t>> Pairs;
            size_t First = 0;
            size_t Last = 0;
            // Window writes a half-open range [First, Last) of index entries.
            X.Pairs.Window(Low, High, First, Last);
            for (size_t k = First; k < Last; ++k)
                Pairs.emplace_back(X.Pairs.DrivenId(k), X.Pairs.DriverId(k));
            std::sort(Pairs.begin(), Pairs.end());
            std::vector<std::pair<int32_t, int32_t>> PlainPairs;
            // The brute force scans every (f, e) with the ratio e / f rounded once to double. Both
            // lists are sorted by (f, e), so the pairs must match exactly, with nothing extra and
            // nothing left out.
            for (int32_t f = 0; f < Ids; ++f)
                for (int32_t e = 0; e < Ids; ++e) {
                    const double v = static_cast<double>(static_cast<long double>(Teeth[static_cast<size_t>(e)]) /
                                                         Teeth[static_cast<size_t>(f)]);
                    if (v >= Low && v <= High)
                        PlainPairs.emplace_back(f, e);
                }
            EXPECT_EQ(Pairs, PlainPairs);

            std::vector<std::tuple<int32_t, int32_t, int32_t>> Triples;
            X.Triples.Window(Low, High, First, Last);
            for (size_t k = First; k < Last; ++k) {
                int32_t c = 0;
                int32_t f = 0;
                int32_t e = 0;
                X.Triples.Triple(k, c, f, e);
                Triples.emplace_back(c, f, e);
            }
            // In order of value, each no more than a part in a million outside the window.
            for (size_t k = 1; k < Triples.size(); ++k)
                EXPECT_LE(Value(std::get<0>(Triples[k - 1]), std::get<1>(Triples[k - 1]), std::get<2>(Triples[k - 1])),
                          Value(std::get<0>(Triples[k]), std::get<1>(Triples[k]), std::get<2>(Triples[k])) *
                              (1 + 1e-6));
            // Triples may lie slightly outside the window: up to a relative 1e-6 on each side. The
            // bound on Low uses fabs so that it also works when Low is -1.
            for (const auto& [c, f, e] : Triples) {
                EXPECT_GE(Value(c, f, e), Low - std::fabs(Low) * 1e-6);
                EXPECT_LE(Value(c, f, e), High * (1 + 1e-6));
            }
            std::sort(Triples.begin(), Triples.end());
            // Every triple inside is there.
            size_t Inside = 0;
            // Only triples with c < f are required to be present. Each one found inside the window
            // is looked up in the sorted list.
            for (int32_t c = 0; c < Ids; ++c)
                for (int32_t f = c + 1; f < Ids; ++f)
                    for (int32_t e = 0; e < Ids; ++e) {
                        const double v = Value(c, f, e);
                        if (v >= Low && v <= High) {
                            ++Inside;
                            EXPECT_TRUE(std::binary_search(Triples.begin(), Triples.end(), std::make_tuple(c, f, e)));
                        }
                    }
            // Bounds the extra triples near the edges. For example, 50 triples inside allow at
            // most 50 + 5 + 4 = 59 in the list.
            EXPECT_LE(Triples.size(), Inside + Inside / 10 + 4) << "few outside";
        }
    }
}

// Every round tests seven windows around one ratio that really occurs.
TEST(FeedIndexes, PairWindowsOnARatioAndOneDoubleBesideIt) {
    // The search's windows are mostly a few parts in 1e9 wide: on a ratio that occurs, the window holds exactly its
    // pairs, one double beside it none of them, and the quick look never says "none" where there are some.
    std::mt19937 Rng(11);
    for (int Round = 0; Round < 30; ++Round) {
        std::vector<int32_t> Teeth;
        const int32_t Count = std::uniform_int_distribution<int32_t>(2, 120)(Rng);
        for (int32_t i = 0; i < Count; ++i)
            Teeth.push_back(std::uniform_int_distribution<int32_t>(1, 400)(Rng));
        std::sort(Teeth.begin(), Teeth.end());
        Teeth.erase(std::unique(Teeth.begin(), Teeth.end()), Teeth.end());
        const TFeedIndexes X(Teeth);
        ASSERT_TRUE(X.Pairs.Usable());
        const auto Ids = static_cast<int32_t>(Teeth.size());
        const auto Ratio = [&](int32_t f, int32_t e) {
            return static_cast<double>(static_cast<long double>(Teeth[static_cast<size_t>(e)]) /
                                       Teeth[static_cast<size_t>(f)]);
        };
        for (int k = 0; k < 40; ++k) {
            const double r = Ratio(std::uniform_int_distribution<int32_t>(0, Ids - 1)(Rng),
                                   std::uniform_int_distribution<int32_t>(0, Ids - 1)(Rng));
            // The doubles just below and just above r. A window holding only one of them must
            // contain none of the pairs whose ratio is exactly r.
            const double Below = std::nextafter(r, 0.0);
            const double Above = std::nextafter(r, HUGE_VAL);
            const std::pair<double, double> Windows[] = {{r, r},
                                                         {Below, Below},
                                                         {Above, Above},
                                                         {Below, r},
                                                         {r, r * (1 + 1e-9)},
                                                         {r * (1 - 1e-9), Below},
                                                         {r * 1.0001, r * 1.0002}};
            for (const auto& [Low, High] : Windows) {
                std::vector<std::pair<int32_t, int32_t>> Plain;
                for (int32_t f = 0; f < Ids; ++f)
                    for (int32_t e = 0; e < Ids; ++e)
                        if (Ratio(f, e) >= Low && Ratio(f, e) <= High)
                            Plain.emplace_back(f, e);
                size_t First = 0;
                size_t Last = 0;
                X.Pairs.Window(Low, High, First, Last);
                std::vector<std::pair<int32_t, int32_t>> Got;
                for (size_t x = First; x < Last; ++x)
                    Got.emplace_back(X.Pairs.DrivenId(x), X.Pairs.DriverId(x));
                std::sort(Got.begin(), Got.end());
                SCOPED_TRACE(::testing::Message() << Teeth.size() << " tooth counts, window " << Low << " to " << High);
                EXPECT_EQ(Got, Plain);
                // MayHold may answer false only when the brute force found no pair. A true answer
                // over an empty window is allowed.
                const bool May = X.Pairs.MayHold(Low, High);
                EXPECT_TRUE(May || Plain.empty());
            }
        }
    }
}

// FeedIndexesFor hands back an equal pointer for the same tooth counts, and a different one, built
// from B, for different counts.
TEST(FeedIndexes, KeptForTheSameToothCountsAndBuiltAgainForOthers) {
    const std::vector<int32_t> A = {20, 25, 30, 40};
    const std::vector<int32_t> B = {20, 25, 30, 45};
    const auto First = FeedIndexesFor(A);
    EXPECT_EQ(FeedIndexesFor(A), First);
    const auto Other = FeedIndexesFor(B);
    EXPECT_NE(Other, First);
    EXPECT_EQ(Other->Teeth, B);
    // Too many tooth counts to hold every triple: the triple index stands aside, the pair index still serves.
    std::vector<int32_t> Many;
    for (int32_t t = 1; t <= 400; ++t)
        Many.push_back(t);
    // Four hundred distinct counts from 1 to 400: the pair index must still be usable while the
    // triple index is not.
    const TFeedIndexes Big(Many);
    EXPECT_FALSE(Big.Triples.Usable());
    EXPECT_TRUE(Big.Pairs.Usable());
}
