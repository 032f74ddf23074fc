// The wizard's goal-seek driven through its callbacks: bands, clamps, texts and when it stops.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <vector>

#include "data/uWizard.h"

namespace {

// Records everything the wizard asks of the window; Run shows rows from the given iteration on (0: never).
struct TRecorder {
    QStringList Statuses;
    // One low/high pair per ApplyBand call; its size is also the number of the iteration in
    // progress, which Run reads.
    std::vector<std::pair<QString, QString>> Bands;
    std::vector<int> RunKinds;
    int FoundFrom = 0;

    TWizardCallbacks Callbacks() {
        TWizardCallbacks cb;
        cb.Status = [this](const QString& text) { Statuses.append(text); };
        cb.ApplyBand = [this](const QString& low, const QString& high) { Bands.emplace_back(low, high); };
        cb.Run = [this](int kind) {
            RunKinds.push_back(kind);
            // The wizard applies each band before running it, so with FoundFrom 2 the first Run
            // sees one band and returns 0, and the second sees two and returns 3.
            const int iteration = static_cast<int>(Bands.size());
            return FoundFrom > 0 && iteration >= FoundFrom ? 3 : 0;
        };
        return cb;
    }
};

class TWizardTest : public ::testing::Test {
protected:
    // Numbers are formatted with the default locale; pinning it to C makes the separator a point,
    // and TearDown undoes the German default that TextsUseTheLocalesDecimalSeparator sets, before
    // later tests run.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(TWizardTest, StopsOnTheFirstIterationThatShowsARow) {
    TRecorder rec;
    rec.FoundFrom = 1;
    // Iteration 1 uses h = 8 * 2^0 / 1e6 = 0.000008, giving the band 7.999992 to 8.000008, both
    // shown and handed to the boxes; the returned 1 is the iteration that found rows.
    EXPECT_EQ(RunWizard(8, TUnit::TPI, 1, rec.Callbacks()), 1);
    EXPECT_EQ(rec.Statuses,
              QStringList({"Calculating iteration #1: from 7.999992 to 8.000008", "Finished on iteration #1"}));
    ASSERT_EQ(rec.Bands.size(), 1u);
    EXPECT_EQ(rec.Bands[0].first, "7.999992");
    EXPECT_EQ(rec.Bands[0].second, "8.000008");
    EXPECT_EQ(rec.RunKinds, std::vector<int>({1}));
}

TEST_F(TWizardTest, DoublesTheBandUntilFound) {
    TRecorder rec;
    rec.FoundFrom = 4;
    // With answer 1 the half-width starts at 0.000001 and doubles each iteration; FoundFrom 4
    // keeps Run empty for the first three bands.
    EXPECT_EQ(RunWizard(1.0, TUnit::TPI, 2, rec.Callbacks()), 4);
    EXPECT_EQ(rec.Statuses,
              QStringList({"Calculating iteration #1: from 0.999999 to 1.000001",
                           "Calculating iteration #2: from 0.999998 to 1.000002",
                           "Calculating iteration #3: from 0.999996 to 1.000004",
                           "Calculating iteration #4: from 0.999992 to 1.000008", "Finished on iteration #4"}));
    EXPECT_EQ(rec.RunKinds, std::vector<int>({2, 2, 2, 2}));
}

TEST_F(TWizardTest, TwentyEmptyRunsEndWithTheWizardsOwnText) {
    TRecorder rec;
    // Kind 0 is still run on every iteration; after 20 bands the wizard gives up, leaving 20 band
    // texts and one closing text.
    EXPECT_EQ(RunWizard(8, TUnit::TPI, 0, rec.Callbacks()), 0);
    EXPECT_EQ(rec.RunKinds, std::vector<int>(20, 0));
    EXPECT_EQ(rec.Bands.size(), 20u);
    ASSERT_EQ(rec.Statuses.size(), 21);
    EXPECT_EQ(rec.Statuses.last(), "Finished 20 iterations without finding a solution");
    // Iteration 20: h = 8 * 2^19 / 1e6 = 4.194304.
    EXPECT_EQ(rec.Statuses[19], "Calculating iteration #20: from 3.805696 to 12.194304");
}

TEST_F(TWizardTest, AKindOutsideTheThreeSetsRunsNothing) {
    for (int kind : {-1, 3, 7}) {
        TRecorder rec;
        rec.FoundFrom = 1;
        // These kinds never reach Run, so FoundFrom plays no part, yet all 20 bands are still
        // applied and the closing text is WizardNotFoundText().
        EXPECT_EQ(RunWizard(8, TUnit::TPI, kind, rec.Callbacks()), 0) << kind;
        EXPECT_TRUE(rec.RunKinds.empty()) << kind;
        EXPECT_EQ(rec.Bands.size(), 20u) << kind;
        EXPECT_EQ(rec.Statuses.last(), WizardNotFoundText()) << kind;
    }
}

TEST_F(TWizardTest, RowsLeftInTheGridByAnEarlierRunEndTheWizardEvenWhenNothingRan) {
    TRecorder rec;
    TWizardCallbacks cb = rec.Callbacks();
    // ShownRows reports rows already in the grid, so kind 9, which runs nothing, still ends on
    // iteration 1.
    cb.ShownRows = [] { return 5; };
    EXPECT_EQ(RunWizard(8, TUnit::TPI, 9, cb), 1);
    EXPECT_TRUE(rec.RunKinds.empty());
    EXPECT_EQ(rec.Statuses.last(), "Finished on iteration #1");
}

TEST_F(TWizardTest, TheGridsRowsDecideOverTheRunsOwnCount) {
    TRecorder rec;
    rec.FoundFrom = 1; // the run says it found rows, but the grid shows none
    TWizardCallbacks cb = rec.Callbacks();
    // ShownRows answering 0 overrides Run's 3, so none of the 20 runs counts as a find.
    cb.ShownRows = [] { return 0; };
    EXPECT_EQ(RunWizard(8, TUnit::TPI, 1, cb), 0);
    EXPECT_EQ(rec.RunKinds.size(), 20u);
}

TEST_F(TWizardTest, BandsAreClampedToWhatTheBoxesAccept) {
    struct TCase {
        double Answer;
        int Iteration;
        TUnit Unit;
        double Low, High;
    };
    // The 0.1 TPI case shows the lower clamp: h = 0.0000001, so the low end 0.0999999 is raised to
    // 0.1 while the high end 0.1000001 is left alone.
    const TCase cases[] = {
        // TPI 9000: h = 0.009 * 2^(k-1); 589.824 at k = 17, 1179.648 at k = 18 (past 1000).
        {9000, 17, TUnit::TPI, 8410.176, 9589.824},
        {9000, 18, TUnit::TPI, 7820.352, 10000},
        {9000, 20, TUnit::TPI, 4281.408, 10000},
        {0.1, 1, TUnit::TPI, 0.1, 0.1000001},
        // mm/rev 200: h = 0.0002 * 2^(k-1); 26.2144 at k = 18, 52.4288 at k = 19 (past 50).
        {200, 18, TUnit::Mm, 173.7856, 226.2144},
        {200, 19, TUnit::Mm, 147.5712, 250},
        {9, 20, TUnit::Inch, 4.281408, 10},
        {-1, 1, TUnit::Inch, 0, -1.000001},
        {-1, 1, TUnit::Mm, 0, -1.000001},
        // Ratio and X / Y are not clamped at either end.
        {20000, 1, TUnit::Ratio, 19999.98, 20000.02},
        {0.01, 1, TUnit::Ratio, 0.00999999, 0.01000001},
        {20000, 1, TUnit::XoverY, 19999.98, 20000.02},
    };
    for (const TCase& c : cases) {
        // Preset to a value no case expects, so an output that WizardBand leaves unwritten fails
        // the check.
        double low = -123;
        double high = -123;
        WizardBand(c.Answer, c.Iteration, c.Unit, low, high);
        EXPECT_DOUBLE_EQ(low, c.Low) << c.Answer << " #" << c.Iteration;
        EXPECT_DOUBLE_EQ(high, c.High) << c.Answer << " #" << c.Iteration;
    }
}

TEST_F(TWizardTest, TheClampedBandReachesTheBoxesAsText) {
    TRecorder rec;
    RunWizard(200, TUnit::Mm, 1, rec.Callbacks());
    ASSERT_EQ(rec.Bands.size(), 20u);
    // Bands[17] is iteration 18, still inside the 250 mm/rev limit; iteration 19 is clamped, and
    // the clamped 250 is written without trailing zeros.
    EXPECT_EQ(rec.Bands[17].second, "226.2144");
    EXPECT_EQ(rec.Bands[18].second, "250");
    EXPECT_EQ(rec.Statuses[18], "Calculating iteration #19: from 147.5712 to 250");
}

TEST_F(TWizardTest, TextsUseTheLocalesDecimalSeparator) {
    // German uses a decimal comma, both in the status text and in the band texts; TearDown puts
    // the C locale back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TRecorder rec;
    rec.FoundFrom = 1;
    RunWizard(8, TUnit::TPI, 1, rec.Callbacks());
    EXPECT_EQ(rec.Statuses.first(), "Calculating iteration #1: from 7,999992 to 8,000008");
    EXPECT_EQ(rec.Bands[0].first, "7,999992");
    EXPECT_EQ(rec.Bands[0].second, "8,000008");
}

TEST_F(TWizardTest, MissingCallbacksAreSkipped) {
    TWizardCallbacks none;
    // With every callback empty, nothing can report rows, so RunWizard returns 0 instead of
    // failing on a missing callback.
    EXPECT_EQ(RunWizard(8, TUnit::TPI, 1, none), 0);
}

// How far the closest train lies from the answer, in the unit and in per cent, after the wizard's own text: in the
// same status text for the window, on a line of its own just before it for the command line.
TEST_F(TWizardTest, TheLastTextSaysHowFarTheClosestTrainIs) {
    struct TCase {
        double Answer;
        long double Closest;
        TUnit Unit;
        const char* Text;
    };
    // 11.5 - 11.3131 = 0.1869, which is 1.625 % of 11.5, shown as 1.63 %; with an answer of 0 no
    // percentage can be taken, and the text leaves it out.
    const TCase cases[] = {
        {11.5, 11.3131L, TUnit::TPI, "Closest train: 11.3131 TPI, 0.1869 TPI (1.63 %) below the answer"},
        {1.25, 1.25006279434851L, TUnit::Mm,
         "Closest train: 1.25006 mm/rev, 0.0000627943 mm/rev (0.00502 %) above the answer"},
        {0.05, 0.05L, TUnit::Inch, "Closest train: 0.05 inch/rev, the answer itself"},
        {2.01, 2.01023391812865L, TUnit::Ratio,
         "Closest train: ratio 2.01023, 0.000233918 (0.0116 %) above the answer"},
        {0, 0.1L, TUnit::Mm, "Closest train: 0.1 mm/rev, 0.1 mm/rev above the answer"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WizardDistanceText(c.Answer, c.Closest, c.Unit), c.Text);

    TRecorder rec;
    rec.FoundFrom = 2;
    TWizardCallbacks cb = rec.Callbacks();
    double asked = 0;
    // Gets the wizard's answer and returns 11.25, which is 0.25 TPI below 11.5, or 0.25 / 11.5 =
    // 2.17 %.
    cb.Closest = [&asked](double answer) -> std::optional<long double> {
        asked = answer;
        return 11.25L;
    };
    EXPECT_EQ(RunWizard(11.5, TUnit::TPI, 1, cb), 2);
    EXPECT_EQ(asked, 11.5);
    EXPECT_EQ(rec.Statuses.last(),
              "Finished on iteration #2. Closest train: 11.25 TPI, 0.25 TPI (2.17 %) below the answer");

    QStringList lines;
    // Once Distance is set, the distance goes to it as a line of its own, and the closing status
    // keeps only the wizard's text.
    cb.Distance = [&lines](const QString& text) { lines.append(text); };
    rec.Statuses.clear();
    // Run takes the iteration from Bands.size(); left at 2, the next run would report rows on its
    // first iteration instead of its second.
    rec.Bands.clear();
    RunWizard(11.5, TUnit::TPI, 1, cb);
    EXPECT_EQ(lines, QStringList{"Closest train: 11.25 TPI, 0.25 TPI (2.17 %) below the answer"});
    EXPECT_EQ(rec.Statuses.last(), "Finished on iteration #2");

    // No train to measure (the rows were an earlier run's): the wizard's own text alone.
    cb.Closest = [](double) { return std::optional<long double>(); };
    cb.Distance = nullptr;
    // Cleared for the same reason, so this run also stops on iteration 2 and asks Closest, which
    // now has no train to give.
    rec.Bands.clear();
    RunWizard(11.5, TUnit::TPI, 1, cb);
    EXPECT_EQ(rec.Statuses.last(), "Finished on iteration #2");
}

// The closest of every train the run found, in the unit's own terms.
TEST_F(TWizardTest, ClosestUnitValueLooksAtEveryTrainFound) {
    TSearchResult result;
    for (double feed : {1.0, 2.0, 2.54, 4.0})
        result.Solutions.push_back({.Setup = 1, .Feed = feed});
    result.SolutionCount = 4;
    result.Shown = 1; // the display cap plays no part
    // As TPI the feeds read 25.4 / feed, which gives 25.4, 12.7, 10 and 6.35, so 11 lies nearest
    // 10 (feed 2.54); in mm/rev, 3.1 lies nearest 2.54.
    EXPECT_DOUBLE_EQ(static_cast<double>(*ClosestUnitValue(result, 11, TUnit::TPI, 3.175)), 10.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(*ClosestUnitValue(result, 3.1, TUnit::Mm, 3.175)), 2.54);
    EXPECT_DOUBLE_EQ(static_cast<double>(*ClosestUnitValue(result, 3, TUnit::Ratio, 3.175)), 3.175);
    // Entries past the count are not trains of this run.
    result.SolutionCount = 1;
    // With SolutionCount 1 only the first entry, feed 1, is looked at, though four are stored.
    EXPECT_DOUBLE_EQ(static_cast<double>(*ClosestUnitValue(result, 3.1, TUnit::Mm, 3.175)), 1.0);
    result.SolutionCount = 0;
    // With no counted train there is no closest value at all.
    EXPECT_FALSE(ClosestUnitValue(result, 3.1, TUnit::Mm, 3.175).has_value());
}
