#include "calc/run/uSolutionSortKey.h"

#include <cmath>

#include "calc/run/uCalcRun.h"
#include "calc/run/uSetups.h"

namespace {

__extension__ typedef unsigned __int128 TUInt128;
__extension__ typedef __int128 TInt128;

// The texts without a number, in the order of their texts compared without case.
enum : uint8_t { tkNumber, tkMinusInf, tkMinusNan, tkInf, tkNotApplicable, tkNan };

uint64_t PowerOfTen(int Decimals) {
    uint64_t Power = 1;
    for (int i = 0; i < Decimals; ++i)
        Power *= 10;
    return Power;
}

// Magnitude * 10^Decimals rounded half to even, as printf rounds the exact binary value; false when Magnitude is
// 2^63 or more (a whole number, which the text writes exactly).
bool ScaledMagnitude(long double Magnitude, int Decimals, TUInt128& Scaled) {
    Scaled = 0;
    if (Magnitude == 0)
        return true;
    int Exponent = 0;
    const long double Fraction = std::frexp(Magnitude, &Exponent); // Magnitude = Fraction * 2^Exponent
    if (Exponent > 63)
        return false;
    // The 64-bit significand as a whole number: Magnitude = Significand * 2^(Exponent - 64), exactly.
    const auto Significand = static_cast<uint64_t>(std::ldexp(Fraction, 64));
    const TUInt128 Product = TUInt128{Significand} * PowerOfTen(Decimals); // below 2^91 for up to 8 decimals
    const int Shift = 64 - Exponent;
    if (Shift >= 127)
        return true; // less than half a unit of the last decimal
    TUInt128 Quotient = Product >> Shift;
    const TUInt128 Rest = Product - (Quotient << Shift);
    const TUInt128 Half = TUInt128{1} << (Shift - 1);
    if (Rest > Half || (Rest == Half && (Quotient & 1) != 0))
        ++Quotient;
    Scaled = Quotient;
    return true;
}

TSolutionSortKey NumberKey(TInt128 Scaled, long double Value, uint8_t Tie) {
    TSolutionSortKey Key;
    Key.High = static_cast<int64_t>(Scaled >> 64);
    Key.Low = static_cast<uint64_t>(Scaled);
    Key.Value = Value;
    Key.Tie = Tie;
    return Key;
}

TSolutionSortKey WholeKey(int32_t Value, uint8_t Tie) {
    return NumberKey(Value, Value, Tie);
}

TSolutionSortKey TextKey(uint8_t Text) {
    TSolutionSortKey Key;
    Key.Text = Text;
    return Key;
}

template <typename T> int Order(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

int CompareSolutionSortKeys(const TSolutionSortKey& a, const TSolutionSortKey& b) {
    if (a.Text != b.Text || a.Text != tkNumber)
        return Order(a.Text, b.Text);
    if (a.Exact && b.Exact) {
        if (const int High = Order(a.High, b.High))
            return High;
        if (const int Low = Order(a.Low, b.Low))
            return Low;
    } else if (const int Value = Order(a.Value, b.Value)) {
        // One of them is 2^63 or more: the values order them, rounded or not.
        return Value;
    }
    return Order(a.Tie, b.Tie);
}

TSolutionSortKey FixedNumberSortKey(long double Value, int Decimals) {
    if (std::isnan(Value))
        return TextKey(std::signbit(Value) ? tkMinusNan : tkNan);
    if (std::isinf(Value))
        return TextKey(Value < 0 ? tkMinusInf : tkInf);
    const bool Negative = std::signbit(Value);
    TUInt128 Scaled = 0;
    if (!ScaledMagnitude(std::fabs(Value), Decimals, Scaled)) {
        TSolutionSortKey Key;
        Key.Exact = false;
        Key.Value = Value;
        Key.Tie = 1;
        return Key;
    }
    const TInt128 Signed = Negative ? -static_cast<TInt128>(Scaled) : static_cast<TInt128>(Scaled);
    return NumberKey(Signed, Value, Negative && Scaled == 0 ? 0 : 1);
}

TSolutionSortKey SolutionSortKey(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed) {
    switch (Column) {
    case scNo:
        return WholeKey(Number, 1);
    case scTpi:
    case scFeedInch:
    case scFeedMm:
    case scReduction:
    case scTwist:
        return FixedNumberSortKey(SolutionCellValue(Solution, Column, StdFeed), SolutionColumnDecimals(Column));
    case scDriver:
    case scDriven1:
    case scDriver1:
    case scDriven2:
    case scDriver2:
    case scLeadscrew: {
        const size_t Slot = Column - scDriver;
        const int32_t Teeth = TrainTeeth(Solution)[Slot];
        switch (GearPlaceOf(Solution.Setup, Slot)) {
        case gpNone:
            return TextKey(tkNotApplicable);
        case gpGear:
            return WholeKey(Teeth, 0);
        case gpIdler:
            return WholeKey(Teeth, 1);
        case gpSpacer:
            return WholeKey(Teeth, 2);
        }
        return WholeKey(Teeth, 0);
    }
    case scSetup:
        return WholeKey(Solution.Setup, 1);
    }
    return {};
}
