#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/ccext/MTextView.h"

class LGuild;
class LGuildRankView;
class LTabButton;
class LTabTopForFunction;
namespace mlib {
class MRemoteSprite;
}

/// The great hall's page about the guild: name, leader, badge, level, members, wealth and the introduction, which the
/// leader and the consultants edit; and the ways to the badges, the donations, the upgrades and the members.
class LGuildGreatHallInfoView : public InLayout<LGuildGreatHallInfoView>, public mlib::MTextViewDelegate {
public:
    LGuild* guild() const { return guild_; }
    void guild(LGuild* guild);
    void reloadData();
    void updateGuildBadge();
    void onEnterTransitionFinished() override;

    void textViewReturn(mlib::MTextView* view) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LGuild> guild_;
    Ref<engine::Label> lblName, lblFounder, lblLevel, lblMember, lblWealth;
    Ref<mlib::MRemoteSprite> spriteBadge;
    Ref<mlib::MTextView> textViewIntroduction;
    Ref<engine::Button> btnEdit;
    Ref<engine::Sprite> spriteMemberNofity;
    Ref<engine::Sprite> spriteEff;
};

/// Tab 23: the hall's page about the guild, and the ranking of all guilds.
class LGuildGreatHallView : public FromLayout<LGuildGreatHallView, "GuildGreatHallView.ccbi">, public LMainSceneTab {
public:
    enum Type : unsigned { TYPE_INFO = 0, TYPE_RANK = 1 };

    void type(Type type);
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LTabTopForFunction> tabTop;
    Ref<LTabButton> btnGreatHall;
    Ref<LTabButton> btnRank;
    Ref<LGuildGreatHallInfoView> viewInfo;
    Ref<LGuildRankView> viewRank;
    Type type_ = TYPE_INFO;
};

namespace guild {
/// An introduction as it is sent: at most 210 bytes, whole characters, and no more than about five lines.
std::string fitIntroduction(const std::string& text);
}  // namespace guild
