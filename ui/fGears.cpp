/*
 * Shows the gear inventory in a fixed-size seven-column list and lets the user change a gear's
 * quantity on hand, add a gear or remove one, every edit going straight into the TGears list the
 * dialog holds. Each program-made showing rebuilds the rows from that list. Each row keeps its
 * gear's position under GearIndexRole, so edits find the gear by index, and each add or remove
 * rebuilds the rows so those positions match the list again. OK first checks whether the file
 * changed on disk and may reload it; ExecuteGearsDialog then saves after OK or reloads after
 * anything else.
 */
#include "ui/fGears.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/text/uFormat.h"
#include "data/uErrors.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uNumbers.h"
#include "ui/uHelp.h"
#include "ui/uPrompter.h"

namespace {
// The row's link back to its gear: the gear's position in the list, so duplicate tooth counts stay apart.
constexpr int GearIndexRole = Qt::UserRole + 1;
// The quantity-on-hand column, rewritten in place by ChangeQty without rebuilding the list.
constexpr int AvailColumn = 2;
constexpr int StandardColumnWidth = 50;

// Pads to the given width and decimals, then puts the locale's separator in place of the point.
// For example, value 0.5, width 5 and 2 decimals give " 0.50".
QString Fixed(double value, int width, int decimals) {
    QString text = QString::asprintf("%*.*f", width, decimals, value);
    return text.replace(QLatin1Char('.'), LocaleDecimalSeparator());
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // 75 wide, or as wide as a longer translated caption needs with a margin on each side.
    const int needed = button->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + 16;
    // The width is measured without the accelerator ampersand, so "&Cancel" is measured as
    // "Cancel", plus 16.
    button->setFixedSize(std::max(75, needed), 25);
    button->setAutoDefault(false);
    return button;
}
} // namespace

TfrmGears::TfrmGears(QWidget* parent, TGears* gears)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FGears(gears ? gears : &Gears) {
    setObjectName(QStringLiteral("frmGears"));
    setWindowTitle(tr("Gears"));
    // The sizes add up to the layout below. The height is 305 for the list, 17 of spacing, 25 for
    // the buttons and a 26 bottom margin, giving 373. The width is 577 plus a right margin of 15,
    // giving 592.
    setFixedSize(592, 373);

    lvwGears = new QTreeWidget(this);
    lvwGears->setObjectName(QStringLiteral("lvwGears"));
    lvwGears->setFixedSize(577, 305);
    lvwGears->setRootIsDecorated(false);
    lvwGears->setItemsExpandable(false);
    lvwGears->setUniformRowHeights(true);
    lvwGears->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwGears->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwGears->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwGears->setAllColumnsShowFocus(true);
    lvwGears->setHeaderLabels(
        {tr("Teeth"), tr("Std Qty"), tr("Avail Qty"), tr("PCD in"), tr("PCD mm"), tr("Dia in"), tr("Dia mm")});
    QHeaderView* header = lvwGears->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    int widths[] = {StandardColumnWidth, StandardColumnWidth, 55, 60, 60, 60, 224};
    // A title wider than its column (larger fonts than the layout was drawn for) widens it, and the last, wide
    // column gives the room back, so the columns still fill the list as drawn.
    const QFontMetrics metrics = header->fontMetrics();
    // Only the first six columns are checked; the seventh is the one that gives back room. If a
    // title needs 70 where 55 was given, column 2 becomes 70 and column 6 drops from 224 to 209.
    for (int c = 0; c < 6; ++c) {
        const int needed = metrics.horizontalAdvance(lvwGears->headerItem()->text(c)) + 12;
        if (needed > widths[c]) {
            widths[6] -= needed - widths[c];
            widths[c] = needed;
        }
    }
    for (int c = 0; c < 7; ++c) {
        lvwGears->setColumnWidth(c, widths[c]);
        const Qt::Alignment align = (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        lvwGears->headerItem()->setTextAlignment(c, align);
    }
    connect(lvwGears, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { ChangeQty(item); });
    // The filter turns Enter and F2 on the list into ChangeQty.
    lvwGears->installEventFilter(this);

    btnOK = MakeButton(this, "btnOK", tr("OK"));
    btnCancel = MakeButton(this, "btnCancel", tr("Cancel"));
    btnHelp = MakeButton(this, "btnHelp", tr("Help"));
    btnAdd = MakeButton(this, "btnAdd", tr("Add..."));
    btnRemove = MakeButton(this, "btnRemove", tr("Remove"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmGears::btnHelpClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmGears::btnAddClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmGears::btnRemoveClick);
    // The list in the top left corner; under it OK, Cancel and Help on the left, and the list's own buttons apart,
    // under its right end.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnRemove);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 15, 26);
    layout->setSpacing(17);
    layout->addWidget(lvwGears);
    layout->addLayout(buttons);
    layout->activate();
    setTabOrder(lvwGears, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, btnHelp);
    setTabOrder(btnHelp, btnAdd);
    setTabOrder(btnAdd, btnRemove);
    setProperty(kHelpKeywordProperty, QStringLiteral("MyHelp/options_gears.htm"));
    InstallHelpKey(this);
}

// Spontaneous shows, sent by the window system, leave the rows alone; shows from show() or exec()
// rebuild them from the list.
void TfrmGears::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FillList();
}

bool TfrmGears::eventFilter(QObject* watched, QEvent* event) {
    // Enter and F2 on the list change the selected row's quantity, as a double-click does.
    if (watched == lvwGears && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool edit = key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked out so keypad Enter counts; the same keys with Shift, Ctrl or
        // Alt fall through to normal handling.
        if (edit && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QTreeWidgetItem* item = lvwGears->currentItem();
            if (item && item->isSelected())
                ChangeQty(item);
            // The key is consumed even when no row is selected, so Enter on the list never reaches
            // the dialog's default handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmGears::FillList() {
    lvwGears->clear();
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < FGears->Count(); ++i) {
        const TGear* gear = FGears->Items(i);
        // Millimetres become inches through a long double division by 25.4; a 50.8 mm PCD shows as
        // 2.000 in.
        const double pcdIn = static_cast<double>(static_cast<long double>(gear->PcdMm()) / 25.4L);
        const double diaIn = static_cast<double>(static_cast<long double>(gear->OutsideDiaMm()) / 25.4L);
        auto* item = new QTreeWidgetItem(QStringList{
            QString::number(gear->Teeth()), QString::number(gear->StdQty()), QString::number(gear->OnHandQty()),
            Fixed(pcdIn, 5, 3), Fixed(gear->PcdMm(), 5, 2), Fixed(diaIn, 5, 3), Fixed(gear->OutsideDiaMm(), 5, 2)});
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 1; c < 7; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The list position is stored rather than the tooth count, so each row finds its own gear.
        item->setData(0, GearIndexRole, i);
        rows.append(item);
    }
    lvwGears->addTopLevelItems(rows);
}

void TfrmGears::ChangeQty(QTreeWidgetItem* item) {
    if (!item)
        return;
    bool ok = false;
    const int index = item->data(0, GearIndexRole).toInt(&ok);
    // A row whose stored index is missing or outside the list changes nothing.
    if (!ok || index < 0 || index >= FGears->Count())
        return;
    TGear* gear = FGears->Items(index);
    const QString start = QString::number(gear->OnHandQty());
    const QString prompt = tr("New qty on hand for the %1-tooth gear").arg(gear->Teeth());
    const QString answer = Prompter().InputBox(this, tr("Change qty on hand"), prompt, start);
    // An unchanged answer changes nothing. Text that does not parse as an integer is dropped
    // without a message, and the quantity stays as it was.
    if (answer == start)
        return;
    int32_t qty = 0;
    if (!TryStrToInt(answer, qty))
        return;
    gear->SetOnHandQty(qty);
    // Only the quantity cell is rewritten, with the text as typed; the other cells keep what
    // FillList put there.
    item->setText(AvailColumn, answer);
}

// Parses the three texts in order and stops at the first that fails, so values is filled only up
// to that point. A missing text is taken as empty and refused as an invalid integer. Only the
// tooth count is range-checked here: at least 1 and not already in the list.
QString TfrmGears::RefusedGear(const QStringList& texts, int32_t values[3]) const {
    for (int i = 0; i < 3; ++i) {
        const QString text = i < texts.size() ? texts[i] : QString();
        if (!TryStrToInt(text, values[i]))
            return tr("Invalid integer %1").arg(text);
    }
    if (values[0] < 1)
        return tr("A gear needs at least 1 tooth");
    if (FGears->FindByTeeth(values[0]) != nullptr)
        // English says "a" or "an" by how the number is said: each article is its own whole sentence.
        return (NumberSaidWithVowel(values[0])
                    ? tr("An %1-tooth gear is in the list already; double-click its row or press Enter on it to "
                         "change how many you have")
                    : tr("A %1-tooth gear is in the list already; double-click its row or press Enter on it to "
                         "change how many you have"))
            .arg(values[0]);
    return QString();
}

void TfrmGears::btnAddClick() {
    const QStringList prompts{tr("Teeth"), tr("Standard quantity"), tr("Quantity on hand")};
    // The starting texts are an empty tooth count, a standard quantity of 0 and a quantity on hand
    // of 1.
    QStringList texts{QString(), QStringLiteral("0"), QStringLiteral("1")};
    // A refused gear is asked for again with what was typed, until it is fine or the user cancels.
    for (;;) {
        const std::optional<QStringList> answer = Prompter().InputFields(this, tr("Add a gear"), prompts, texts);
        if (!answer)
            return;
        // What was typed is kept, so a refused gear comes back with the same fields filled in.
        texts = *answer;
        int32_t values[3] = {0, 0, 0};
        const QString refused = RefusedGear(texts, values);
        if (refused.isEmpty()) {
            FGears->AddGear(values[0], values[1], values[2]);
            FillList();
            // Selects the last row, where the new gear is expected to be.
            SelectRow(FGears->Count() - 1);
            return;
        }
        Prompter().ShowMessage(this, TMessageKind::Warning, refused);
    }
}

void TfrmGears::btnRemoveClick() {
    QTreeWidgetItem* item = lvwGears->currentItem();
    if (!item || !item->isSelected())
        return;
    bool ok = false;
    const int index = item->data(0, GearIndexRole).toInt(&ok);
    if (!ok || index < 0 || index >= FGears->Count())
        return;
    const QString question = tr("Remove the %1-tooth gear from the list?").arg(FGears->Items(index)->Teeth());
    // Cancel, at index 1, is the default answer; only answer 0 removes the gear.
    if (Prompter().Ask(this, TMessageKind::Warning, question, {tr("Remove"), tr("Cancel")}, 1 /* Cancel */) != 0)
        return;
    FGears->RemoveGear(index);
    FillList();
    // Selects the row that took the removed one's place, or the new last row. Removing index 4 of
    // five gears selects min(4, 3) = 3. Removing the only gear passes -1, and nothing is selected.
    SelectRow(std::min(index, FGears->Count() - 1));
}

void TfrmGears::accept() {
    if (FGears->ChangedOnDisk()) {
        const QString question =
            tr("%1 has been changed since the gear list was read, by another copy of the program or in a "
               "text editor.\n\nOverwrite it with the list shown here, or reload it and drop the changes "
               "made here?")
                .arg(QDir::toNativeSeparators(FGears->FilePath()));
        const int choice =
            Prompter().Ask(this, TMessageKind::Warning, question, {tr("Overwrite"), tr("Reload"), tr("Cancel")},
                           2 /* Cancel: keeps both the file and the edits */);
        // Choice 1 reloads the file and keeps the dialog open. Choice 2 returns with the edits
        // kept. Choice 0 falls through to accept, and the list shown is saved.
        if (choice == 1) {
            // A file that cannot be read now leaves the list shown as it is, still unsaved.
            if (!FGears->Reload()) {
                Prompter().ShowMessage(this, TMessageKind::Error, FGears->LoadNote());
                return;
            }
            // A freshly read list gets the machine's DP again so the sizes shown are the
            // machine's.
            if (WorkingParams.DP > 0)
                FGears->SetAllDP(WorkingParams.DP);
            FillList();
        }
        if (choice != 0)
            return;
    }
    QDialog::accept();
}

void TfrmGears::SelectRow(int index) {
    // A negative or out-of-range index finds no item, and the selection is left as it was.
    QTreeWidgetItem* item = index >= 0 ? lvwGears->topLevelItem(index) : nullptr;
    if (!item)
        return;
    lvwGears->setCurrentItem(item);
    item->setSelected(true);
    lvwGears->scrollToItem(item);
}

void TfrmGears::btnHelpClick() {
    ShowHelp(this, QStringLiteral("MyHelp/options_gears.htm"));
}

// Returns true after OK even when the save throws; the error is shown and the edits remain in
// memory.
bool ExecuteGearsDialog(TfrmGears& dialog) {
    TGears& gears = dialog.GearList();
    if (dialog.exec() == QDialog::Accepted) {
        try {
            gears.Save();
            if (!gears.SaveNote().isEmpty())
                Prompter().ShowMessage(&dialog, TMessageKind::Information, gears.SaveNote());
        } catch (const EKR9Error& e) {
            Prompter().ShowMessage(&dialog, TMessageKind::Error, e.Message());
        } catch (const std::exception& e) {
            Prompter().ShowMessage(&dialog, TMessageKind::Error, QString::fromLocal8Bit(e.what()));
        }
        return true;
    }
    // Any close other than OK reads the file again, dropping every change made in the dialog.
    gears.Load();
    if (WorkingParams.DP > 0)
        gears.SetAllDP(WorkingParams.DP);
    return false;
}
