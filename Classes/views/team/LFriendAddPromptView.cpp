/*
 * Runs the popup that asks whether to befriend the last helper. The helper is read from LMemory
 * both when the popup is filled and when OK is tapped. A successful request, Cancel, a missing
 * helper and the closed tooltip of a full friend list all end the prompt, and isDone lets just the
 * first of them close it and post EVENT_CLOSED.
 */
#include "Classes/views/team/LFriendAddPromptView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Labels.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MPopupContainer;
using mlib::MScreenManager;

const LayoutLoader<LFriendAddPromptView> LFriendAddPromptViewLoader;

namespace {
constexpr float TAP_PAUSE_SECONDS = 0.3f;
}

void LFriendAddPromptView::bind(engine::Bindings& layout) {
    layout.member("lblLevel", lblLevel);
    layout.member("lblName", lblName);
    layout.member("viewCard", viewCard);
    layout.tap("onOKTapped", this, &LFriendAddPromptView::onOKTapped);
    layout.tap("onCancelTapped", this, &LFriendAddPromptView::dismiss);
}

void LFriendAddPromptView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LFriendAddPromptView::reloadData() {
    const LOtherUser* helper = LMemory::SharedInstance()->lastCandidate();
    if (!helper) return;
    lblName->setText(helper->nickname() + mlib::trf("(Lv%d)", static_cast<int>(helper->level())));
    lutils::set_legend_name_color(lblName, "", helper->isLegend());
    // This is the captain card's level; the player's own stands in the name label. Without a
    // captain the label is emptied.
    lblLevel->setText(helper->captain() ? std::to_string(helper->captain()->level()) : "");
    viewCard->userCard(helper->captain());
}

void LFriendAddPromptView::onOKTapped() {
    const LOtherUser* helper = LMemory::SharedInstance()->lastCandidate();
    if (!helper) return dismiss();
    lutils::disable_fullscreen(TAP_PAUSE_SECONDS);

    auto* request = LMessageCenter::SharedInstance()->requestToAddFriend(helper->userId());
    request->onSuccess([self = Ref(this)] {
        // Cancel may have ended the prompt while the request was out; then the reply does nothing.
        // The Ref in self keeps the view alive until this point and through the dispatch after
        // closePopup.
        if (std::exchange(self->isDone, true)) return;
        MScreenManager::closePopup(self);
        self->dispatchEvent(EVENT_CLOSED);
    });
    request->onError([self = Ref(this)](LHttpResponse& reply) { self->onRequestFailed(reply); });
    request->send();
}

void LFriendAddPromptView::onRequestFailed(LHttpResponse& reply) {
    // Other errors are not marked as handled, and the prompt stays open.
    if (reply.returnCode() != RC_FRIEND_LIMIT) return;
    reply.isErrorHandled(true);
    auto* tooltip = LTextTooltipView::show(mlib::tr("您已经达到好友数量上限，无法添加好友。"));
    if (auto* container = MPopupContainer::getPopupContainer(tooltip))
        container->addEventListener(MPopupContainer::EVENT_POPUP_CLOSED, this, &LFriendAddPromptView::dismiss);
}

void LFriendAddPromptView::dismiss() {
    if (std::exchange(isDone, true)) return;
    // Posted before closing, so that the view is not used after closePopup, which may drop the
    // last reference to it.
    dispatchEvent(EVENT_CLOSED);
    MScreenManager::closePopup(this);
}
