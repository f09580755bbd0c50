/*
 * Shows another player's peak teams in a popup and starts the way to a fight with him. show fills
 * the popup before it is put on screen, and reloadData keeps the player for the later tap on the
 * fight button. Once the server confirms the attack, the player is stored in LMemory and
 * LPeakArenaFormationConfirmView takes over.
 */
#include "Classes/views/peak/LPeakArenaPersonalInfoView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Purchases.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/peak/LPeakArenaFormationConfirmView.h"
#include "Classes/views/peak/PeakRules.h"
#include "engine/controls/Button.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

const LayoutLoader<LPeakArenaPersonalInfoView> LPeakArenaPersonalInfoViewLoader;

void LPeakArenaPersonalInfoView::show(LOtherUser* player, bool hideFight) {
    auto* popup = createWithCCB(engine::winSize());
    popup->reloadData(player, hideFight);
    mlib::MScreenManager::popup(popup);
}

void LPeakArenaPersonalInfoView::bind(engine::Bindings& layout) {
    layout.member("lblName", name);
    layout.member("lblRank", rank);
    layout.member("lblAbility", ability);
    layout.member("btnFight", fight);
    // Teams count from 1 here, in the layout's names and in `slots` alike: team 2 binds
    // "formation2Card" to slots[2].
    for (unsigned team = 1; team <= peak::TEAM_COUNT; ++team)
        layout.members("formation" + std::to_string(team) + "Card", slots[team]);
    layout.tap("onCloseTapped", this, &LPeakArenaPersonalInfoView::onCloseTapped);
    layout.tap("onFightTapped", this, &LPeakArenaPersonalInfoView::onFightTapped);
}

// Without a player the fight button is still set, but the labels and places keep what they had.
void LPeakArenaPersonalInfoView::reloadData(LOtherUser* player, bool hideFight) {
    user(player);
    fight->setVisible(!hideFight);
    if (!player) return;
    name->setText(player->nickname());
    rank->setText(std::to_string(player->peakArenaRank()));
    ability->setText(std::to_string(player->ability()));

    // How much is hidden depends on the player's rank and on the protection set in the config;
    // isFogged then decides for each team.
    const unsigned fog = peak::fogLevel(LConfig::sharedInstance()->peakArenaProtect(), player->peakArenaRank());
    for (auto& [number, cards] : player->cards()) {
        // The number comes with the player's data and is used as a subscript, so anything outside
        // 1 to 3 is skipped.
        if (number < 1 || number > static_cast<int>(peak::TEAM_COUNT)) continue;
        auto& places = slots[static_cast<unsigned>(number)];
        const bool hidden = peak::isFogged(fog, static_cast<unsigned>(number));
        // A hidden team is fogged in every place, so that it does not tell how many cards it has.
        for (size_t place = 0; place < places.size(); ++place) {
            // The first card of a team is shown as its captain. With 3 cards and 5 places, places
            // 3 and 4 are emptied, so no card of an earlier player stays.
            if (place < cards.size()) {
                places[place]->reloadData(cards[place], place == 0);
            } else {
                places[place]->reloadData(nullptr, false);
                places[place]->showEmptyCard();
            }
            // The fog comes last, over whatever the place has just been given.
            if (hidden) places[place]->showFogEffect();
        }
    }
}

void LPeakArenaPersonalInfoView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

void LPeakArenaPersonalInfoView::onFightTapped() {
    LOtherUser* player = user();
    if (!player) return;
    auto* request = LMessageCenter::SharedInstance()->confirmPeakArenaFight(player->userId(), player->peakArenaRank());
    // The reply needs the player but not this popup, so the player alone is held by a Ref.
    request->onSuccess([player = Ref(player)](LHttpResponse& reply) {
        // No attack left: the purchase is offered instead, and the fight has to be tapped again
        // afterwards.
        if (!reply["count"].asBool()) return lutils::buy_peak_arena_attack();
        if (!reply["rank"].asBool()) {
            LAlertView::ShowAlert(tr("排名已经发生变化。"), "", tr("确定(OK)"), "", [](const std::string& button) {
                if (button == LAlertView::BUTTON1) mlib::MScreenManager::closeAllPopups();
            });
            return;
        }
        // Must come before the popup opens, because its fight button reads the opponent from
        // LMemory and does nothing without one.
        LMemory::SharedInstance()->peakArenaOpponent(player);
        LPeakArenaFormationConfirmView::open();
    });
    request->send();
}
