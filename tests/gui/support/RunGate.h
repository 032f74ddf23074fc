#pragma once
// Holds a run's searching thread until the GUI thread opens it, so that a click lands in the phase under test however
// fast or slow the machine is.
#include <condition_variable>
#include <mutex>

class TGate {
public:
    void Open() {
        std::lock_guard<std::mutex> Lock(FMutex);
        FOpen = true;
        FChanged.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> Lock(FMutex);
        FChanged.wait(Lock, [this] { return FOpen; });
    }

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FOpen = false;
};
