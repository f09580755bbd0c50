#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LEventsListView;

/// The events hub, main-scene tab 66: the daily events in a strip of cells, and the page of the chosen one below.
class LEventsEntryView : public FromLayout<LEventsEntryView, "EventsEntryView.ccbi">,
                         public LMainSceneTab,
                         public mlib::MEventDispatcher {
public:
    /// Posted on the client state by pages whose action changes what the hub shows.
    static constexpr const char* EVENT_RELOAD_ENTRY = "events_reload_entry";

    LEventsEntryView();

    /// The event whose page is shown; the index of no event until one is chosen.
    Property<unsigned> eventIdx;
    Property<LEventsListView*> tableView;

    void reloadTableView();
    /// Shows the page of `index`; the same index again only when forced.
    void touchEvent(unsigned index, bool force);
    engine::Node* getEventNode(unsigned index);
    void updateEventIndexList();

    void onTabShown() override {}
    void reloadData() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    Property<Ref<engine::Layer>> layerTableContent, layerContent;
    Property<Ref<engine::Button>> btnPagePre, btnPageNext;
    Property<Ref<engine::Label>> lblTitle;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSelectionChanged(mlib::MEvent* event);
    void onScrollStatus(mlib::MEvent* event);

    Ref<engine::Button> btnClose;
    /// Which events the strip showed when it was last built or checked.
    std::vector<bool> shownEvents;
};
