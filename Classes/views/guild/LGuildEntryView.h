#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LGuild;
class LEditBox;
namespace mlib {
class MRemoteSprite;
}

/// The guilds that one may apply to: the server's suggestions, or the matches of a search. A tap on a row opens the
/// guild's details with a join bar; the row's own button applies at once.
class LGuildEntryView : public FromLayout<LGuildEntryView, "GuildEntryView.ccbi">,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    Property<bool> shouldCancelTouch;

    void reloadData();
    void getRandomGuilds();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSearchTapped();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    Ref<LEditBox> txtSearchBox;
    Ref<engine::Layer> placeholderList;
    Ref<engine::TableView> table;
    Size cellSize;
};

/// A guild of the list: badge, level, name, leader, members and a join button.
class LGuildCellView : public FromLayout<LGuildCellView, "GuildCellView.ccbi", engine::TableViewCell>,
                       public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_GUILD_CELL_VIEW_JOIN_TAPPED = "event_guild_cell_view_join_tapped";

    LGuild* guild() const { return guild_; }
    /// Null for the blank last row.
    void guild(LGuild* guild) { guild_ = guild; }
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onJoinTapped();

    Ref<LGuild> guild_;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblFounder;
    Ref<engine::Label> lblMembers;
    Ref<engine::Label> lblLevel;
    Ref<engine::Label> lblLordTheme;
    Ref<engine::Label> lblMemeberTheme;
    Ref<mlib::MRemoteSprite> spriteGuildBadge;
    Ref<engine::Button> btnJoin;
    Ref<engine::Sprite> spriteEff;
};
