#include "Classes/views/cardlist/LInfoBarForCardList.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/MainScene.h"

namespace {
constexpr const char* EVENT_EQUIP_CAPACITY_EXPANDED = "event_equip_capacity_expanded";
constexpr float COUNT_GAP = 5;
}  // namespace

const LayoutLoader<LInfoBarForCardList> LInfoBarForCardListLoader;

void LInfoBarForCardList::bind(engine::Bindings& layout) {
    layout.member("layerNumber", layerNumber);
    layout.member("lblTips", lblTips);
    layout.member("lblCap", lblCap);
    layout.member("btnExpandMain", btnExpandMain);
    layout.member("btnExpandEquip", btnExpandEquip);
    layout.member("btnSell", btnSell);
    layout.member("placeExpandHoder", placeExpandHoder);
    layout.member("placeSellHoder", placeSellHoder);
    layout.tap("onExpandTapped", [] { lutils::expand_main_capacity(); });
    layout.tap("onSellTapped", [] { MainScene::pushTab(TAB_CARDS_SELL); });
    // A layout may have this button; the bar has nothing to clear.
    layout.tap("onClearTapped", [] {});
}

void LInfoBarForCardList::onEnter() {
    Layer::onEnter();
    for (const char* event : {events::MAIN_CAPACITY_EXPANDED, EVENT_EQUIP_CAPACITY_EXPANDED})
        LMemory::SharedInstance()->addEventListener(event, this, &LInfoBarForCardList::reloadData);
}

void LInfoBarForCardList::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LInfoBarForCardList::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LInfoBarForCardList::reloadData() {
    placeButtons();
    showCount();
}

void LInfoBarForCardList::placeButtons() {
    const bool canSell = lutils::checkOpenConditions(LConfig::sharedInstance()->openStageCardSell());
    Point expandPlace = placeExpandHoder()->position();
    Point sellPlace = placeSellHoder()->position();
    if (!canSell) std::swap(expandPlace, sellPlace);

    btnExpandEquip()->setVisible(false);
    btnExpandMain()->setVisible(true);
    btnSell()->setVisible(canSell);
    btnExpandEquip()->setPosition(expandPlace);
    btnExpandMain()->setPosition(expandPlace);
    btnSell()->setPosition(sellPlace);
}

void LInfoBarForCardList::showCount() {
    LMemory* memory = LMemory::SharedInstance();
    const int capacity = memory->hostProfile() ? memory->hostProfile()->getBagCap() : 0;
    lblCap()->setText(engine::format("%zu/%d", memory->mainCards().size(), capacity));

    const float captionWidth = lblTips()->width() + COUNT_GAP;
    lblTips()->setPositionX((layerNumber()->width() - captionWidth - lblCap()->width()) / 2);
    lblCap()->setPositionX(lblTips()->positionX() + captionWidth);
}
