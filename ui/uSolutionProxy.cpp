#include "ui/uSolutionProxy.h"

#include <algorithm>
#include <numeric>

#include "data/uNumbers.h"
#include "ui/uSolutionModel.h"

namespace {

// What a cell text is compared by: its number, if it has one, then the text itself.
struct TSortKey {
    bool HasNumber = false;
    double Number = 0;
    QString Trimmed;
};

// A whole-cell number, or the number after the last blank ("idler 30", "spacer 25").
TSortKey KeyOf(const QString& text) {
    TSortKey key;
    key.Trimmed = text.trimmed();
    if (TryStrToFloat(key.Trimmed, key.Number)) {
        key.HasNumber = true;
        return key;
    }
    const qsizetype blank = key.Trimmed.lastIndexOf(u' ');
    if (blank > 0 && TryStrToFloat(key.Trimmed.mid(blank + 1), key.Number))
        key.HasNumber = true;
    return key;
}

int CompareKeys(const TSortKey& a, const TSortKey& b) {
    if (a.HasNumber && b.HasNumber) {
        if (a.Number < b.Number)
            return -1;
        if (b.Number < a.Number)
            return 1;
    } else if (a.HasNumber != b.HasNumber) {
        return a.HasNumber ? -1 : 1;
    }
    return QString::compare(a.Trimmed, b.Trimmed, Qt::CaseInsensitive);
}

} // namespace

int CompareCellTexts(const QString& a, const QString& b) {
    return CompareKeys(KeyOf(a), KeyOf(b));
}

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
    // Each distinct text is read once and compared by its key, not each row: a column of 250 000 rows holds a few
    // thousand texts at most, apart from the row numbers.
    const TColumnTexts texts = FSource->ColumnTexts(static_cast<TSolutionColumn>(column));
    std::vector<TSortKey> keys;
    keys.reserve(texts.Texts.size());
    for (const std::string& text : texts.Texts)
        keys.push_back(KeyOf(QString::fromStdString(text)));
    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](int32_t a, int32_t b) { return CompareKeys(keys[a], keys[b]) < 0; });
    std::vector<int32_t> rankOfText(keys.size());
    int32_t rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && CompareKeys(keys[order[i - 1]], keys[order[i]]) < 0)
            ++rank;
        rankOfText[order[i]] = rank;
    }
    FRanks.resize(texts.RowText.size());
    for (size_t r = 0; r < FRanks.size(); ++r)
        FRanks[r] = rankOfText[static_cast<size_t>(texts.RowText[r])];
}
