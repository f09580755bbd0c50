#include "Classes/views/cardlist/LInfoBarForCardSell.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/cardlist/CardListRules.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using mlib::tr;

namespace {
/// The same as the sale screen's own controls.
constexpr int TOUCH_PRIORITY = -6;
constexpr float COUNT_GAP = 10;
constexpr float SOLD_NOTICE_SECONDS = 0.8f;
}  // namespace

const LayoutLoader<LInfoBarForCardSell> LInfoBarForCardSellLoader;

void LInfoBarForCardSell::bind(engine::Bindings& layout) {
    layout.member("lblNum", lblNum);
    layout.member("lblPrice", lblPrice);
    layout.member("lblCountTheme", lblCountTheme);
    layout.member("btnOK", btnOK);
    layout.tap("onOKTapped", this, &LInfoBarForCardSell::onOKTapped);
}

void LInfoBarForCardSell::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, TOUCH_PRIORITY);
    LMemory::SharedInstance()->filterBag(LCardFilter::create());
    reloadData();
}

bool LInfoBarForCardSell::isInIgnoreSellCardWarnList(unsigned cardId) {
    return cardlist::isSoldWithoutWarning(cardId);
}

void LInfoBarForCardSell::reloadData() {
    lblNum()->setText(std::to_string(selectedCards().size()));
    lblPrice()->setText(std::to_string(cardlist::salePrice(selectedCards())));
    lblNum()->setPositionX(lblCountTheme()->positionX() + lblCountTheme()->width() + COUNT_GAP);
}

void LInfoBarForCardSell::onOKTapped() {
    // The bar stays for a moment after a sale, with cards that are gone.
    if (!selling.isHeld() && !isSold) askThenSell(cardlist::saleWarnings(selectedCards()));
}

void LInfoBarForCardSell::askThenSell(std::vector<const char*> questions) {
    if (questions.empty()) {
        LMemory::SharedInstance()->dispatchEvent(EVENT_CARDS_SELLING);
        return sellCards();
    }
    const std::string question = tr(questions.front());
    questions.erase(questions.begin());
    const auto goOn = [self = Ref(this), questions] { self->askThenSell(questions); };
    LAlertView::ShowAlert(question, "", tr("取消"), tr("确定(OK)"), LAlertView::on(LAlertView::BUTTON2, goOn));
}

void LInfoBarForCardSell::sellCards() {
    const LUserCard* first = selectedCards().first();
    const bool areCharacters = !first || first->isMainCard();
    auto* request = LMessageCenter::SharedInstance()->sellCards(selectedCards());
    request->lock(selling);
    request->onSuccess([self = Ref(this), areCharacters] { self->onSold(areCharacters); });
    request->onAnyFailure([self = Ref(this)] { self->onSaleFailed(); });
    request->send();
}

void LInfoBarForCardSell::onSold(bool wereCharacters) {
    using namespace engine::actions;
    isSold = true;
    LTextTooltipView::show(tr(wereCharacters ? "卡牌卖出成功。" : "装备卖出成功。"), SOLD_NOTICE_SECONDS);
    runAction(sequence(delay(SOLD_NOTICE_SECONDS), call([] { MainScene::switchTab(TAB_BAG); })));
}

void LInfoBarForCardSell::onSaleFailed() {
    LMemory::SharedInstance()->dispatchEvent(EVENT_SALE_FAILED);
}
