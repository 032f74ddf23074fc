/*
 * Presents a shared, read-only search result as a flat Qt table. SetResult swaps the result in
 * between a model reset and keeps the row count, feed and separator, and data() formats a cell
 * only when a view asks. The same Solution accessor also feeds several other paths: ShownCellText
 * for display, CellText and RowTexts for the core's English texts, and ColumnTexts and
 * ColumnSortKeys. These last two collapse a whole column to its distinct inputs by
 * SolutionCellKey, so each input is formatted or keyed once.
 */
#include "ui/uSolutionModel.h"
#include "render/uColumnTitles.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "data/uSolutionText.h"

TSolutionModel::TSolutionModel(QObject* parent) : QAbstractTableModel(parent) {}

void TSolutionModel::SetResult(std::shared_ptr<const TSearchResult> Result, double StdFeed,
                               const std::string& DecimalSeparator) {
    beginResetModel();
    FResult = std::move(Result);
    // Qt counts rows in int, so the count is capped at INT_MAX; a null result shows 0 rows.
    FRows = FResult ? static_cast<int>(std::min<size_t>(ResultRowCount(*FResult), INT_MAX)) : 0;
    FStdFeed = StdFeed;
    FDecimalSeparator = DecimalSeparator;
    // Restarted here so that CellsFormatted counts only cells of this result.
    FCellsFormatted = 0;
    endResetModel();
}

int TSolutionModel::rowCount(const QModelIndex& parent) const {
    // Flat table: only the invisible root has rows and columns, and any valid parent has none.
    return parent.isValid() ? 0 : FRows;
}

int TSolutionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(SolutionColumnCount);
}

QVariant TSolutionModel::data(const QModelIndex& index, int role) const {
    // Only display text is served. Invalid indexes and indexes with a parent get an empty QVariant
    // before Solution indexes the vector.
    if (role != Qt::DisplayRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    ++FCellsFormatted;
    return ShownCellText(index.row(), static_cast<TSolutionColumn>(index.column()));
}

QString TSolutionModel::ShownCellText(int row, TSolutionColumn column) const {
    // The user's words for the tooth columns; the export keeps the core's English cells (RowTexts).
    return SolutionDisplayCell(Solution(row), row + 1, column, FStdFeed, QString::fromStdString(FDecimalSeparator));
}

QVariant TSolutionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < static_cast<int>(SolutionColumnCount)) {
        if (role == Qt::DisplayRole)
            return ShownColumnTitle(static_cast<TSolutionColumn>(section));
        if (role == Qt::ToolTipRole)
            return ShownColumnTip(static_cast<TSolutionColumn>(section));
    }
    // Vertical headers, out-of-range sections and other roles get Qt's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TSolutionModel::flags(const QModelIndex& index) const {
    // Read-only texts that can be selected, as the grid's cells always were.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

const TCalcParams& TSolutionModel::Solution(int row) const {
    // The caller must keep row within 0..FRows-1 with a result set; the index is not checked here.
    return FResult->Solutions[static_cast<size_t>(row)];
}

std::string TSolutionModel::CellText(int row, TSolutionColumn column) const {
    return FormatSolutionCell(Solution(row), row + 1, column, FStdFeed, FDecimalSeparator);
}

TSolutionRow TSolutionModel::RowTexts(int row) const {
    return FormatSolutionRow(Solution(row), row + 1, FStdFeed, FDecimalSeparator);
}

TColumnTexts TSolutionModel::ColumnTexts(TSolutionColumn column) const {
    // Two maps dedupe the column. byKey maps a cell's input key to its text index, so a repeated
    // input is not formatted again, and byText merges different inputs that format alike. For
    // example, keys A, B, A where A and B both give "1.50" produce Texts {"1.50"} and RowText
    // {0,0,0}, with two calls to the formatter.
    TColumnTexts out;
    out.RowText.resize(static_cast<size_t>(FRows));
    std::unordered_map<uint64_t, int32_t> byKey;
    std::unordered_map<std::string, int32_t> byText;
    for (int r = 0; r < FRows; ++r) {
        const TCalcParams& solution = Solution(r);
        // A new key starts at 0 and gets its real text index below, once the text is known.
        const auto [key, added] = byKey.try_emplace(SolutionCellKey(solution, r + 1, column), 0);
        if (added) {
            // Different inputs can still give one text (twists that round alike): each text is listed once.
            const auto [text, newText] =
                byText.try_emplace(FormatSolutionCell(solution, r + 1, column, FStdFeed, FDecimalSeparator),
                                   static_cast<int32_t>(out.Texts.size()));
            if (newText)
                out.Texts.push_back(text->first);
            key->second = text->second;
        }
        out.RowText[static_cast<size_t>(r)] = key->second;
    }
    return out;
}

TColumnSortKeys TSolutionModel::ColumnSortKeys(TSolutionColumn column) const {
    TColumnSortKeys out;
    out.RowKey.resize(static_cast<size_t>(FRows));
    std::unordered_map<uint64_t, int32_t> byInput;
    for (int r = 0; r < FRows; ++r) {
        const TCalcParams& solution = Solution(r);
        const auto [input, added] =
            byInput.try_emplace(SolutionCellKey(solution, r + 1, column), static_cast<int32_t>(out.Keys.size()));
        if (added)
            out.Keys.push_back(SolutionSortKey(solution, r + 1, column, FStdFeed));
        out.RowKey[static_cast<size_t>(r)] = input->second;
    }
    return out;
}
