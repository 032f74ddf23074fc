#pragma once
// Setups 2 and 3's walk from the leadscrew gear out to the raised-arm stud, shared by the fast setups and the
// chart's search: the leadscrew gear L and the gear B on the horizontal-arm stud (the pair of the outer loops), in
// Setup 3 the driven gear K beside B, then the driver C on the raised-arm stud, whose place follows from the gear
// it meshes with (B in Setup 2, K in Setup 3). The walker makes the tests of those loops, in the straight search's
// order and arithmetic, takes and gives back the copies they use, and leaves the two innermost places, the driven
// gear F beside C and the initial driver E, to its user, with the tests and sums that concern them.
#include <array>
#include <cstdint>
#include <vector>

#include "calc/fast/uFastSetup.h"

// Where the horizontal-arm stud's gears are: L, B and (Setup 3) K, all taken, the stud s1 from the origin.
struct THorizontalNode {
    int32_t L = 0;
    int32_t B = 0;
    int32_t K = -1; // Setup 3 only
    double S1 = 0;
};

template <int Setup> class TStudWalker {
    static_assert(Setup == 2 || Setup == 3);

public:
    explicit TStudWalker(const TSetupRun& Run) : R(Run) {}

    // The places of the horizontal-arm stud for the pair L = a, B = b (taken in Counts): in Setup 2 the pair itself,
    // in Setup 3 each K with a free copy and more teeth than B whose pitch circle clears the leadscrew axis, taken
    // while Fn runs. Calls Fn(const THorizontalNode&); stops when Fn answers false, and then answers false.
    template <class TFn> bool WalkHorizontal(int32_t a, int32_t b, std::vector<int32_t>& Counts, const TFn& Fn) const {
        THorizontalNode Node{a, b, -1, 0};
        // The arm test depends on L and B only: when it fails, nothing further can lead anywhere.
        if (!PlaceHorizontalStud(R.PR(a), R.PR(b), R.Machine, Node.S1))
            return true;
        if constexpr (Setup == 2) {
            return Fn(static_cast<const THorizontalNode&>(Node));
        } else {
            for (int32_t c = 0; c < R.G.N; ++c) {
                if (Counts[static_cast<size_t>(c)] < 1 || R.T(c) <= R.T(b) ||
                    !Setup3DrivenClearsLeadAxis(Node.S1, R.PR(c), R.Machine))
                    continue;
                Node.K = c;
                --Counts[static_cast<size_t>(c)];
                const bool GoOn = Fn(static_cast<const THorizontalNode&>(Node));
                ++Counts[static_cast<size_t>(c)];
                if (!GoOn)
                    return false;
            }
            return true;
        }
    }

    // Whether the pair L = a, B = b may start a train: L has teeth, and in Setup 3 so has B, which drives there.
    bool PairHasTeeth(int32_t a, int32_t b) const { return R.T(a) > 0 && (Setup == 2 || R.T(b) > 0); }

    // The gear C on the raised-arm stud meshes with this one on the horizontal-arm stud.
    int32_t Mesh(const THorizontalNode& H) const { return Setup == 2 ? H.B : H.K; }

    // Places the raised-arm stud for C = c: sets y, its distance from the origin; false when it has no place.
    bool PlaceStud(const THorizontalNode& H, int32_t c, double& y) const {
        return PlaceRaisedStud(H.S1, HeldSum(R.PR(c), R.PR(Mesh(H))), R.Machine, y);
    }

    // Each C with a free copy, in gear-set order, whose stud has a place: calls Fn(c, y) with C taken in Counts;
    // stops when Fn answers false, and then answers false. Worth(c), when given, may pass over a C before its stud
    // is placed (the caller knows it leads nowhere).
    template <class TFn> bool WalkStud(const THorizontalNode& H, std::vector<int32_t>& Counts, const TFn& Fn) const {
        return WalkStud(H, Counts, Fn, [](int32_t) { return true; });
    }
    template <class TFn, class TWorth>
    bool WalkStud(const THorizontalNode& H, std::vector<int32_t>& Counts, const TFn& Fn, const TWorth& Worth) const {
        for (int32_t c = 0; c < R.G.N; ++c) {
            if (Counts[static_cast<size_t>(c)] < 1 || !Worth(c))
                continue;
            double y = 0;
            if (!PlaceStud(H, c, y))
                continue;
            --Counts[static_cast<size_t>(c)];
            const bool GoOn = Fn(c, y);
            ++Counts[static_cast<size_t>(c)];
            if (!GoOn)
                return false;
        }
        return true;
    }

    // F = f's clearances with C = c on the stud y from the origin (its tooth count against C's is the caller's).
    bool DrivenFits(const THorizontalNode& H, int32_t c, double y, int32_t f) const {
        if constexpr (Setup == 2)
            return Setup2DrivenFits(y, R.PR(H.L), R.PR(H.B), R.PR(c), R.PR(f), R.Machine);
        else
            return Setup3DrivenFits(y, R.PR(H.L), R.PR(H.B), R.PR(H.K), R.PR(c), R.PR(f), R.Machine);
    }

    // The exact feed of the train with C = c, F = f and E = e.
    double Feed(const THorizontalNode& H, int32_t c, int32_t f, int32_t e) const {
        if constexpr (Setup == 2)
            return Setup2Feed(R.T(e), R.T(f), R.T(c), R.T(H.L), R.Machine);
        else
            return Setup3Feed(R.T(e), R.T(f), R.T(c), R.T(H.K), R.T(H.B), R.T(H.L), R.Machine);
    }

    // The share of the feed that the horizontal-arm stud's gears settle: the feed is T(C) * T(E) / T(F) times it.
    // For windows only (it is not the feed's own order of operations); every gear involved must have teeth.
    long double FeedShare(const THorizontalNode& H) const {
        if constexpr (Setup == 2)
            return static_cast<long double>(R.Machine.STD_FEED) / R.T(H.L);
        else
            return static_cast<long double>(R.Machine.STD_FEED) / R.T(H.K) * R.T(H.B) / R.T(H.L);
    }

    // E = e's twist test with F = f on the stud y from the origin: sets Twist; false when E cannot reach F.
    bool Twist(double y, int32_t f, int32_t e, double& Twist) const {
        return TwistTest(y, HeldSum(R.PR(e), R.PR(f)), R.Machine, R.DriverAngle, Twist);
    }

    // After the twist test: in Setup 3, E = e turns in F's plane and must clear L and B with the quadrant turned
    // by Twist. Setup 2's E turns in a plane of its own with F.
    bool DriverClears(const THorizontalNode& H, int32_t e, double Twist) const {
        if constexpr (Setup == 2)
            return true;
        else
            return Setup3DriverFits(H.S1, Twist, R.PR(H.L), R.PR(H.B), R.PR(e), R.Machine);
    }

    // The record of a train.
    TCalcParams Train(const THorizontalNode& H, int32_t c, int32_t f, int32_t e, double Feed, double Twist) const {
        TCalcParams t;
        t.Driver = R.T(e);
        t.Driven1 = R.T(f);
        t.Driver1 = R.T(c);
        t.Driven2 = Setup == 2 ? R.T(H.B) : R.T(H.K);
        t.Driver2 = Setup == 2 ? 0 : R.T(H.B);
        t.Leadscrew = R.T(H.L);
        t.Setup = Setup;
        t.Feed = Feed;
        t.Twist = Twist;
        return t;
    }

    // The setup's number, then the gears by their places in the straight search's loops, outermost first: how the
    // chart ranks trains that tie.
    std::array<int32_t, 7> LoopOrder(const THorizontalNode& H, int32_t c, int32_t f, int32_t e) const {
        if constexpr (Setup == 2)
            return {2, H.L, H.B, c, f, e, 0};
        else
            return {3, H.L, H.B, H.K, c, f, e};
    }

    const TSetupRun& Run() const { return R; }

private:
    const TSetupRun& R;
};
