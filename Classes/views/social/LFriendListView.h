#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LTabTopForFunction;
class LUserTableView;

/// The friends page of the friends tab: the friends, gifts first, their count against the level's seats, the
/// invite code, the energy gifts, and the way to the requests, whose icon blinks while some are unread.
class LFriendListView : public InLayout<LFriendListView> {
public:
    /// With `keepScroll` the list stays as far from its top as it was when a friend was opened.
    void reloadData(bool keepScroll);
    /// One blink of the request icon; the friends tab calls it every 0.4 s.
    void friendRequest();
    void refreshBtnRecVsGiveText();
    void adjustCount();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void openFriend(mlib::MEvent* event);
    void onCopyTapped();
    void onReceiveTapped();
    void onReceiveDisabledTapped();
    void onGiveTapped();

    Ref<engine::Layer> placeholderList;
    Ref<engine::Label> lblCode;
    Ref<engine::Button> btnFriendAdd;
    Ref<engine::Sprite> spriteFriendRequest;
    Ref<engine::Layer> viewOperate;
    Ref<engine::Scale9Sprite> spriteCountBG;
    Ref<engine::Label> lblCountTitle;
    Ref<engine::Label> lblCount;
    Ref<engine::Label> lblTips;
    Ref<engine::Sprite> spriteMask;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
    Ref<LTabTopForFunction> tabTop;
    Ref<engine::Button> btnReceive;
    Ref<engine::Button> btnReceiveDisabled;
    Ref<engine::Button> btnGive;
    Ref<LUserTableView> table;
    bool requestIconFlip = true;
    Point savedScrollOffset;
};

namespace social {
/// The gifts that may still be accepted today; none once the day's count has reached or passed the limit.
unsigned giftsLeftToday(unsigned limit, unsigned received);
}  // namespace social
