#pragma once
// The results grid: a title row of 13 texts and one row per shown solution. Clicking a title sorts the rows by that
// column, ascending and then descending; the order shown is the order exported. The selection stays on the trains
// it held.
#include <QString>
#include <QTableWidget>
#include <vector>

#include "uCalcRun.h"

// Orders two cell texts: numbers by value (the locale's decimal separator), texts ending in a number ("idler 30")
// by that number, a number before any text without one, and the rest case-insensitively. Negative when a < b.
int CompareCellTexts(const QString& a, const QString& b);

class TResultsGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TResultsGrid(QWidget* parent = nullptr);

    // Replaces the data rows (rows[0] is the title row and is skipped) in one update, sizes the columns and scrolls
    // back to the first row.
    void ShowSolutions(const std::vector<TSolutionRow>& rows);

    // Title row first, then the data rows in the order shown.
    std::vector<TSolutionRow> Rows() const;
    QStringList RowTexts(int row) const; // a data row, 0-based

    // Sorts by a column: ascending, or descending when the same column is sorted ascending now (a title click).
    void SortByColumn(int column);
    void SortByColumn(int column, Qt::SortOrder order);
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }

signals:
    // The rows were reordered; the selection has followed the trains it held.
    void RowsSorted();

private:
    void SizeColumns();
    // Selects the given rows and makes current (-1: none) the current row, after the texts have moved.
    void FollowSelection(std::vector<int> rows, int current);

    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
