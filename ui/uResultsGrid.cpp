#include "uResultsGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <algorithm>

#include "uBusyCursor.h"
#include "uNumbers.h"

namespace {

constexpr int ColumnCount = 13;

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

TResultsGrid::TResultsGrid(QWidget* parent) : QTableWidget(0, ColumnCount, parent) {
    QStringList titles;
    for (const std::string& title : SolutionTitles())
        titles << QString::fromStdString(title);
    setHorizontalHeaderLabels(titles);
    verticalHeader()->hide();
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setColumnWidth(0, 47);
    for (int c = 1; c < ColumnCount; ++c)
        setColumnWidth(c, 64);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
}

void TResultsGrid::ShowSolutions(const std::vector<TSolutionRow>& rows) {
    TBusyCursor busy;
    setUpdatesEnabled(false);
    // Re-enabled on every path, so an error while filling never leaves a grid that does not repaint.
    struct TUpdateGuard {
        QWidget* W;
        ~TUpdateGuard() { W->setUpdatesEnabled(true); }
    } guard{this};

    clearContents();
    setRowCount(0);
    const int n = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
    setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const TSolutionRow& row = rows[static_cast<size_t>(r) + 1];
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row[static_cast<size_t>(c)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, item);
        }
    }
    // A fresh result is in the run's own order: no column is sorted.
    FSortColumn = -1;
    FSortOrder = Qt::AscendingOrder;
    horizontalHeader()->setSortIndicatorShown(false);
    SizeColumns();
    // A new result is read from its first row, wherever the last one was scrolled to.
    scrollToTop();
}

void TResultsGrid::SizeColumns() {
    const QFontMetrics cellMetrics(font());
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    for (int c = 0; c < ColumnCount; ++c) {
        int widest = 0;
        if (const QTableWidgetItem* title = horizontalHeaderItem(c))
            widest = titleMetrics.horizontalAdvance(title->text());
        for (int r = 0; r < rowCount(); ++r)
            if (const QTableWidgetItem* cell = item(r, c))
                widest = std::max(widest, cellMetrics.horizontalAdvance(cell->text()));
        setColumnWidth(c, widest + 16);
    }
}

QStringList TResultsGrid::RowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < ColumnCount; ++c) {
        const QTableWidgetItem* cell = item(row, c);
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}

std::vector<TSolutionRow> TResultsGrid::Rows() const {
    std::vector<TSolutionRow> rows;
    rows.reserve(static_cast<size_t>(rowCount()) + 1);
    TSolutionRow titles;
    for (int c = 0; c < ColumnCount; ++c)
        titles[static_cast<size_t>(c)] = horizontalHeaderItem(c)->text().toStdString();
    rows.push_back(titles);
    for (int r = 0; r < rowCount(); ++r) {
        const QStringList texts = RowTexts(r);
        TSolutionRow row;
        for (int c = 0; c < ColumnCount; ++c)
            row[static_cast<size_t>(c)] = texts[c].toStdString();
        rows.push_back(row);
    }
    return rows;
}

void TResultsGrid::SortByColumn(int column) {
    const Qt::SortOrder order =
        (column == FSortColumn && FSortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    SortByColumn(column, order);
}

void TResultsGrid::SortByColumn(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    const int count = rowCount();
    // Each row with the index it had, so the selection can follow its trains to where they go.
    std::vector<std::pair<QStringList, int>> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r)
        rows.emplace_back(RowTexts(r), r);
    // Stable, so rows with equal keys keep the order they had.
    std::stable_sort(rows.begin(), rows.end(), [column, order](const auto& a, const auto& b) {
        const int cmp = CompareCellTexts(a.first[column], b.first[column]);
        return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
    std::vector<int> newIndex(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r)
        newIndex[static_cast<size_t>(rows[static_cast<size_t>(r)].second)] = r;

    std::vector<int> selected;
    if (QItemSelectionModel* model = selectionModel())
        for (const QModelIndex& index : model->selectedRows())
            selected.push_back(newIndex[static_cast<size_t>(index.row())]);
    const int current = currentRow();

    setUpdatesEnabled(false);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            item(r, c)->setText(rows[static_cast<size_t>(r)].first[c]);
    FollowSelection(selected, current >= 0 && current < count ? newIndex[static_cast<size_t>(current)] : -1);
    setUpdatesEnabled(true);
    FSortColumn = column;
    FSortOrder = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, order);
    emit RowsSorted();
}

void TResultsGrid::FollowSelection(std::vector<int> rows, int current) {
    QItemSelectionModel* model = selectionModel();
    if (!model)
        return;
    std::sort(rows.begin(), rows.end());
    // Runs of neighbouring rows as one range each, so selecting every row stays cheap.
    QItemSelection selection;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model->model()->index(rows[i], 0), model->model()->index(rows[j], ColumnCount - 1));
        i = j + 1;
    }
    const QModelIndex currentIndex = current >= 0 ? model->model()->index(current, currentColumn()) : QModelIndex();
    model->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (currentIndex.isValid())
        scrollTo(currentIndex);
}
