#include "Classes/views/cardlist/cells/BagCells.h"

#include "Classes/module/LUserCard.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/equip/LEquipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/team/LMainSceneTeamView.h"

const LayoutLoader<LCardCellViewForBag> LCardCellViewForBagLoader;
const LayoutLoader<LCardCellViewForBagVavud> LCardCellViewForBagVavudLoader;
const LayoutLoader<LCardCellViewForBagEquip> LCardCellViewForBagEquipLoader;

void LCardCellViewForBagVavud::bind(engine::Bindings& layout) {
    WithParts::bind(layout);
    layout.member("searchButton", searchButton);
    layout.tap("onSearchTapped", this, &LCardCellViewForBagVavud::onSearchTapped);
}

void LCardCellViewForBagVavud::onLoaded() {
    searchButton()->setSwallowsTouches(false);
}

void LCardCellViewForBagVavud::showCard(LUserCard* card) {
    WithParts::showCard(card);
    searchButton()->setVisible(lutils::checkOpenConditionsForEquip(false));
}

void LCardCellViewForBagVavud::onSearchTapped() {
    auto* team = cast<LMainSceneTeamView>(MainScene::switchTab(TAB_TEAM));
    if (!team) return;
    team->onEquipTapped();
    team->viewEquip()->userCard(userCard());
}

void LCardCellViewForBag::bind(engine::Bindings& layout) {
    ContentCell::bind(layout);
    layout.members("spriteStar", stars);
}

void LCardCellViewForBag::showCard(LUserCard* card) {
    ContentCell::showCard(card);
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->setVisible(i < card->star());
}
