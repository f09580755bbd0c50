#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LGuildMember;
class LGuildMemeberFunctionView;
class LGuildRoleCellView;
class MScrollView;

/// The roles that the leader gives, each with what it may do, and the appointment of the member shown.
class LGuildRoleView : public FromLayout<LGuildRoleView, "GuildRoleView.ccbi">, public mlib::MEventDispatcher {
public:
    // Both are held while an appointment is under way, as the member list may be replaced meanwhile.
    void member(LGuildMember* member) { member_ = member; }
    void upperLevelView(LGuildMemeberFunctionView* view) { upperLevelView_ = view; }

    void reloadData();
    void setScrollView();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void roleCellTapped(LGuildRoleCellView* cell);
    void appointDone(mlib::MEvent* event);

    Ref<LGuildMember> member_;
    Ref<LGuildMemeberFunctionView> upperLevelView_;
    Ref<engine::Layer> layerHolder;
    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerControlView;
    Ref<engine::Label> lblTips;
    Ref<LGuildRoleCellView> cellViewNormal, cellViewElite, cellViewConsultant;
};

/// One role: its name, a button that selects it, and one that appoints the member to it.
class LGuildRoleCellView : public InLayout<LGuildRoleCellView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* ROLE_CELL_TAPPED = "ROLE_CELL_TAPPED";
    static constexpr const char* GUILD_ROLE_APPOINT_SUCCESS = "GUILD_ROLE_APPOINT_SUCCESS";

    Property<unsigned> roleId;
    void appointedMember(LGuildMember* member) { appointed = member; }
    LGuildMember* appointedMember() const { return appointed; }

    void reloadData();
    void showHeld(bool held);
    void highlight(bool on);
    void setRoleName(const std::string& name);
    void setAppointEnabled(bool enabled);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onAppointTapped();

    Ref<LGuildMember> appointed;
    Ref<engine::Label> lblRole;
    Ref<engine::Button> btnAppoint, btnAppointDisabled, btnRole;
    Ref<engine::Scale9Sprite> spriteHighlighted, spriteBgDisabled, spriteBg;
};

namespace guild {
/// What each role may do, in the player's words.
std::string roleRights(unsigned role);
}  // namespace guild
