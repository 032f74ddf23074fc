// The table of setups: its rows agree with one another, with the searches they point to, and with the trains those
// searches find.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "TestGearset.h"
#include "calc/reference/uSetupRefs.h"
#include "calc/run/uSetups.h"

// The setups' progress spans must follow one another in table order, each non-empty, running from
// 0 up to 1000 with no gap or overlap.
TEST(SetupTable, SpansTileTheProgressInOrder) {
    int32_t From = 0;
    for (const TSetupInfo& Setup : SetupTable) {
        SCOPED_TRACE(Setup.Name);
        EXPECT_EQ(Setup.ProgressFrom, From);
        EXPECT_LT(Setup.ProgressFrom, Setup.ProgressTo);
        From = Setup.ProgressTo;
    }
    EXPECT_EQ(From, 1000);
}

// Each search and each reference search goes into one set, so no object may serve as both or
// appear in two rows. Each must also report its own row's name.
TEST(SetupTable, NamesKeysAndSearchesAreUniqueAndAgree) {
    std::set<std::string> Names, SettingKeys, PictureKeys;
    std::set<const TCalc*> Searches;
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        const TSetupInfo& Setup = SetupTable[i];
        SCOPED_TRACE(Setup.Name);
        // --setups takes each setup's number as one digit.
        EXPECT_GE(Setup.Number, 1);
        EXPECT_LE(Setup.Number, 9);
        EXPECT_TRUE(Names.insert(Setup.Name).second);
        EXPECT_TRUE(SettingKeys.insert(Setup.SettingKey).second);
        EXPECT_TRUE(PictureKeys.insert(Setup.PictureKey).second);
        ASSERT_NE(Setup.Calc, nullptr);
        ASSERT_NE(SetupReferences[i], nullptr);
        EXPECT_TRUE(Searches.insert(Setup.Calc).second);
        EXPECT_TRUE(Searches.insert(SetupReferences[i]).second);
        EXPECT_EQ(Setup.Calc->SetupName(), Setup.Name);
        EXPECT_EQ(SetupReferences[i]->SetupName(), Setup.Name);
        // The driver and the leadscrew gear set the feed in every setup.
        EXPECT_EQ(Setup.Places.front(), gpGear);
        EXPECT_EQ(Setup.Places.back(), gpGear);
    }
}

// Runs each setup's search over its own progress span on the standard teeth. A tooth field must be
// positive exactly where the row's Places entry is not gpNone.
TEST(SetupTable, EachSearchFillsTheToothFieldsItsRowNames) {
    const TWorkingParams Machine = DefaultWorkingParams();
    for (const TSetupInfo& Setup : SetupTable) {
        SCOPED_TRACE(Setup.Name);
        TTestGearset Gears(kStdTeeth);
        TACalcParams Solutions;
        int32_t Count = 0;
        Setup.Calc->Calculate(Solutions, Count, Gears.Set, 0, std::numeric_limits<double>::max(), Setup.ProgressFrom,
                              Setup.ProgressTo, {}, Machine);
        ASSERT_GT(Count, 0);
        for (int32_t n = 0; n < Count; ++n) {
            const TCalcParams& t = Solutions[static_cast<size_t>(n)];
            ASSERT_EQ(t.Setup, Setup.Number);
            // The fields are listed in the same column order that Places indexes by i.
            const int32_t Teeth[TeethColumnCount] = {t.Driver, t.Driven1, t.Driver1, t.Driven2, t.Driver2, t.Leadscrew};
            for (size_t i = 0; i < TeethColumnCount; ++i)
                ASSERT_EQ(Teeth[i] > 0, Setup.Places[i] != gpNone) << "field " << i << " of train " << n;
        }
    }
}

// SetupIndex is the inverse of each row's Number, and returns -1 for 0, for -1 and for one past
// SetupCount.
TEST(SetupTable, NumbersAndTexts) {
    for (size_t i = 0; i < SetupTable.size(); ++i)
        EXPECT_EQ(SetupIndex(SetupTable[i].Number), static_cast<int>(i));
    EXPECT_EQ(SetupIndex(0), -1);
    EXPECT_EQ(SetupIndex(static_cast<int32_t>(SetupCount) + 1), -1);
    EXPECT_EQ(SetupIndex(-1), -1);
    EXPECT_EQ(SetupNumberList(" or "), "1, 2 or 3");
    EXPECT_EQ(ChosenSetupsText({true, false, true}), "1, 3");
    EXPECT_EQ(ChosenSetupsText(AllSetups()), "1, 2, 3");
    EXPECT_EQ(ChosenSetupsText({}), "");
    EXPECT_TRUE(AnySetup({false, true, false}));
    EXPECT_FALSE(AnySetup({}));
}
