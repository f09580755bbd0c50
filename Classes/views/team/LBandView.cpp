/*
 * Fills the home screen's small formation panel from LMemory and turns taps on its cells into
 * moves to other tabs. Loading wires the taps and a BAND_CHANGED listener; the end of the enter
 * transition and a later BAND_CHANGED both lead to reloadData, which reads the formation and the
 * player afresh. LMemory is shared and outlasts the panel, so leaving the screen has to take the
 * listener off again.
 */
#include "Classes/views/team/LBandView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LIconTooltipView.h"
#include "Classes/views/home/Christmas.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/team/LBandCardViewSmall.h"
#include "Classes/views/team/LBandDetailView.h"
#include "Classes/views/team/LMainSceneTeamView.h"
#include "Classes/views/team/TeamRules.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LBandView> LBandViewLoader;

void LBandView::bind(engine::Bindings& layout) {
    layout.member("bandCardCaptain", bandCardCaptain);
    layout.members("bandCard", cells);
    layout.member("lblSupply", lblSupply);
    layout.member("lblAbility", lblAbility);
    layout.member("lblTitle", lblTitle);
    layout.member("supplyLayer", supplyLayer);
    layout.member("abilityLayer", abilityLayer);
}

void LBandView::onLoaded() {
    listenForTaps(bandCardCaptain);
    for (LBandCardViewSmall* cell : cells) listenForTaps(cell);

    auto* memory = LMemory::SharedInstance();
    // The lambda holds a bare this. The last argument names the view as the listener's owner,
    // which is the key onExit uses to remove it.
    memory->addEventListener(
        events::BAND_CHANGED, [this] { reloadData(true); }, this);
    if (memory->isInChristmasTime()) addChild(LChristmasForBandView::createWithCCB(engine::winSize()), 1000);
    if (memory->language() == "ko-kr") lblTitle->setPositionY(lblTitle->positionY() + 8);
}

void LBandView::listenForTaps(LBandCardViewSmall* cell) {
    cell->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [cell] { switchBandSelect(cell); }, this);
}

void LBandView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    abilityLayer->tooltip(screens::createIconTooltip(mlib::tr("战斗力：团队的作战能力。"), "icon_battle_ability.png"));
    supplyLayer->tooltip(screens::createIconTooltip(mlib::tr("领导力：可携带卡牌的总领导力。"), "icon_cost.png"));
    reloadData(false);
}

void LBandView::onExit() {
    Layer::onExit();
    LMemory::SharedInstance()->removeEventListenerFor(this);
}

void LBandView::reloadData(bool animate) {
    const LMemory* memory = LMemory::SharedInstance();
    const LUserFormation* formation = memory->formation();
    const LUser* player = memory->hostProfile();
    if (!formation || !player) return;

    auto fill = [animate](LBandCardViewSmall* cell, LUserCard* card) {
        // The opacity must be noted while the old card is still in the cell, so this comes before
        // userCard replaces it.
        if (animate) cell->saveCurrentOpacityForCard();
        cell->userCard(card);
        if (!card) cell->reloadData();
    };
    const team::LineUp lineUp = team::lineUpOf(*formation);
    fill(bandCardCaptain, lineUp.captain);
    for (size_t index = 0; index < cells.size(); ++index) fill(cells[index], lineUp.others.at(index));

    // A formation supply of 35 and a player supply of 50 read "35/50".
    lblSupply->setText(std::to_string(formation->supply()) + "/" + std::to_string(player->supply()));
    lblAbility->setText(std::to_string(player->ability()));
}

void LBandView::switchBandSelect(const LBandCardViewSmall* cell) {
    // A cell without a card has no record id to look up, so the tap opens the card picker instead
    // of the team tab.
    if (!cell->viewCard()->data() || !cell->userCard()) {
        MainScene::pushTab(TAB_TEAM_SELECT, tabNumber(0));
        return;
    }
    // The slot is found by record id at the time of the tap, because a cell's place in the panel,
    // with the captain set apart, is not its formation slot.
    const unsigned slot = LMemory::SharedInstance()->formation()->getSlotForRecordId(cell->userCard()->recordId());
    if (auto* tab = cast<LMainSceneTeamView>(MainScene::switchTab(TAB_TEAM, tabNumber(slot))))
        tab->viewBand()->reloadData();
}
