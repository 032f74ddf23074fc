#pragma once
// The results grid: a title row of 13 texts and one row per shown solution of the last run, shown through a sort
// proxy over the search result itself. Clicking a title sorts the rows by that column, ascending and then
// descending; the order shown is the order exported. The selection stays on the trains it held.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "calc/run/uSearchRun.h"
#include "ui/uSolutionProxy.h"

class TSolutionModel;

class TResultsGrid : public QTableView {
    Q_OBJECT
public:
    explicit TResultsGrid(QWidget* parent = nullptr);

    // Shows the shown solutions of Result (none when it is null) in the run's order, their texts made with StdFeed
    // and DecimalSeparator; sizes the columns and scrolls back to the first row.
    void ShowSolutions(std::shared_ptr<const TSearchResult> Result, double StdFeed,
                       const std::string& DecimalSeparator);

    // Rows and cells as shown now (row 0 is the first data row on screen order, not the run's).
    int rowCount() const;
    int columnCount() const;
    int currentRow() const; // -1 when there is no current row
    QString CellText(int row, int column) const;
    QStringList RowTexts(int row) const;
    // The solution a shown row holds; null when there is no such row.
    const TCalcParams* RowSolution(int row) const;
    // Title row first, then the data rows in the order shown.
    std::vector<TSolutionRow> Rows() const;
    // The data rows in the order shown, made one at a time (for the export).
    TSolutionRowSource ShownRowSource() const;

    // Selects the first row shown that holds Train (same setup and teeth) and scrolls it into sight; false when no
    // row holds it.
    bool SelectTrain(const TCalcParams& Train);

    // Sorts by a column: ascending, or descending when the same column is sorted ascending now (a title click).
    void SortByColumn(int column);
    void SortByColumn(int column, Qt::SortOrder order);
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }

    TSolutionModel* Solutions() const { return FModel; }

signals:
    // The rows were reordered; the selection has followed the trains it held.
    void RowsSorted();
    // The selected rows changed, also when a new result emptied the selection.
    void SelectionChanged();

private:
    void SizeColumns();
    int SourceRow(int row) const;
    // The widest "1" to "n" in the grid's font; kept between runs, so the row numbers are measured once.
    int WidestNumber(int n);

    TSolutionModel* FModel;
    TSolutionProxy* FProxy;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
    std::vector<int> FWidestNumber; // [i]: the widest of "1" to "i + 1" in FNumberFont
    QFont FNumberFont;
};
