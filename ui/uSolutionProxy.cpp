#include "ui/uSolutionProxy.h"

#include <algorithm>
#include <numeric>

#include "ui/uSolutionModel.h"

TSolutionProxy::TSolutionProxy(TSolutionModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), FSource(source) {
    // The texts never change under a shown result: nothing is sorted again behind the user's back.
    setDynamicSortFilter(false);
    setSourceModel(source);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        FRankedColumn = -1;
        FRanks.clear();
    });
}

void TSolutionProxy::sort(int column, Qt::SortOrder order) {
    if (column >= 0 && column < FSource->columnCount())
        RankColumn(column);
    QSortFilterProxyModel::sort(column, order);
}

bool TSolutionProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (left.column() != FRankedColumn || right.column() != FRankedColumn)
        return QSortFilterProxyModel::lessThan(left, right);
    return FRanks[static_cast<size_t>(left.row())] < FRanks[static_cast<size_t>(right.row())];
}

void TSolutionProxy::RankColumn(int column) {
    if (column == FRankedColumn)
        return;
    FRankedColumn = column;
    if (column == scNo) {
        // The row numbers are 1 up in the run's order: a row's rank is its place, with no text to read.
        FRanks.resize(static_cast<size_t>(FSource->rowCount()));
        std::iota(FRanks.begin(), FRanks.end(), 0);
        return;
    }
    // Each distinct input is keyed and compared once, not each row: a column of 250 000 rows holds a few thousand
    // distinct values at most, apart from the row numbers.
    const TColumnSortKeys columnKeys = FSource->ColumnSortKeys(static_cast<TSolutionColumn>(column));
    const std::vector<TSolutionSortKey>& keys = columnKeys.Keys;
    const auto before = [&keys](int32_t a, int32_t b) { return CompareSolutionSortKeys(keys[a], keys[b]) < 0; };
    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), before);
    std::vector<int32_t> rankOfKey(keys.size());
    int32_t rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && before(order[i - 1], order[i]))
            ++rank;
        rankOfKey[order[i]] = rank;
    }
    FRanks.resize(columnKeys.RowKey.size());
    for (size_t r = 0; r < FRanks.size(); ++r)
        FRanks[r] = rankOfKey[static_cast<size_t>(columnKeys.RowKey[r])];
}
