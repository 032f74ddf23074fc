#pragma once
// One change gear and the gear-set view the search works on.
#include <cstdint>
#include <vector>

class TGear {
public:
    TGear(int32_t teeth, int32_t stdQty, int32_t onHandQty) : FTeeth(teeth), FStdQty(stdQty), FOnHandQty(onHandQty) {}

    int32_t Teeth() const { return FTeeth; }
    int32_t StdQty() const { return FStdQty; }
    int32_t OnHandQty() const { return FOnHandQty; }
    double DP() const { return FDP; }
    void SetOnHandQty(int32_t qty) { FOnHandQty = qty; }
    void SetDP(double dp) { FDP = dp; }

    // Sizes are worked out in long double and held as double, so they are the same bit for bit everywhere.
    double PitchRadiusMm() const { return static_cast<double>(FTeeth / static_cast<long double>(FDP) * 25.4L * 0.5L); }
    double PcdMm() const { return static_cast<double>(static_cast<long double>(PitchRadiusMm()) * 2.0L); }
    double OutsideDiaMm() const {
        return static_cast<double>(static_cast<long double>(PcdMm()) + (25.4L / static_cast<long double>(FDP)) * 2.0L);
    }

private:
    int32_t FTeeth;
    int32_t FStdQty;
    int32_t FOnHandQty;
    double FDP = 20.0;
};

// One entry of a gear set: the gear (owned by the gear list) and how many copies are still free.
struct TGearsetItem {
    TGear* Gear = nullptr;
    int32_t Count = 0;
};

using TGearset = std::vector<TGearsetItem>;

enum TGearsetKind : uint8_t { gskStandard = 0, gskOnHand = 1, gskAll = 2 };
