// The words made from the core's values go through the translator, while the CSV's cells stay the core's English.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "calc/check/uTrainCheck.h"
#include "calc/run/uCalcRun.h"
#include "data/uRunStatusText.h"
#include "data/uSolutionText.h"
#include "data/uTrainReportText.h"

namespace {

// Marks every text it is asked for, so that a text made without it shows.
class TMarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int n) const override {
        QString text = QString::fromUtf8(sourceText);
        if (n >= 0)
            text.replace(QStringLiteral("%n"), QString::number(n));
        return QStringLiteral("[%1]").arg(text);
    }
};

TCalcParams SetupOneTrain() {
    TCalcParams t{};
    t.Setup = 1;
    t.Driver = 25;
    t.Driven1 = 70;
    t.Driver1 = 30;
    t.Leadscrew = 20;
    t.Feed = 1.0;
    return t;
}

} // namespace

TEST(ResultWords, TranslatedForDisplayEnglishInTheCsv) {
    int argc = 1;
    char name[] = "test_result_words";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const TCalcParams train = SetupOneTrain();

    // Without a translator the grid shows the CSV's own cells.
    struct Case {
        TSolutionColumn Column;
        const char* Csv;
    };
    const Case cases[] = {{scDriven1, "idler 70"}, {scDriver1, "spacer 30"}, {scDriven2, "N/A"}, {scDriver, "25"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSolutionCell(train, 1, c.Column, 3.175, "."), c.Csv);
        EXPECT_EQ(SolutionDisplayCell(train, 1, c.Column, 3.175, QStringLiteral(".")).toStdString(), c.Csv);
    }

    TMarkingTranslator marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    EXPECT_EQ(SolutionDisplayCell(train, 1, scDriven1, 3.175, QStringLiteral(".")), QStringLiteral("[idler 70]"));
    EXPECT_EQ(SolutionDisplayCell(train, 1, scDriven2, 3.175, QStringLiteral(".")), QStringLiteral("[N/A]"));
    EXPECT_EQ(SolutionDisplayCell(train, 1, scDriver, 3.175, QStringLiteral(".")), QStringLiteral("25"));
    // The export's cells never change with the language.
    for (const Case& c : cases)
        EXPECT_EQ(FormatSolutionCell(train, 1, c.Column, 3.175, "."), c.Csv);

    // A run's status and a check's verdict and report are the translator's words too.
    EXPECT_EQ(RunStatusText({.Phase = TRunPhase::Done, .SolutionCount = 12, .MaxShown = 1000}),
              QStringLiteral("[Done: 12 solutions found]"));
    const TTrainCheck check = CheckTrain(train, DefaultWorkingParams());
    EXPECT_EQ(TrainVerdictText(check), QStringLiteral("[fits]"));
    for (const QString& line : TrainReportLines(check, DefaultWorkingParams(), QStringLiteral(".")))
        EXPECT_TRUE(line.contains(u'[')) << line.toStdString();
    QCoreApplication::removeTranslator(&marking);
}
