#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// Asks a player who leaves a card-bag draw whether to give it up or to come back to it later.
class LCardBagTips : public FromLayout<LCardBagTips, "CardBagTips.ccbi">, public mlib::MEventDispatcher {
public:
    // Each is posted just before the prompt closes.
    static constexpr const char* EVENT_GIVE_UP = "card_bag_giveup";
    static constexpr const char* EVENT_AWAY = "card_bag_away";

    /// The guide points at it.
    Property<Ref<engine::Button>> btnGiveUp;

private:
    void bind(engine::Bindings& layout) override;
    void choose(const char* event);
};
