/*
 * Implements the two prompters. TPrompter opens real Qt modal dialogs, and TQueuedPrompter answers
 * from queues filled in advance while recording each request it gets. Callers reach whichever is
 * current through Prompter(), and SetPrompter swaps it. Both save dialogs of the real prompter go
 * through ExecSaveDialog, so they set the accept mode, suffix and starting file the same way. Ask
 * builds its buttons with AddQuestionButtons, which is public, so the same buttons can be built
 * outside Ask.
 */
#include "ui/uPrompter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The real prompter is file-local and lives as long as the program; CurrentPrompter starts on it,
// so Prompter() works before any call to SetPrompter.
TPrompter RealPrompter;
TPrompter* CurrentPrompter = &RealPrompter;
} // namespace

void TPrompter::ShowMessage(QWidget* parent, TMessageKind kind, const QString& text) {
    const QString title = QStringLiteral("KR9 Gear Calculator");
    // A kind outside these three cases shows nothing.
    switch (kind) {
    case TMessageKind::Error:
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
        break;
    case TMessageKind::Warning:
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
        break;
    case TMessageKind::Information:
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
        break;
    }
}

QString TPrompter::InputBox(QWidget* parent, const QString& title, const QString& prompt, const QString& start) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, start, &ok);
    // A cancelled box returns start rather than an empty string, so a caller sees cancel and an
    // unchanged OK alike.
    return ok ? text : start;
}

namespace {
// Shows a save dialog already given its filters; returns the chosen full path, or an empty string when cancelled.
QString ExecSaveDialog(QFileDialog& dialog, const QString& fileName, const QString& defaultSuffix) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // With an empty fileName the dialog keeps its own starting file.
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // Checking selectedFiles as well as the result means constFirst is only reached on a non-empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString TPrompter::SaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                                const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, folder, filter);
    return ExecSaveDialog(dialog, fileName, defaultSuffix);
}

QString TPrompter::SaveFileNameAs(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                                  const QStringList& filters, int& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, folder);
    dialog.setNameFilters(filters);
    // An out-of-range filter, such as -1, leaves the dialog's own first choice selected.
    if (filter >= 0 && filter < filters.size())
        dialog.selectNameFilter(filters[filter]);
    const QString path = ExecSaveDialog(dialog, fileName, defaultSuffix);
    // On cancel the caller's filter is left as it was. If the selected filter is not found in
    // filters, indexOf makes it -1.
    if (!path.isEmpty())
        filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return path;
}

QList<QPushButton*> AddQuestionButtons(QMessageBox& box, const QStringList& choices, int safeChoice) {
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i)
        buttons.append(box.addButton(choices[i], i == safeChoice ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    // A safeChoice out of range, such as -1, sets no default or Escape button.
    if (safeChoice >= 0 && safeChoice < buttons.size()) {
        box.setDefaultButton(buttons[safeChoice]);
        box.setEscapeButton(buttons[safeChoice]);
    }
    return buttons;
}

int TPrompter::Ask(QWidget* parent, TMessageKind kind, const QString& text, const QStringList& choices,
                   int safeChoice) {
    // Information has no icon of its own here and shows the Question icon.
    const QMessageBox::Icon icon = kind == TMessageKind::Error     ? QMessageBox::Critical
                                   : kind == TMessageKind::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Question;
    QMessageBox box(icon, QStringLiteral("KR9 Gear Calculator"), text, QMessageBox::NoButton, parent);
    const QList<QPushButton*> buttons = AddQuestionButtons(box, choices, safeChoice);
    box.exec();
    // When no listed button was clicked, clickedButton gives nothing that is in buttons, so
    // indexOf returns -1.
    return static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

std::optional<QStringList> TPrompter::InputFields(QWidget* parent, const QString& title, const QStringList& prompts,
                                                  const QStringList& starts) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    // The layout, boxes and buttons are parented to dialog, so they are destroyed with it when it
    // leaves scope.
    auto* form = new QFormLayout(&dialog);
    QList<QLineEdit*> boxes;
    for (qsizetype i = 0; i < prompts.size(); ++i) {
        // Prompts beyond the end of starts get empty boxes, and extra starts are ignored.
        auto* box = new QLineEdit(i < starts.size() ? starts[i] : QString(), &dialog);
        form->addRow(prompts[i], box);
        boxes.append(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts come back in the order of prompts.
    QStringList texts;
    for (const QLineEdit* box : boxes)
        texts.append(box->text());
    return texts;
}

TPrompter& Prompter() {
    return *CurrentPrompter;
}

void SetPrompter(TPrompter* prompter) {
    CurrentPrompter = prompter ? prompter : &RealPrompter;
}

void TQueuedPrompter::ShowMessage(QWidget*, TMessageKind, const QString& text) {
    // Only the text is recorded; parent and kind are dropped.
    Messages.append(text);
}

QString TQueuedPrompter::InputBox(QWidget*, const QString& title, const QString& prompt, const QString& start) {
    Requests.append(title + QLatin1Char('/') + prompt);
    InputStarts.append(start);
    // With nothing queued it answers as a cancel does, with start.
    if (InputAnswers.empty())
        return start;
    const std::optional<QString> answer = InputAnswers.front();
    InputAnswers.pop_front();
    // A queued nullopt also gives start, like a cancel.
    return answer.value_or(start);
}

QString TQueuedPrompter::SaveFileName(QWidget*, const QString& title, const QString& folder, const QString& fileName,
                                      const QString& filter, const QString& defaultSuffix) {
    // The title goes into Requests, and the full request goes into FileRequests.
    Requests.append(title);
    FileRequests.push_back({title, folder, fileName, filter, defaultSuffix});
    // With nothing queued the answer is an empty string, which callers take as cancel.
    if (FileAnswers.empty())
        return QString();
    const QString answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
}

QString TQueuedPrompter::SaveFileNameAs(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& fileName, const QStringList& filters, int& filter,
                                        const QString& defaultSuffix) {
    FilterStarts.append(filter);
    const QString answer =
        SaveFileName(parent, title, folder, fileName, filters.join(QStringLiteral(";;")), defaultSuffix);
    // A filter answer is used only when a file was chosen. After a cancel the filter queue is left
    // for the next dialog, and with none queued filter stays the one offered.
    if (!answer.isEmpty() && !FilterAnswers.empty()) {
        filter = FilterAnswers.front();
        FilterAnswers.pop_front();
    }
    return answer;
}

int TQueuedPrompter::Ask(QWidget*, TMessageKind, const QString& text, const QStringList& choices, int safeChoice) {
    Questions.append(text);
    QuestionChoices.append(choices);
    SafeChoices.append(safeChoice);
    // With nothing queued it answers -1, as if the box were closed.
    if (AskAnswers.empty())
        return -1;
    const int answer = AskAnswers.front();
    AskAnswers.pop_front();
    return answer;
}

// The prompts are not recorded, only the title and the starts.
std::optional<QStringList> TQueuedPrompter::InputFields(QWidget*, const QString& title, const QStringList&,
                                                        const QStringList& starts) {
    Requests.append(title);
    FieldStarts.append(starts);
    if (FieldAnswers.empty())
        return std::nullopt;
    const std::optional<QStringList> answer = FieldAnswers.front();
    FieldAnswers.pop_front();
    return answer;
}
