#pragma once

#include "Classes/views/props/GemPanel.h"
#include "Classes/views/props/PropGridPage.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
}
class LUserProp;

/// The gem tab: the player picks the gem for a slot of an equipment. A gem of a kind that the equipment already
/// carries can be looked at and fused, but not set. The choice pops the tab and posts EVENT_GEM_SELECTED on it.
class LGemView : public FromLayout<LGemView, "GemView.ccbi", LPropGridPage>, public mlib::MEventDispatcher {
public:
    Property<Array<LUserProp>> grayPropTypes;

    void firstLoad();
    void reloadData() override;
    void onTabShown() override;
    void showDetail(mlib::MEvent* event) override;
    void refreshProps(mlib::MEvent* event);
    void mountGemSelected(mlib::MEvent* event);

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void readStacks();
    bool isKindMounted(const LUserProp* stack) const;
};

/// The panel of one gem on the gem tab: its mounting, and its fusion.
class LGemDetailView : public FromLayout<LGemDetailView, "GemDetailView.ccbi">, public mlib::MEventDispatcher {
public:
    Property<Ref<LUserProp>> propSelected;
    /// Shows the grey mount button, which only explains; the green one stays as it is.
    void setDisableMount(bool disabled);
    engine::Button* btnGemMount() const { return mountButton; }
    const GemPanel& gemPanel() const { return panel; }

    void onFuseTapped();
    void onGemMountTapped();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    GemPanel panel;
    Ref<engine::Button> mountButton;
    Ref<engine::Button> btnGemMountDisable;
};
