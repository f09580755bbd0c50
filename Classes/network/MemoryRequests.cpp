/*
 * Wraps three LMessageCenter requests so that a caller needs only a plain function call and, for
 * two of them, an optional success callback.
 */
#include "Classes/memory/MemoryHooks.h"
#include "Classes/network/LMessageCenter.h"

namespace requests {

void pollBroadcasts() {
    LMessageCenter::SharedInstance()->listen(0)->send();
}

void reloadAfterDateChange(std::function<void()> onSuccess) {
    LHttpRequest* request = LMessageCenter::SharedInstance()->loadDataRelyOnDateChange();
    // Calling an empty std::function throws, so only a set one is attached.
    if (onSuccess) request->onSuccess(std::move(onSuccess));
    request->sendInBackground();
}

void receiveUpgradeState(std::function<void()> onSuccess) {
    LHttpRequest* request = LMessageCenter::SharedInstance()->receiveUpgradeState();
    if (onSuccess) request->onSuccess(std::move(onSuccess));
    request->send();
}

}  // namespace requests
