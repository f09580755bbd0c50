#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LActivityListView;
namespace mlib {
class MEvent;
}

/// The activities tab: a strip of the activities that run, and the page of the one selected. Other screens open a
/// page by its ActivityIdx_t; the tab shows whatever it is given, listed or not.
class LActivityEntryView : public FromLayout<LActivityEntryView, "ActivityEntryView.ccbi">,
                           public LMainSceneTab,
                           public mlib::MEventDispatcher {
public:
    Property<unsigned> activityIdx;
    /// The strip, which "layerTableContent" owns.
    LActivityListView* tableView() const { return tableView_; }
    Property<Ref<engine::Node>> selActView;
    Property<Ref<engine::Layer>> layerTableContent, layerContent;
    Property<Ref<engine::Button>> btnPagePre, btnPageNext;
    Property<Ref<engine::Label>> lblTitle;

    void reloadTableView();
    void getAllActivities(bool background);
    void touchActivity(unsigned index, bool force);
    engine::Node* getActivityNode(unsigned index);
    void updateActivityIndexList();

    void onTabShown() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectionChanged(mlib::MEvent* event);
    void onScrollStatus(mlib::MEvent* event);
    void onCloseTapped();

    LActivityListView* tableView_ = nullptr;
    Ref<engine::Button> btnClose;
    int lastCellCount = 0;
};
