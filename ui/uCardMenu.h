#pragma once
// The results grid's context menu: "Threading card..." writes the card of the row under the mouse (or the current
// row) as a PDF page to print, A4 or Letter by the locale.
#include <QObject>
#include <functional>

class QPoint;
class TResultsGrid;

class TCardMenu : public QObject {
    Q_OBJECT
public:
    // Starts gives the starts of the thread the window searches for.
    TCardMenu(TResultsGrid* Grid, std::function<int32_t()> Starts);

    // Asks for a file name and writes the card of the row's train; false when nothing was written.
    bool SaveCard(int Row);

private:
    void ShowMenu(const QPoint& At);

    TResultsGrid* FGrid;
    std::function<int32_t()> FStarts;
};
