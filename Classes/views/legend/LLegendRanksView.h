#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LOtherUser;
class LUserTableView;

/// Tab 82: the players with the most badges, in the server's order; the qualification's ranking, or the next week's.
class LLegendRanksView : public FromLayout<LLegendRanksView, "LegendRanksView.ccbi">, public LMainSceneTab {
public:
    Property<Array<LOtherUser>> ranks;
    Property<Ref<LUserTableView>> table;
    Property<Ref<engine::Layer>> tableViewContent;
    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Label>> lblTitleNext;
    /// The legend's phase of the answer; 1 is the qualification.
    Property<unsigned> status{1};

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Node> noteNobodyRanked;
    /// A ranking has come, so an empty one says so.
    bool arrived = false;
};
