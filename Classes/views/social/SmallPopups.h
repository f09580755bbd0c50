#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LEditBox;
class LOtherUser;

/// A bar of actions on one friend: give energy, take the friend's gift, or part after asking. Its holder hands it the
/// friend before it enters the stage, and hears of a claim and a parting.
class LFriendActionView : public InLayout<LFriendActionView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLAIMED = "event_claimed";
    static constexpr const char* EVENT_DELETED = "event_deleted";

    Property<Ref<LOtherUser>> friendUser;
    Property<Ref<engine::Button>> btnClaim, btnSend;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onSendEnergyTapped();
    void onClaimEnergyTapped();
    void onDeleteTapped();
};

/// What friendship points are, and an OK.
class LFriendshipPointPromptView : public FromLayout<LFriendshipPointPromptView, "FriendshipPointPromptView.ccbi">,
                                   public mlib::MEventDispatcher {
public:
    /// Null when the layout yields no prompt.
    static LFriendshipPointPromptView* showFriendshipPointPromptView();

    Property<Ref<engine::Label>> lblTheme;
    Property<Ref<engine::Button>> btOK;

private:
    void bind(engine::Bindings& layout) override;
};

/// Where a friend's invite code is typed, for the silver that it brings.
class LReferralCodeView : public FromLayout<LReferralCodeView, "ReferralCodeView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_INVITE_SUCCESS = "event_invite_success";

    Property<Ref<engine::Label>> lblText, lblError;
    Property<Ref<LEditBox>> referCode;

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onOKTapped();
};

/// Another player, to be fought in the arena: the team and the day's attacks are checked before the team screen.
class LOtherUserFightPopupView : public FromLayout<LOtherUserFightPopupView, "OtherUserFightPopupView.ccbi"> {
public:
    Property<Ref<LOtherUser>> otherUser;

    void reloadData() {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onFightTapped();
};

namespace social {
/// Whether a team of that leadership may go to the arena at that level's limit; without a limit it may not.
bool isWithinLeadership(unsigned used, const unsigned* cap);
}  // namespace social
