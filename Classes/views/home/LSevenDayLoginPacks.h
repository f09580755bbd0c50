#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
}
class LSevenDayConfigsSpec;

/// The tab of the first week's login gifts, a pack a day. It also carries the guide from the first claim to the choice
/// of a nickname.
class LSevenDayLoginPacks : public FromLayout<LSevenDayLoginPacks, "SevenDayLoginPacks.ccbi">,
                            public engine::TableViewDataSource,
                            public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override;
    void onTabHidden() override;

    void onEnterTransitionFinished() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void adjustCellPosition();
    void onPackClaimed();

    Ref<engine::Layer> tableViewContent;
    Ref<engine::Button> btnOk;
    Ref<engine::TableView> tableView;
    Array<LSevenDayConfigsSpec> rewards;
    /// The guide asks for a nickname once this tab has gone.
    bool isNameStepDue = false;
};
