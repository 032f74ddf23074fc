#pragma once
// The line under the results grid that says when an answer is partial: stopped at MAX_CALCS, cancelled, or more
// trains found than the grid shows. Hidden while the answer is whole.
#include <QLabel>

#include "calc/run/uPartialAnswer.h"
#include "data/uUnits.h"

class TPartialAnswerLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPartialAnswerLabel(QWidget* parent = nullptr);

    // Shows what the run's answer leaves out, its feeds named in Unit; hides the line when it leaves nothing out.
    void ShowFor(const TSearchResult& Result, const TRunConfig& Config, const TWorkingParams& Machine, bool Filter,
                 TUnit Unit);
};
