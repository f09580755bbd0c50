#pragma once

#include "Classes/views/shared/CardMarks.h"
#include "Classes/views/shared/CardShine.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class LControlButton;
class LReward;
struct SmallIconLook;

/// The square icon, 100 by 100, of anything that a player can own or receive. It opens nothing itself:
///
///     icon->data(LReward::create(card));
///     icon->addEventListener(LCardViewSmall::EVENT_TAPPED, [icon] { LReward::showDetail(icon->data()); }, this);
class LCardViewSmall : public FromLayout<LCardViewSmall, "CardViewSmall.ccbi", mlib::MControl> {
public:
    static constexpr const char* EVENT_TAPPED = "event_cardviewsmall_tapped";
    /// The `battleType` in which currencies show their amount.
    static constexpr unsigned BATTLE_TYPE_CAMPAIGN = 1;

    // Call `reloadData`, or set the data, after changing these.
    Property<bool> checkIfGray;       ///< collection mode: what the player has not collected is dimmed or hidden
    Property<bool> checkIfTop{true};  ///< whether this kind of reward has a tooltip; each drawing sets it
    Property<bool> isIgnoreTips{true};
    Property<bool> isIgnoreTap;
    Property<bool> hideBGIfDataEmpty;
    Property<bool> isShowForm{true};
    Property<bool> isSwallowsTouches;
    Property<unsigned> battleType;

    Property<Ref<mlib::MRemoteSprite>> cardSprite;   ///< characters and their fragments
    Property<Ref<mlib::MRemoteSprite>> equipSprite;  ///< everything else
    Property<Ref<engine::Sprite>> spriteFrame;
    Property<Ref<engine::Sprite>> spriteCardSketch;
    Property<Ref<engine::Sprite>> spriteRotate;
    Property<Ref<engine::Sprite>> spriteFragmentMask;
    Property<Ref<engine::Sprite>> spriteBoxMask;
    Property<Ref<engine::Label>> lblNum;
    Property<Ref<engine::Layer>> layerForm;
    Property<Ref<LControlButton>> btn;

    LReward* data() const { return reward; }
    /// Draws the reward, also when it is the one shown; null is an empty slot.
    void data(LReward* newReward);
    void reloadData();
    void reloadForm();
    void loadTips();
    /// Shows an empty slot and ignores taps, but keeps the reward.
    void onlyShowSlotAndIgnoreTap(bool on);
    /// Whether the item is hidden behind a question mark, in collection mode. It then posts no tap.
    bool isUndiscovered() const { return undiscovered; }
    bool isShining() const { return shine.isOn(); }

    void isTap(bool hasTooltip) { checkIfTop(hasTooltip); }
    void btnSwallowsTouches(bool swallows);
    /// Takes effect with the next drawing.
    void setGray(bool gray);
    void setBGVisible(bool visible);
    void saveCurrentOpacityForCard();
    /// Lights run round the frame, in the colour of the card's star.
    void showRotateAction(bool = true);
    void stopRotateAction();
    void onTapped();

    void setOpacity(uint8_t opacity) override;
    bool swallowsTouches() const override { return isSwallowsTouches(); }
    void draw(engine::Renderer& renderer) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void hideDecorations();
    void showEmptyFrame();
    void showLook(const SmallIconLook& look);
    void showPicture(const SmallIconLook& look);

    Ref<LReward> reward;
    Ref<mlib::MSprite> spriteStars;
    FormMarks spriteForms;
    CardShine shine;
    bool isButtonSwallowing = false;
    bool undiscovered = false;
};
