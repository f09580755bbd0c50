#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/views/arena/LArenaEntryView.h"
#include "Classes/views/arena/LArenaView.h"
#include "Classes/views/arena/LBandAdjustForArenaView.h"
#include "Classes/views/arena/LBraveArenaEntryView.h"
#include "Classes/views/arena/LBraveArenaFightView.h"
#include "Classes/views/arena/LBraveArenaTeamViews.h"
#include "Classes/views/arena/LDefenceTeamSelectListView.h"
#include "Classes/views/arena/LMainSceneDefenceTeamView.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/shared/LSwitchTabParam.h"

namespace {

/// The slot to select, from the context's number; anything but one of the six, the text of -1 too, selects none.
template <class View>
engine::Node* withSlot(const TabRequest& request) {
    auto* view = request.create<View>();
    if (const auto slot = request.number(); view && slot)
        view->slotSelected(*slot < LUserFormation::SLOT_COUNT ? static_cast<int>(*slot) : -1);
    return view;
}

engine::Node* braveEntry(const TabRequest& request) {
    auto* view = LBraveArenaEntryView::createWithCCB(request.tallSize);
    if (!view) return nullptr;
    const auto* parameter = request.as<LSwitchTabParam>();
    const auto page = parameter ? TabRequest::numberIn(parameter->data()) : std::nullopt;
    view->page(page ? *page : LMemory::SharedInstance()->getBraveArenaMapPage());
    return view;
}

LUserBraveArenaOpponent* opponentIn(const TabRequest& request, bool back) {
    const auto* parameter = request.as<LSwitchTabParam>();
    if (!parameter) return nullptr;
    return dynamic_cast<LUserBraveArenaOpponent*>(back ? parameter->back_data() : parameter->data());
}

engine::Node* braveFight(const TabRequest& request) {
    auto* view = request.create<LBraveArenaFightView>();
    if (view) view->userOpponent(opponentIn(request, false));
    return view;
}

engine::Node* braveCards(const TabRequest& request) {
    auto* view = request.create<LBraveArenaTeamSelectListView>();
    if (view) view->opponent(opponentIn(request, true));
    return view;
}

engine::Node* braveTeam(const TabRequest& request) {
    auto* view = request.create<LBraveArenaTeamView>();
    if (view) view->userOpponent(opponentIn(request, true));
    return view;
}

engine::Node* defenceSelection(const TabRequest& request) {
    const auto slot = request.requiredNumber();
    if (!slot) return nullptr;
    auto* view = request.create<LDefenceTeamSelectListView>();
    if (view) {
        view->missionId(*slot);
        view->type(3);
    }
    return view;
}

const TabRow rows[] = {
    // An optional number is its `slotSelected`.
    {TAB_DEFENCE_TEAM, withSlot<LMainSceneDefenceTeamView>},

    // The required number is its `missionId`. `type` is 3.
    {TAB_DEFENCE_TEAM_SELECT, defenceSelection},

    // An optional number is its `slotSelected`.
    {TAB_ARENA_BAND_ADJUSTMENT, withSlot<LBandAdjustForArenaView>},

    {TAB_ARENA_ENTRY, plainTab<LArenaEntryView>},

    // An optional number is its `preSelectTab`.
    {TAB_ARENA,
     [](const TabRequest& request) -> engine::Node* {
         auto* view = LArenaView::createWithCCB(request.tallSize);
         if (const auto tab = request.number(); view && tab) view->preSelectTab(*tab);
         return view;
     }},

    // Made at `tallSize`. `page` is the number in an optional LSwitchTabParam's data, else
    // LMemory::getBraveArenaMapPage().
    {TAB_BRAVE_ARENA, braveEntry},

    // An optional LSwitchTabParam's data, an LUserBraveArenaOpponent, is its `userOpponent`.
    {TAB_BRAVE_ARENA_FIGHT, braveFight},

    // An optional LSwitchTabParam's back data becomes the opponent to return to.
    {TAB_BRAVE_ARENA_TEAM_SELECT, braveCards},

    // An optional LSwitchTabParam's back data, an LUserBraveArenaOpponent, is its `userOpponent`.
    {TAB_BRAVE_ARENA_TEAM, braveTeam},
};

}  // namespace
