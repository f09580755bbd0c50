#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LMountListView;
class LTabButton;

/// All the player's mounts, in the order of training, to pick the one that the training page trains.
class LMountListMainView : public FromLayout<LMountListMainView, "MountListMainView.ccbi">,
                           public mlib::MEventDispatcher,
                           public LMainSceneTab {
public:
    enum Mode : unsigned { ModeTrain = 0 };

    /// The page that opened the list; not owned, as it stays below on the tab stack.
    Property<engine::Node*> contextView;
    void setMode(const Mode& newMode, bool force);
    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

    Property<Ref<LMountListView>> tableView;
    Property<Ref<engine::Layer>> tableViewContent;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCellTapped(mlib::MEvent* event);

    Mode mode = ModeTrain;
    Ref<LTabButton> btnMount;
    Ref<engine::Sprite> spriteMask;
    Ref<engine::Scale9Sprite> spriteEmptyBG;
    Ref<engine::Label> lblEmpty;
};
