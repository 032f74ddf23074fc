// The results grid with the most rows a run shows (250 000): the grid as it was, a QTableWidget holding one item per
// cell with every text made up front and every cell measured for the widths, side by side with the grid over the
// search result, whose texts are made as rows come into sight and whose widths measure each distinct text once.
// Times showing the rows (up to the first paint), a sort by TPI, one by No. descending and the export's CSV bytes;
// checks that both give the same widths, the same sorted order and the same bytes. The heap each grid holds once
// its rows are shown is read from the allocator. Usage: bench_grid [ROWS]
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>

#include "BenchSupport.h"
#include "calc/model/uWorkingParams.h"
#include "calc/run/uSearchRun.h"
#include "data/uCsvFile.h"
#include "data/uNumbers.h"
#include "ui/uResultsGrid.h"

namespace {

using TClock = std::chrono::steady_clock;

double Since(TClock::time_point Start) {
    return std::chrono::duration<double>(TClock::now() - Start).count();
}

// Bytes the allocator has handed out and not had back.
double HeapMb() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// How the grid as it was ordered two cell texts: a whole-cell number, or the number after the last blank ("idler
// 30"), by value; a number before a text without one; then the texts without case.
int CompareCellTexts(const QString& a, const QString& b) {
    struct TKey {
        bool HasNumber = false;
        double Number = 0;
        QString Trimmed;
    };
    const auto keyOf = [](const QString& Text) {
        TKey Key;
        Key.Trimmed = Text.trimmed();
        Key.HasNumber = TryStrToFloat(Key.Trimmed, Key.Number);
        const qsizetype Blank = Key.Trimmed.lastIndexOf(u' ');
        if (!Key.HasNumber && Blank > 0)
            Key.HasNumber = TryStrToFloat(Key.Trimmed.mid(Blank + 1), Key.Number);
        return Key;
    };
    const TKey x = keyOf(a);
    const TKey y = keyOf(b);
    if (x.HasNumber != y.HasNumber)
        return x.HasNumber ? -1 : 1;
    if (x.HasNumber && x.Number != y.Number)
        return x.Number < y.Number ? -1 : 1;
    return QString::compare(x.Trimmed, y.Trimmed, Qt::CaseInsensitive);
}

// What the grid did before it showed the result itself.
class TTextGrid : public QTableWidget {
public:
    TTextGrid() : QTableWidget(0, static_cast<int>(SolutionColumnCount)) {
        QStringList Titles;
        for (const std::string& Title : SolutionTitles())
            Titles << QString::fromStdString(Title);
        setHorizontalHeaderLabels(Titles);
        verticalHeader()->hide();
        setAlternatingRowColors(true);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setWordWrap(false);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }

    void Show(const std::vector<TSolutionRow>& Rows) {
        setUpdatesEnabled(false);
        clearContents();
        setRowCount(0);
        const int n = static_cast<int>(Rows.size()) - 1;
        setRowCount(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < columnCount(); ++c) {
                auto* Item = new QTableWidgetItem(QString::fromStdString(Rows[static_cast<size_t>(r) + 1][c]));
                Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(r, c, Item);
            }
        const QFontMetrics Cells(font());
        const QFontMetrics Titles(horizontalHeader()->font());
        for (int c = 0; c < columnCount(); ++c) {
            int Widest = Titles.horizontalAdvance(horizontalHeaderItem(c)->text());
            for (int r = 0; r < rowCount(); ++r)
                Widest = std::max(Widest, Cells.horizontalAdvance(item(r, c)->text()));
            setColumnWidth(c, Widest + 16);
        }
        setUpdatesEnabled(true);
    }

    QStringList RowTexts(int Row) const {
        QStringList Texts;
        for (int c = 0; c < columnCount(); ++c)
            Texts << item(Row, c)->text();
        return Texts;
    }

    void Sort(int Column, Qt::SortOrder Order) {
        std::vector<QStringList> Rows;
        for (int r = 0; r < rowCount(); ++r)
            Rows.push_back(RowTexts(r));
        std::stable_sort(Rows.begin(), Rows.end(), [Column, Order](const QStringList& a, const QStringList& b) {
            const int Cmp = CompareCellTexts(a[Column], b[Column]);
            return Order == Qt::AscendingOrder ? Cmp < 0 : Cmp > 0;
        });
        setUpdatesEnabled(false);
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                item(r, c)->setText(Rows[static_cast<size_t>(r)][c]);
        setUpdatesEnabled(true);
    }

    std::vector<TSolutionRow> Rows() const {
        std::vector<TSolutionRow> Out{SolutionTitles()};
        for (int r = 0; r < rowCount(); ++r) {
            TSolutionRow Row;
            for (int c = 0; c < columnCount(); ++c)
                Row[static_cast<size_t>(c)] = item(r, c)->text().toStdString();
            Out.push_back(Row);
        }
        return Out;
    }
};

void Paint(QWidget& Grid) {
    Grid.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const int Wanted = argc > 1 ? std::atoi(argv[1]) : 250'000;

    // The shipped gears as All over 0 to 250 mm/rev, with room for every row a run may show.
    TBenchSet Set = ShippedAllSet();
    TWorkingParams Machine = DefaultWorkingParams();
    Machine.MAX_CALCS = 4'000'000;
    Machine.MAX_SOLUTIONS = Wanted;
    TRunConfig Config;
    Config.LowFeed = 0;
    Config.HighFeed = 250;
    auto Start = TClock::now();
    const auto Result = std::make_shared<const TSearchResult>(RunSearch(Set.Set, Config, Machine, false));
    std::printf("search: %d solutions, %d shown, %.2f s\n", Result->SolutionCount, Result->Shown, Since(Start));

    TTextGrid Before;
    TResultsGrid After;
    for (QWidget* Grid : {static_cast<QWidget*>(&Before), static_cast<QWidget*>(&After)}) {
        Grid->resize(1000, 600);
        Grid->show();
    }
    QApplication::processEvents();

    double Heap = HeapMb();
    Start = TClock::now();
    Before.Show(ResultRows(*Result, Machine.STD_FEED, "."));
    Paint(Before);
    const double ShowBefore = Since(Start);
    const double HeapBefore = HeapMb() - Heap;
    Heap = HeapMb();
    Start = TClock::now();
    After.ShowSolutions(Result, Machine.STD_FEED, ".");
    Paint(After);
    const double ShowAfter = Since(Start);
    const double HeapAfter = HeapMb() - Heap;

    bool SameWidths = true;
    for (int c = 0; c < After.columnCount(); ++c)
        SameWidths = SameWidths && Before.columnWidth(c) == After.columnWidth(c);

    Start = TClock::now();
    Before.Sort(scTpi, Qt::AscendingOrder);
    Paint(Before);
    const double SortBefore = Since(Start);
    Start = TClock::now();
    After.SortByColumn(scTpi, Qt::AscendingOrder);
    Paint(After);
    const double SortAfter = Since(Start);
    // Row numbers: every text distinct. Then TPI again, so the export has rows of equal TPI in the order No. left.
    Start = TClock::now();
    Before.Sort(scNo, Qt::DescendingOrder);
    Paint(Before);
    const double NumbersBefore = Since(Start);
    Start = TClock::now();
    After.SortByColumn(scNo, Qt::DescendingOrder);
    Paint(After);
    const double NumbersAfter = Since(Start);
    Before.Sort(scTpi, Qt::AscendingOrder);
    After.SortByColumn(scTpi, Qt::AscendingOrder);

    Start = TClock::now();
    const QByteArray BytesBefore = CsvBytes(Before.Rows());
    const double ExportBefore = Since(Start);
    Start = TClock::now();
    const QByteArray BytesAfter = CsvBytes(static_cast<size_t>(After.rowCount()), After.ShownRowSource());
    const double ExportAfter = Since(Start);

    std::printf("%-26s %12s %12s\n", "rows shown", "items grid", "model grid");
    std::printf("%-26d %11.3fs %11.3fs\n", After.rowCount(), ShowBefore, ShowAfter);
    std::printf("%-26s %10.1fMB %10.1fMB\n", "heap held (search apart)", HeapBefore, HeapAfter);
    std::printf("%-26s %11.3fs %11.3fs\n", "sort by TPI", SortBefore, SortAfter);
    std::printf("%-26s %11.3fs %11.3fs\n", "sort by No., descending", NumbersBefore, NumbersAfter);
    std::printf("%-26s %11.3fs %11.3fs\n", "export bytes (sorted)", ExportBefore, ExportAfter);
    std::printf("same widths: %s, same sorted CSV bytes: %s (%lld bytes)\n", SameWidths ? "yes" : "NO",
                BytesBefore == BytesAfter ? "yes" : "NO", static_cast<long long>(BytesAfter.size()));
    return SameWidths && BytesBefore == BytesAfter ? 0 : 1;
}
