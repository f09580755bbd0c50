#pragma once

// The rows of the friend and guild lists.

#include "Classes/views/shared/users/LUserCellViewBase.h"

namespace engine {
class Button;
}

/// A row whose button slides in a bar of actions. The bar goes when the row is drawn again.
class LActionUserCellView : public LUserCellViewBase {
public:
    static constexpr int BAR_TAG = -1000;

    Property<Ref<engine::Button>> btnContentShow;

    void reloadData() override;
    void onContentShowTapped();
    void slideIn(LUserActionBar* bar);

protected:
    void bind(engine::Bindings& layout) override;
    /// Null when there is nothing to do with this player.
    virtual LUserActionBar* createBar() = 0;
};

/// A search result or a received friend request, by the cell flag.
class LUserCellViewForFriendAdd
    : public FromLayout<LUserCellViewForFriendAdd, "UserCellViewForFriendAdd.ccbi", LActionUserCellView> {
public:
    Property<Ref<engine::Label>> lblGuildName;

private:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;
    LUserActionBar* createBar() override;
};

/// A player who can lend a captain for a fight.
class LUserCellViewForFriendHelp
    : public FromLayout<LUserCellViewForFriendHelp, "UserCellViewForFriendHelp.ccbi", LUserCellViewBase> {
public:
    Property<Ref<engine::Label>> lblSkillName;
    Property<Ref<engine::Label>> lblFriendPointTitle;
    Property<Ref<engine::Label>> lblFriendPointValue;
    Property<Ref<engine::Sprite>> spriteStatusFriendOn;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showUser(LOtherUser* user) override;
};

class LUserCellViewForFriendList
    : public FromLayout<LUserCellViewForFriendList, "UserCellViewForFriendList.ccbi", LUserCellViewBase> {
public:
    Property<Ref<engine::Label>> lblAbility;
    Property<Ref<engine::Label>> lblGuildName;
    Property<Ref<engine::Sprite>> spriteStatusEnergyOn;

private:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;
};

/// Its players are `LGuildMember`s.
class LUserCellViewForGuildMember
    : public FromLayout<LUserCellViewForGuildMember, "UserCellViewForGuildMember.ccbi", LUserCellViewBase> {
public:
    Property<Ref<engine::Label>> lblAbility;
    Property<Ref<engine::Label>> lblContribution;
    Property<Ref<engine::Label>> lblGuildRole;
    Property<Ref<engine::Label>> lblOfflineTime;
    Property<Ref<engine::Layer>> layerOfflineTime;

private:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;
};

/// An application to join the guild.
class LUserCellViewForGuildRecruit
    : public FromLayout<LUserCellViewForGuildRecruit, "UserCellViewForGuildRecruit.ccbi", LActionUserCellView> {
public:
    Property<Ref<engine::Label>> lblAbility;

private:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;
    LUserActionBar* createBar() override;
};
