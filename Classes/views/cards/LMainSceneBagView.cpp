#include "Classes/views/cards/LMainSceneBagView.h"

#include "Classes/module/LUserCard.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/views/cardlist/LInfoBarForCardList.h"
#include "Classes/views/cards/LCardsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/LPropInventoryView.h"
#include "Classes/views/shared/LTabTop.h"

const LayoutLoader<LMainSceneBagView> LMainSceneBagViewLoader;

void LMainSceneBagView::bind(engine::Bindings& layout) {
    layout.member("tabTopWithBG", tabTopWithBG);
    layout.member("viewCards", viewCards);
    layout.member("viewProp", viewProp);
    layout.member("btnCards", btnCards);
    layout.member("btnProp", btnProp);
    layout.tap("onCardsTapped", [this] { switchMode(Mode::Cards); });
    layout.tap("onPropTapped", [this] { switchMode(Mode::Props); });
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LMainSceneBagView::onEnterTransitionFinished() {
    reloadData();
    Layer::onEnterTransitionFinished();
}

void LMainSceneBagView::onTabWillHide() {
    closeInfoBar();
}

void LMainSceneBagView::switchMode(Mode mode) {
    if (curMod == mode) return;
    curMod = mode;
    reloadData();
}

void LMainSceneBagView::reloadData() {
    const bool showsCards = curMod == Mode::Cards;
    closeInfoBar();
    btnCards()->setSelected(showsCards);
    btnProp()->setSelected(!showsCards);
    viewCards()->setVisible(showsCards);
    viewProp()->setVisible(!showsCards);
    if (showsCards) {
        viewCards()->firstLoad();
        showInfoBar();
    } else {
        viewProp()->firstLoad();
    }
    tabTopWithBG->updateBG(showsCards ? LTabTopWithBG::BG_YELLOW : LTabTopWithBG::BG_DEFAULT);
    adjustBtnBG();
}

void LMainSceneBagView::adjustBtnBG() {
    // The card page has a filter button beside the close button.
    tabTopWithBG->tabTop()->adjustBtnBG(curMod == Mode::Cards ? 2 : 1);
}

void LMainSceneBagView::showInfoBar() {
    auto* bar = LInfoBarForCardList::createWithCCB(engine::winSize());
    bar->type(LUserCard::CharacterKind);
    infoBar = bar;
    lutils::popup_info_bar(bar);
}

void LMainSceneBagView::closeInfoBar() {
    lutils::forget_info_bar(infoBar);
}
