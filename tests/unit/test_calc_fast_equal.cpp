// The fast search against the straight reference search: on randomized gear sets, machines and bands, both must
// give the same trains in the same order with the same Feed and Twist bits, the same progress positions, the same
// stop point, the same CSV bytes, and a gear set whose counts are back where they started.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <limits>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RandomSearchCases.h"
#include "TestGearset.h"
#include "calc/fast/uPairRunner.h"
#include "calc/fast/uSearchGears.h"
#include "calc/fast/uStudWalker.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/run/uCalcRun.h"
#include "calc/text/uCsv.h"

namespace {

using TCase = TRandomCase;

// Opens once, for good: a thread waits on it until another has reached a point. A mutex and a condition variable
// rather than std::latch, whose atomic wait MinGW-w64's libstdc++ 12 can miss (the tests of calc/ run there too).
class TLatch {
public:
    void CountDown() {
        {
            const std::lock_guard<std::mutex> Lock(FMutex);
            FOpen = true;
        }
        FOpened.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> Lock(FMutex);
        FOpened.wait(Lock, [this] { return FOpen; });
    }

private:
    std::mutex FMutex;
    std::condition_variable FOpened;
    bool FOpen = false;
};

struct TRun {
    TACalcParams Solutions;
    int32_t Count = 0;
    std::vector<int32_t> Positions;
    std::vector<int32_t> CountsAfter;
};

// The run's stop rule: more than MAX_CALCS found, or the cancel seen at the CancelAfter-th call.
TCalcProgress StopRule(TRun& r, const TCase& c) {
    return [&r, &c](int32_t Position) {
        r.Positions.push_back(Position);
        const bool Cancelled = c.CancelAfter > 0 && static_cast<int>(r.Positions.size()) >= c.CancelAfter;
        return r.Count <= c.Machine.MAX_CALCS && !Cancelled;
    };
}

// The straight setups in the order and on the spans of a run.
TRun RunReference(TCase& c) {
    TRun r;
    double MinFeed = 0;
    double MaxFeed = 0;
    RunBounds(c.Config, c.Machine, MinFeed, MaxFeed);
    const TCalcProgress Progress = StopRule(r, c);
    ExecuteReferenceSetups(r.Solutions, r.Count, c.Inventory.Set, MinFeed, MaxFeed, c.Config.Setups, Progress,
                           c.Machine);
    r.CountsAfter = c.Inventory.Counts();
    return r;
}

// The fast setups through the run's own ExecuteSetups, told the stop rule's limit as the run tells it.
TRun RunFast(TCase& c) {
    TRun r;
    const TRunnerGuard Guard(c.Threads, c.Limits);
    TStopRule Rule;
    Rule.MaxCount = c.Machine.MAX_CALCS;
    ExecuteSetups(r.Solutions, r.Count, c.Inventory.Set, c.Config, c.Machine, StopRule(r, c), Rule);
    r.CountsAfter = c.Inventory.Counts();
    return r;
}

std::string CsvOf(TACalcParams List, int32_t Count, bool Filter, const TWorkingParams& Machine) {
    if (Filter)
        FilterSolutions(List, Count);
    std::vector<std::vector<std::string>> Rows;
    Rows.emplace_back(SolutionTitles().begin(), SolutionTitles().end());
    const int32_t Shown = ShownCount(Count, Machine.MAX_SOLUTIONS);
    for (int32_t i = 0; i < Shown; ++i) {
        const TSolutionRow Row = FormatSolutionRow(List[static_cast<size_t>(i)], i + 1, Machine.STD_FEED, ".");
        Rows.emplace_back(Row.begin(), Row.end());
    }
    std::ostringstream Out;
    WriteCsv(Out, Rows);
    return Out.str();
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether Setup 1 meets, in this case, a driver and leadscrew gear that come too close while an idler would put
// the stud on the raised arm: only then does the driver's clearance decide anything.
bool DriverClearanceDecides(const TCase& c) {
    const TGearset& Set = c.Inventory.Set;
    const TWorkingParams& m = c.Machine;
    for (const TGearsetItem& Lead : Set)
        for (const TGearsetItem& Driver : Set) {
            const int32_t t = Driver.Gear->Teeth();
            if (Lead.Count < 1 || Driver.Count < 1 || t <= 0 || t > m.MAX_DRIVER ||
                (&Lead == &Driver && Lead.Count < 2))
                continue;
            const long double Gap = (static_cast<long double>(m.DRIVER_TO_LEADSCREW) - Driver.Gear->PitchRadiusMm()) -
                                    Lead.Gear->PitchRadiusMm();
            if (Gap > m.CLEARANCE_G)
                continue;
            for (const TGearsetItem& Idler : Set) {
                const double r = static_cast<double>(static_cast<long double>(Idler.Gear->PitchRadiusMm()) +
                                                     Lead.Gear->PitchRadiusMm());
                if (Idler.Count > 0 && m.ARMB_MIN <= r && r <= m.ARMB_MAX)
                    return true;
            }
        }
    return false;
}

// Setup 3's trains in the case's band that pass every test before the driver's two clearances, counted by which
// one of those two alone drops them: each must drop trains the other keeps, or the cases do not test it. (The stop
// rule is left out: this counts the ground, not a run.)
struct TDriverDrops {
    int32_t LeadOnly = 0; // the driver too close to L only
    int32_t BOnly = 0;    // too close to B only
};

TDriverDrops Setup3DriverDrops(const TCase& c) {
    TDriverDrops Drops;
    double MinFeed = 0;
    double MaxFeed = 0;
    RunBounds(c.Config, c.Machine, MinFeed, MaxFeed);
    const TSearchGears G(c.Inventory.Set);
    const TSetupRun Run{G, c.Machine, MinFeed, MaxFeed, DriverAxisAngle(c.Machine)};
    const TStudWalker<3> W(Run);
    std::vector<int32_t> Counts = G.Counts;
    const auto Take = [&Counts](int32_t i) {
        if (Counts[static_cast<size_t>(i)] < 1)
            return false;
        --Counts[static_cast<size_t>(i)];
        return true;
    };
    const auto Give = [&Counts](int32_t i) { ++Counts[static_cast<size_t>(i)]; };
    for (int32_t a = 0; a < G.N; ++a) {
        if (!Take(a))
            continue;
        for (int32_t b = 0; b < G.N; ++b) {
            if (!Take(b))
                continue;
            W.WalkHorizontal(a, b, Counts, [&](const THorizontalNode& H) {
                return W.WalkStud(H, Counts, [&](int32_t C, double y) {
                    for (int32_t f = 0; f < G.N; ++f) {
                        if (Run.T(f) <= Run.T(C) || !W.DrivenFits(H, C, y, f) || !Take(f))
                            continue;
                        for (int32_t e = 0; e < G.N; ++e) {
                            double Twist = 0;
                            if (Counts[static_cast<size_t>(e)] < 1 ||
                                !FeedPasses(W.Feed(H, C, f, e), MinFeed, MaxFeed) || !W.Twist(y, f, e, Twist))
                                continue;
                            const bool Lead = DriverLeadGap(Run.PR(e), Run.PR(H.L), c.Machine) > c.Machine.CLEARANCE_G;
                            const bool B = DriverStudDriverGap(H.S1, Twist, Run.PR(e), Run.PR(H.B), c.Machine) >
                                           c.Machine.CLEARANCE_G;
                            Drops.LeadOnly += !Lead && B ? 1 : 0;
                            Drops.BOnly += Lead && !B ? 1 : 0;
                        }
                        Give(f);
                    }
                    return true;
                });
            });
            Give(b);
        }
        Give(a);
    }
    return Drops;
}

void ExpectSameRun(const TRun& Fast, const TRun& Ref, const TCase& c) {
    ASSERT_EQ(Fast.Count, Ref.Count);
    EXPECT_EQ(Fast.Solutions.size(), Ref.Solutions.size()) << "the list grows in the same steps";
    for (int32_t i = 0; i < Ref.Count; ++i) {
        const TCalcParams& f = Fast.Solutions[static_cast<size_t>(i)];
        const TCalcParams& r = Ref.Solutions[static_cast<size_t>(i)];
        SCOPED_TRACE(::testing::Message() << "solution " << i);
        ASSERT_EQ(f.Driver, r.Driver);
        ASSERT_EQ(f.Driven1, r.Driven1);
        ASSERT_EQ(f.Driver1, r.Driver1);
        ASSERT_EQ(f.Driven2, r.Driven2);
        ASSERT_EQ(f.Driver2, r.Driver2);
        ASSERT_EQ(f.Leadscrew, r.Leadscrew);
        ASSERT_EQ(f.Setup, r.Setup);
        ASSERT_TRUE(SameBits(f.Feed, r.Feed)) << f.Feed << " against " << r.Feed;
        ASSERT_TRUE(SameBits(f.Twist, r.Twist)) << f.Twist << " against " << r.Twist;
    }
    EXPECT_EQ(Fast.Positions, Ref.Positions);
    EXPECT_EQ(Fast.CountsAfter, Ref.CountsAfter);
    for (const bool Filter : {false, true})
        EXPECT_EQ(CsvOf(Fast.Solutions, Fast.Count, Filter, c.Machine),
                  CsvOf(Ref.Solutions, Ref.Count, Filter, c.Machine))
            << (Filter ? "filtered" : "unfiltered");
}

} // namespace

TEST(CalcFastEqual, RandomizedSetsMachinesAndBands) {
    int32_t WithTrains = 0;
    int32_t Stopped = 0;
    int32_t ClearanceDecides = 0;
    int32_t LeadDecides = 0;
    int32_t BDecides = 0;
    for (uint32_t Seed = 1; Seed <= 400; ++Seed) {
        TCase c = MakeRandomCase(Seed);
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        const std::vector<int32_t> Before = c.Inventory.Counts();
        ClearanceDecides += c.Config.Setups[0] && DriverClearanceDecides(c) ? 1 : 0;
        if (c.Config.Setups[2]) {
            const TDriverDrops Drops = Setup3DriverDrops(c);
            LeadDecides += Drops.LeadOnly > 0 ? 1 : 0;
            BDecides += Drops.BOnly > 0 ? 1 : 0;
        }
        const TRun Ref = RunReference(c);
        const TRun Fast = RunFast(c);
        ExpectSameRun(Fast, Ref, c);
        EXPECT_EQ(Ref.CountsAfter, Before);
        WithTrains += Ref.Count > 0 ? 1 : 0;
        Stopped += Ref.Count > c.Machine.MAX_CALCS || c.CancelAfter > 0 ? 1 : 0;
    }
    // The table must reach the interesting ground: runs that find trains and runs that stop early.
    EXPECT_GE(WithTrains, 80);
    EXPECT_GE(Stopped, 40);
    EXPECT_GE(ClearanceDecides, 100) << "Setup 1 must meet drivers too close to the leadscrew gear";
    EXPECT_GE(LeadDecides, 25) << "Setup 3 must meet drivers too close to the leadscrew gear alone";
    EXPECT_GE(BDecides, 12) << "Setup 3 must meet drivers too close to B alone";
}

TEST(CalcFastEqual, ManyLinesOfFewToothCounts) {
    // A gear list written one line per gear, or with a tooth count on many lines: the fast search passes over the
    // pairs of lines whose tooth counts give no train, and coalesces the progress calls of the pairs it passes over.
    // More lines than a setup's span has positions, so that calls in a row share a position.
    int32_t WithTrains = 0;
    int32_t Shared = 0;
    for (uint32_t Seed = 1; Seed <= 60; ++Seed) {
        TCase c = MakeRandomCase(Seed);
        std::mt19937 Rng(Seed * 7919u);
        const auto Int = [&](int32_t Lo, int32_t Hi) { return std::uniform_int_distribution<int32_t>(Lo, Hi)(Rng); };
        const bool Standard = Int(0, 1) == 0;
        if (Standard) {
            // The lathe as shipped, with its own gears.
            const int32_t MaxCalcs = c.Machine.MAX_CALCS;
            c.Machine = DefaultWorkingParams();
            c.Machine.MAX_CALCS = MaxCalcs;
            c.Summary += ", standard";
        }
        std::vector<int32_t> Pool;
        for (int32_t k = Int(2, 5); k > 0; --k)
            if (Standard)
                Pool.push_back(kStdTeeth[static_cast<size_t>(Int(0, static_cast<int32_t>(kStdTeeth.size()) - 1))]);
            else
                Pool.push_back(
                    c.Inventory.Gears[static_cast<size_t>(Int(0, static_cast<int32_t>(c.Inventory.Gears.size()) - 1))]
                        .Teeth());
        std::vector<int32_t> Lines;
        for (int32_t k = Int(19, 26); k > 0; --k)
            Lines.push_back(Pool[static_cast<size_t>(Int(0, static_cast<int32_t>(Pool.size()) - 1))]);
        if (Int(0, 2) == 0)
            std::sort(Lines.begin(), Lines.end());
        TTestGearset Inventory;
        for (const int32_t Teeth : Lines)
            Inventory.Add(Teeth, Int(0, 9) == 0 ? 0 : Int(1, 3), c.Machine.DP);
        c.Inventory = std::move(Inventory);
        if (Int(0, 1) == 0) {
            // Wide, so that some pairs give trains and others do not.
            c.Config.XOverYRun = false;
            c.Config.LowFeed = 0.05 * Int(1, 20);
            c.Config.HighFeed = c.Config.LowFeed * Int(2, 4);
            c.Summary += ", wide";
        }
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary << ", " << Lines.size()
                                          << " lines of " << Pool.size() << " tooth counts");
        const std::vector<int32_t> Before = c.Inventory.Counts();
        const TRun Ref = RunReference(c);
        const TRun Fast = RunFast(c);
        ExpectSameRun(Fast, Ref, c);
        EXPECT_EQ(Ref.CountsAfter, Before);
        WithTrains += Ref.Count > 0 ? 1 : 0;
        for (size_t k = 1; k < Ref.Positions.size(); ++k)
            if (Ref.Positions[k] == Ref.Positions[k - 1]) {
                ++Shared;
                break;
            }
    }
    EXPECT_GE(WithTrains, 15);
    EXPECT_GE(Shared, 5) << "calls in a row must share a position with a different count";
}

TEST(CalcFastEqual, BandEdgesOnTheToleranceOfFeedsThatOccur) {
    // Bounds that put a train's feed exactly on the widened band edge, and one double either side: the pre-filters
    // of the fast search must keep every train the exact test keeps.
    const std::vector<int32_t> Teeth = {20, 25, 30, 35, 40, 45, 50, 60, 75};
    auto Fresh = [&] {
        TCase c;
        c.Machine = DefaultWorkingParams();
        for (const int32_t t : Teeth)
            c.Inventory.Add(t, 1, 20);
        return c;
    };
    TCase All = Fresh();
    All.Config.LowFeed = 0;
    All.Config.HighFeed = 100;
    const TRun Everything = RunReference(All);
    ASSERT_GT(Everything.Count, 100);

    const double Inf = std::numeric_limits<double>::infinity();
    int32_t OnEdge = 0;
    for (int32_t i = 0; i < Everything.Count; i += Everything.Count / 12) {
        const long double Feed = Everything.Solutions[static_cast<size_t>(i)].Feed;
        const double LowEdge = static_cast<double>(Feed + 1e-10L);
        const double HighEdge = static_cast<double>(Feed - 1e-10L);
        struct TBand {
            double Low, High;
        };
        std::vector<TBand> Bands;
        for (const double Edge : {std::nextafter(LowEdge, 0.0), LowEdge, std::nextafter(LowEdge, Inf)})
            Bands.push_back({Edge, 100.0});
        for (const double Edge : {std::nextafter(HighEdge, 0.0), HighEdge, std::nextafter(HighEdge, Inf)})
            Bands.push_back({0.0, Edge});
        for (const TBand& Band : Bands) {
            TCase c = Fresh();
            c.Config.LowFeed = Band.Low;
            c.Config.HighFeed = Band.High;
            SCOPED_TRACE(::testing::Message() << std::setprecision(17) << "feed " << static_cast<double>(Feed)
                                              << " band " << Band.Low << " to " << Band.High);
            const TRun Ref = RunReference(c);
            const TRun Fast = RunFast(c);
            ExpectSameRun(Fast, Ref, c);
            for (int32_t k = 0; k < Ref.Count; ++k)
                OnEdge += Ref.Solutions[static_cast<size_t>(k)].Feed == static_cast<double>(Feed) ? 1 : 0;
        }
    }
    EXPECT_GT(OnEdge, 0) << "some train must sit on an edge and be kept";
}

TEST(CalcFastEqual, StopAtEveryEarlyCallOnTheStandardSet) {
    // Every stop point over the first pairs of every setup, with more threads than pairs in flight at once.
    for (int CancelAfter = 1; CancelAfter <= 30; ++CancelAfter)
        for (const int32_t Threads : {1, 2, 4}) {
            TCase c;
            c.Machine = DefaultWorkingParams();
            for (const int32_t Teeth : kStdTeeth)
                c.Inventory.Add(Teeth, 2, 20);
            c.Config.LowFeed = 0.1;
            c.Config.HighFeed = 20;
            c.CancelAfter = CancelAfter;
            c.Threads = Threads;
            c.Limits.AloneFor = std::chrono::microseconds(0);
            SCOPED_TRACE(::testing::Message() << "cancel at " << CancelAfter << ", threads " << Threads);
            const TRun Ref = RunReference(c);
            const TRun Fast = RunFast(c);
            ExpectSameRun(Fast, Ref, c);
        }
}

TEST(CalcFastEqual, AnErrorFromTheCallbackKeepsWhatCameBefore) {
    // A callback that throws ends the search there; the trains of the pairs before it stay in the list.
    for (size_t s = 0; s < SetupTable.size(); ++s)
        for (const int32_t Threads : {1, 3}) {
            TTestGearset Inventory;
            for (const int32_t Teeth : kStdTeeth)
                Inventory.Add(Teeth, 1, 20);
            auto Run = [&](const TCalc& Calc, TRun& r) {
                const TWorkingParams Machine = DefaultWorkingParams();
                EXPECT_THROW(Calc.Calculate(
                                 r.Solutions, r.Count, Inventory.Set, 0.1, 20, 0, 1000,
                                 [&](int32_t Position) {
                                     r.Positions.push_back(Position);
                                     if (r.Positions.size() == 40)
                                         throw std::runtime_error("from the callback");
                                     return true;
                                 },
                                 Machine),
                             std::runtime_error);
                for (TGearsetItem& Item : Inventory.Set)
                    Item.Count = 1; // the straight search leaves its copies taken
            };
            TRun Ref;
            TRun Got;
            Run(*SetupReferences[s], Ref);
            {
                TPairRunnerLimits Limits;
                Limits.AloneFor = std::chrono::microseconds(0);
                const TRunnerGuard Guard(Threads, Limits);
                Run(*SetupTable[s].Calc, Got);
            }
            SCOPED_TRACE(::testing::Message() << SetupTable[s].Name << ", threads " << Threads);
            ASSERT_EQ(Got.Count, Ref.Count);
            EXPECT_EQ(Got.Positions, Ref.Positions);
            for (int32_t i = 0; i < Ref.Count; ++i)
                EXPECT_TRUE(
                    SameBits(Got.Solutions[static_cast<size_t>(i)].Twist, Ref.Solutions[static_cast<size_t>(i)].Twist));
        }
}

TEST(CalcFastEqual, ACancelDropsThePairInHandAndSearchesNothingAfter) {
    // The cancel flag is set at the k-th progress call, which still answers go on: the run then ends at that call
    // or, when the next pair was already searched whole, at the one after. Either way the list, the positions and
    // the counts are the straight search's up to that call, and nothing comes after.
    int32_t Cancelled = 0;
    for (uint32_t Seed = 1; Seed <= 300; ++Seed) {
        TCase c = MakeRandomCase(Seed);
        if (c.CancelAfter == 0)
            continue;
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        const std::vector<int32_t> Before = c.Inventory.Counts();
        // The straight search with the MAX_CALCS rule alone, and the count after each of its calls.
        const int CancelAt = c.CancelAfter;
        c.CancelAfter = 0;
        TRun Ref;
        std::vector<int32_t> CountAfter;
        {
            double MinFeed = 0;
            double MaxFeed = 0;
            RunBounds(c.Config, c.Machine, MinFeed, MaxFeed);
            const TCalcProgress Progress = [&](int32_t Position) {
                Ref.Positions.push_back(Position);
                CountAfter.push_back(Ref.Count);
                return Ref.Count <= c.Machine.MAX_CALCS;
            };
            ExecuteReferenceSetups(Ref.Solutions, Ref.Count, c.Inventory.Set, MinFeed, MaxFeed, c.Config.Setups,
                                   Progress, c.Machine);
        }

        TRun Fast;
        std::atomic<bool> Cancel{false};
        {
            const TRunnerGuard Guard(c.Threads, c.Limits);
            TStopRule Rule;
            Rule.MaxCount = c.Machine.MAX_CALCS;
            Rule.Cancel = &Cancel;
            const TCalcProgress Progress = [&](int32_t Position) {
                Fast.Positions.push_back(Position);
                const bool WasCancelled = Cancel.load();
                if (static_cast<int>(Fast.Positions.size()) == CancelAt)
                    Cancel.store(true);
                return Fast.Count <= c.Machine.MAX_CALCS && !WasCancelled;
            };
            ExecuteSetups(Fast.Solutions, Fast.Count, c.Inventory.Set, c.Config, c.Machine, Progress, Rule);
        }
        EXPECT_EQ(c.Inventory.Counts(), Before) << "the gear set is whole again";
        const size_t Calls = Fast.Positions.size();
        ASSERT_LE(Calls, Ref.Positions.size());
        EXPECT_TRUE(std::equal(Fast.Positions.begin(), Fast.Positions.end(), Ref.Positions.begin()));
        if (static_cast<size_t>(CancelAt) <= Ref.Positions.size()) {
            EXPECT_GE(Calls, static_cast<size_t>(CancelAt));
            EXPECT_LE(Calls, static_cast<size_t>(CancelAt) + 1);
            ++Cancelled;
        }
        const int32_t Expected = Calls == 0 ? 0 : CountAfter[Calls - 1];
        ASSERT_EQ(Fast.Count, Expected);
        for (int32_t i = 0; i < Expected; ++i) {
            const TCalcParams& f = Fast.Solutions[static_cast<size_t>(i)];
            const TCalcParams& r = Ref.Solutions[static_cast<size_t>(i)];
            ASSERT_TRUE(f.Driver == r.Driver && f.Driven1 == r.Driven1 && f.Driver1 == r.Driver1 &&
                        f.Driven2 == r.Driven2 && f.Driver2 == r.Driver2 && f.Leadscrew == r.Leadscrew &&
                        SameBits(f.Feed, r.Feed) && SameBits(f.Twist, r.Twist))
                << "solution " << i;
        }
    }
    EXPECT_GE(Cancelled, 20);
}

TEST(PairRunner, NoPairIsSearchedPastWhereTheStopRuleEndsTheRun) {
    // Each pair gives one train, so the run ends at the pair that takes the count past MaxCount. Pairs ahead are
    // claimed only while the trains committed and held stay within MaxCount, so at most one pair per other thread
    // can be under way beyond that pair.
    const int32_t N = 40;
    const std::vector<int32_t> Counts(N, 2);
    for (const int32_t Threads : {1, 2, 3})
        for (const int32_t MaxCount : {-1, 0, 5, 300, 1200}) {
            TPairRunnerLimits Limits;
            Limits.AloneFor = std::chrono::microseconds(0);
            const TRunnerGuard Guard(Threads, Limits);
            std::atomic<int64_t> Furthest{-1};
            const TPairSearch Search = [&](int32_t a, int32_t b, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                           const TPairControl&) {
                const int64_t p = static_cast<int64_t>(a) * N + b;
                int64_t Seen = Furthest.load();
                while (p > Seen && !Furthest.compare_exchange_weak(Seen, p)) {
                }
                Out.push_back({.Driver = a, .Leadscrew = b, .Setup = 1});
            };
            TACalcParams List;
            int32_t Count = 0;
            int32_t Calls = 0;
            TStopRule Rule;
            Rule.MaxCount = MaxCount;
            SearchPairsInOrder(
                List, Count, Counts, 0, 1000,
                [&](int32_t) {
                    ++Calls;
                    return Count <= MaxCount;
                },
                {}, Search, Rule);
            SCOPED_TRACE(::testing::Message() << Threads << " threads, MaxCount " << MaxCount);
            const int64_t StopPair = std::max<int64_t>(MaxCount + 1, 1) - 1;
            EXPECT_EQ(Calls, StopPair + 1);
            EXPECT_EQ(Count, StopPair + 1);
            for (int32_t i = 0; i < Count; ++i)
                EXPECT_EQ(static_cast<int64_t>(List[static_cast<size_t>(i)].Driver) * N +
                              List[static_cast<size_t>(i)].Leadscrew,
                          i);
            EXPECT_LE(Furthest.load(), StopPair + Threads - 1);
        }
}

TEST(PairRunner, APairAheadThatGrowsTooBigIsSearchedAgainInItsTurn) {
    // Every pair gives many trains and a pair ahead may hold none: each is put off and searched again when its turn
    // comes, and the list is the same as one pair after the other.
    const int32_t N = 12;
    const std::vector<int32_t> Counts(N, 1);
    const TPairSearch Search = [&](int32_t a, int32_t b, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                   const TPairControl& Control) {
        for (int32_t k = 0; k < 50; ++k) {
            if (!Control.GoOn(Out.size()))
                return;
            Out.push_back({.Driver = a, .Driven1 = b, .Driver1 = k, .Setup = 1});
        }
    };
    const auto Run = [&](int32_t Threads, const TPairRunnerLimits& Limits) {
        const TRunnerGuard Guard(Threads, Limits);
        TACalcParams List;
        int32_t Count = 0;
        std::vector<int32_t> Positions;
        SearchPairsInOrder(
            List, Count, Counts, 0, 1000,
            [&](int32_t Position) {
                Positions.push_back(Position);
                return true;
            },
            {}, Search);
        std::vector<std::array<int32_t, 3>> Teeth;
        for (int32_t i = 0; i < Count; ++i)
            Teeth.push_back({List[static_cast<size_t>(i)].Driver, List[static_cast<size_t>(i)].Driven1,
                             List[static_cast<size_t>(i)].Driver1});
        return std::make_pair(Teeth, Positions);
    };
    const auto Serial = Run(1, {});
    ASSERT_EQ(Serial.first.size(), static_cast<size_t>(N * (N - 1) * 50));
    TPairRunnerLimits Tight;
    Tight.AloneFor = std::chrono::microseconds(0);
    Tight.MostHeldByAPair = 0;
    Tight.MostHeldAhead = 10;
    for (const int32_t Threads : {2, 3})
        EXPECT_EQ(Run(Threads, Tight), Serial) << Threads << " threads";
}

TEST(PairRunner, PairsAheadHoldTheirShareOfTheTrainsAheadSoMoreThreadsHoldNoMore) {
    // With four threads, each pair ahead may hold a quarter of what all pairs ahead may hold together (200 trains
    // here), however much more one pair alone may. A pair's search asks the control whether it may hold 201: a pair
    // ahead must hear no, and then whether it may hold 1 001 (the limit of one pair alone) only as the pair being
    // committed.
    const int32_t N = 24;
    const std::vector<int32_t> Counts(N, 1);
    std::atomic<int32_t> Uncapped{0};
    const TPairSearch Search = [&](int32_t a, int32_t b, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                   const TPairControl& Control) {
        if (!Control.GoOn(201))
            return; // put off, searched again in its turn
        if (!Control.GoOn(1001)) {
            Uncapped.fetch_add(1);
            return;
        }
        Out.push_back({.Driver = a, .Leadscrew = b, .Setup = 1});
    };
    TPairRunnerLimits Limits;
    Limits.AloneFor = std::chrono::microseconds(0);
    Limits.MostHeldByAPair = 1000;
    Limits.MostHeldAhead = 800;
    const TRunnerGuard Guard(4, Limits);
    TACalcParams List;
    int32_t Count = 0;
    SearchPairsInOrder(List, Count, Counts, 0, 1000, {}, {}, Search);
    ASSERT_EQ(Count, N * (N - 1));
    for (int32_t i = 0; i < Count; ++i)
        EXPECT_EQ(List[static_cast<size_t>(i)].Driver * N + List[static_cast<size_t>(i)].Leadscrew,
                  i / (N - 1) * N + i % (N - 1) + (i % (N - 1) >= i / (N - 1) ? 1 : 0));
    EXPECT_EQ(Uncapped.load(), 0);
}

TEST(PairRunner, APairAheadWhoseTurnComesWhileItIsSearchedStillHoldsNoMoreThanAPairAhead) {
    // Three gears: the pair (0, 2) waits, as the pair being committed, until a helper has begun (1, 0); that search
    // waits until (0, 2) is committed, so that its own turn has come, and then asks whether it may hold more than a
    // pair ahead. Only the committing thread hands trains over, so it must hear no (and the pair is searched again in
    // its turn): a pair whose turn came while a helper had it once held every train it found.
    // The helper can be quicker than the committing thread and take (0, 2) itself, and then the committing thread
    // takes (1, 0): that run never meets the case, so the run is made again until a helper has asked.
    const int32_t N = 3;
    const std::vector<int32_t> Counts(N, 1);
    const std::thread::id Committing = std::this_thread::get_id();
    int32_t Probed = 0;
    for (int32_t Attempt = 0; Attempt < 20 && Probed == 0; ++Attempt) {
        TLatch HelperBegan;   // a helper has begun (1, 0)
        TLatch HeadCommitted; // (0, 2) is committed: the second progress call has come
        std::atomic<bool> HelperHasIt{false};
        std::atomic<int32_t> Calls{0};
        std::atomic<int32_t> Asked{0};
        std::atomic<int32_t> Allowed{0};
        const TPairSearch Search = [&](int32_t a, int32_t b, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                       const TPairControl& Control) {
            // On the committing thread the pair is the one being committed, which may hold any number.
            if (a == 0 && b == 2 && std::this_thread::get_id() == Committing)
                HelperBegan.Wait();
            if (a == 1 && b == 0 && std::this_thread::get_id() != Committing && !HelperHasIt.exchange(true)) {
                HelperBegan.CountDown();
                HeadCommitted.Wait();
                Asked.fetch_add(1);
                if (!Control.GoOn(PairRunnerLimits().MostHeldByAPair + 1))
                    return;
                Allowed.fetch_add(1);
            }
            Out.push_back({.Driver = a, .Leadscrew = b, .Setup = 1});
        };
        TPairRunnerLimits Limits;
        Limits.AloneFor = std::chrono::microseconds(0);
        const TRunnerGuard Guard(2, Limits);
        TACalcParams List;
        int32_t Count = 0;
        SearchPairsInOrder(
            List, Count, Counts, 0, 1000,
            [&](int32_t) {
                if (Calls.fetch_add(1) + 1 == 2)
                    HeadCommitted.CountDown();
                return true;
            },
            {}, Search);
        ASSERT_EQ(Count, N * (N - 1));
        EXPECT_EQ(List[2].Driver, 1);
        EXPECT_EQ(List[2].Leadscrew, 0);
        EXPECT_EQ(Allowed.load(), 0);
        Probed += Asked.load();
    }
    EXPECT_GT(Probed, 0) << "no helper searched (1, 0) while its turn came";
}

namespace {

// Ends the test process with a message when the work it guards has not ended within the limit, so that a runner
// that hangs fails the test instead of holding the suite until CTest's own timeout.
class THangGuard {
public:
    THangGuard(std::chrono::seconds Limit, const char* What)
        : FWatch([this, Limit, What] {
              std::unique_lock<std::mutex> Lock(FMutex);
              if (!FEnded.wait_for(Lock, Limit, [this] { return FDone; })) {
                  std::fprintf(stderr, "%s: not done after %lld s, it hangs\n", What,
                               static_cast<long long>(Limit.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~THangGuard() {
        {
            const std::lock_guard<std::mutex> Lock(FMutex);
            FDone = true;
        }
        FEnded.notify_all();
        FWatch.join();
    }
    THangGuard(const THangGuard&) = delete;
    THangGuard& operator=(const THangGuard&) = delete;

private:
    std::mutex FMutex;
    std::condition_variable FEnded;
    bool FDone = false;
    std::thread FWatch; // last: it starts once the rest is made
};

} // namespace

TEST(PairRunner, MorePairsThanItsRingWithTheWholeWindowOpenKeepTheSerialOrder) {
    // A window wider than the ring can hang the runner: then the guard fails the test.
    const THangGuard Guard(std::chrono::seconds(120), "PairRunner ring test");
    // 48 gears give 2 304 pairs, more than the runner holds in flight at once. With the window as wide as the limits
    // allow, helpers run far ahead of two slow pairs: a window one wider than the ring would hand one slot to two
    // pairs, losing or repeating trains, or hang.
    const int32_t N = 48;
    const std::vector<int32_t> Counts(N, 2);
    const TPairSearch Search = [](int32_t a, int32_t b, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                  const TPairControl&) {
        if (a == 0 && b == 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (a == 1 && b == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Out.push_back({.Driver = a, .Leadscrew = b, .Setup = 1});
    };
    const auto Run = [&](int32_t Threads, const TPairRunnerLimits& Limits) {
        const TRunnerGuard Guard(Threads, Limits);
        TACalcParams List;
        int32_t Count = 0;
        SearchPairsInOrder(List, Count, Counts, 0, 1000, {}, {}, Search);
        std::vector<std::pair<int32_t, int32_t>> Pairs;
        for (int32_t i = 0; i < Count; ++i)
            Pairs.emplace_back(List[static_cast<size_t>(i)].Driver, List[static_cast<size_t>(i)].Leadscrew);
        return Pairs;
    };
    const auto Serial = Run(1, {});
    ASSERT_EQ(Serial.size(), static_cast<size_t>(N * N));
    TPairRunnerLimits Open;
    Open.AloneFor = std::chrono::microseconds(0);
    Open.LeastWindowPerThread = int64_t{1} << 30;
    Open.MostHeldAhead = int64_t{1} << 40;
    for (const int32_t Threads : {2, 3})
        EXPECT_EQ(Run(Threads, Open), Serial) << Threads << " threads";
}

TEST(PairRunner, PairsOfBarrenToothCountsAreNeverSearchedAndTheirCallsCoalesce) {
    // 600 lines of six tooth counts: only the pairs of lines of tooth counts (21, 24) and (25, 25) give a train. The
    // runner searches no other pair of lines, and makes the calls of the rest once per position and count.
    const int32_t N = 600;
    TTestGearset Inventory;
    for (int32_t i = 0; i < N; ++i)
        Inventory.Add(20 + i % 6, 1);
    const TSearchGears Lines(Inventory.Set);
    const auto Fertile = [](int32_t A, int32_t B) { return (A == 21 && B == 24) || (A == 25 && B == 25); };
    std::atomic<int64_t> Searched{0};
    const TPairSearch Search = [&](int32_t a, int32_t b, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                   const TPairControl&) {
        Searched.fetch_add(1);
        if (Fertile(Lines.Teeth[static_cast<size_t>(a)], Lines.Teeth[static_cast<size_t>(b)]))
            Out.push_back({.Driver = a, .Leadscrew = b, .Setup = 2});
    };
    TBarrenPairs Barren;
    Barren.Lines = &Lines;
    for (size_t Id = 0; Id < Lines.Distinct.size(); ++Id)
        Barren.ToothCounts.push_back(N / 6);
    Barren.Search = [&](int32_t A, int32_t B, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                        const TPairControl&) {
        if (Fertile(Lines.Distinct[static_cast<size_t>(A)], Lines.Distinct[static_cast<size_t>(B)]))
            Out.push_back({});
    };

    // One call per pair of lines, as the straight loops make them, then coalesced.
    std::vector<std::pair<int32_t, int32_t>> Pairs;
    std::vector<int32_t> Expected;
    int32_t Count = 0;
    const TCalcProgress Record = [&](int32_t Position) {
        Expected.push_back(Position);
        return true;
    };
    const TCalcProgress Coalesced = CoalescedProgress(Record, Count);
    for (int32_t a = 0; a < N; ++a)
        for (int32_t b = 0; b < N; ++b) {
            if (a == b)
                continue;
            if (Fertile(Lines.Teeth[static_cast<size_t>(a)], Lines.Teeth[static_cast<size_t>(b)])) {
                Pairs.emplace_back(a, b);
                ++Count;
            }
            Coalesced(ProgressPosition(a, b, N, 333, 666));
        }
    ASSERT_LT(Expected.size(), static_cast<size_t>(N) * N / 10);

    for (const int32_t Threads : {1, 2, 3}) {
        TPairRunnerLimits Limits;
        Limits.AloneFor = std::chrono::microseconds(0);
        const TRunnerGuard Guard(Threads, Limits);
        Searched.store(0);
        TACalcParams List;
        int32_t Got = 0;
        std::vector<int32_t> Positions;
        SearchPairsInOrder(
            List, Got, Lines.Counts, 333, 666,
            [&](int32_t Position) {
                Positions.push_back(Position);
                return true;
            },
            {}, Search, {}, &Barren);
        SCOPED_TRACE(::testing::Message() << Threads << " threads");
        ASSERT_EQ(Got, static_cast<int32_t>(Pairs.size()));
        for (int32_t i = 0; i < Got; ++i)
            EXPECT_EQ(std::make_pair(List[static_cast<size_t>(i)].Driver, List[static_cast<size_t>(i)].Leadscrew),
                      Pairs[static_cast<size_t>(i)]);
        EXPECT_EQ(Searched.load(), static_cast<int64_t>(Pairs.size()));
        EXPECT_EQ(Positions, Expected);
    }
}

TEST(PairRunner, APairWithVeryManyTrainsHandsThemToTheSinkInPieces) {
    // One pair finds 200 000 trains: a run with a sink never holds them all, and the sink gets every one, in order.
    class TRecordingSink : public TTrainSink {
    public:
        void Take(const TCalcParams* Trains, size_t Count) override {
            Largest = std::max(Largest, Count);
            for (size_t i = 0; i < Count; ++i)
                Ok = Ok && Trains[i].Driver1 == static_cast<int32_t>(Total++ % 1000);
        }
        int64_t Count() const override { return Total; }
        int64_t Total = 0;
        size_t Largest = 0;
        bool Ok = true;
    };
    const std::vector<int32_t> Counts(2, 1);
    const TPairSearch Search = [](int32_t a, int32_t, std::vector<int32_t>&, std::vector<TCalcParams>& Out,
                                  const TPairControl& Control) {
        const int32_t Trains = a == 0 ? 200000 : 1000;
        for (int32_t k = 0; k < Trains; ++k) {
            if (!Control.GoOn(Out.size()))
                return;
            Out.push_back({.Driver = a, .Driver1 = k % 1000, .Setup = 1});
        }
    };
    for (const int32_t Threads : {1, 2}) {
        const TRunnerGuard Guard(Threads, {});
        TRecordingSink Sink;
        TStopRule Rule;
        Rule.Sink = &Sink;
        TACalcParams List;
        int32_t Count = 0;
        SearchPairsInOrder(List, Count, Counts, 0, 1000, {}, {}, Search, Rule);
        EXPECT_EQ(Sink.Total, 201000) << Threads;
        EXPECT_TRUE(Sink.Ok) << Threads;
        EXPECT_LE(Sink.Largest, TPairControl::HandOverAt) << Threads;
        EXPECT_EQ(Count, 0) << "the list is left alone";
        EXPECT_TRUE(List.empty());
    }
}

TEST(PairRunner, OnePoolServesEveryJobAndAJobInsideAJobRunsOnItsOwnThread) {
    SetSearchThreads(3);
    std::atomic<int32_t> Ran{0};
    std::atomic<int32_t> InnerHelpers{-1};
    {
        const TPoolJob Outer(2, [&](int32_t Worker) {
            EXPECT_GE(Worker, 1);
            Ran.fetch_add(1);
            const TPoolJob Inner(2, [&](int32_t) { Ran.fetch_add(100); });
            InnerHelpers.store(Inner.Helpers());
        });
        EXPECT_EQ(Outer.Helpers(), 2);
    }
    // The destructor waited for both helpers; the pool was busy for the jobs they started.
    EXPECT_EQ(Ran.load(), 2);
    EXPECT_EQ(InnerHelpers.load(), 0);
    // Free again for the next job.
    const TPoolJob Next(1, [&](int32_t) { Ran.fetch_add(1); });
    EXPECT_EQ(Next.Helpers(), 1);
    SetSearchThreads(0);
}
