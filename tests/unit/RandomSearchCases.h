#pragma once
// Randomized gear sets, machines and bands, shared by the tests that hold the fast search, the chart's search and
// the train check against the straight search: all of them meet the very same cases.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "TestGearset.h"
#include "calc/fast/uPairRunner.h"
#include "calc/run/uCalcRun.h"

// One randomized case: a gear set, a machine, a band and how the run is stopped.
struct TRandomCase {
    TTestGearset Inventory;
    TWorkingParams Machine;
    TRunConfig Config;
    int CancelAfter = 0; // cancel at this progress call; 0 = never
    int32_t Threads = 0;
    TPairRunnerLimits Limits; // small ones now and then, so every path of the pair runner is taken
    std::string Summary;
};

inline double PickOne(std::mt19937& Rng, std::initializer_list<double> Values) {
    std::uniform_int_distribution<size_t> d(0, Values.size() - 1);
    return *(Values.begin() + d(Rng));
}

inline TRandomCase MakeRandomCase(uint32_t Seed) {
    std::mt19937 Rng(Seed);
    auto Uniform = [&](double Lo, double Hi) { return std::uniform_real_distribution<double>(Lo, Hi)(Rng); };
    auto Int = [&](int32_t Lo, int32_t Hi) { return std::uniform_int_distribution<int32_t>(Lo, Hi)(Rng); };
    auto Chance = [&](double p) { return Uniform(0, 1) < p; };

    TRandomCase c;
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
    m.DP = Chance(0.04) ? -20 : PickOne(Rng, {20, 16, 24, 12, 32, 26.5});
    m.STD_FEED = Chance(0.06) ? PickOne(Rng, {0.0, -3.175, 1e40, std::numeric_limits<double>::infinity()})
                              : PickOne(Rng, {3.175, 2.0, 1.5, 4.2333333333333333, 6.35, 5.08});
    m.MAX_CALCS = Chance(0.3) ? Int(-1, 80) : 50000;
    // Now and then a crowded quadrant, drawn from a stream of its own so that the draws from Rng stay as they were:
    // the driver axis low and near the leadscrew, large gears (a pair for the horizontal-arm stud among them), a
    // small CLEARANCE that lets K stand close to the leadscrew, and mostly a wide band. There Setup 3's initial
    // driver comes close to the leadscrew gear or to B on the horizontal arm.
    std::mt19937 Crowd(Seed ^ 0x5eedu);
    const auto CrowdUniform = [&](double Lo, double Hi) {
        return std::uniform_real_distribution<double>(Lo, Hi)(Crowd);
    };
    const auto CrowdInt = [&](int32_t Lo, int32_t Hi) { return std::uniform_int_distribution<int32_t>(Lo, Hi)(Crowd); };
    const bool Crowded = CrowdUniform(0, 1) < 0.4;
    if (Crowded) {
        m.XOFFSET = CrowdUniform(-75, -45);
        m.YOFFSET = CrowdUniform(35, 70);
        m.DRIVER_TO_LEADSCREW = DriverToLeadscrew(m.XOFFSET, m.YOFFSET);
    }

    // Small sets (the reference is slow), with repeated tooth counts, a tooth count on several lines, and now and
    // then a toothless gear.
    // Now and then in rising order, as a gear list often is (the search has a way of its own for that).
    const int32_t N = Int(3, 11);
    std::vector<int32_t> AllTeeth;
    for (int32_t i = 0; i < N; ++i) {
        int32_t Teeth = Int(10, 130);
        if (Chance(0.3))
            Teeth = static_cast<int32_t>(PickOne(Rng, {20, 24, 25, 30, 40, 48, 50, 60, 127}));
        if (i > 0 && Chance(0.15))
            Teeth = AllTeeth[static_cast<size_t>(Int(0, i - 1))];
        if (Chance(0.06))
            Teeth = 0;
        AllTeeth.push_back(Teeth);
    }
    if (Chance(0.35))
        std::sort(AllTeeth.begin(), AllTeeth.end());
    for (const int32_t Teeth : AllTeeth)
        c.Inventory.Add(Teeth, Chance(0.05) ? 0 : Int(1, 6), m.DP);
    if (Crowded) {
        const int32_t B = CrowdInt(40, 120);
        c.Inventory.Add(B, 1, m.DP);
        c.Inventory.Add(B + CrowdInt(1, 8), 1, m.DP);
        for (int32_t k = CrowdInt(1, 3); k > 0; --k)
            c.Inventory.Add(CrowdInt(50, 130), 1, m.DP);
        m.CLEARANCE = CrowdUniform(2, 6);
    }

    // A feed some train of the set could give, to aim narrow bands at.
    auto TeethAt = [&](int32_t i) { return std::max(1, c.Inventory.Gears[static_cast<size_t>(i)].Teeth()); };
    const double Hit = static_cast<double>(static_cast<long double>(std::fabs(m.STD_FEED)) * TeethAt(Int(0, N - 1)) /
                                           TeethAt(Int(0, N - 1)) * TeethAt(Int(0, N - 1)) / TeethAt(Int(0, N - 1)));
    const double Inf = std::numeric_limits<double>::infinity();
    TRunConfig& Config = c.Config;
    const int Band = Int(0, 9);
    if (Band <= 3) {
        const double HalfWidth = PickOne(Rng, {0.0, 1e-11, 1e-9, 1e-6, 1e-3});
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
    Config.Setups = {!Chance(0.15), !Chance(0.15), !Chance(0.15)}; // drawn in table order
    if (Crowded && CrowdUniform(0, 1) < 0.8) {
        Config.XOverYRun = false;
        Config.LowFeed = 0.05;
        Config.HighFeed = 20;
        c.Summary = "crowded, wide";
    }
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
    if (Chance(0.5)) {
        c.Limits.AloneFor = std::chrono::microseconds(0);
        c.Limits.LeastWindowPerThread = Int(1, 3);
        c.Limits.MostHeldByAPair = static_cast<size_t>(Int(0, 6));
        c.Limits.MostHeldAhead = Int(0, 30);
    }
    c.Summary += ", " + std::to_string(N) + " gears, DP " + std::to_string(m.DP) + ", STD_FEED " +
                 std::to_string(m.STD_FEED) + ", MAX_CALCS " + std::to_string(m.MAX_CALCS) + ", cancel at " +
                 std::to_string(c.CancelAfter) + ", threads " + std::to_string(c.Threads) +
                 (c.Limits.AloneFor.count() == 0 ? ", small limits" : "");
    return c;
}

// Sets the search's threads and the pair runner's limits for as long as it lives, then puts the defaults back.
class TRunnerGuard {
public:
    TRunnerGuard(int32_t Threads, const TPairRunnerLimits& Limits) {
        SetSearchThreads(Threads);
        SetPairRunnerLimits(Limits);
    }
    ~TRunnerGuard() {
        SetSearchThreads(0);
        SetPairRunnerLimits({});
    }
    TRunnerGuard(const TRunnerGuard&) = delete;
    TRunnerGuard& operator=(const TRunnerGuard&) = delete;
};
