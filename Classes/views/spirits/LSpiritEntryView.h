#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LSpiritCardBreakDownView;
class LSpiritExploreView;
class LSpiritView;
class LTabButton;
class LTabTopWithBG;

/// The spirits' tab: the break-down page, the spirit page and the exploration page, with the rules and the first and
/// last steps of the guide's spirit lesson.
class LSpiritEntryView : public FromLayout<LSpiritEntryView, "SpiritEntryView.ccbi">, public LMainSceneTab {
public:
    enum Page : unsigned { PAGE_BREAK_DOWN = 0, PAGE_SPIRIT = 1, PAGE_EXPLORE = 2 };

    /// The page shown. The tab's context sets it before the hub enters the scene.
    Property<unsigned> curTabIndex{PAGE_SPIRIT};

    Property<Ref<LTabTopWithBG>> tabTopWithBG;
    Property<Ref<LTabButton>> btnResolve;
    Property<Ref<LTabButton>> btnSpirit;
    Property<Ref<LTabButton>> btnExplore;
    Property<Ref<LSpiritExploreView>> viewExplore;
    Property<Ref<LSpiritView>> viewSpirit;
    Property<Ref<LSpiritCardBreakDownView>> spiritBreakDownView;
    Property<Ref<engine::Button>> btnDisableAll;

    void onTabShown() override;
    void onTabHidden() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onResolveTapped();
    void onSpiritTapped();
    void onExploreTapped();
    void onCloseTapped();
    void onTipsTapped();
    void selectButtons(unsigned page);
    void closeBreakDownBars();
    void refreshBreakDownList();
    void recheckShownSpirit();
    void onSpiritChanged();
    void onOpenFirstTab();
};
