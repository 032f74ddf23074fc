#pragma once
// The order the results grid shows its rows in: the run's, or sorted by one column's texts. The sort is stable, so
// rows whose texts compare equal keep the order they were shown in.
#include <QSortFilterProxyModel>
#include <QString>
#include <vector>

class TSolutionModel;

// Orders two cell texts: numbers by value (the locale's decimal separator), texts ending in a number ("idler 30")
// by that number, a number before any text without one, and the rest case-insensitively. Negative when a < b.
int CompareCellTexts(const QString& a, const QString& b);

class TSolutionProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TSolutionProxy(TSolutionModel* source, QObject* parent = nullptr);

    // Sorts by the texts of a column (CompareCellTexts); a column below 0 gives back the run's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Each row's place among the column's distinct texts in CompareCellTexts order; equal texts share a place.
    void RankColumn(int column);

    TSolutionModel* FSource;
    int FRankedColumn = -1;
    std::vector<int32_t> FRanks; // per source row
};
