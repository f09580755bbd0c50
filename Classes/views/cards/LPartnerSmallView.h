#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LMainSpec;
namespace mlib {
class MRemoteSprite;
}

/// One member of a bond: grey unless it is in the team, with a mark for whether the player owns it.
class LPartnerSmallView : public InLayout<LPartnerSmallView>, public mlib::MEventDispatcher {
public:
    /// On another player's card a tap only shows the member's name.
    static constexpr const char* EVENT_TAPPED = "event_partnersmallview_tapped";

    LMainSpec* card() const { return member; }
    /// Draws it; null leaves the icon as it is.
    void card(LMainSpec* newMember);
    void reloadData();

    bool isOwn() const;
    bool isInBand() const;
    bool isLightOn() const { return isOwn() && isInBand(); }

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onTapped();
    void showNameBubble();

    Ref<LMainSpec> member;
    Ref<mlib::MRemoteSprite> cardSprite;
    Ref<engine::Sprite> spriteFrame;
    Ref<engine::Button> btn;
    Ref<engine::Sprite> spriteOwn;
    Ref<engine::Sprite> spriteOwnGray;
};
