#pragma once
// Everything a person answers (message boxes, the text-input box, file dialogs) goes through here, so GUI tests
// can queue the answers instead of a person.
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QMessageBox;
class QPushButton;
class QWidget;

enum class TMessageKind { Error, Warning, Information };

class TPrompter {
public:
    virtual ~TPrompter() = default;
    // A modal message box with one OK button.
    virtual void ShowMessage(QWidget* parent, TMessageKind kind, const QString& text);
    // A modal text-input box; returns the start text when cancelled.
    virtual QString InputBox(QWidget* parent, const QString& title, const QString& prompt, const QString& start);
    // A save-file dialog; returns the chosen full path, or an empty string when cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                                 const QString& filter, const QString& defaultSuffix);
    // A save-file dialog offering several filters, Filter the one selected at the start; on return Filter is the one
    // the user chose. Returns the chosen full path, or an empty string when cancelled.
    virtual QString SaveFileNameAs(QWidget* parent, const QString& title, const QString& folder,
                                   const QString& fileName, const QStringList& filters, int& filter,
                                   const QString& defaultSuffix);
    // A modal question with one button per choice; safeChoice is the one that loses nothing, and is what Enter and
    // Escape press, so a key pressed out of habit never overwrites or removes. Returns the index of the button
    // pressed, or -1 when the box was closed without one.
    virtual int Ask(QWidget* parent, TMessageKind kind, const QString& text, const QStringList& choices,
                    int safeChoice);
    // A modal form of labelled text boxes, one per prompt, filled with starts; returns the texts as confirmed, or
    // nothing when cancelled.
    virtual std::optional<QStringList> InputFields(QWidget* parent, const QString& title, const QStringList& prompts,
                                                   const QStringList& starts);
};

// The buttons of a question, in the order of the choices, added to box: the safe one is its default button and its
// Escape button. What Ask shows.
QList<QPushButton*> AddQuestionButtons(QMessageBox& box, const QStringList& choices, int safeChoice);

TPrompter& Prompter();
void SetPrompter(TPrompter* prompter); // nullptr restores the real dialogs

// For tests: answers queued in advance, every message shown recorded. Falls back to the real dialog (which a test
// must not reach) only when nothing is queued; then it records the request and answers "cancel".
class TQueuedPrompter : public TPrompter {
public:
    void ShowMessage(QWidget* parent, TMessageKind kind, const QString& text) override;
    QString InputBox(QWidget* parent, const QString& title, const QString& prompt, const QString& start) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                         const QString& filter, const QString& defaultSuffix) override;
    // Answered from FileAnswers, the filter from FilterAnswers (none queued: the one offered); the request is
    // recorded with the filters joined by ";;" and FilterStarts gets the one offered.
    QString SaveFileNameAs(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                           const QStringList& filters, int& filter, const QString& defaultSuffix) override;
    int Ask(QWidget* parent, TMessageKind kind, const QString& text, const QStringList& choices,
            int safeChoice) override;
    std::optional<QStringList> InputFields(QWidget* parent, const QString& title, const QStringList& prompts,
                                           const QStringList& starts) override;

    std::deque<int> AskAnswers;                          // the index of the choice; -1 (or none queued) = closed
    QStringList Questions;                               // every question asked, in order
    QList<QStringList> QuestionChoices;                  // the choices of each question
    QList<int> SafeChoices;                              // the safe choice of each question
    std::deque<std::optional<QStringList>> FieldAnswers; // nullopt (or none queued) = the user cancels
    QList<QStringList> FieldStarts;                      // what each form started with
    std::deque<std::optional<QString>> InputAnswers;     // nullopt = the user cancels
    QStringList InputStarts;                             // what each input box started with
    std::deque<QString> FileAnswers;                     // empty string = the user cancels
    std::deque<int> FilterAnswers;                       // the filter chosen in a dialog that offers several
    QList<int> FilterStarts;                             // the filter each such dialog offered first
    QStringList Messages;                                // every message text shown, in order
    QStringList Requests;                                // title/prompt of every input box and file dialog asked for
    struct TFileRequest {
        QString Title, Folder, FileName, Filter, DefaultSuffix;
    };
    std::vector<TFileRequest> FileRequests;
};
