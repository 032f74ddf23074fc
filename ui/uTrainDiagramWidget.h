#pragma once
// The train drawing on screen: paints the checked train as the picture files show it, and saves it from its
// context menu. It takes the focus: Enter opens it large, the menu key and Shift+F10 open its menu.
#include <QDialog>
#include <QHash>
#include <QString>
#include <QWidget>

#include "calc/check/uTrainCheck.h"
#include "calc/model/uWorkingParams.h"

class TTrainDiagram : public QWidget {
    Q_OBJECT
public:
    explicit TTrainDiagram(QWidget* parent = nullptr);

    void SetTrain(const TTrainCheck& Check, const TWorkingParams& Machine);
    // The height at which every line of the notes fits: a scroll area that holds the drawing scrolls rather than
    // cut them.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Width) const override;
    const TTrainCheck& Check() const { return FCheck; }

    // The context menu's two commands, through the prompter's save dialog.
    void SaveAsPng();
    void SaveAsPdf();

    // A double-click opens the drawing large in a window of its own (not from that window's own drawing).
    void SetOpensLarge(bool On) { FOpensLarge = On; }
    // Opens that window; it closes itself and is deleted when closed.
    QDialog* OpenLarge();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SaveAs(bool Pdf);
    void ShowMenu(const QPoint& GlobalPos);

    TTrainCheck FCheck;
    TWorkingParams FMachine;
    QString FFolder;
    bool FOpensLarge = true;
    mutable QHash<int, int> FHeightForWidth; // for the train shown
};
