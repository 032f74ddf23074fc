#include "ui/uInputMarks.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

TInputMarks::TInputMarks(std::function<QString()> StatusText, std::function<void(const QString&)> SetStatusText)
    : FStatusText(std::move(StatusText)), FSetStatusText(std::move(SetStatusText)) {}

void TInputMarks::Mark(QLineEdit* Box, const QString& Problem) {
    const auto Found = std::find_if(FMarked.begin(), FMarked.end(), [Box](const TMarked& m) { return m.Box == Box; });
    if (Found == FMarked.end()) {
        if (Problem.isEmpty())
            return;
        FMarked.push_back({Box, Problem, Box->toolTip(), Box->minimumHeight()});
        // A frame of its own in place of the style's, which stands out in any style; the box keeps the style's
        // height, so nothing around it moves.
        Box->setMinimumHeight(Box->sizeHint().height());
        Box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d01010; padding: 0px; }"));
    } else if (Problem == Found->Problem) {
        return;
    } else if (Problem.isEmpty()) {
        Box->setToolTip(Found->ToolTip);
        Box->setStyleSheet(QString());
        Box->setMinimumHeight(Found->MinimumHeight);
        Box->setProperty(kInputProblemProperty, QString());
        FMarked.erase(Found);
        ShowFirstProblem();
        return;
    } else {
        Found->Problem = Problem;
    }
    Box->setToolTip(Problem);
    Box->setProperty(kInputProblemProperty, Problem);
    ShowFirstProblem();
}

void TInputMarks::ShowFirstProblem() {
    if (!FSetStatusText)
        return;
    if (!FMarked.empty()) {
        if (!FStatusTaken) {
            FStatusBefore = FStatusText();
            FStatusTaken = true;
        }
        FStatusShown = FMarked.front().Problem;
        FSetStatusText(FStatusShown);
        return;
    }
    // Something else may have written the status line meanwhile (a search's answer): that stays.
    if (FStatusTaken && FStatusText() == FStatusShown)
        FSetStatusText(FStatusBefore);
    FStatusTaken = false;
}
