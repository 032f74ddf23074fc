#pragma once
// The results as a table model: one row per shown solution of a search result, in the run's order, its 13 texts
// made by FormatSolutionRow only when a view asks for them. The texts use the leadscrew feed and decimal separator
// in force when the result was shown, as a row of texts made then would.
#include <QAbstractTableModel>
#include <memory>
#include <string>
#include <vector>

#include "calc/run/uSearchRun.h"
#include "calc/run/uSolutionSortKey.h"

// The distinct texts of one column and, for each row, which of them it shows.
struct TColumnTexts {
    std::vector<std::string> Texts;
    std::vector<int32_t> RowText; // per row: an index into Texts
};

// The distinct sort keys of one column and, for each row, which of them it has.
struct TColumnSortKeys {
    std::vector<TSolutionSortKey> Keys;
    std::vector<int32_t> RowKey; // per row: an index into Keys
};

class TSolutionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSolutionModel(QObject* parent = nullptr);

    // Shows the first ResultRowCount() solutions of Result; null shows none.
    void SetResult(std::shared_ptr<const TSearchResult> Result, double StdFeed, const std::string& DecimalSeparator);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The solution of a row (0-based, in the run's order); its number is row + 1.
    const TCalcParams& Solution(int row) const;
    std::string CellText(int row, TSolutionColumn column) const;
    // The cell as shown: the tooth columns in the user's words.
    QString ShownCellText(int row, TSolutionColumn column) const;
    TSolutionRow RowTexts(int row) const;
    // Each text made once per distinct input (SolutionCellKey), so a column of many rows costs little.
    TColumnTexts ColumnTexts(TSolutionColumn column) const;
    // What the column sorts by, taken from the trains (SolutionSortKey), each distinct input once.
    TColumnSortKeys ColumnSortKeys(TSolutionColumn column) const;

    // How many cell texts data() has made since the last SetResult: a view asks only for the rows in sight.
    int64_t CellsFormatted() const { return FCellsFormatted; }

private:
    std::shared_ptr<const TSearchResult> FResult;
    int FRows = 0;
    double FStdFeed = 0;
    std::string FDecimalSeparator;
    mutable int64_t FCellsFormatted = 0;
};
