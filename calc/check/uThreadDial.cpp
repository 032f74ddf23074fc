#include "calc/check/uThreadDial.h"

#include <numeric>

#include "calc/run/uSetups.h"

namespace {

bool IsDriving(size_t Slot) {
    return Slot == tsDriver || Slot == tsDriver1 || Slot == tsDriver2;
}

// A / B times X / Y, kept in lowest terms as it goes so that it stays small.
void MultiplyBy(int64_t& A, int64_t& B, int64_t X, int64_t Y) {
    const int64_t g1 = std::gcd(A, Y);
    const int64_t g2 = std::gcd(X, B);
    A = (A / g1) * (X / g2);
    B = (B / g2) * (Y / g1);
}

bool DialInRange(const TThreadDial& Dial) {
    return Dial.Teeth >= 1 && Dial.Teeth <= MaxDialTeeth && Dial.Marks >= 1 && Dial.Marks <= MaxDialMarks;
}

// Leadscrew turns from mark 1 to mark k + 1, when a whole number; -1 otherwise.
int64_t TurnsToMark(const TThreadDial& Dial, int32_t k) {
    const int64_t travel = static_cast<int64_t>(k) * Dial.Teeth;
    return travel % Dial.Marks == 0 ? travel / Dial.Marks : -1;
}

} // namespace

TLeadRatio TrainLeadRatio(int32_t Setup, const TTrainTeeth& Teeth) {
    TLeadRatio r;
    if (SetupIndex(Setup) < 0)
        return r;
    int64_t a = 1;
    int64_t b = 1;
    for (size_t slot = 0; slot < TeethColumnCount; ++slot) {
        if (GearPlaceOf(Setup, slot) != gpGear)
            continue;
        const int32_t t = Teeth[slot];
        if (t < 1 || t > MaxRatioTeeth)
            return r;
        if (IsDriving(slot))
            MultiplyBy(a, b, t, 1);
        else
            MultiplyBy(a, b, 1, t);
    }
    r.A = a;
    r.B = b;
    r.Valid = true;
    return r;
}

std::vector<TThreadDial> MachineDials(const TWorkingParams& Machine) {
    const int32_t marks = Machine.DIAL_MARKS > 0 ? Machine.DIAL_MARKS : DefaultDialMarks;
    std::vector<TThreadDial> dials;
    for (const int32_t teeth : {Machine.DIAL_TEETH, Machine.DIAL_TEETH2})
        if (teeth > 0)
            dials.push_back({teeth, marks});
    return dials;
}

TDialMarks DialMarks(const TLeadRatio& Ratio, const TThreadDial& Dial) {
    TDialMarks m;
    m.Dial = Dial;
    if (!Ratio.Valid || !DialInRange(Dial))
        return m;
    if (Dial.Teeth % Ratio.A != 0) {
        m.Use = TDialUse::KeepClosed;
        return m;
    }
    m.Use = TDialUse::Marks;
    for (int32_t k = 0; k < Dial.Marks; ++k) {
        const int64_t turns = TurnsToMark(Dial, k);
        if (turns >= 0 && turns % Ratio.A == 0)
            m.Usable.push_back(k + 1);
    }
    return m;
}

std::vector<TDialMarks> MachineDialMarks(const TLeadRatio& Ratio, const TWorkingParams& Machine) {
    std::vector<TDialMarks> all;
    for (const TThreadDial& dial : MachineDials(Machine))
        all.push_back(DialMarks(Ratio, dial));
    return all;
}

TStartIndexing StartIndexing(int32_t Setup, const TTrainTeeth& Teeth, int32_t Starts, const TWorkingParams& Machine) {
    TStartIndexing s;
    s.Starts = Starts;
    if (Starts < 2 || Starts > MaxStarts)
        return s;
    s.DriverTeeth = Teeth[tsDriver];
    if (s.DriverTeeth > 0 && s.DriverTeeth % Starts == 0) {
        s.ByDriver = true;
        s.DriverMove = s.DriverTeeth / Starts;
    }
    const TLeadRatio ratio = TrainLeadRatio(Setup, Teeth);
    for (const TThreadDial& dial : MachineDials(Machine)) {
        TDialStarts d;
        d.Dial = dial;
        // Only a dial whose marks repeat can find a start again on a later pass.
        if (DialMarks(ratio, dial).Use == TDialUse::Marks) {
            const int64_t a = ratio.A;
            const int64_t bModA = ratio.B % a;
            d.Found = true;
            for (int32_t start = 0; start < Starts && d.Found; ++start) {
                // Closing n leadscrew turns on, the spindle has turned n * B / A turns: the thread moves on by the
                // fraction (n * B mod A) / A of its lead, which must be start / Starts.
                int32_t mark = 0;
                for (int32_t k = 0; k < dial.Marks && mark == 0; ++k) {
                    const int64_t turns = TurnsToMark(dial, k);
                    if (turns >= 0 && ((turns % a) * bModA % a) * Starts == start * a)
                        mark = k + 1;
                }
                if (mark == 0)
                    d.Found = false;
                else
                    d.StartMarks.push_back(mark);
            }
            if (!d.Found)
                d.StartMarks.clear();
        }
        s.Dials.push_back(d);
    }
    return s;
}
