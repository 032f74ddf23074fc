#pragma once
// Marks the boxes whose text cannot be taken as it stands, while the user is still typing: a red frame and the
// reason in the box's tooltip, and, when a status line is given, the first reason there until every box is good
// again, when the status line gets back what it showed before.
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;

// The property a marked box carries: the reason, or an empty string.
inline constexpr const char* kInputProblemProperty = "inputProblem";

class TInputMarks {
public:
    TInputMarks() = default;
    TInputMarks(std::function<QString()> StatusText, std::function<void(const QString&)> SetStatusText);

    // Marks Box with Problem, or clears its mark when Problem is empty.
    void Mark(QLineEdit* Box, const QString& Problem);
    bool Any() const { return !FMarked.empty(); }

private:
    void ShowFirstProblem();

    struct TMarked {
        QLineEdit* Box;
        QString Problem;
        QString ToolTip;   // the box's own, given back with the mark
        int MinimumHeight; // the same
    };
    std::vector<TMarked> FMarked; // in the order they were marked
    std::function<QString()> FStatusText;
    std::function<void(const QString&)> FSetStatusText;
    bool FStatusTaken = false;
    QString FStatusBefore; // what the status line showed before the first mark
    QString FStatusShown;  // the reason put there
};
