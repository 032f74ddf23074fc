#include "ui/uResultsGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>
#include <vector>

#include "render/uColumnTitles.h"
#include "ui/uBusyCursor.h"
#include "ui/uSolutionModel.h"

TResultsGrid::TResultsGrid(QWidget* parent) : QTableView(parent) {
    FModel = new TSolutionModel(this);
    FProxy = new TSolutionProxy(FModel, this);
    setModel(FProxy);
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
    setColumnWidth(scNo, 47);
    // Before the first search: 64 wide, as the English titles were laid out; a title wider than its English (a
    // translation) as wide as it needs, so that it reads whole. Widths decide, not whether the texts differ.
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    for (int c = scNo + 1; c < columnCount(); ++c) {
        const int shown = titleMetrics.horizontalAdvance(ShownColumnTitle(static_cast<TSolutionColumn>(c)));
        const int english = titleMetrics.horizontalAdvance(QLatin1String(SolutionColumnTitles[static_cast<size_t>(c)]));
        setColumnWidth(c, shown > english ? std::max(64, shown + 16) : 64);
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TResultsGrid::SelectionChanged);
}

void TResultsGrid::ShowSolutions(std::shared_ptr<const TSearchResult> Result, double StdFeed,
                                 const std::string& DecimalSeparator) {
    TBusyCursor busy;
    // A fresh result is in the run's own order: no column is sorted.
    FSortColumn = -1;
    FSortOrder = Qt::AscendingOrder;
    horizontalHeader()->setSortIndicatorShown(false);
    // Emptied first, so whatever follows the selection sees it go; a model reset alone would not say so.
    selectionModel()->clear();
    FProxy->sort(-1);
    FModel->SetResult(std::move(Result), StdFeed, DecimalSeparator);
    SizeColumns();
    // A new result is read from its first row, wherever the last one was scrolled to.
    scrollToTop();
}

void TResultsGrid::SizeColumns() {
    const QFontMetrics cellMetrics(font());
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    for (int c = 0; c < columnCount(); ++c) {
        const auto column = static_cast<TSolutionColumn>(c);
        int widest = titleMetrics.horizontalAdvance(ShownColumnTitle(column));
        if (column == scNo) {
            // The row numbers: 1 to the number of rows.
            widest = std::max(widest, WidestNumber(rowCount()));
        } else {
            // Each distinct text measured once, as its first row shows it (the tooth columns in the user's words):
            // the same width as measuring every cell.
            const TColumnTexts texts = FModel->ColumnTexts(column);
            std::vector<bool> measured(texts.Texts.size(), false);
            for (size_t r = 0; r < texts.RowText.size(); ++r) {
                const auto text = static_cast<size_t>(texts.RowText[r]);
                if (measured[text])
                    continue;
                measured[text] = true;
                widest =
                    std::max(widest, cellMetrics.horizontalAdvance(FModel->ShownCellText(static_cast<int>(r), column)));
            }
        }
        setColumnWidth(c, widest + 16);
    }
}

int TResultsGrid::WidestNumber(int n) {
    if (n <= 0)
        return 0;
    // Widths measured in another font no longer hold.
    if (font() != FNumberFont) {
        FWidestNumber.clear();
        FNumberFont = font();
    }
    const QFontMetrics metrics(font());
    FWidestNumber.reserve(static_cast<size_t>(n));
    while (static_cast<int>(FWidestNumber.size()) < n) {
        const int width = metrics.horizontalAdvance(QString::number(FWidestNumber.size() + 1));
        FWidestNumber.push_back(FWidestNumber.empty() ? width : std::max(FWidestNumber.back(), width));
    }
    return FWidestNumber[static_cast<size_t>(n) - 1];
}

int TResultsGrid::rowCount() const {
    return FProxy->rowCount();
}

int TResultsGrid::columnCount() const {
    return FProxy->columnCount();
}

int TResultsGrid::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int TResultsGrid::SourceRow(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    return FProxy->mapToSource(FProxy->index(row, 0)).row();
}

QString TResultsGrid::CellText(int row, int column) const {
    const int source = SourceRow(row);
    if (source < 0 || column < 0 || column >= columnCount())
        return {};
    return QString::fromStdString(FModel->CellText(source, static_cast<TSolutionColumn>(column)));
}

QStringList TResultsGrid::RowTexts(int row) const {
    QStringList texts;
    const int source = SourceRow(row);
    if (source < 0)
        return texts;
    for (const std::string& text : FModel->RowTexts(source))
        texts << QString::fromStdString(text);
    return texts;
}

const TCalcParams* TResultsGrid::RowSolution(int row) const {
    const int source = SourceRow(row);
    return source < 0 ? nullptr : &FModel->Solution(source);
}

std::vector<TSolutionRow> TResultsGrid::Rows() const {
    const TSolutionRowSource row = ShownRowSource();
    std::vector<TSolutionRow> rows;
    rows.reserve(static_cast<size_t>(rowCount()) + 1);
    rows.push_back(SolutionTitles());
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(row(static_cast<size_t>(r)));
    return rows;
}

TSolutionRowSource TResultsGrid::ShownRowSource() const {
    return [this](size_t row) { return FModel->RowTexts(SourceRow(static_cast<int>(row))); };
}

void TResultsGrid::SortByColumn(int column) {
    const Qt::SortOrder order =
        (column == FSortColumn && FSortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    SortByColumn(column, order);
}

void TResultsGrid::SortByColumn(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount())
        return;
    // The proxy keeps the selection and the current row on the trains they held.
    FProxy->sort(column, order);
    FSortColumn = column;
    FSortOrder = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, order);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    emit RowsSorted();
}

bool TResultsGrid::SelectTrain(const TCalcParams& Train) {
    for (int row = 0; row < rowCount(); ++row) {
        const TCalcParams* shown = RowSolution(row);
        if (shown && shown->Setup == Train.Setup && TrainTeeth(*shown) == TrainTeeth(Train)) {
            selectRow(row);
            scrollTo(model()->index(row, 0));
            return true;
        }
    }
    return false;
}
