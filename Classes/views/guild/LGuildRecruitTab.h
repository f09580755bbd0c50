#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shared/users/LUserActionBar.h"

class LGuildApplication;
class LGuildMember;
class LTabButton;
class LUserTableView;

/// Orders from whoever opened the recruiting tab.
enum GuildMemberAction : unsigned {
    GUILD_MEMBER_ACTION_NONE = 0,
    GUILD_MEMBER_ACTION_OPEN_OWN_PAGE = 1,
    GUILD_MEMBER_ACTION_TRANSFERRED = 2,
};

/// The members of the guild, the player's own row first, with their count against the seats.
class LGuildMembersView : public InLayout<LGuildMembersView> {
public:
    void reloadData();
    void adjustCount();
    void showFunctionView(Array<LGuildMember> members, std::size_t index);
    void showFunctionViewForFounder();
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Layer> placeholderList;
    Ref<LUserTableView> table;
    Ref<engine::Label> lblCount;
    Ref<engine::Label> lblMember;
    Ref<engine::Layer> viewOperate;
    Ref<engine::Scale9Sprite> spriteCountBG;
    /// Owns the listener to row taps, which lives from each entry to the next exit.
    const char rowTaps = 0;
};

/// The pending applications, the newest of each player, newest first.
class LGuildApplicationsView : public InLayout<LGuildApplicationsView> {
public:
    void reloadData();
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Layer> placeholderList;
    Ref<LUserTableView> table;
};

/// The members and the applications, behind two tabs; a dot tells of applications not yet seen.
class LGuildRecruitTab : public FromLayout<LGuildRecruitTab, "GuildRecruitTab.ccbi">, public LMainSceneTab {
public:
    Property<unsigned> action;

    void reloadData() override;
    void onTabShown() override;
    void setNotify();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onRequestTapped();

    Ref<LGuildMembersView> viewMember;
    Ref<LGuildApplicationsView> viewRequest;
    Ref<LTabButton> btnMember;
    Ref<LTabButton> btnRequest;
    Ref<engine::Sprite> spriteNotifyRecruit;
    unsigned selectedPage = 0;
};

/// Slides in over an application: approve, ignore or hide.
class LInfoBarForGuildRecruitResponse
    : public FromLayout<LInfoBarForGuildRecruitResponse, "InfoBarForGuildRecruitResponse.ccbi", LUserActionBar> {
public:
    void hide(bool remove);
    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onApproveTapped();
    void onIgnoreTapped();
};

namespace guild {
/// The newest application of each player, newest first. Sorts `cached` by player on the way.
Array<LGuildApplication> newestApplications(Array<LGuildApplication> cached);
}  // namespace guild
