#pragma once
// Buckets over positive doubles by the top bits of their representation (which orders positive doubles the way
// their values are ordered), so that the place of a value among many is found with one look-up and a short scan.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class TBucketKeys {
public:
    // Chooses the bucket width for values from Least to Most (both positive and finite) so that there are about
    // Wanted buckets; false when the spread is too wide for the buckets to help.
    bool Choose(double Least, double Most, size_t Wanted);

    bool Chosen() const { return FChosen; }
    // The bucket of a positive value, clamped to the buckets' span.
    size_t Of(double v) const {
        const uint64_t Key = std::bit_cast<uint64_t>(v) >> FShift;
        if (Key <= FKeyBase)
            return 0;
        return Key >= FKeyTop ? Count() - 1 : static_cast<size_t>(Key - FKeyBase);
    }
    size_t Count() const { return static_cast<size_t>(FKeyTop - FKeyBase) + 1; }

private:
    bool FChosen = false;
    int FShift = 52;
    uint64_t FKeyBase = 0;
    uint64_t FKeyTop = 0;
};
