// The main window's answers as you type: what a change reruns, the trial the boxes hold, and the marks that say an
// answer on screen is not yet the answer to what is on screen.
#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "data/uGearsetKinds.h"
#include "data/uGlobals.h"
#include "ui/fKR9.h"
#include "ui/uLiveProgress.h"
#include "ui/uLiveRun.h"
#include "ui/uPartialAnswerLabel.h"
#include "ui/uResultsGrid.h"
#include "ui/uStartsBox.h"

namespace {

template <class T> void AppendBytes(QByteArray& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Greys a widget's text, or gives it back the text colour of its surroundings.
void Grey(QWidget* widget, bool grey) {
    QPalette palette = widget->palette();
    const QPalette around = widget->parentWidget() ? widget->parentWidget()->palette() : QPalette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        const QColor colour = grey ? palette.color(QPalette::Disabled, role) : around.color(QPalette::Active, role);
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    widget->setPalette(palette);
}

} // namespace

void TfrmKR9::CreateLive() {
    FRangeMarks = TInputMarks([this] { return StatusText(); }, [this](const QString& text) { SetStatusText(text); });

    // The live run's progress, in a thin bar over the grid; the set Live searches, under its switch.
    pnlLiveProgress = new TLiveProgress(StringGrid1->parentWidget());
    if (auto* results = qobject_cast<QBoxLayout*>(StringGrid1->parentWidget()->layout()))
        results->insertWidget(0, pnlLiveProgress);
    labLiveSet = new QLabel(gbGeneral);
    labLiveSet->setObjectName(QStringLiteral("labLiveSet"));
    labLiveSet->setWordWrap(true);
    labLiveSet->setIndent(18);
    labLiveSet->setToolTip(tr("The gear set Live searches again"));
    labLiveSet->hide();
    gbGeneral->layout()->addWidget(labLiveSet);
    for (QAction* action : {actCalculateStd, actCalculateOnhand, actCalculateAll})
        action->setCheckable(true);

    TLiveRunHost host;
    host.Ready = [this] { return !FRunning && MarkRangeBoxes(); };
    host.Begin = [this](int kind, TGearset& gearset, TRunConfig& config, bool& filter) {
        bool begun = false;
        Guarded([&] {
            const TRange::TTrial trial = RangeTrial();
            begun = trial.Problem.isEmpty() && BeginRun(kind, gearset, config, &trial.Range);
            filter = cbFilter->isChecked();
        });
        return begun;
    };
    host.Finish = [this](TfrmCalc& dialog, const TRunConfig& config) { Guarded([&] { EndRun(dialog, config); }); };
    host.Stopped = [this] {
        if (FStale)
            ShowStale(true, tr("Stopped: the grid holds the answer to earlier inputs"));
    };
    FLive = new TLiveRun(this, std::move(host), pnlLiveProgress);

    // What a change reruns: the range boxes as typed (not as a run or the display writes them), the unit, the
    // machine, the setups and the filter. The marks follow every text, also one the display puts back.
    for (QLineEdit* box : {edtLow, edtHigh, edtRed, edtOver}) {
        connect(box, &QLineEdit::textChanged, this, [this] { MarkRangeBoxes(); });
        connect(box, &QLineEdit::textEdited, this, &TfrmKR9::LiveChanged);
    }
    // Enter takes the box as leaving it does.
    const std::pair<QLineEdit*, TRangeEdit> boxes[] = {
        {edtLow, TRangeEdit::Low}, {edtHigh, TRangeEdit::High}, {edtRed, TRangeEdit::Red}, {edtOver, TRangeEdit::Over}};
    for (const auto& [box, edit] : boxes)
        connect(box, &QLineEdit::returnPressed, this, [this, edit] {
            Guarded([this, edit] { RangeExit(edit); });
            LiveChanged();
        });
    connect(FUnits, &QButtonGroup::buttonClicked, this, &TfrmKR9::LiveChanged);
    connect(comMachine, &QComboBox::activated, this, &TfrmKR9::DataChanged);
    connect(cbFilter, &QCheckBox::clicked, this, &TfrmKR9::LiveChanged);
    for (QCheckBox* box : cbSetups)
        connect(box, &QCheckBox::clicked, this, &TfrmKR9::LiveChanged);
    connect(FStarts, &TStartsBox::StartsChanged, this, &TfrmKR9::LiveChanged);
}

TRange::TTrial TfrmKR9::RangeTrial() const {
    TRange typed = FRange;
    typed.Unit = CheckedUnit();
    for (TRangeEdit edit : {TRangeEdit::Low, TRangeEdit::High, TRangeEdit::Red, TRangeEdit::Over})
        typed.Text(edit) = RangeEdit(edit)->text();
    return typed.Trial(WorkingParams.STD_FEED);
}

bool TfrmKR9::MarkRangeBoxes() {
    const TRange::TTrial trial = RangeTrial();
    for (TRangeEdit edit : {TRangeEdit::Low, TRangeEdit::High, TRangeEdit::Red, TRangeEdit::Over})
        FRangeMarks.Mark(RangeEdit(edit), cbLive->isChecked() ? trial.ProblemOf(edit) : QString());
    return trial.Problem.isEmpty();
}

QByteArray TfrmKR9::AnswerKey(const TRunConfig& config, int kind) const {
    QByteArray key;
    AppendBytes(key, config.LowFeed);
    AppendBytes(key, config.HighFeed);
    AppendBytes(key, config.RedValue);
    AppendBytes(key, config.OverValue);
    AppendBytes(key, config.XOverYRun);
    for (bool on : config.Setups)
        AppendBytes(key, on);
    AppendBytes(key, kind);
    AppendBytes(key, cbFilter->isChecked());
    AppendBytes(key, CheckedUnit()); // the lines under the grid speak in the unit
    AppendBytes(key, FDataGeneration);
    return key;
}

void TfrmKR9::DataChanged() {
    ++FDataGeneration;
    LiveChanged();
}

void TfrmKR9::LiveChanged() {
    const bool good = MarkRangeBoxes();
    if (!cbLive->isChecked() || !FLive->Armed() || FRunning)
        return;
    const TRange::TTrial trial = RangeTrial();
    if (good && AnswerKey(RunConfig(rbXoverY->isChecked(), &trial.Range), FLive->Kind()) == FShownKey) {
        // Back to the inputs of the answer shown: nothing to search.
        FLive->Drop();
        ShowStale(false, {});
        return;
    }
    //: The status while the grid waits for the answer to what was just typed or chosen.
    ShowStale(true, good ? tr("Updating…") : trial.Problem);
    if (good)
        FLive->Changed();
    else
        FLive->Drop();
}

void TfrmKR9::ShowStale(bool stale, const QString& why) {
    if (stale != FStale) {
        FStale = stale;
        for (QWidget* widget :
             {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(labNearest), static_cast<QWidget*>(labPartial)})
            Grey(widget, stale);
        StringGrid1->setProperty("stale", stale);
        StringGrid1->viewport()->update();
    }
    if (stale) {
        FStaleStatus = why;
        SetStatusText(why);
    } else if (!FStaleStatus.isEmpty()) {
        // The answer shown is the one to the inputs again: its own status comes back.
        SetStatusText(FAnswerStatus);
        FStaleStatus.clear();
    }
}

void TfrmKR9::ShowLiveSet() {
    const bool shown = cbLive->isChecked() && FLive->Armed();
    const int kind = FLive->Kind();
    if (shown)
        labLiveSet->setText(GearsetTitle(kind));
    labLiveSet->setVisible(shown);
    const QAction* marked[] = {actCalculateStd, actCalculateOnhand, actCalculateAll};
    for (int i = 0; i < 3; ++i)
        const_cast<QAction*>(marked[i])->setChecked(shown && kind == i);
}
