#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LOtherUser;

/// One friend's page: name, level, ability and captain; take the friend's gift, give energy, write, or part.
class LFriendFunctionDetailView : public FromLayout<LFriendFunctionDetailView, "FriendFunctionDetailView.ccbi">,
                                  public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_FRIEND_FUNCTION_DELETE = "event_friend_function_delete";

    LOtherUser* otherUser() const { return friendUser; }
    void otherUser(LOtherUser* user) { friendUser = user; }
    void reloadData();
    void onEnterTransitionFinished() override;

    /// The page fades as one.
    std::uint8_t opacity() const override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void bind(engine::Bindings& layout) override;
    void onSendMessageTapped();
    void onDeleteTapped();
    void onSendEnergyTapped();
    void onClaimEnergyTapped();

    Ref<LOtherUser> friendUser;
    Ref<engine::Button> btnClaim, btnSend, btnDelete, btnSendMessage;
    Ref<engine::Layer> cardLayer, levelLayer, abilityLayer, functionLayer;
    Ref<engine::Label> lblName, lblLevel, lblAbility;
    Ref<LCardViewMedium> viewCard;
};
