#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LCardBreakDownDetailView;
class LFragmentFuseView;
class LTabButton;
class LTabTopForList;

enum class MainSceneFragment_t : unsigned { Fuse = 0, BreakDown = 1 };

/// The fragment screen: one page fuses fragments into cards, the other breaks cards down.
class LMainSceneFragmentView : public FromLayout<LMainSceneFragmentView, "MainSceneFragmentView.ccbi">,
                               public LMainSceneTab {
public:
    /// Shows with the next `reloadData`.
    Property<MainSceneFragment_t> curMod{MainSceneFragment_t::Fuse};

    Property<Ref<LFragmentFuseView>> fragmentFuseView;
    Property<Ref<LCardBreakDownDetailView>> breakDownView;
    Property<Ref<LTabButton>> btnBreakDown;
    Property<Ref<LTabButton>> btnFuse;

    void reloadData() override;
    /// Coming back into sight reloads nothing.
    void onTabShown() override {}

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void switchMode(MainSceneFragment_t mode);
    void reloadFusePage();

    Ref<LTabTopForList> tabTopForList;
};
