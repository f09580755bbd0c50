#include "Classes/module/LUserSpirit.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/spirits/LSpiritDevourViews.h"
#include "Classes/views/spirits/LSpiritEntryView.h"
#include "Classes/views/spirits/LSpiritSelectView.h"
#include "Classes/views/spirits/LSpiritView.h"

namespace {

// An optional LSpiritView is its `spiritView`.
engine::Node* buildSelection(const TabRequest& request) {
    auto* view = request.create<LSpiritSelectView>();
    if (view) view->spiritView(request.as<LSpiritView>());
    return view;
}

// An optional LUserSpirit is its `uSpirit`.
engine::Node* buildDevour(const TabRequest& request) {
    auto* view = request.create<LSpiritDevourSelectView>();
    if (view && request.as<LUserSpirit>()) view->uSpirit(request.as<LUserSpirit>());
    return view;
}

// An optional array of spirits is its `spiritCards`.
engine::Node* buildDevourList(const TabRequest& request) {
    auto* view = request.create<LSpiritDevourListView>();
    if (const auto candidates = Array<LUserSpirit>::from(request.context); view && candidates)
        view->spiritCards(candidates);
    return view;
}

const TabRow rows[] = {
    {TAB_SPIRIT_SELECT, buildSelection},
    {TAB_SPIRIT_DEVOUR_SELECT, buildDevour},
    {TAB_SPIRIT_DEVOUR_LIST, buildDevourList},
    // An optional number is its current page (0 break-down, 1 spirits, 2 exploration); 1 without one.
    {TAB_SPIRIT_ENTRY, numberedTab<LSpiritEntryView, &LSpiritEntryView::curTabIndex>},
};

}  // namespace
