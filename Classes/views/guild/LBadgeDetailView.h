#pragma once

#include "Classes/module/LGuildBadge.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LControlButton;
namespace mlib {
class MRemoteSprite;
}

/// The chosen badge: its picture, name and what it gives, and its price, its unlocking level or the button that
/// makes it the guild's. Any member buys; the leader and the consultants change the guild's badge.
class LBadgeViewDetailView : public InLayout<LBadgeViewDetailView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_REFRESH_BADGE = "event_refresh_badge";

    LGuildBadge* badgeSelected() const { return badge; }
    void badgeSelected(LGuildBadge* selected) { badge = selected; }
    void reloadata();
    void changeUsedState();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onBuyTapped();
    void onUseTapped();

    Ref<LGuildBadge> badge;
    Ref<engine::Sprite> spriteEff;
    Ref<mlib::MRemoteSprite> badgeSpite;
    Ref<engine::Label> lblName, memberLimitLbl, diamondLbl, levelDesLbl, usedLabel;
    Ref<engine::Sprite> diamondSprite;
    Ref<engine::Button> buyButton, useButton;
};

/// One badge of the grid: owned in colour with its glow, for sale in grey, locked closed; the chosen one framed.
class LBadgeViewSmall : public FromLayout<LBadgeViewSmall, "BadgeViewSmall.ccbi", mlib::MControl> {
public:
    static constexpr const char* EVENT_BADGEVIEWSMALL_TAPPED = "event_badgeviewsmall_tapped";

    LGuildBadge* data() const { return badge; }
    void data(LGuildBadge* shown);
    void reloadData();
    void showSelectEffect();
    void removeSelectEffIfNeed();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LGuildBadge> badge;
    Ref<engine::Sprite> spriteEff, spriteEffSelect, spriteEffHighlight;
    Ref<mlib::MRemoteSprite> spriteundiscover, cardSprite;
    Ref<engine::Sprite> spriteFragmentMask, spriteFrame;
    Ref<LControlButton> btn;
};
