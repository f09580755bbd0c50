#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LGuildBossSpec;

/// One boss family that the shrine can summon: its picture, its name and what it pays.
class LGuildShrineAltarBossCellView
    : public FromLayout<LGuildShrineAltarBossCellView, "GuildShrineAltarBossCellView.ccbi", engine::TableViewCell> {
public:
    LGuildBossSpec* spec() const { return row; }
    /// Null leaves the row empty and hidden.
    void spec(LGuildBossSpec* newRow);
    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LGuildBossSpec> row;
    Ref<engine::Sprite> spriteBG;
    Ref<engine::Label> lblName, lblRewardTitle;
    Ref<LCardViewSmall> viewRwd1, viewRwd2;
};

/// Tab 26: the bosses that an altar can summon, one row a family. A tap chooses it for the altar shown last, before
/// anything is sent, and goes back to the shrine.
class LGuildShrineAltarBossListView
    : public FromLayout<LGuildShrineAltarBossListView, "GuildShrineAltarBossListView.ccbi">,
      public engine::TableViewDataSource,
      public engine::TableViewDelegate,
      public mlib::MEventDispatcher,
      public LMainSceneTab {
public:
    Property<Array<LGuildBossSpec>> data;
    Property<Ref<engine::TableView>> tableView;

    void onTabShown() override {}
    void reloadData() override {}

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();

    size_t tableCellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    Ref<engine::Layer> tableViewContent;
};
