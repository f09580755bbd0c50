/*
 * Drives the refresh button under the candidate list. A one-second timer compares the last refresh
 * with the server's clock and shows either an enabled button or a count-down. A tap requests new
 * players and passes them to listeners as an event, so the bar needs no knowledge of the list.
 */
#include "Classes/views/team/LInfoBarForCandidates.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LInfoBarForCandidates> LInfoBarForCandidatesLoader;

namespace {

constexpr float TITLE_MARGIN = 20;

// Zero or less means a refresh is allowed. With a last refresh at 1000, a cooldown of 300 and
// server time 1120, 180 seconds are left; at 1300 the result is 0 and the button opens. Without a
// profile the last refresh counts as 0.
long secondsUntilRefresh() {
    const LMemory* memory = LMemory::SharedInstance();
    const long lastRefresh = memory->hostProfile() ? memory->hostProfile()->refreshFriendsTime() : 0;
    return lastRefresh + LConfig::sharedInstance()->refreshFriendsCd() - memory->serverTime();
}

}  // namespace

void LInfoBarForCandidates::bind(engine::Bindings& layout) {
    layout.member("layerRefreshTime", layerRefreshTime);
    layout.member("lblRefreshTime", lblRefreshTime);
    layout.member("btnRefresh", btnRefresh);
    layout.tap("onRefreshTapped", this, &LInfoBarForCandidates::onRefreshTapped);
}

void LInfoBarForCandidates::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    btnRefresh->setTitle(mlib::tr("刷新好友"));
    lutils::adjust_button_size(btnRefresh, TITLE_MARGIN);
    // The count-down lies on the disabled button.
    btnRefresh->setTitle("", engine::ControlState::Disabled);
    schedule(&LInfoBarForCandidates::reloadData, 1.0f);
    // The first tick comes a second later, so the state is set at once.
    reloadData();
}

void LInfoBarForCandidates::reloadData() {
    const long left = secondsUntilRefresh();
    btnRefresh->setEnabled(left <= 0);
    layerRefreshTime->setVisible(left > 0);
    if (left > 0) lblRefreshTime->setText(lutils::format_count_down(left));
}

void LInfoBarForCandidates::onRefreshTapped() {
    auto* request = LMessageCenter::SharedInstance()->refreshFriends();
    request->lock(btnRefresh.get());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->dispatchEvent(mlib::MEvent(events::REFRESH_FRIENDS, reply.contextArray<LOtherUser>()));
        // Works out the wait again straight after the refresh instead of at the next tick.
        self->reloadData();
    });
    request->send();
}
