/*
 * Draws the three teams from the client state into rows of places and carries out what a tap or a
 * swap asks for. Drawing stamps each place with its team's index, which a later tap hands to the
 * client state before the next screen opens. A swap goes to the server, and its callback runs on
 * success.
 */
#include "Classes/views/peak/PeakTeamRows.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/PeakRetFun.h"

namespace peak {

void showTeamRows(TeamRows& rows, const std::function<void(LPeakArenaCardViewSmall&)>& listen, bool& listening) {
    auto* memory = LMemory::SharedInstance();
    const LUserPeakArena* record = memory->userPeakArena();
    for (size_t team = 0; team < rows.size(); ++team) {
        auto& places = rows[team];
        for (auto& place : places) {
            // Each place hears its taps once, however often the rows are redrawn.
            if (!listening) listen(*place);
            place->formationIndex = static_cast<int>(team);
        }
        std::array<bool, 5> filled{};
        const LUserFormation* formation = record ? record->formationAt(static_cast<unsigned>(team)) : nullptr;
        // Place 0 is kept for the captain, so the others start at 1. Slots {0,11,12,0,13,14} with
        // captain 12 are shown as 12, 11, 13, 14 and one empty place.
        size_t next = 1;
        for (const unsigned recordId : formation ? formation->slots() : std::vector<unsigned>{}) {
            if (recordId == 0) continue;
            LUserCard* card = memory->getUserCard(recordId);
            if (recordId == formation->captain()) {
                places[0]->reloadData(card, true);
                filled[0] = true;
            } else if (next < places.size()) {
                filled[next] = true;
                places[next++]->reloadData(card, false);
            }
        }
        // Redrawing reuses the same places, so those left over must be cleared or they would keep
        // an earlier card. Without a record or formation the whole row is cleared.
        for (size_t place = 0; place < places.size(); ++place)
            if (!filled[place]) places[place]->reloadData(nullptr, false);
    }
    listening = true;
}

void openTeamPlace(const LPeakArenaCardViewSmall& place, std::function<void()> reopen) {
    // The index counts from 0 and is stored before either tab is pushed, so it is already set when
    // that screen opens.
    LMemory::SharedInstance()->peakArenaSelectFormationIndex(static_cast<unsigned>(place.formationIndex));
    if (place.userCard()) {
        MainScene::pushTab(TAB_PEAK_ARENA_TEAM, engine::String::create("0"));
        return;
    }
    MainScene::pushTab(TAB_PEAK_ARENA_TEAM_SELECT, PeakRetFun::create([reopen = std::move(reopen)] {
                           // The picker is popped before the popup is reopened, so that the new
                           // popup is not opened while the picker is still the current tab.
                           MainScene::popTab();
                           reopen();
                       }));
}

void swapTeams(unsigned from, unsigned to, bool forFight, std::function<void()> done) {
    auto* request = LMessageCenter::SharedInstance()->swapPeakArenaFormation();
    // Teams are numbered from 1 here, unlike the index that a place carries.
    request->with("tmpFormation", forFight)->with("src", from)->with("des", to);
    request->isBackground(false);
    request->onSuccess([done = std::move(done)] { done(); });
    request->send();
}

}  // namespace peak
