#include "uPrompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
TPrompter RealPrompter;
TPrompter* CurrentPrompter = &RealPrompter;
} // namespace

void TPrompter::ShowMessage(QWidget* parent, TMessageKind kind, const QString& text) {
    const QString title = QStringLiteral("KR9 Gear Calculator");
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
    return ok ? text : start;
}

QString TPrompter::SaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                                const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

TPrompter& Prompter() { return *CurrentPrompter; }

void SetPrompter(TPrompter* prompter) { CurrentPrompter = prompter ? prompter : &RealPrompter; }

void TQueuedPrompter::ShowMessage(QWidget*, TMessageKind, const QString& text) { Messages.append(text); }

QString TQueuedPrompter::InputBox(QWidget*, const QString& title, const QString& prompt, const QString& start) {
    Requests.append(title + QLatin1Char('/') + prompt);
    if (InputAnswers.empty())
        return start;
    const std::optional<QString> answer = InputAnswers.front();
    InputAnswers.pop_front();
    return answer.value_or(start);
}

QString TQueuedPrompter::SaveFileName(QWidget*, const QString& title, const QString& folder, const QString& fileName,
                                      const QString& filter, const QString& defaultSuffix) {
    Requests.append(title);
    FileRequests.push_back({title, folder, fileName, filter, defaultSuffix});
    if (FileAnswers.empty())
        return QString();
    const QString answer = FileAnswers.front();
    FileAnswers.pop_front();
    return answer;
}
