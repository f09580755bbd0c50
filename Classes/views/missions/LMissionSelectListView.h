#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardFilter;
class LCardTableView;
class LTabTopForList;

/// The strip beside the mission's hero picker with its confirm button.
class LInfoBarForMissionSelect : public FromLayout<LInfoBarForMissionSelect, "InfoBarForMissionSelect.ccbi">,
                                 public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_OK_TAPPED = "event_ok";

    void reloadData();
    void type(unsigned type) {
        type_ = type;
        reloadData();
    }
    void adjustSize() {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onConfirmTapped() { dispatchEvent(EVENT_OK_TAPPED); }

    Ref<engine::Button> btnConfirm;
    unsigned type_ = 0;
};

/// Tab 9: the heroes that no other mission holds, of whom the player picks as many as a mission on offer takes.
class LMissionSelectListView : public FromLayout<LMissionSelectListView, "MissionSelectListView.ccbi">,
                               public mlib::MEventDispatcher,
                               public LMainSceneTab {
public:
    /// Posted on the client state when the picker closes.
    static constexpr const char* EVENT_MISSION_BAND_CHANGED = "event_mission_band_changed";

    Property<unsigned> missionId;  ///< the mission's record id
    Property<unsigned> type;       ///< 3 from the main scene; not read

    void reloadData() override;
    void onTabShown() override {}
    void onTabHidden() override { closeInfoBar(); }
    void onBackTapped();

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onFilterTapped();
    void onConfirmed();
    void closeInfoBar();

    Ref<LTabTopForList> tabTop;
    Ref<engine::Layer> tableViewContent;
    Ref<LCardTableView> tableView;
    Ref<LInfoBarForMissionSelect> viewInfoBar;
    Ref<LCardFilter> filter;
};
