#pragma once

// The two card lists of the skill pages. A tap makes the card the one chosen for skill growth
// (LMemory::studyInfluenceCard) and pops the list; back leaves the choice as it was.

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LTabTopForList;
class LUserCard;

/// The heroes whose skills can be trained, those with the highest skill levels first.
class LSKillUpgradeCardsView : public FromLayout<LSKillUpgradeCardsView, "SkillUpgradeCardsView.ccbi">,
                               public LMainSceneTab {
public:
    /// The cards whose line reaches level 100, in their order.
    static Array<LUserCard> filterCards(const Array<LUserCard>& cards);

    void onTabShown() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent, emptyLayer;
    Ref<LCardTableView> tableView;
    Ref<engine::Button> btnBack;
    Ref<engine::Scale9Sprite> spriteTipsBg;
    Ref<engine::Label> lblTips;
};

/// The heroes who can be taught the captain skill on offer, the team's captain first, under a star filter.
class LInfluenceCardsView : public FromLayout<LInfluenceCardsView, "InfluenceCardsView.ccbi">, public LMainSceneTab {
public:
    Property<Ref<LCardFilter>> filter;

    void onTabShown() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onFilterTapped();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<engine::Button> btnBack;
};
