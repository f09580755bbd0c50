#pragma once

#include "Classes/views/shared/UserPage.h"

class LOtherUser;

/// One friend's page: name, level, ability and captain; take the friend's gift, give energy, write, or part.
class LFriendFunctionDetailView
    : public FromLayout<LFriendFunctionDetailView, "FriendFunctionDetailView.ccbi", UserPage> {
public:
    static constexpr const char* EVENT_FRIEND_FUNCTION_DELETE = "event_friend_function_delete";

    LOtherUser* otherUser() const { return friendUser; }
    void otherUser(LOtherUser* user) { friendUser = user; }
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onSendMessageTapped();
    void onDeleteTapped();
    void onSendEnergyTapped();
    void onClaimEnergyTapped();

    Ref<LOtherUser> friendUser;
    Ref<engine::Button> btnClaim, btnSend, btnDelete;
    Ref<engine::Layer> functionLayer;
};
