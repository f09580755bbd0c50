/*
 * Shows the chosen card's captain skill beside the one on offer, and handles refreshing the offer
 * and teaching it to the card. The card comes from LMemory::studyInfluenceCard, which the card
 * list writes, and the offer from the host profile; reloadData reads both afresh and redraws the
 * whole page from them. A tap on refresh or study sends a request, and its success handler plays
 * an animation under the cover btnDisableAll and reloads the page. The members must be bound
 * before onLoaded, which already uses them.
 */
#include "Classes/views/skills/LInfluenceView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LInfluenceView> LInfluenceViewLoader;

namespace {

constexpr float TINT_SECONDS = 0.2f;
constexpr float FADE_SECONDS = 0.1f;
constexpr float TOOLTIP_SECONDS = 1.5f;
/// The new offer shows while the refresh still plays.
constexpr float RELOAD_SHARE = 8.0f / 12.0f;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Null without a profile or when the lookup finds no skill for the refreshed id, so callers test
// the result before showing it.
const LInfluenceSpec* offer() {
    const LUser* player = memory().hostProfile();
    return player ? LInfluenceSpec::getSkillById(player->influenceRefreshed()) : nullptr;
}

void showSkill(engine::Label* name, engine::Label* description, const LInfluenceSpec* skill) {
    name->setText(skill->name());
    name->setColor(lutils::get_color_by_star(static_cast<unsigned>(skill->star())));
    description->setText(skill->desc());
}

/// Towards white and back.
engine::Action* flash(engine::Label* label) {
    // The tints are relative, so the second undoes the first: (255, 200, 50) goes up by (0, 55,
    // 205) and down by the same amounts. The colour is read here, when the action is built, so the
    // label must already have its final colour.
    const Color3 colour = label->color();
    const int red = 255 - colour.r, green = 255 - colour.g, blue = 255 - colour.b;
    return sequence(tintBy(TINT_SECONDS, red, green, blue), tintBy(TINT_SECONDS, -red, -green, -blue));
}

}  // namespace

void LInfluenceView::bind(engine::Bindings& layout) {
    layout.member("viewMainCard", viewMainCard);
    layout.member("lblCash", lblCash);
    layout.member("lblSelectCard", lblSelectCard);
    layout.member("lblCurSkill", lblCurSkill);
    layout.member("lblCurDes", lblCurDes);
    layout.member("layerSkill", layerSkill);
    layout.member("lblSkillTip", lblSkillTip);
    layout.member("lblSkill", lblSkill);
    layout.member("lblDes", lblDes);
    layout.member("placeholder", placeholder);
    layout.member("lblTip", lblTip);
    layout.member("btnStudy", btnStudy);
    layout.member("btnClearS", btnClearS);
    layout.member("btnDisableAll", btnDisableAll);
    layout.member("layerCost", layerCost);
    layout.member("lblCost", lblCost);
    layout.member("lblCostTips", lblCostTips);
    layout.member("spriteCost", spriteCost);
    // The list leaves its choice in LMemory, where the next reloadData picks it up; nothing is
    // handed back directly.
    layout.tap("onSelectCardTapped", [] { MainScene::pushTab(TAB_INFLUENCE_CARDS, nullptr, true, false); });
    layout.tap("onResetTapped", this, &LInfluenceView::onResetTapped);
    layout.tap("onStudyTapped", this, &LInfluenceView::onStudyTapped);
    layout.tap("onClearStudyTapped", this, &LInfluenceView::onClearStudyTapped);
}

void LInfluenceView::onLoaded() {
    lblSelectCard->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    if (memory().language() == "pt-br" || memory().language() == "pt-br_fake")
        lblSelectCard->setFontSize(lblSelectCard->fontSize() - 8);
    // The cover starts hidden; the two animations show it and hide it again at their end.
    btnDisableAll->setVisible(false);
    reloadData();
}

void LInfluenceView::onExit() {
    // The choice lives in shared memory and would outlast the page, so it is dropped here, and a
    // later reload finds no card until one is chosen again.
    memory().studyInfluenceCard(nullptr);
    Layer::onExit();
}

// Without daily info the refresh counts as the first, so the page shows it as free and
// onResetTapped checks for a price of 0.
bool LInfluenceView::isFirstResetToday() const {
    const LUserDailyInfo* daily = memory().dailyInfo();
    return !daily || daily->influenceRefreshedCount() == 0;
}

// Uses the card stored by the last reloadData but looks the offer up anew, so reloadData must set
// userCard before it asks.
bool LInfluenceView::canStudy() const {
    return userCard() && offer();
}

// First puts everything into the state for no card and no offer, then switches on what the data
// supports. Each branch therefore only has to show things, and nothing from an earlier card or
// offer stays visible.
void LInfluenceView::reloadData() {
    userCard(memory().studyInfluenceCard());
    const LUser* player = memory().hostProfile();
    lblCash->setText(std::to_string(player ? player->cash() : 0));
    viewMainCard->userCard(nullptr);
    for (engine::Label* label : {lblSelectCard, lblCurSkill, lblCurDes}) label->setVisible(false);
    // playStudy fades these children out; without the reset the next offer would be set on
    // transparent labels.
    lutils::set_opacity_for_all_children(layerSkill, 255);
    lblSkillTip->setVisible(true);
    lblSkill->setVisible(false);
    lblDes->setVisible(false);
    btnStudy->setEnabled(false);
    // Stands in for the disabled study button and explains on a tap why there is nothing to teach;
    // the end of this method swaps the two when teaching is possible.
    btnClearS->setVisible(true);
    if (LUserCard* card = userCard()) {
        viewMainCard->userCard(card);
        // A card whose influence id finds no skill is still drawn, with its skill labels left
        // hidden.
        if (const LInfluenceSpec* skill = LInfluenceSpec::getSkillById(card->influence())) {
            lblCurSkill->setVisible(true);
            lblCurDes->setVisible(true);
            showSkill(lblCurSkill, lblCurDes, skill);
        }
    } else {
        lblSelectCard->setVisible(true);
    }
    if (const LInfluenceSpec* skill = offer()) {
        lblSkillTip->setVisible(false);
        lblSkill->setVisible(true);
        lblDes->setVisible(true);
        showSkill(lblSkill, lblDes, skill);
    }
    if (isFirstResetToday()) {
        lblTip->setText(tr("每天可以免费刷新一次。"));
        lblTip->setVisible(true);
        layerCost->setVisible(false);
    } else {
        layerCost->setVisible(true);
        lblTip->setVisible(false);
        lblCost->setText(std::to_string(LConfig::sharedInstance()->influenceCost()));
        // The caption, the diamond and the price stand centred, a narrow space on each side of the diamond.
        const float gap = 6;
        // The icon's share includes the gap on both sides. With a layer 200 wide, a caption of 60,
        // a diamond of 28 and a price of 32, the icon takes 40 and the row 132: the caption starts
        // at 34, the diamond's centre is at 114, and the price runs from 134 to 166, leaving 34 on
        // the right too.
        const float caption = lblCostTips->width(), icon = spriteCost->width() * spriteCost->scaleX() + 2 * gap,
                    cost = lblCost->width();
        // Anchored at their left edges, so that the positions below are the left ends of the
        // texts, while the diamond's is taken as its middle.
        lblCostTips->setAnchorPoint({0, 0.5f});
        lblCost->setAnchorPoint({0, 0.5f});
        lblCostTips->setPositionX((layerCost->width() - (caption + icon + cost)) * 0.5f);
        spriteCost->setPositionX(lblCostTips->positionX() + caption + icon * 0.5f);
        lblCost->setPositionX(spriteCost->positionX() + icon * 0.5f);
    }
    if (canStudy()) {
        btnStudy->setEnabled(true);
        btnClearS->setVisible(false);
    }
}

void LInfluenceView::onResetTapped() {
    // Posted before the cash check, so the hosts hide their dots even when the player cannot pay
    // and no request goes out.
    dispatchEvent(EVENT_NOTIFY_DISAPPEAR);
    const int price = isFirstResetToday() ? 0 : static_cast<int>(LConfig::sharedInstance()->influenceCost());
    if (!lutils::check_cash(price)) return;
    auto* request = LMessageCenter::SharedInstance()->refreshInfluence();
    request->lockCover(btnDisableAll);
    // The Ref keeps the page alive until the handler has run, even if the page is closed in the
    // meantime.
    request->onSuccess([self = Ref(this)] { self->playRefresh(); });
    request->send();
}

void LInfluenceView::playRefresh() {
    // The page stays covered while the offer swirls.
    btnDisableAll->setVisible(true);
    LAudio::playEffect(AudioEffect_t::RefreshInfluence);
    const growth::Effect swirl("eff_refresh_influence", placeholder->parent(), placeholder->position());
    // The sprite's sequence lifts the cover before it removes the sprite, so the page opens up
    // exactly when the swirl ends.
    swirl.sprite->runAction(
        sequence(swirl.animation, call([self = Ref(this)] { self->btnDisableAll->setVisible(false); }), removeSelf()));
    // Runs on the page, apart from the sprite's sequence: for a swirl of 1.2 seconds the reload
    // comes at 0.8, and the cover goes at 1.2.
    runAction(sequence(delay(swirl.seconds * RELOAD_SHARE), call([self = Ref(this)] { self->reloadData(); })));
}

void LInfluenceView::onStudyTapped() {
    // Only the card is checked here; the offer is covered by the button, which reloadData enables
    // only when canStudy holds.
    if (!userCard()) return;
    memory().isGrowthing(false);
    auto* request = LMessageCenter::SharedInstance()->useInfluence(userCard());
    request->lockCover(btnDisableAll);
    request->onSuccess([self = Ref(this)] { self->playStudy(); });
    request->send();
}

/// The offer fades away while the card's new skill flashes; the second reload shows where it all ends.
void LInfluenceView::playStudy() {
    btnDisableAll->setVisible(true);
    LAudio::playEffect(AudioEffect_t::StudyInfluence);
    // Must come before the flashes, which take their colours from the labels: this writes the
    // newly learnt skill and its star colour into them.
    reloadData();
    // Both flashes last 0.4 seconds, but only the name's ends the animation, by lifting the cover
    // and reloading.
    lblCurSkill->runAction(sequence(flash(lblCurSkill), call([self = Ref(this)] {
                                        self->btnDisableAll->setVisible(false);
                                        self->reloadData();
                                    })));
    lblCurDes->runAction(flash(lblCurDes));
    // If the reload found no offer, it hid these labels but left their old text, so showing them
    // again gives the fade something to work on.
    lblSkillTip->setVisible(false);
    lblSkill->setVisible(true);
    lblDes->setVisible(true);
    lutils::fade_in_out_for_all_children(layerSkill, false, FADE_SECONDS);
}

// Reached while canStudy fails, so with a card chosen it must be the offer that is lacking.
void LInfluenceView::onClearStudyTapped() {
    LTextTooltipView::show(userCard() ? tr("没有可以学习的技能。") : tr("没有可以学习技能的卡牌。"), TOOLTIP_SECONDS);
}
