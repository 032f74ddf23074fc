/*
 * Adds a context menu to the results grid that writes a threading card for one row. Parented to
 * the grid, the object lives exactly as long as the grid. A right click reaches ShowMenu, which
 * picks the row; SaveCard asks for a path and passes the checked train and start count to
 * SaveThreadingCardPdf.
 */
#include "ui/uCardMenu.h"

#include <QMenu>

#include "data/uGlobals.h"
#include "render/uChartPage.h"
#include "render/uThreadingCard.h"
#include "ui/uPrompter.h"
#include "ui/uResultsGrid.h"

TCardMenu::TCardMenu(TResultsGrid* Grid, std::function<int32_t()> Starts)
    : QObject(Grid), FGrid(Grid), FStarts(std::move(Starts)) {
    setObjectName(QStringLiteral("CardMenu"));
    // The grid now emits customContextMenuRequested with the click point in viewport coordinates.
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this, &TCardMenu::ShowMenu);
}

void TCardMenu::ShowMenu(const QPoint& At) {
    const QModelIndex index = FGrid->indexAt(At);
    // A click outside any cell falls back to the current row, which is -1 when there is none.
    const int row = index.isValid() ? index.row() : FGrid->currentRow();
    // Rows without a solution get no menu.
    if (row < 0 || !FGrid->RowSolution(row))
        return;
    QMenu menu(FGrid);
    menu.setObjectName(QStringLiteral("mnuGrid"));
    QAction* card = menu.addAction(tr("&Threading card..."));
    card->setObjectName(QStringLiteral("actThreadingCard"));
    // exec blocks and returns the chosen action, or null when the menu is dismissed.
    if (menu.exec(FGrid->viewport()->mapToGlobal(At)) == card)
        SaveCard(row);
}

bool TCardMenu::SaveCard(int Row) {
    const TCalcParams* train = FGrid->RowSolution(Row);
    if (!train)
        return false;
    const QString path = Prompter().SaveFileName(FGrid, tr("Save the threading card as PDF"), QString(),
                                                 QStringLiteral("threading-card.pdf"), tr("PDF document (*.pdf)"),
                                                 QStringLiteral("pdf"));
    if (path.isEmpty())
        return false;
    QString error;
    // Without a Starts function the card assumes one start.
    if (!SaveThreadingCardPdf(path, CheckTrain(*train, WorkingParams), WorkingParams, FStarts ? FStarts() : 1,
                              DefaultChartPageSize(), error)) {
        Prompter().ShowMessage(FGrid, TMessageKind::Error, error);
        return false;
    }
    return true;
}
