#pragma once
// The order the results grid shows its rows in: the run's, or sorted by one column. A column sorts by the values its
// cells show, taken from the trains (SolutionSortKey), never read back from the texts. The sort is stable, so rows
// whose cells compare equal keep the order they were shown in.
#include <QSortFilterProxyModel>
#include <cstdint>
#include <vector>

class TSolutionModel;

class TSolutionProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TSolutionProxy(TSolutionModel* source, QObject* parent = nullptr);

    // Sorts by a column's values (CompareSolutionSortKeys); a column below 0 gives back the run's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Each row's place among the column's distinct keys in CompareSolutionSortKeys order; equal keys share a place.
    void RankColumn(int column);

    TSolutionModel* FSource;
    int FRankedColumn = -1;
    std::vector<int32_t> FRanks; // per source row
};
