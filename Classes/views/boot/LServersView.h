#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
}

class LServerInfo;

/// One server: its name and the player's level there. Without a server the row hides itself.
class LServerCellView : public FromLayout<LServerCellView, "ServerCellView.ccbi", engine::TableViewCell> {
public:
    Property<Ref<LServerInfo>> serverInfo;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblName;
    Ref<engine::Label> lblLevel;
};

/// The popup that lists the game servers, the newest at the top. Choosing another one boots again on it.
class LServersView : public FromLayout<LServersView, "ServersView.ccbi">,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCloseTapped();
    void choose(const LServerInfo& server);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    Ref<engine::Node> placeholderList;
    Ref<LServerCellView> viewLastServer;
    Ref<engine::Label> lblRecommend;
    Ref<engine::Label> lblAll;
    Ref<engine::TableView> table;
};
