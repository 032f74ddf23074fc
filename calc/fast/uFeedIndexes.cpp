#include "calc/fast/uFeedIndexes.h"

#include <mutex>

std::shared_ptr<const TFeedIndexes> FeedIndexesFor(const std::vector<int32_t>& Distinct) {
    static std::mutex Mutex;
    static std::shared_ptr<const TFeedIndexes> Kept;
    // Built under the lock: a second thread that asks for the same tooth counts waits for them instead of building
    // them again.
    std::lock_guard<std::mutex> Lock(Mutex);
    if (!Kept || Kept->Teeth != Distinct)
        Kept = std::make_shared<const TFeedIndexes>(Distinct);
    return Kept;
}
