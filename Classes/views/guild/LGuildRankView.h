#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"

class LGuild;
namespace engine {
class BitmapLabel;
}
namespace mlib {
class MRemoteSprite;
}

/// The guilds of the server in the server's order, fetched again on every entry and reload. A tap shows a guild's
/// details without a join bar.
class LGuildRankView : public FromLayout<LGuildRankView, "GuildRankView.ccbi">,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public LMainSceneTab {
public:
    Property<Array<LGuild>> ranks;

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    Ref<engine::Layer> tableViewContent;
    Ref<engine::TableView> tableView;
    Ref<engine::Label> lblUserContribution;
    Ref<engine::Label> lblUserRank;
    Ref<engine::Node> noteNobodyRanked;
};

/// A guild's place (a medal for the first three), badge, level, name, leader and members.
class LGuildRankCellView : public FromLayout<LGuildRankCellView, "GuildRankCellView.ccbi", engine::TableViewCell> {
public:
    LGuild* guild() const { return guild_; }
    void guild(LGuild* guild) { guild_ = guild; }
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showPlace(unsigned place);

    Ref<LGuild> guild_;
    Ref<engine::Sprite> spriteEff;
    Point rankHome;
    Ref<engine::Sprite> spriteBG;
    Ref<engine::Label> lblName;
    Ref<engine::Node> nodePos;
    Ref<engine::Label> lblFounder;
    Ref<engine::Label> lblMembers;
    Ref<engine::Label> lblLevel;
    Ref<engine::Label> lblLordTheme;
    Ref<engine::Label> lblMemeberTheme;
    Ref<engine::BitmapLabel> lblRank;
    Ref<engine::Sprite> spriteTopRank;
    Ref<mlib::MRemoteSprite> spriteGuildBadge;
};

namespace guild {
/// How large a place of four and more is drawn, and whether it stands right of its home.
struct PlaceLook {
    float scale;
    bool rightAligned;
};
PlaceLook placeLook(unsigned place);
}  // namespace guild
