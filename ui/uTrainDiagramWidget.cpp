/*
 * Shows one checked train on screen with PaintTrain and reports a height for each width, so a
 * layout can give the notes room. SetTrain replaces the train and machine, empties the height
 * cache, and asks for a new layout and paint. Enter and a double-click open OpenLarge, a second
 * diagram in its own dialog that cannot open another. The menu key, Shift+F10 and the context menu
 * lead to SaveAs, which names the file from the setup and teeth and remembers the chosen folder.
 */
#include "ui/uTrainDiagramWidget.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/run/uSetups.h"
#include "render/uTrainDiagram.h"
#include "ui/uFocusMark.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"

TTrainDiagram::TTrainDiagram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrainDiagram"));
    setMinimumSize(120, 80);
    // Qt does not erase the background before paintEvent, so whatever PaintTrain draws must cover
    // the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/screen_pictures.htm"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    FMachine = DefaultWorkingParams();
    // Save dialogs start in the user's pictures folder until a save picks another.
    FFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void TTrainDiagram::SetTrain(const TTrainCheck& Check, const TWorkingParams& Machine) {
    FCheck = Check;
    FMachine = Machine;
    // The cached heights belong to the previous train and would size the new one wrongly.
    FHeightForWidth.clear();
    updateGeometry();
    update();
}

int TTrainDiagram::heightForWidth(int Width) const {
    // Each width is worked out once per train; the cache is mutable so this const method can fill
    // it.
    auto known = FHeightForWidth.constFind(Width);
    if (known == FHeightForWidth.constEnd())
        known = FHeightForWidth.insert(Width, TrainHeightForWidth(Width, FCheck, FMachine));
    return *known;
}

void TTrainDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTrain(painter, rect(), FCheck, FMachine);
    painter.end();
    // The focus frame is drawn over the finished drawing, and only while the widget has focus.
    if (hasFocus())
        PaintFocusFrame(this);
}

void TTrainDiagram::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens in the middle of the drawing rather than where the mouse happens to be.
    ShowMenu(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : event->globalPos());
}

void TTrainDiagram::ShowMenu(const QPoint& GlobalPos) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuTrain"));
    menu.addAction(tr("Save as &PNG..."), this, &TTrainDiagram::SaveAsPng);
    menu.addAction(tr("Save as P&DF..."), this, &TTrainDiagram::SaveAsPdf);
    menu.exec(GlobalPos);
}

void TTrainDiagram::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier. Masking it lets both Enter keys count when no other
    // modifier is held. An invalid check never opens large.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && FOpensLarge && FCheck.Valid) {
        OpenLarge();
        return;
    }
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        ShowMenu(mapToGlobal(rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTrainDiagram::mouseDoubleClickEvent(QMouseEvent* event) {
    if (FOpensLarge && FCheck.Valid) {
        OpenLarge();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

QDialog* TTrainDiagram::OpenLarge() {
    auto* dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("frmTrainLarge"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Setup %1 gear train").arg(FCheck.Setup));
    auto* large = new TTrainDiagram(dialog);
    large->setObjectName(QStringLiteral("imgTrainLarge"));
    // The large copy cannot open yet another window from its own drawing.
    large->SetOpensLarge(false);
    large->SetTrain(FCheck, FMachine);
    // Saving from the large window starts in this widget's last folder. Folders chosen there are
    // not copied back.
    large->FFolder = FFolder;
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(large);
    // Most of the screen, with the drawing's own proportions.
    const QScreen* screen = window()->screen();
    // With no screen, a 1280 by 800 area is assumed.
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const int width = room.width() * 9 / 10;
    // The dialog takes nine tenths of the width, with its height capped by the image's 1200:640
    // proportions. For a 1920 by 1040 area: width 1728, height min(936, 1728*640/1200 = 921) =
    // 921.
    const int height = std::min(room.height() * 9 / 10, width * TrainImageSize.height() / TrainImageSize.width());
    dialog->resize(width, height);
    // open() shows the dialog window-modal without blocking, so the caller gets it back at once.
    dialog->open();
    return dialog;
}

void TTrainDiagram::SaveAsPng() {
    SaveAs(false);
}

void TTrainDiagram::SaveAsPdf() {
    SaveAs(true);
}

void TTrainDiagram::SaveAs(bool Pdf) {
    // The name is the setup's picture key, or "setup" plus its number when the setup is not in
    // SetupTable, followed by each nonzero tooth count. For example, setup 3 outside the table
    // with teeth 20, 0, 40 gives "setup3-20-40.png".
    const int row = SetupIndex(FCheck.Setup);
    QString name = row >= 0 ? QString::fromLatin1(SetupTable[static_cast<size_t>(row)].PictureKey)
                            : QStringLiteral("setup%1").arg(FCheck.Setup);
    for (int32_t t : FCheck.Teeth)
        if (t > 0)
            name += QStringLiteral("-%1").arg(t);
    name += Pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    const QString path =
        Prompter().SaveFileName(this, Pdf ? tr("Save the drawing as PDF") : tr("Save the drawing as PNG"), FFolder,
                                name, Pdf ? tr("PDF document (*.pdf)") : tr("PNG image (*.png)"),
                                Pdf ? QStringLiteral("pdf") : QStringLiteral("png"));
    // An empty path writes nothing and keeps the folder as it was.
    if (path.isEmpty())
        return;
    // The next save starts in the folder just used, even if writing the file fails.
    FFolder = QFileInfo(path).absolutePath();
    QString error;
    const bool ok = Pdf ? SaveTrainPdf(path, FCheck, FMachine, error) : SaveTrainPng(path, FCheck, FMachine, error);
    if (!ok)
        Prompter().ShowMessage(this, TMessageKind::Error, error);
}
