#pragma once
// A live run's progress inside the main window: a thin bar with the count found so far and a Stop button, over the
// results grid. It takes no input from the rest of the window: typing and clicks go on while it shows.
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TfrmCalc;

class TLiveProgress : public QWidget {
    Q_OBJECT
public:
    explicit TLiveProgress(QWidget* parent = nullptr);

    // Shows the progress of Run, a progress dialog that runs hidden, until Hide.
    void Follow(TfrmCalc* Run);
    void Hide();
    // The run's latest status text (calculating, filtering, looking for the nearest trains).
    void SetStatus(const QString& Text);

    QProgressBar* pbLive = nullptr;
    QLabel* labLive = nullptr;
    QPushButton* btnStop = nullptr;

signals:
    // Stop was clicked: the run is to end with what it has found.
    void StopClicked();

private:
    void Poll();

    QPointer<TfrmCalc> FRun;
    QString FStatus;
    QTimer* FTimer;
};
