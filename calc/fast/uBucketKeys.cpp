#include "calc/fast/uBucketKeys.h"

#include <cmath>

namespace {

// Up to 2^12 buckets per doubling of the value, fewer where the values spread over many doublings.
constexpr int kMostBucketBits = 12;
constexpr uint64_t kMostBuckets = uint64_t{1} << 23;

uint64_t KeyOf(double v, int Shift) {
    return std::bit_cast<uint64_t>(v) >> Shift;
}

} // namespace

bool TBucketKeys::Choose(double Least, double Most, size_t Wanted) {
    FChosen = false;
    if (!(Least > 0) || !(Most >= Least) || !std::isfinite(Most))
        return false;
    for (int Bits = kMostBucketBits; Bits >= 0; --Bits) {
        FShift = 52 - Bits;
        if (KeyOf(Most, FShift) - KeyOf(Least, FShift) < Wanted)
            break;
    }
    FKeyBase = KeyOf(Least, FShift);
    FKeyTop = KeyOf(Most, FShift);
    FChosen = FKeyTop - FKeyBase < kMostBuckets;
    return FChosen;
}
