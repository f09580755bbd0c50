/*
 * Holds three bars of the friends pages: one asks a found player to be a friend, one answers a
 * request, one clears all requests. The first two slide out sideways, on a tap or when LMemory
 * reports that another user cell has opened, and need otherUser set before their buttons do
 * anything. The answering and the clearing bar tell their listeners through an event once the
 * server has agreed.
 */
#include "Classes/views/social/FriendRequestBars.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LInfoBarForFriendAddRequest> LInfoBarForFriendAddRequestLoader;
const LayoutLoader<LInfoBarForFriendAddResponse> LInfoBarForFriendAddResponseLoader;
const LayoutLoader<LInfoBarForClearFriendRequest> LInfoBarForClearFriendRequestLoader;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// ---- Asking a player found ----

void LInfoBarForFriendAddRequest::bind(Bindings& layout) {
    layout.tap("onHideTapped", this, &LInfoBarForFriendAddRequest::hide);
    layout.tap("onAddTapped", this, &LInfoBarForFriendAddRequest::onAddTapped);
}

void LInfoBarForFriendAddRequest::onEnter() {
    FromLayout::onEnter();
    // Registered under this bar as owner, which lets onExit remove it. Without that LMemory would
    // call a bar that has left the screen.
    memory().addEventListener(
        LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN, [this] { hide(); }, this);
}

void LInfoBarForFriendAddRequest::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

void LInfoBarForFriendAddRequest::hide() {
    // Moves the bar right by its own width and then takes it out of its parent, so the removal
    // waits for the end of the slide.
    runAction(sequence(moveBy(SLIDE_SECONDS, {width(), 0}), removeSelf()));
}

void LInfoBarForFriendAddRequest::onAddTapped() {
    if (!otherUser()) return;
    auto* request = LMessageCenter::SharedInstance()->requestToAddFriend(otherUser()->userId());
    // The callback holds nothing of the bar, which slides away without waiting for the reply.
    request->onSuccess([] { LAlertView::ShowAlertWithText(tr("好友申请发送成功。")); });
    request->send();
    hide();
}

// ---- Answering a request ----

void LInfoBarForFriendAddResponse::bind(Bindings& layout) {
    layout.tap("onHideTapped", [this] { hide(true); });
    layout.tap("onIgnoreTapped", [this] { answer(false); });
    layout.tap("onAcceptTapped", [this] { answer(true); });
}

void LInfoBarForFriendAddResponse::onEnter() {
    FromLayout::onEnter();
    memory().addEventListener(
        LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN, [this] { hide(true); }, this);
}

void LInfoBarForFriendAddResponse::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

// With remove false the bar slides away but stays in its parent, because answer still needs it
// when the reply comes.
void LInfoBarForFriendAddResponse::hide(bool remove) {
    if (remove)
        runAction(sequence(moveBy(SLIDE_SECONDS, {width(), 0}), removeSelf()));
    else
        runAction(moveBy(SLIDE_SECONDS, {width(), 0}));
}

void LInfoBarForFriendAddResponse::answer(bool accept) {
    if (!otherUser()) return;
    auto* center = LMessageCenter::SharedInstance();
    const unsigned asker = otherUser()->userId();
    auto* request = accept ? center->approveFriendRequest(asker) : center->ignoreFriendRequest(asker);
    // The event goes out before the removal. The Ref keeps the bar alive until the reply, and a
    // failure removes it without the event, as the list has not changed.
    request->onSuccess([self = Ref(this)] {
        self->dispatchEvent(LUserCellViewBase::EVENT_LIST_CHANGED);
        self->removeFromParent();
    });
    request->onError([self = Ref(this)] { self->removeFromParent(); });
    request->send();
    hide(false);
}

// ---- Clearing them all ----

void LInfoBarForClearFriendRequest::bind(Bindings& layout) {
    layout.member("btnClear", btnClear);
    layout.tap("onClearTapped", this, &LInfoBarForClearFriendRequest::onClearTapped);
}

void LInfoBarForClearFriendRequest::onClearTapped() {
    const Array<LOtherUser> requests = memory().friendRequests();
    // With no requests there is nothing to clear, and the server is not asked.
    if (!requests || requests.size() == 0) return;
    auto* request = LMessageCenter::SharedInstance()->clearFriendRequests();
    request->onSuccess([self = Ref(this)] { self->dispatchEvent(EVENT_CLEAR_FRIENDLIST_VIEW); });
    request->send();
}
