// CSV text of the results grid: field quoting, line ends, the title row and data rows in both decimal separators.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/run/uCalcRun.h"
#include "calc/run/uSearchRun.h"
#include "calc/text/uCsv.h"

namespace {

// Tests that turn grid text into CSV, checked as exact bytes. CsvField decides, field by field,
// whether to quote: plain, comma, spreadsheet and title cases run through it. WriteCsvLine,
// WriteCsv and WriteRowsCsv join fields into lines that end in CR LF. FormatSolutionRow and
// ResultRows build rows from one shared setup-one train, and ResultRowCount with ResultRowSource
// must stream the same bytes as ResultRows.
struct FieldCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhenNeeded) {
    EXPECT_EQ(CsvField(GetParam().Text), GetParam().Expected);
}

// The lambda names each instance after its Name, so every Name must be unique and made only of
// letters, digits or underscores. Together the cases show the quoting rule: blanks, commas, quotes
// and bytes below 32 (NUL included) are quoted; empty text, 127 and bytes above 127 are not.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
                         ::testing::Values(FieldCase{"Plain", "Reduction", "Reduction"},
                                           FieldCase{"Number", "0.06250000", "0.06250000"}, FieldCase{"Empty", "", ""},
                                           FieldCase{"NotApplicable", "N/A", "N/A"},
                                           FieldCase{"LeadingSpaces", "   8.000000", "\"   8.000000\""},
                                           FieldCase{"InnerSpace", "idler 30", "\"idler 30\""},
                                           FieldCase{"Comma", "1,5875000", "\"1,5875000\""},
                                           FieldCase{"InchSign", "Feed / rev \"", "\"Feed / rev \"\"\""},
                                           FieldCase{"OnlyQuote", "\"", "\"\"\"\""},
                                           FieldCase{"Tab", "a\tb", "\"a\tb\""},
                                           FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
                                           FieldCase{"ControlOne", std::string("a\x01"), "\"a\x01\""},
                                           FieldCase{"Nul", std::string("a\0b", 3), std::string("\"a\0b\"", 5)},
                                           // Bytes of a non-ASCII separator are above 127, not control characters.
                                           FieldCase{"ArabicSeparator",
                                                     "1\xD9\xAB"
                                                     "5",
                                                     "1\xD9\xAB"
                                                     "5"},
                                           FieldCase{"Delete", "a\x7F", "a\x7F"}),
                         [](const ::testing::TestParamInfo<FieldCase>& Info) { return std::string(Info.param.Name); });

// The spreadsheet form: blanks that pad a cell go, the decimal comma stays unquoted, a semicolon is quoted.
TEST(WriteCsv, SpreadsheetFormTrimsCellsAndSplitsAtSemicolons) {
    // Each case gives text with padding or a separator and the cell the spreadsheet form must make
    // from it; text of blanks only trims to an empty, unquoted cell.
    const struct {
        std::string Text, Expected;
    } Cases[] = {
        {"   16,000000", "16,000000"},
        {"1,5875000", "1,5875000"},
        {"idler 30", "\"idler 30\""},
        {"a;b", "\"a;b\""},
        {"Feed / rev \"", "\"Feed / rev \"\"\""},
        {"   ", ""},
        {"N/A", "N/A"},
        {" -3,14 ", "-3,14"},
        {"a\tb", "\"a\tb\""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(CsvField(Case.Text, SpreadsheetCsv), Case.Expected) << Case.Text;
    std::ostringstream Out;
    // The empty last cell still costs a separator, so the line ends ";\r\n" and not "\r\n".
    const std::vector<std::string> Cells{"1", "   2,5", "spacer 25", ""};
    WriteCsvLine(Out, Cells, SpreadsheetCsv);
    EXPECT_EQ(Out.str(), "1;2,5;\"spacer 25\";\r\n");
}

TEST(WriteCsv, JoinsWithCommasAndEndsEveryLineWithCrLf) {
    std::ostringstream Out;
    // The row of two empty fields becomes a single comma: an empty field adds nothing between
    // separators.
    WriteCsv(Out, {{"a", "b c", ""}, {"", ""}, {"x"}});
    EXPECT_EQ(Out.str(), "a,\"b c\",\r\n,\r\nx\r\n");
}

// No rows means no line end either, so an empty result is a zero-byte file.
TEST(WriteCsv, NoRowsWritesNothing) {
    std::ostringstream Out;
    WriteCsv(Out, {});
    EXPECT_EQ(Out.str(), "");
}

TEST(WriteCsv, TitleRowQuotesSpacedTitlesAndDoublesTheInchSign) {
    std::ostringstream Out;
    WriteRowsCsv(Out, {SolutionTitles()});
    const std::string Line = Out.str();
    EXPECT_EQ(Line, "No.,TPI,\"Feed / rev \"\"\",\"Feed / rev mm\",Reduction,Driver,\"Driven 1\",\"Driver 1\","
                    "\"Driven 2\",\"Driver 2\",Leadscrew,Setup,Twist\r\n");
    // No byte-order mark or anything else before the title.
    EXPECT_EQ(Line.substr(0, 4), "No.,");
    // The 12 characters of the inch-sign title grow to 15: one doubled quote plus the two wrapping
    // quotes.
    EXPECT_EQ(CsvField(SolutionTitles()[2]).size(), 15u);
}

// The train the row tests share. With a 3.175 mm leadscrew feed, 1.5875 mm is 0.0625 inch, so 16
// TPI, a reduction of 2, and the twist prints to two decimals as -3.14.
TCalcParams SetupOneTrain() {
    TCalcParams s;
    s.Driver = 20;
    s.Driven1 = 30;
    s.Driver1 = 25;
    s.Leadscrew = 40;
    s.Setup = 1;
    s.Feed = 1.5875;
    s.Twist = -3.1416;
    return s;
}

struct RowCase {
    const char* Name;
    std::string Separator;
    std::string Expected;
};

class CsvDataRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CsvDataRowTest, SetupOneRow) {
    std::ostringstream Out;
    // The 1 is the row's number in the first column; in setup 1 the second and third gears print
    // as "idler 30" and "spacer 25", and the empty gears print as N/A.
    WriteRowsCsv(Out, {FormatSolutionRow(SetupOneTrain(), 1, 3.175, GetParam().Separator)});
    EXPECT_EQ(Out.str(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, CsvDataRowTest,
    ::testing::Values(
        RowCase{"FullStop", ".",
                "1,\"  16.000000\",0.06250000,1.5875000,\"   2.000000\",20,\"idler 30\",\"spacer 25\",N/A,N/A,40,1,"
                "-3.14\r\n"},
        // A comma separator puts a comma into every number with a fraction, so every one of them is quoted.
        RowCase{"Comma", ",",
                "1,\"  16,000000\",\"0,06250000\",\"1,5875000\",\"   2,000000\",20,\"idler 30\",\"spacer 25\",N/A,N/A,"
                "40,1,\"-3,14\"\r\n"}),
    [](const ::testing::TestParamInfo<RowCase>& Info) { return std::string(Info.param.Name); });

TEST(WriteRowsCsv, WholeResultTitleFirstThenShownRowsInOrder) {
    TSearchResult Result;
    TCalcParams Second = SetupOneTrain();
    Second.Feed = 3.175;
    Second.Twist = 0;
    Result.Solutions = {SetupOneTrain(), Second, SetupOneTrain()};
    // Only SolutionCount entries count; the 97 default entries past them must never reach the
    // output.
    Result.Solutions.resize(100); // spare slots beyond the count mean nothing
    Result.SolutionCount = 3;
    // With Shown at 2 the output holds the title and two rows, although SolutionCount is 3.
    Result.Shown = 2; // the third is beyond the display cap
    std::ostringstream Out;
    WriteRowsCsv(Out, ResultRows(Result, 3.175, "."));
    const std::string Text = Out.str();
    std::vector<std::string> Lines;
    // The loop needs every line, the last included, to end in CR LF; a missing end fails the
    // assert and leaves the loop.
    for (size_t Start = 0; Start < Text.size();) {
        const size_t End = Text.find("\r\n", Start);
        ASSERT_NE(End, std::string::npos) << "last line without CR LF";
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_EQ(Lines[0].substr(0, 8), "No.,TPI,");
    EXPECT_EQ(Lines[1].substr(0, 15), "1,\"  16.000000\"");
    // The second train's 3.175 mm feed gives 8 TPI, 0.125 inch and a reduction of 1; a twist of 0
    // prints as "0.00".
    EXPECT_EQ(Lines[2],
              "2,\"   8.000000\",0.12500000,3.1750000,\"   1.000000\",20,\"idler 30\",\"spacer 25\",N/A,N/A,40,"
              "1,0.00");
}

// The export and --output make their rows one at a time: the same bytes as the rows made all at once.
TEST(WriteRowsCsv, RowsMadeOneAtATimeGiveTheSameBytes) {
    TSearchResult Result;
    TCalcParams Second = SetupOneTrain();
    Second.Feed = 3.175;
    Result.Solutions = {SetupOneTrain(), Second, SetupOneTrain()};
    Result.SolutionCount = 3;
    // A Shown of 0 covers a result that has a title but no data rows; 2 and 3 cover a partial and
    // a full display.
    for (const int32_t Shown : {0, 2, 3}) {
        Result.Shown = Shown;
        for (const char* Separator : {".", ","}) {
            std::ostringstream AllAtOnce;
            WriteRowsCsv(AllAtOnce, ResultRows(Result, 3.175, Separator));
            std::ostringstream OneAtATime;
            WriteRowsCsv(OneAtATime, ResultRowCount(Result), ResultRowSource(Result, 3.175, Separator));
            EXPECT_EQ(OneAtATime.str(), AllAtOnce.str()) << Shown << " shown, separator " << Separator;
        }
        // The count of streamed rows follows Shown, not SolutionCount.
        EXPECT_EQ(ResultRowCount(Result), static_cast<size_t>(Shown));
    }
}

} // namespace
