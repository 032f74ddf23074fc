// The fast search against the straight reference search: on randomized gear sets, machines and bands, both must
// give the same trains in the same order with the same Feed and Twist bits, the same progress positions, the same
// stop point, the same CSV bytes, and a gear set whose counts are back where they started.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "uCalc1.h"
#include "uCalc2.h"
#include "uCalc3.h"
#include "uCalcRef1.h"
#include "uCalcRef2.h"
#include "uCalcRef3.h"
#include "uCalcRun.h"
#include "uCsv.h"
#include "uPairRunner.h"

namespace {

// One randomized case: a gear set, a machine, a band and how the run is stopped.
struct TCase {
    TTestGearset Inventory;
    TWorkingParams Machine;
    TRunConfig Config;
    int CancelAfter = 0; // cancel at this progress call; 0 = never
    int32_t Threads = 0;
    std::string Summary;
};

double Pick(std::mt19937& Rng, std::initializer_list<double> Values) {
    std::uniform_int_distribution<size_t> d(0, Values.size() - 1);
    return *(Values.begin() + d(Rng));
}

TCase MakeCase(uint32_t Seed) {
    std::mt19937 Rng(Seed);
    auto Uniform = [&](double Lo, double Hi) { return std::uniform_real_distribution<double>(Lo, Hi)(Rng); };
    auto Int = [&](int32_t Lo, int32_t Hi) { return std::uniform_int_distribution<int32_t>(Lo, Hi)(Rng); };
    auto Chance = [&](double p) { return Uniform(0, 1) < p; };

    TCase c;
    TWorkingParams& m = c.Machine;
    m = DefaultWorkingParams();
    m.XOFFSET = Uniform(-80, -45);
    m.YOFFSET = Uniform(70, 110);
    m.DRIVER_TO_LEADSCREW = DriverToLeadscrew(m.XOFFSET, m.YOFFSET);
    m.ARMA_MIN = Uniform(25, 50);
    m.ARMA_MAX = Uniform(65, 110);
    m.ARMB_MIN = Uniform(25, 50);
    m.ARMB_MAX = Uniform(95, 140);
    m.ROTATE_MIN = Uniform(-35, -5);
    m.ROTATE_MAX = Uniform(3, 30);
    m.CLEARANCE = Uniform(2, 20);
    m.CLEARANCE_G = Chance(0.03) ? std::nan("") : Uniform(0, 5);
    m.MAX_DRIVER = Chance(0.3) ? 127 : Int(35, 130);
    m.DP = Chance(0.04) ? -20 : Pick(Rng, {20, 16, 24, 12, 32, 26.5});
    m.STD_FEED = Chance(0.06) ? Pick(Rng, {0.0, -3.175, 1e40, std::numeric_limits<double>::infinity()})
                              : Pick(Rng, {3.175, 2.0, 1.5, 4.2333333333333333, 6.35, 5.08});
    m.MAX_CALCS = Chance(0.3) ? Int(0, 80) : 50000;

    // Small sets (the reference is slow), with repeated tooth counts and now and then a toothless gear.
    const int32_t N = Int(3, 11);
    for (int32_t i = 0; i < N; ++i) {
        int32_t Teeth = Int(10, 130);
        if (Chance(0.3))
            Teeth = static_cast<int32_t>(Pick(Rng, {20, 24, 25, 30, 40, 48, 50, 60, 127}));
        if (Chance(0.06))
            Teeth = 0;
        c.Inventory.Add(Teeth, Chance(0.05) ? 0 : Int(1, 6), m.DP);
    }

    // A feed some train of the set could give, to aim narrow bands at.
    auto TeethAt = [&](int32_t i) { return std::max(1, c.Inventory.Gears[static_cast<size_t>(i)].Teeth()); };
    const double Hit = static_cast<double>(static_cast<long double>(std::fabs(m.STD_FEED)) * TeethAt(Int(0, N - 1)) /
                                           TeethAt(Int(0, N - 1)) * TeethAt(Int(0, N - 1)) / TeethAt(Int(0, N - 1)));
    const double Inf = std::numeric_limits<double>::infinity();
    TRunConfig& Config = c.Config;
    const int Band = Int(0, 9);
    if (Band <= 3) {
        const double HalfWidth = Pick(Rng, {0.0, 1e-11, 1e-9, 1e-6, 1e-3});
        Config.LowFeed = Hit - HalfWidth;
        Config.HighFeed = Hit + HalfWidth;
        c.Summary = "narrow";
    } else if (Band <= 5) {
        Config.LowFeed = Uniform(0.05, 2);
        Config.HighFeed = Uniform(2, 12);
        c.Summary = "wide";
    } else if (Band <= 7) {
        Config.XOverYRun = true;
        Config.RedValue = Int(1, 130);
        Config.OverValue = Int(1, 130);
        c.Summary = "X / Y";
    } else {
        const int Odd = Int(0, 4);
        const double Low[] = {2.0, 0.0, std::nan(""), -Inf, Hit};
        const double High[] = {1.0, Inf, 5.0, std::nan(""), Hit};
        Config.LowFeed = Low[Odd];
        Config.HighFeed = High[Odd];
        c.Summary = "odd band " + std::to_string(Odd);
    }
    Config.Setup1 = !Chance(0.15);
    Config.Setup2 = !Chance(0.15);
    Config.Setup3 = !Chance(0.15);
    c.CancelAfter = Chance(0.2) ? Int(1, 120) : 0;
    c.Threads = Int(1, 3);
    // Now and then a clearance that the case's own gears produce, so that trains sit exactly on a bound, and now and
    // then a negative CLEARANCE_G (a machine file may hold one), which lets gears that should not meet overlap.
    const auto AnyRadius = [&] {
        return static_cast<long double>(c.Inventory.Gears[static_cast<size_t>(Int(0, N - 1))].PitchRadiusMm());
    };
    if (Chance(0.25)) {
        const long double A = AnyRadius(), B = AnyRadius(), C = AnyRadius();
        m.CLEARANCE = static_cast<double>(Chance(0.5) ? (A + B) - C : static_cast<double>(A + B) - C);
    }
    const int Gap = Int(0, 9);
    if (Gap <= 2) {
        const long double A = AnyRadius(), B = AnyRadius(), C = AnyRadius(), D = AnyRadius();
        m.CLEARANCE_G = static_cast<double>(((A + B) - C) - D);
    } else if (Gap <= 4) {
        const long double A = AnyRadius(), B = AnyRadius();
        m.CLEARANCE_G = static_cast<double>((m.DRIVER_TO_LEADSCREW - A) - B);
    } else if (Gap == 5) {
        m.CLEARANCE_G = -Uniform(0, 20);
    }
    c.Summary += ", " + std::to_string(N) + " gears, DP " + std::to_string(m.DP) + ", STD_FEED " +
                 std::to_string(m.STD_FEED) + ", MAX_CALCS " + std::to_string(m.MAX_CALCS) + ", cancel at " +
                 std::to_string(c.CancelAfter) + ", threads " + std::to_string(c.Threads);
    return c;
}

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
    if (c.Config.Setup1)
        Calc1Ref.Calculate(r.Solutions, r.Count, c.Inventory.Set, MinFeed, MaxFeed, 0, 333, Progress, c.Machine);
    if (c.Config.Setup2)
        Calc2Ref.Calculate(r.Solutions, r.Count, c.Inventory.Set, MinFeed, MaxFeed, 333, 666, Progress, c.Machine);
    if (c.Config.Setup3)
        Calc3Ref.Calculate(r.Solutions, r.Count, c.Inventory.Set, MinFeed, MaxFeed, 666, 1000, Progress, c.Machine);
    r.CountsAfter = c.Inventory.Counts();
    return r;
}

// The fast setups through the run's own ExecuteSetups.
TRun RunFast(TCase& c) {
    TRun r;
    SetSearchThreads(c.Threads);
    ExecuteSetups(r.Solutions, r.Count, c.Inventory.Set, c.Config, c.Machine, StopRule(r, c));
    SetSearchThreads(0);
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
    for (uint32_t Seed = 1; Seed <= 400; ++Seed) {
        TCase c = MakeCase(Seed);
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ": " << c.Summary);
        const std::vector<int32_t> Before = c.Inventory.Counts();
        ClearanceDecides += c.Config.Setup1 && DriverClearanceDecides(c) ? 1 : 0;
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
            SCOPED_TRACE(::testing::Message() << "cancel at " << CancelAfter << ", threads " << Threads);
            const TRun Ref = RunReference(c);
            const TRun Fast = RunFast(c);
            ExpectSameRun(Fast, Ref, c);
        }
}

TEST(CalcFastEqual, AnErrorFromTheCallbackKeepsWhatCameBefore) {
    // A callback that throws ends the search there; the trains of the pairs before it stay in the list.
    const TCalc* const Fast[] = {&Calc1, &Calc2, &Calc3};
    const TCalc* const Reference[] = {&Calc1Ref, &Calc2Ref, &Calc3Ref};
    for (int s = 0; s < 3; ++s)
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
            Run(*Reference[s], Ref);
            SetSearchThreads(Threads);
            Run(*Fast[s], Got);
            SetSearchThreads(0);
            SCOPED_TRACE(::testing::Message() << "Setup " << s + 1 << ", threads " << Threads);
            ASSERT_EQ(Got.Count, Ref.Count);
            EXPECT_EQ(Got.Positions, Ref.Positions);
            for (int32_t i = 0; i < Ref.Count; ++i)
                EXPECT_TRUE(
                    SameBits(Got.Solutions[static_cast<size_t>(i)].Twist, Ref.Solutions[static_cast<size_t>(i)].Twist));
        }
}
