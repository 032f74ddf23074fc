#include "uSolutionProxy.h"

#include <algorithm>
#include <numeric>

#include "uNumbers.h"
#include "uSolutionModel.h"

namespace {

struct TSortKey {
    bool HasNumber = false;
    double Number = 0;
};

// A whole-cell number, or the number after the last blank ("idler 30", "spacer 25").
TSortKey KeyOf(const QString& text) {
    TSortKey key;
    const QString trimmed = text.trimmed();
    if (TryStrToFloat(trimmed, key.Number)) {
        key.HasNumber = true;
        return key;
    }
    const qsizetype blank = trimmed.lastIndexOf(u' ');
    if (blank > 0 && TryStrToFloat(trimmed.mid(blank + 1), key.Number))
        key.HasNumber = true;
    return key;
}

} // namespace

int CompareCellTexts(const QString& a, const QString& b) {
    const TSortKey ka = KeyOf(a);
    const TSortKey kb = KeyOf(b);
    if (ka.HasNumber && kb.HasNumber) {
        if (ka.Number < kb.Number)
            return -1;
        if (kb.Number < ka.Number)
            return 1;
    } else if (ka.HasNumber != kb.HasNumber) {
        return ka.HasNumber ? -1 : 1;
    }
    return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive);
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
    // Each distinct text is compared, not each row: a column of 250 000 rows holds a few thousand texts at most,
    // apart from the row numbers.
    const TColumnTexts texts = FSource->ColumnTexts(static_cast<TSolutionColumn>(column));
    std::vector<QString> shown;
    shown.reserve(texts.Texts.size());
    for (const std::string& text : texts.Texts)
        shown.push_back(QString::fromStdString(text));
    std::vector<int32_t> order(shown.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&shown](int32_t a, int32_t b) { return CompareCellTexts(shown[a], shown[b]) < 0; });
    std::vector<int32_t> rankOfText(shown.size());
    int32_t rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && CompareCellTexts(shown[order[i - 1]], shown[order[i]]) < 0)
            ++rank;
        rankOfText[order[i]] = rank;
    }
    FRanks.resize(texts.RowText.size());
    for (size_t r = 0; r < FRanks.size(); ++r)
        FRanks[r] = rankOfText[static_cast<size_t>(texts.RowText[r])];
    FRankedColumn = column;
}
