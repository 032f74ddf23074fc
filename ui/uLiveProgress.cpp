/*
 * Shows a TfrmCalc run's progress inside the window. Every 100 ms it copies the run dialog's bar
 * value and solution count into its own bar and label. Follow starts the polling and shows the
 * panel, and Hide stops both. FRun is a QPointer, so once the dialog is gone Poll does nothing.
 */
#include "ui/uLiveProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "ui/fCalc.h"

TLiveProgress::TLiveProgress(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlLiveProgress"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    labLive = new QLabel(this);
    labLive->setObjectName(QStringLiteral("labLive"));
    pbLive = new QProgressBar(this);
    pbLive->setObjectName(QStringLiteral("pbLive"));
    pbLive->setRange(0, 1000);
    pbLive->setTextVisible(false);
    pbLive->setFixedHeight(10);
    btnStop = new QPushButton(tr("Stop"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setToolTip(tr("Stop this search and show what it has found (Esc)"));
    // A click on Stop must not take the focus from the box being typed in.
    btnStop->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(labLive);
    layout->addWidget(pbLive, 1);
    layout->addWidget(btnStop);
    // Stop only passes the click on as StopClicked; ending the run is left to whoever listens.
    connect(btnStop, &QPushButton::clicked, this, &TLiveProgress::StopClicked);
    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, &TLiveProgress::Poll);
    hide();
}

void TLiveProgress::Follow(TfrmCalc* Run) {
    FRun = Run;
    FStatus.clear();
    pbLive->setValue(0);
    // One poll straight away, so the panel shows the run's current state before the first timer
    // tick.
    Poll();
    FTimer->start();
    show();
}

void TLiveProgress::Hide() {
    FTimer->stop();
    FRun = nullptr;
    hide();
}

void TLiveProgress::SetStatus(const QString& Text) {
    FStatus = Text;
    Poll();
}

void TLiveProgress::Poll() {
    if (!FRun)
        return;
    // The hidden dialog keeps its bar and count up to date; they are shown here.
    pbLive->setValue(FRun->ProgressBar1->value());
    const QString count = FRun->labSolutions->text();
    // Status and count are joined by two spaces when both are set; when only one is set, that one
    // is shown, and when neither is, the label is empty.
    labLive->setText(count.isEmpty() || FStatus.isEmpty() ? (FStatus.isEmpty() ? count : FStatus)
                                                          : FStatus + QStringLiteral("  ") + count);
}
