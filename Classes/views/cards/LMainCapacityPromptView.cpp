#include "Classes/views/cards/LMainCapacityPromptView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Purchases.h"
#include "Classes/views/home/MainScene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::MScreenManager;

const LayoutLoader<LMainCapacityPromptView> LMainCapacityPromptViewLoader;

namespace {

constexpr float TEXT_PADDING = 40;

unsigned cardCount() {
    return static_cast<unsigned>(LMemory::SharedInstance()->mainCards().size());
}

int bagCapacity() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    return player ? player->getBagCap() : 0;
}

void cover(engine::Scale9Sprite* background, const engine::Node* layer) {
    background->setPreferredSize(layer->contentSize());
    background->setPosition(layer->contentCenter());
}

}  // namespace

bool LMainCapacityPromptView::showIfBagIsFull(SellButton sellButton) {
    if (static_cast<int>(cardCount()) < bagCapacity()) return false;
    auto* prompt = createWithCCB(engine::winSize());
    prompt->reloadData();
    if (sellButton == SellButton::OnceSellingIsOpen)
        prompt->btnSell()->setVisible(lutils::checkOpenConditions(LConfig::sharedInstance()->openStageCardSell()));
    MScreenManager::popupWithAnimation(prompt);
    return true;
}

void LMainCapacityPromptView::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("layerTitle", layerTitle);
    layout.member("lblTitle", lblTitle);
    layout.member("layerText", layerText);
    layout.member("spriteTextBG", spriteTextBG);
    layout.member("lblText", lblText);
    layout.member("layerOperate", layerOperate);
    layout.member("btnSell", btnSell);

    const auto close = [this] { MScreenManager::closePopup(this); };
    const auto closeAnd = [close](void (*wayOut)()) {
        return [=] {
            close();
            wayOut();
        };
    };
    layout.tap("onSellTapped",
               closeAnd([] { MainScene::pushTab(TAB_CARDS_SELL, tabNumber(LUserCard::CharacterKind)); }));
    layout.tap("onSacrificeTapped", closeAnd([] { MainScene::pushTab(TAB_GROWTH); }));
    layout.tap("onExpandTapped", closeAnd(lutils::expand_main_capacity));
    layout.tap("onCancelTapped", close);
    layout.tap("onCloseTapped", close);
}

void LMainCapacityPromptView::reloadData() {
    lblTitle->setText(mlib::tr("超出上限"));
    lblText->setText(mlib::trf("您拥有的卡牌数量已经达到包裹容量上限（%u/%d）", cardCount(), bagCapacity()));
    adjust();
}

void LMainCapacityPromptView::adjust() {
    layerText->setContentSize({layerText->width(), lblText->height() + TEXT_PADDING});
    cover(spriteTextBG, layerText);
    lblText->setPosition(spriteTextBG->position());

    setContentSize({width(), layerTitle->height() + layerText->height() + layerOperate->height()});
    cover(spriteBG, this);
    const float x = spriteBG->positionX();
    layerOperate->setPosition(x, 0);
    layerText->setPosition(x, layerOperate->height());
    layerTitle->setPosition(x, height());
}
