#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LReward;

/// A box opens and a sign for each item flies out; then an LShopRewardView lists the rewards. Both close together.
class LBoxOpenEffectView : public FromLayout<LBoxOpenEffectView, "BoxOpenEffectView.ccbi">,
                           public mlib::MEventDispatcher {
public:
    /// A tap has ended a `closable` effect.
    static constexpr const char* EVENT_BOX_OPEN_EFFECT_END = "EVENT_BOX_OPEN_EFFECT_END";

    /// Set it before the popup is shown.
    Property<Array<LReward>> rewards;
    /// Starting the effect clears it.
    Property<bool> closable;

    void startEffect();
    void showCards();
    void popupResult();

    void onEnter() override;

private:
    static constexpr size_t SLOTS_PER_ROW = 5;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onScreenTapped();
    void addOverBox(engine::Node* node);
    void lightHalo();
    void dimHalo();

    Ref<engine::Node> placeholderBox;
    std::array<Ref<engine::Node>, SLOTS_PER_ROW> placeholderRewards;
    std::array<Point, SLOTS_PER_ROW> rewardPositions;
    Ref<engine::Sprite> spriteHalo;
};
