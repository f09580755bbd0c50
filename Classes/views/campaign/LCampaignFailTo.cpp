/*
 * Turns a lost run into at most three suggestions for growing stronger and takes the player to the
 * one tapped. showLost gathers the cards of the current formation, asks adviceFor for ways to
 * grow, and itemChange fits out a button and caption for each. A tap goes to onTravelTo, which
 * first ends the run with the server unless that is already done; setOff and travelTo then find
 * the card, equipment, campaign or coupon and open its screen. showLost has to come first, because
 * it fills both the team and the advice that taps read.
 */
#include "Classes/views/campaign/LCampaignFailTo.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Details.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/growth/LMainSceneGrowthView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LCampaignFailTo> LCampaignFailToLoader;

namespace {

constexpr int BUTTON_PRIORITY = -2;

struct Look {
    const char* image;
    const char* caption;
};

// TRAVEL_RECRUIT leaves the switch and shares the final return, so a value outside the enum also
// gets a usable image and caption.
Look lookOf(kToTravelTo_t kind) {
    switch (kind) {
        case TRAVEL_EVOLVE_CARD_A:
        case TRAVEL_EVOLVE_CARD_B: return {"2button/btn_travel_card_evolve.png", "卡牌进阶"};
        case TRAVEL_ENHANCE_CARD_A:
        case TRAVEL_ENHANCE_CARD_B: return {"2button/btn_travel_card_enhance.png", "卡牌升级"};
        case TRAVEL_EVOLVE_EQUIP_A:
        case TRAVEL_EVOLVE_EQUIP_B: return {"2button/btn_travel_equip_evolve.png", "装备进阶"};
        case TRAVEL_ENHANCE_EQUIP_A:
        case TRAVEL_ENHANCE_EQUIP_B: return {"2button/btn_travel_equip_enhance.png", "装备升级"};
        case TRAVEL_SPECIAL_CAMPAIGN: return {"2button/btn_travel_campaign.png", "特殊历练"};
        case TRAVEL_RECRUIT: break;
    }
    return {"2button/btn_travel_shop_card.png", "征召zu"};
}

LMemory* memory() {
    return LMemory::SharedInstance();
}

void openGrowth(MainSceneGrowth_t page) {
    MainScene::switchToStage(STAGE_HOME);
    MainScene::pushTab(TAB_GROWTH, tabNumber(page));
}

void goEvolve(LUserCard* card) {
    if (!card) return;
    growth::chooseToEvolve(card);
    openGrowth(GROWTH_EVOLVE);
}

void goEnhance(LUserCard* card) {
    if (!card) return;
    // The chosen materials survive only if the old and new targets are both main cards or both
    // not. With no earlier target, or one of the other sort, the list is emptied. The check has to
    // run before the target is replaced, since it compares against the old one.
    if (const LUserCard* before = memory()->enhanceTargetCard(); !before || before->isMainCard() != card->isMainCard())
        memory()->enhanceMaterialCards(Array<LUserCard>::create());
    memory()->enhanceTargetCard(card);
    openGrowth(GROWTH_ENHANCE);
}

void goToSmithy(LUserEquipCard* piece, MainSceneEquipGrowth_t page) {
    if (piece) lutils::switchEquipGrowthViewForEquip(piece, page);
}

void goToSpecialCampaign(LCampaignConfigSpec* special) {
    MainScene::switchToStage(STAGE_CAMPAIGN, tabNumber(CAMPAIGN_ACTIVITY));
    // Without a special campaign the player still lands on the activity tab, just with no stages
    // opened.
    if (!special) return;
    campaign::choose(special);
    MainScene::pushTab(TAB_STAGES, special);
}

// Any id other than the silver coupon's opens the gold page.
void goRecruit(unsigned couponId) {
    const bool isSilver = couponId == LConfig::sharedInstance()->idSilverCouponID();
    MainScene::switchToStage(STAGE_HOME);
    MainScene::switchTab(TAB_SHOP, tabNumber(isSilver ? SHOP_SILVER_COUPON : SHOP_GOLD_COUPON));
}

}  // namespace

void LCampaignFailTo::bind(engine::Bindings& layout) {
    layout.members("btnTravelTo", btnTravelTo);
    layout.members("lblFucName", lblFucName);
    for (size_t index = 0; index < BUTTON_COUNT; ++index) {
        layout.tap("onTravelToTapped" + std::to_string(index + 1), [this, index] {
            // There may be fewer suggestions than buttons, so the index is checked at the time of
            // the tap.
            if (index < advice.size()) onTravelTo(advice[index]);
        });
    }
}

void LCampaignFailTo::onLoaded() {
    for (engine::Button* button : btnTravelTo) {
        button->setTouchPriority(BUTTON_PRIORITY);
        // itemChange only ever makes parts visible, so hiding them here is what keeps unused
        // places off the screen.
        button->setVisible(false);
    }
    for (engine::Label* caption : lblFucName) caption->setVisible(false);
}

bool LCampaignFailTo::showLost() {
    bandUserCardList = Cards::create();
    for (const unsigned recordId : memory()->formation()->slots()) {
        // A slot holding 0 is empty, and a record without a card in memory is skipped as well, so
        // the team may be smaller than the formation.
        if (LUserCard* card = recordId != 0 ? memory()->getUserCard(recordId) : nullptr) bandUserCardList.add(card);
    }
    advice = adviceFor(bandUserCardList);
    itemChange();
    return !advice.empty();
}

void LCampaignFailTo::itemChange() {
    // Suggestions beyond the third are dropped, so the order of the advice decides which ones are
    // seen.
    const size_t count = std::min(advice.size(), BUTTON_COUNT);
    const float pitch = width() / BUTTON_COUNT;
    for (size_t index = 0; index < count; ++index) {
        const Look look = lookOf(advice[index]);
        btnTravelTo[index]->setBackgroundFile(look.image);
        btnTravelTo[index]->setBackgroundFile(look.image, engine::ControlState::Highlighted);
        lblFucName[index]->setText(mlib::tr(look.caption));
        for (Node* part : std::initializer_list<Node*>{btnTravelTo[index], lblFucName[index]}) {
            // Centres the row whatever its length. With a width of 600 the pitch is 200: three
            // buttons stand at 100, 300 and 500, two at 200 and 400, and one at 300. The float
            // divisor also keeps the subtraction from wrapping in unsigned arithmetic.
            part->setPositionX(width() / 2 + pitch * (index - (count - 1) / 2.f));
            part->setVisible(true);
        }
    }
}

void LCampaignFailTo::onTravelTo(kToTravelTo_t kind) {
    // Drops further taps while a commit is under way or once the player has set off, so the run is
    // not committed twice.
    if (committing.isHeld() || hasSetOff) return;
    if (isManualQuit()) return setOff(kind);

    auto* request = LMessageCenter::SharedInstance()->commitCampaign(false);
    request->lock(committing);
    // The callbacks hold a Ref to the view, which keeps it alive until the reply arrives.
    request->onSuccess([self = Ref(this), kind] { self->setOff(kind); });
    request->onAnyFailure([self = Ref(this), kind](LHttpResponse& reply) {
        // A retry goes through onTravelTo again and so meets the same guards as a first tap.
        campaign::offerRetry(reply, [self, kind] { self->onTravelTo(kind); });
    });
    request->send();
}

void LCampaignFailTo::setOff(kToTravelTo_t kind) {
    hasSetOff = true;
    travelTo(kind);
}

void LCampaignFailTo::travelTo(kToTravelTo_t kind) {
    const Cards& team = bandUserCardList;
    switch (kind) {
        // The target is looked up only now, at the tap; the advice holds nothing but the kind.
        case TRAVEL_EVOLVE_CARD_A: return goEvolve(getEvolveUserCardByA(team));
        case TRAVEL_EVOLVE_CARD_B: return goEvolve(getEvolveUserCardByB(team));
        case TRAVEL_ENHANCE_CARD_A: return goEnhance(getEnhanceUserCardByA(team));
        case TRAVEL_ENHANCE_CARD_B: return goEnhance(getEnhanceUserCardByB(team));
        case TRAVEL_EVOLVE_EQUIP_A: return goToSmithy(getEvolveEquipByA(team), EQUIP_GROWTH_EVOLVE);
        case TRAVEL_EVOLVE_EQUIP_B: return goToSmithy(getEvolveEquipByB(team), EQUIP_GROWTH_EVOLVE);
        case TRAVEL_ENHANCE_EQUIP_A: return goToSmithy(getEnhanceEquipByA(team), EQUIP_GROWTH_ENHANCE);
        case TRAVEL_ENHANCE_EQUIP_B: return goToSmithy(getEnhanceEquipByB(team), EQUIP_GROWTH_ENHANCE);
        case TRAVEL_SPECIAL_CAMPAIGN: return goToSpecialCampaign(getCampaignActivity());
        case TRAVEL_RECRUIT: return goRecruit(getCallCardPropId());
    }
}
