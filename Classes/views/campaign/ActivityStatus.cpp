/*
 * Turns a time window and the server's clock into a phase with a countdown, and that into a text
 * for the player. The refresh functions request the windows from the server and note the time of
 * asking in LMemory, which the staleness check reads.
 */
#include "Classes/views/campaign/ActivityStatus.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/TimeFormat.h"
#include "mlib/c++/MLocalizationManager.h"

ActivityStatus ActivityStatus::of(const LActivity* window, long now) {
    // Both ends belong to the window. For one from 100 to 200, 99 is Coming with 1 second left,
    // 100 is Running with 100, 200 is still Running with 0, and 201 is Closed.
    if (!window || now > window->endTime()) return {};
    if (now < window->startTime()) return {Coming, static_cast<unsigned>(window->startTime() - now)};
    return {Running, static_cast<unsigned>(window->endTime() - now)};
}

ActivityStatus ActivityStatus::ofCampaign(unsigned campaignId) {
    const LMemory* memory = LMemory::SharedInstance();
    return of(memory->getActivity(campaignId), memory->serverTime());
}

std::string ActivityStatus::text() const {
    if (phase == Closed) return mlib::tr("关闭中");
    return mlib::trf(phase == Coming ? "%s后开启" : "%s后关闭", lutils::get_simple_count_down(seconds));
}

namespace campaign {

void refreshActivities(std::function<void()> done) {
    LMemory* memory = LMemory::SharedInstance();
    // Noted on asking, not on the reply, so that checks made while the request is under way don't
    // send another.
    memory->activityUpdateTime(memory->serverTime());
    auto* request = LMessageCenter::SharedInstance()->getActivities();
    if (done) request->onSuccess(std::move(done));
    request->sendInBackground();
}

void refreshActivitiesIfStale() {
    constexpr unsigned FRESH_SECONDS = 60;
    const LMemory* memory = LMemory::SharedInstance();
    // An age of exactly 60 seconds still counts as fresh; 61 sends a request.
    if (static_cast<unsigned>(memory->serverTime()) - memory->activityUpdateTime() > FRESH_SECONDS) refreshActivities();
}

}  // namespace campaign
