#pragma once

#include <functional>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MControl;
}
class LCardViewMedium;
class LHttpResponse;
class LReward;

/// One card of a card bag or of a lucky box. It turns over, sends its own draw, and tells its view by events.
class LLuckyUnit : public FromLayout<LLuckyUnit, "LuckyUnit.ccbi">, public mlib::MEventDispatcher {
public:
    /// A face-down card was tapped.
    static constexpr const char* EVENT_TAPPED = "lucky_unit_tapped";
    /// The draw is about to be sent.
    static constexpr const char* EVENT_VIEW_REFRESH = "lucky_view_refresh";
    /// The player has had a look at the drawn card.
    static constexpr const char* EVENT_FLIP_OTHER = "lucky_unit_flip_other";
    /// The draw failed.
    static constexpr const char* EVENT_VIEW_RETRY = "lucky_view_retry";
    /// A card of a lucky box was tapped.
    static constexpr const char* EVENT_BOX_DETAIL = "lucky_box_detail";
    /// Posted on the client state when the guide has explained the first drawn card.
    static constexpr const char* EVENT_FIRST_DRAW_CARD_REFRESH = "event_first_draw_card_refresh";
    static constexpr float FLIP_SECONDS = 0.3f;

    Property<unsigned> index;  ///< Its position in the bag.
    Property<unsigned> itemId;
    Property<bool> hasDrawed;
    Property<bool> isIgnoreTap;  ///< The next tap only clears this.
    Property<bool> isBox;
    /// What this card's draw brought: the owned card, with its equipment, where the bag itself knows only the kind.
    Property<Ref<LReward>> received;

    Property<Ref<LCardViewMedium>> viewCard;
    Property<Ref<mlib::MControl>> layerTips;
    Property<Ref<engine::Sprite>> spriteBack;
    Property<Ref<engine::Sprite>> spriteDrawed;

    /// In a box: still flying in.
    bool getShowing() const { return showing; }
    void setShowing(bool isShowing) { showing = isShowing; }
    /// In a box: waiting in the centre for the player.
    bool getSpecialPresenting() const { return specialPresenting; }
    void setSpecialPresenting(bool isPresenting) { specialPresenting = isPresenting; }

    void reloadData();
    // Both answer their duration.
    float flipToBack();
    float flipToFront(bool withoutBadge);
    /// Sends the draw of this card.
    void onCoverTapped();
    /// Puts an effect behind the card, or in front of it, that far from its middle.
    void addEffect(engine::Node* effect, Point offset, int zOrder = -1);

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCardTapped();

    void flip(std::function<void()> swapFaces);
    void setFaceMirrored(bool mirrored);
    void onDrawn();
    void onDrawFailed(LHttpResponse& reply);
    void celebrate();
    void showDetail();

    bool showing = false;
    bool specialPresenting = false;
};
