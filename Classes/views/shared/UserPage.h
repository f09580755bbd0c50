#pragma once

#include <cstdint>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LOtherUser;

/// A page of one other player in a pager: the name, level, ability and captain at its head, and the buttons of what
/// the player may do about him below. It reloads when it has come in, and fades as one.
class UserPage : public engine::Layer, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    virtual void reloadData() = 0;
    void onEnterTransitionFinished() override;

    std::uint8_t opacity() const override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void showHead(const LOtherUser& user);

    Ref<engine::Button> btnSendMessage;
    Ref<engine::Layer> cardLayer, levelLayer, abilityLayer;
    Ref<engine::Label> lblName, lblLevel, lblAbility;
    Ref<LCardViewMedium> viewCard;
};
