// The thread dial and the starts of a multi-start thread, from the ratio of the train actually mounted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/check/uThreadDial.h"

namespace {

// Setup 1: driver / leadscrew gear (idler 60, spacer 30 play no part).
TTrainTeeth Simple(int32_t driver, int32_t leadscrew) {
    return {driver, 60, 30, 0, 0, leadscrew};
}
// Setup 2: driver / driven 1 * driver 1 / leadscrew gear (the idler 70 plays no part).
TTrainTeeth Compound(int32_t driver, int32_t driven1, int32_t driver1, int32_t leadscrew) {
    return {driver, driven1, driver1, 70, 0, leadscrew};
}

std::string MarksText(const TDialMarks& m) {
    if (m.Use == TDialUse::KeepClosed)
        return "closed";
    if (m.Use == TDialUse::Unknown)
        return "unknown";
    std::string text;
    for (const int32_t mark : m.Usable)
        text += (text.empty() ? "" : " ") + std::to_string(mark);
    return text;
}

struct TDialCase {
    const char* Thread; // what the train cuts, for the failure message
    int32_t DialTeeth;
    int32_t Setup;
    TTrainTeeth Teeth;
    const char* Marks;
};

} // namespace

// Every row with 8 marks around the dial. 8 TPI leadscrew: a/b = 8 / TPI, or 40 * mm / 127 for a metric pitch cut
// through a 127. 2 mm leadscrew: a/b = mm / 2, with dial gears of 40 and 42 teeth.
TEST(ThreadDial, MarksFollowTheTrainsRatio) {
    const std::vector<TDialCase> cases = {
        {"8 TPI", 32, 1, Simple(40, 40), "1 2 3 4 5 6 7 8"},
        {"10 TPI", 32, 1, Simple(40, 50), "1 2 3 4 5 6 7 8"},
        {"12 TPI", 32, 1, Simple(40, 60), "1 2 3 4 5 6 7 8"},
        {"20 TPI", 32, 1, Simple(20, 50), "1 2 3 4 5 6 7 8"},
        {"24 TPI", 32, 1, Simple(20, 60), "1 2 3 4 5 6 7 8"},
        {"11 TPI", 32, 1, Simple(40, 55), "1 3 5 7"},
        {"13 TPI", 32, 1, Simple(40, 65), "1 3 5 7"},
        {"19 TPI", 32, 1, Simple(40, 95), "1 3 5 7"},
        {"27 TPI", 32, 2, Compound(20, 50, 40, 54), "1 3 5 7"},
        {"11 1/2 TPI", 32, 2, Compound(20, 25, 40, 46), "1 5"},
        {"4 1/2 TPI", 32, 1, Simple(64, 36), "1 5"},
        {"11 1/4 TPI", 32, 2, Compound(40, 45, 32, 40), "1"},
        {"0.5 mm via 127", 32, 1, Simple(20, 127), "closed"},
        {"0.75 mm via 127", 32, 1, Simple(30, 127), "closed"},
        {"1 mm via 127", 32, 1, Simple(40, 127), "closed"},
        {"1.25 mm via 127", 32, 2, Compound(50, 40, 40, 127), "closed"},
        {"1.5 mm via 127", 32, 2, Compound(30, 20, 40, 127), "closed"},
        {"1.75 mm via 127", 32, 1, Simple(70, 127), "closed"},
        {"2 mm via 127", 32, 2, Compound(40, 25, 50, 127), "closed"},
        {"2.5 mm via 127", 32, 2, Compound(50, 20, 40, 127), "closed"},
        {"3 mm via 127", 32, 2, Compound(60, 20, 40, 127), "closed"},
        // 20/63 only comes near 1 mm; its own ratio has a = 20, which 32 does not divide.
        {"about 1 mm, 20/63", 32, 1, Simple(20, 63), "closed"},
        // The 42-tooth gear's marks lie 5.25 leadscrew turns apart: only every fourth is a whole number of turns.
        {"0.3 mm", 42, 1, Simple(15, 100), "1 5"},
        {"0.3 mm", 40, 1, Simple(15, 100), "closed"},
        {"0.6 mm", 42, 1, Simple(30, 100), "1 5"},
        {"0.6 mm", 40, 1, Simple(30, 100), "closed"},
        {"0.7 mm", 42, 1, Simple(35, 100), "1 5"},
        {"0.7 mm", 40, 1, Simple(35, 100), "closed"},
        {"0.75 mm", 42, 1, Simple(30, 80), "1 5"},
        {"0.75 mm", 40, 1, Simple(30, 80), "closed"},
        {"1.5 mm", 42, 1, Simple(60, 80), "1 5"},
        {"1.5 mm", 40, 1, Simple(60, 80), "closed"},
        {"3 mm", 42, 1, Simple(60, 40), "1 5"},
        {"3 mm", 40, 1, Simple(60, 40), "closed"},
        {"1.25 mm", 40, 1, Simple(50, 80), "1 2 3 4 5 6 7 8"},
        {"1.25 mm", 42, 1, Simple(50, 80), "closed"},
        {"2.5 mm", 40, 1, Simple(50, 40), "1 2 3 4 5 6 7 8"},
        {"2.5 mm", 42, 1, Simple(50, 40), "closed"},
        {"0.4 mm", 40, 1, Simple(20, 100), "1 2 3 4 5 6 7 8"},
        {"0.4 mm", 42, 1, Simple(20, 100), "1 5"},
        {"0.5 mm", 40, 1, Simple(20, 80), "1 2 3 4 5 6 7 8"},
        {"0.5 mm", 42, 1, Simple(20, 80), "1 5"},
        {"1 mm", 40, 1, Simple(40, 80), "1 2 3 4 5 6 7 8"},
        {"1 mm", 42, 1, Simple(40, 80), "1 5"},
        {"2 mm", 40, 1, Simple(40, 40), "1 2 3 4 5 6 7 8"},
        {"2 mm", 42, 1, Simple(40, 40), "1 5"},
        // A setup out of the table or a missing gear: no answer rather than a wrong one.
        {"no setup 4", 32, 4, Simple(40, 40), "unknown"},
        {"no leadscrew gear", 32, 1, Simple(40, 0), "unknown"},
    };
    for (const TDialCase& c : cases)
        EXPECT_EQ(MarksText(DialMarks(TrainLeadRatio(c.Setup, c.Teeth), {c.DialTeeth, 8})), c.Marks)
            << c.Thread << " on a " << c.DialTeeth << "-tooth dial";
}

TEST(ThreadDial, RatioIsReducedAndDialsComeFromTheMachine) {
    const TLeadRatio r = TrainLeadRatio(2, Compound(40, 45, 32, 40));
    EXPECT_TRUE(r.Valid);
    EXPECT_EQ(r.A, 32);
    EXPECT_EQ(r.B, 45);

    TWorkingParams machine = DefaultWorkingParams();
    EXPECT_TRUE(MachineDials(machine).empty());
    machine.DIAL_TEETH2 = 42;
    machine.DIAL_TEETH = 40;
    machine.DIAL_MARKS = 0; // 8, as when absent
    const std::vector<TThreadDial> dials = MachineDials(machine);
    ASSERT_EQ(dials.size(), 2u);
    EXPECT_EQ(dials[0].Teeth, 40);
    EXPECT_EQ(dials[1].Teeth, 42);
    EXPECT_EQ(dials[1].Marks, 8);

    // Numbers no dial has give no answer, and no long loop.
    EXPECT_EQ(DialMarks(r, {32, 2000000000}).Use, TDialUse::Unknown);
    EXPECT_EQ(DialMarks(r, {-32, 8}).Use, TDialUse::Unknown);
    EXPECT_EQ(DialMarks(r, {32, 0}).Use, TDialUse::Unknown);
}

namespace {
struct TStartCase {
    const char* What;
    TTrainTeeth Teeth; // Setup 1
    int32_t Starts;
    bool ByDriver;
    int32_t DriverMove;
    std::vector<int32_t> StartMarks; // empty: the dial does not index
};
} // namespace

// 8 TPI leadscrew, one 32-tooth dial with 8 marks.
TEST(ThreadDial, StartsByDriverAndByDial) {
    TWorkingParams machine = DefaultWorkingParams();
    machine.DIAL_TEETH = 32;
    const std::vector<TStartCase> cases = {
        // Lead 11 TPI: marks 1 3 5 7 find the groove, 2 4 6 8 the one half a lead on.
        {"2 starts, lead 11 TPI", Simple(40, 55), 2, true, 20, {1, 2}},
        {"2 starts, lead 11 TPI, odd driver", {25, 25, 32, 70, 0, 44}, 2, false, 0, {1, 2}},
        // Lead 11 1/4 TPI (a = 32): each mark is an eighth of the lead on, so four starts take marks 1, 3, 5, 7.
        {"4 starts, lead 11 1/4 TPI", {40, 45, 32, 70, 0, 40}, 4, true, 10, {1, 3, 5, 7}},
        // Lead 8 TPI: every mark is a whole lead on; only the driver or the top slide index.
        {"2 starts, lead 8 TPI", Simple(40, 40), 2, true, 20, {}},
        {"3 starts, lead 11 TPI", Simple(40, 55), 3, false, 0, {}},
    };
    for (const TStartCase& c : cases) {
        const int32_t setup = c.Teeth[3] == 0 ? 1 : 2;
        const TStartIndexing s = StartIndexing(setup, c.Teeth, c.Starts, machine);
        EXPECT_EQ(s.ByDriver, c.ByDriver) << c.What;
        EXPECT_EQ(s.DriverMove, c.DriverMove) << c.What;
        ASSERT_EQ(s.Dials.size(), 1u) << c.What;
        EXPECT_EQ(s.Dials[0].Found, !c.StartMarks.empty()) << c.What;
        EXPECT_EQ(s.Dials[0].StartMarks, c.StartMarks) << c.What;
    }
}
