// The enhance page's life, its taps and its request.

#include "Classes/views/growth/LEnhancePreviewView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/growth/LEnhanceCardListView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"

using namespace growth;
using mlib::tr;

const LayoutLoader<LEnhancePreviewView> LEnhancePreviewViewLoader;

namespace {

constexpr unsigned RC_ENHANCE_OUT_OF_SYNC = 21602;
constexpr float CAPTION_GAP = 5;

engine::String* listType() {
    const LUserCard* target = memory().enhanceTargetCard();
    return tabNumber(!target || target->isMainCard() ? LUserCard::CharacterKind : LUserCard::EquipKind);
}

void refuse(const char* reason) {
    LTextTooltipView::show(tr(reason));
}

void askYesOrNo(const char* question, std::function<void()> onYes) {
    LAlertView::ShowAlert(tr(question), "", tr("否"), tr("是"), LAlertView::on(LAlertView::BUTTON2, std::move(onYes)));
}

void placeAfter(const engine::Label* caption, engine::Label* value) {
    value->setPositionX(caption->positionX() + caption->width() + CAPTION_GAP);
}

}  // namespace

void LEnhancePreviewView::bind(engine::Bindings& layout) {
    bindSlots(layout);
    bindFigures(layout);
    layout.member("viewEnhancedCard", viewEnhancedCard);
    layout.member("btnSelectCard", btnSelectCard);
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("placeholderTargetCenter", placeholderTargetCenter);
    layout.member("viewHint", viewHint);
    layout.member("btnEnhance", btnEnhance);
    layout.member("btnAutoAdd", btnAutoAdd);
    layout.member("btnDisableAll", btnDisableAll);
    layout.tap("onTargetTapped", this, &LEnhancePreviewView::onTargetTapped);
    layout.tap("onSelectTapped", this, &LEnhancePreviewView::onSelectTapped);
    layout.tap("onEnhanceTapped", this, &LEnhancePreviewView::onEnhanceTapped);
    layout.tap("onAutoAddTapped", this, &LEnhancePreviewView::onAutoAddTapped);
}

void LEnhancePreviewView::bindSlots(engine::Bindings& layout) {
    for (int count = 0; Slot & slot : slots) {
        const std::string number = std::to_string(++count);
        layout.member("viewMaterial" + number, slot.viewMaterial);
        layout.member("spriteAddMaterial" + number, slot.spriteAddMaterial);
        layout.member("spriteLink" + number, slot.spriteLink);
        layout.member("lblMaxLevel" + number, slot.lblMaxLevel);
        layout.member("lblCardNum" + number, slot.lblCardNum);
    }
}

void LEnhancePreviewView::bindFigures(engine::Bindings& layout) {
    layout.member("viewProgress", viewProgress);
    layout.member("lblLv", lblLv);
    layout.member("lblExp", lblExp);
    layout.member("progExp", progExp);
    layout.member("progUpgradeExp", progUpgradeExp);
    layout.member("viewMainResult", viewMainResult);
    layout.member("lblHp", hp.value);
    layout.member("lblHpAdd", hp.gain);
    layout.member("lblDamage", damage.value);
    layout.member("lblDamageAdd", damage.gain);
    layout.member("viewEquipResult", viewEquipResult);
    layout.member("spriteEquipHP", spriteEquipHP);
    layout.member("spriteEquipDef", spriteEquipDef);
    layout.member("spriteEquipDamage", spriteEquipDamage);
    layout.member("lblEquipAttr", equipAttr.value);
    layout.member("lblEquipAttrAdd", equipAttr.gain);
    layout.member("layerCostRequire", layerCostRequire);
    layout.member("lblExpExpectedDes", lblExpExpectedDes);
    layout.member("lblExpExpected", lblExpExpected);
    layout.member("lblExpRquiredDes", lblExpRquiredDes);
    layout.member("lblExpRquired", lblExpRquired);
    layout.member("lblCostDes", lblCostDes);
    layout.member("lblCost", lblCost);
}

void LEnhancePreviewView::onLoaded() {
    initRotateSprite();
    for (const Slot& slot : slots) {
        slot.viewMaterial->hideBGIfDataEmpty(true);
        clearSlot(slot);
    }
    viewEnhancedCard->userCard(nullptr);
    growth::blink(lblSelectCard);
    placeAfter(lblCostDes, lblCost);
    placeAfter(lblExpExpectedDes, lblExpExpected);
    placeAfter(lblExpRquiredDes, lblExpRquired);
}

void LEnhancePreviewView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The evolve page beside this one hears the same event; the one in sight answers.
    const auto showAbility = [this] {
        if (isVisible()) memory().showAbility();
    };
    memory().addEventListener(events::ENHANCE_FINISH, showAbility, this);
}

void LEnhancePreviewView::onExitTransitionStart() {
    Layer::onExitTransitionStart();
    memory().enhanceTargetCard(nullptr);
    memory().enhanceMaterialCards(Array<LUserCard>::create());
    memory().removeEventListenerFor(this);
    closeCover(controlDimmer);
    closeCover(controlSpeedUp);
}

void LEnhancePreviewView::onTabShown() {
    reloadData();
    if (!isEnhanceGuided()) return;
    if (!memory().enhanceTargetCard())
        showEnhanceStep(GUIDE_ENHANCE_TARGET_SLOT, "kNewbieConverEnhance", btnSelectCard);
    else if (memory().enhanceMaterialCards().empty())
        showEnhanceStep(GUIDE_ENHANCE_MATERIAL_SLOT, "kNewbieConverEnhanceSacrifice", slots.front().viewMaterial);
    else
        showEnhanceStep(GUIDE_ENHANCE_BUTTON, "kNewbieConverEnhanceBegin", btnEnhance);
}

void LEnhancePreviewView::onTargetTapped() {
    auto* list = cast<LEnhanceCardListView>(MainScene::pushTab(TAB_ENHANCE_CARD_LIST, listType()));
    if (!list) return;
    list->addEventListener(
        LEnhanceCardListView::EVENT_CARD_SELECTED, [] { MainScene::popTab(); }, this);
}

void LEnhancePreviewView::onSelectTapped() {
    if (!memory().enhanceTargetCard()) return refuse("请选择要升级的卡牌。");
    MainScene::pushTab(TAB_ENHANCE_MATERIAL_LIST, listType());
}

void LEnhancePreviewView::onAutoAddTapped() {
    const LUserCard* target = memory().enhanceTargetCard();
    if (target && cardlist::materialExp(memory().enhanceMaterialCards()) < target->getRemainExp())
        autoAddMaterialCards();
}

void LEnhancePreviewView::autoAddMaterialCards() {
    const LUserCard* target = memory().enhanceTargetCard();
    const auto candidates = autoAddCandidates(target, memory().enhanceMaterialCards());
    if (candidates.empty()) {
        LAlertView::ShowAlert(tr("没有合适的低品质卡牌可供吞噬，您可以手动选择吞噬卡牌。"), "", "", "");
        return;
    }
    memory().enhanceMaterialCards(addUntilEnough(target, memory().enhanceMaterialCards(), candidates));
    reloadData();
}

void LEnhancePreviewView::onEnhanceTapped() {
    const LUserCard* target = memory().enhanceTargetCard();
    if (!target) return refuse("请选择要升级的卡牌。");
    if (memory().enhanceMaterialCards().empty()) return refuse("请选择被吞噬的卡牌。");
    if (target->level() >= target->maxLevel()) return refuse("这张卡牌已经升级到了满级。");
    if (std::cmp_greater(plan.cost, memory().hostProfile()->coin())) return screens::showCoinPrompt();
    if (isEnhanceGuided())
        doEnhance();
    else
        confirmMaterials();
}

void LEnhancePreviewView::confirmMaterials() {
    // Whoever agrees to give up a trained hero is not asked about its grade or its gear as well.
    if (memory().enhanceMaterialCards().find([](LUserCard* card) { return memory().hasUpgradeSkill(card); }))
        LAlertView::confirm(tr("该zu已经升级过技能，是否确认吞噬？"), [self = Ref(this)] { self->doEnhance(); });
    else if (plan.hasHighStar)
        askYesOrNo("被吞噬的卡牌中包含4星以上的卡牌，是否确认吞噬？",
                   [self = Ref(this)] { self->confirmUpgradedEquip(); });
    else
        confirmUpgradedEquip();
}

void LEnhancePreviewView::confirmUpgradedEquip() {
    if (!plan.hasUpgradedEquip) return doEnhance();
    askYesOrNo("被吞噬的卡牌中包含升级过装备的卡牌，是否确认吞噬？", [self = Ref(this)] { self->doEnhance(); });
}

void LEnhancePreviewView::doEnhance() {
    LUserCard* target = memory().enhanceTargetCard();
    if (!target) return;
    memory().abilityMark(memory().hostProfile()->ability());
    originUserCard = target->createEnhanceTargetCard();
    enhanceMaterialCards = memory().enhanceMaterialCards().copy();

    const bool isNewBie = isEnhanceGuided();
    auto* request = LMessageCenter::SharedInstance()->enhanceCard(target, enhanceMaterialCards, isNewBie);
    request->onSuccess([self = Ref(this)] { self->onEnhanced(); });
    request->onAnyFailure([self = Ref(this), isNewBie](LHttpResponse& reply) {
        if (isEnhanceGuided())
            MAnalysisManager::sharedInstance()->logError("flagEnhance.",
                                                         "errorCode:" + std::to_string(reply.returnCode()));
        answerFailure(reply, RC_ENHANCE_OUT_OF_SYNC, [self, isNewBie] {
            if (isNewBie) LDialogView::showConversation(GUIDE_ENHANCE_BUTTON, self->btnEnhance);
        });
    });
    request->send();
}

void LEnhancePreviewView::onEnhanced() {
    if (!guide::isDone(NEWBIE_SECOND_STAGE)) MAnalysisManager::sharedInstance()->logEvent("flagEnhance.finish");
    memory().enhanceMaterialCards(Array<LUserCard>::create());
    // Off stage the effects would never end, and their covers would stay.
    if (isRunning() && enhanceTargetUserCard) showEnhancedEffects();
    if (isEnhanceGuided()) finishGuide(NEWBIE_ALTAR);
}
