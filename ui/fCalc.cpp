#include "ui/fCalc.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {
constexpr const char* DoneStatusPrefix = "Done: ";
constexpr const char* NearestStatus = "Looking for the nearest trains...";
} // namespace

TfrmCalc::TfrmCalc(TGearset& gearset, const TRunConfig& config, const TWorkingParams& machine, bool filter,
                   QWidget* parent)
    : QDialog(parent), FGearset(gearset), FConfig(config), FMachine(machine), FFilter(filter) {
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(QStringLiteral("Calculating..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(281, 102);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(16);

    labSolutions = new QLabel(this);
    labSolutions->setObjectName(QStringLiteral("labSolutions"));
    labSolutions->setAlignment(Qt::AlignCenter);
    labSolutions->setFixedHeight(16);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFixedSize(75, 25);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCalc::btnCancelClick);

    // The bar and the count across the dialog, 16 pixels in from its sides, Cancel centred under them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 13);
    layout->setSpacing(8);
    layout->addWidget(ProgressBar1);
    layout->addWidget(labSolutions);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    layout->activate();

    // Room for every status text a run can reach, so the worker never reallocates while the GUI reads.
    FStatusTexts.resize(5);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &TfrmCalc::Timer1Timer);
    Timer1->start();

    FDisplayTimer = new QTimer(this);
    FDisplayTimer->setInterval(40);
    connect(FDisplayTimer, &QTimer::timeout, this, &TfrmCalc::ShowProgress);
    FDisplayTimer->start();
}

TfrmCalc::~TfrmCalc() {
    // The worker holds references into this dialog: it must be done before the dialog goes.
    FCancel.store(true);
    FCancelFilter.store(true);
    if (FFuture.isValid())
        FFuture.waitForFinished();
}

void TfrmCalc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmCalc::Start() {
    FormActivate();
}

void TfrmCalc::Abandon() {
    FFinished = true;
    FCancel.store(true);
    FCancelFilter.store(true);
}

void TfrmCalc::FormActivate() {
    if (FStarted)
        return;
    FStarted = true;
    FFuture = QtConcurrent::run([this] {
        if (BeforeSearch)
            BeforeSearch();
        const TRunObserver progress = [this](int32_t position, int32_t count) {
            FPosition.store(position);
            FCount.store(count);
            FAnyProgress.store(true);
            if (OnSearchProgress)
                OnSearchProgress();
        };
        const TStatusObserver status = [this](const std::string& text) {
            if (text == StatusFiltering)
                FFiltering.store(true);
            const int i = FStatusCount.load();
            if (i < static_cast<int>(FStatusTexts.size())) {
                FStatusTexts[static_cast<size_t>(i)] = text;
                FStatusCount.store(i + 1);
            }
            if (OnRunStatus)
                OnRunStatus(text);
        };
        if (!NearestOnly)
            FResult = RunSearch(FGearset, FConfig, FMachine, FFilter, &FCancel, progress, status, {}, &FCancelFilter);
        if (FindNearest && FResult.SolutionCount == 0 && !FResult.Cancelled && FResult.Error.empty()) {
            status(NearestStatus);
            FPosition.store(0);
            FNearestPhase.store(true);
            TNearestOptions options;
            options.Cancel = &FCancel;
            options.OnProgress = [this](int32_t permille) { FPosition.store(permille); };
            FNearest = FindNearestTrains(FGearset, FConfig, FMachine, options);
            FNearestSearched = true;
        }
        FEnded.store(true);
        QMetaObject::invokeMethod(this, &TfrmCalc::SearchReturned, Qt::QueuedConnection);
    });
}

void TfrmCalc::SearchReturned() {
    // After a Cancel nothing is left to wait for: close now rather than at the next tick.
    if (FFinished && Timer1->isActive() && isVisible())
        Timer1Timer();
    emit Returned();
}

void TfrmCalc::ShowProgress() {
    if (FNearestPhase.load()) {
        ProgressBar1->setValue(FPosition.load());
        labSolutions->setText(QString::fromLatin1(NearestStatus));
    } else if (FAnyProgress.load()) {
        ProgressBar1->setValue(FPosition.load());
        labSolutions->setText(QString::number(FCount.load()) + QStringLiteral(" solutions found"));
    }
    const int reached = FStatusCount.load();
    for (; FStatusShown < reached; ++FStatusShown) {
        const std::string& text = FStatusTexts[static_cast<size_t>(FStatusShown)];
        // The run's last text says it is done: the window shows it once this dialog has closed.
        const bool done = text.rfind(DoneStatusPrefix, 0) == 0;
        if (OnStatus && !done)
            OnStatus(QString::fromStdString(text));
    }
}

void TfrmCalc::Timer1Timer() {
    ShowProgress();
    if (FEnded.load()) {
        FFinished = true;
        Timer1->stop();
        FDisplayTimer->stop();
        QDialog::accept();
    }
}

void TfrmCalc::btnCancelClick() {
    FFinished = true;
    // During the filter, or a second time, Cancel stops the filter as well.
    if (FFiltering.load() || FCancel.load())
        FCancelFilter.store(true);
    FCancel.store(true);
    if (FEnded.load())
        SearchReturned();
}

void TfrmCalc::reject() {
    // The close box asks the search to stop; the dialog itself closes only once the search has returned.
    if (FEnded.load()) {
        QDialog::reject();
        return;
    }
    btnCancelClick();
}

void TfrmCalc::closeEvent(QCloseEvent* event) {
    if (FEnded.load()) {
        QDialog::closeEvent(event);
        return;
    }
    btnCancelClick();
    event->ignore();
}

void TfrmCalc::keyPressEvent(QKeyEvent* event) {
    // Escape is not a cancel here: a stray key press must not cut a long search short.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
