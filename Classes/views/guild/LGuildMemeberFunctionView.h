#pragma once

#include "Classes/views/shared/UserPage.h"

class LOtherUser;

/// One member's page: name, level, ability, role and captain, and what the player may do about that member. On the
/// player's own page: leave the guild and, for the leader, hand it over.
class LGuildMemeberFunctionView
    : public FromLayout<LGuildMemeberFunctionView, "GuildMemeberFunctionView.ccbi", UserPage> {
public:
    static constexpr const char* EVENT_GUILD_FUNCTION_DELETE = "event_guild_function_delete";

    LOtherUser* otherUser() const { return member; }
    void otherUser(LOtherUser* user) { member = user; }
    void reloadData() override;

private:
    void bind(engine::Bindings& layout) override;
    void onQuitTapped();
    void onFireTapped();
    void onAddTapped();
    void onRoleTapped();

    Ref<LOtherUser> member;
    Ref<engine::Button> btnTransfer, btnAddMember, btnFire, btnQuit, btnRole;
    Ref<engine::Layer> roleLayer;
    Ref<engine::Label> lblRole;
};

namespace guild {
/// Which of a member's page's buttons the player sees.
struct MemberActions {
    bool transfer, quit, fire, addFriend, sendMessage;
};
/// `viewerRole` is that of the first member of the sorted list, the player's own.
MemberActions memberActions(bool isOwnPage, unsigned memberRole, unsigned viewerRole);
std::string roleName(unsigned role);
}  // namespace guild
