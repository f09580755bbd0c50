// What the enhance page shows for the selection: the slots, the predicted level and stats, and the cost.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/utils/Colors.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/growth/LEnhancePreviewView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine::actions;
using namespace growth;

namespace {

constexpr float PULSE_SECONDS = 1.5f;
// Serves both as the smallest fill shown for a gain and as the tolerance when two fills are
// compared.
constexpr float LEAST_FILL = 0.000001f;

}  // namespace

// Works out the plan and the predicted card first, since the three parts below only display them.
// The planned experience goes to the card from createEnhanceTargetCard(), and that card's level
// and figures are the prediction.
void LEnhancePreviewView::reloadData() {
    const LUserCard* target = memory().enhanceTargetCard();
    // The selection is dropped before planning, so that the plan is never made from a mix that is
    // refused.
    if (target && mixesArenaCards(target, memory().enhanceMaterialCards())) memory().enhanceMaterialCards({});
    plan = target ? planEnhancement(memory().enhanceMaterialCards()) : EnhancePlan{};
    enhanceTargetUserCard = target ? target->createEnhanceTargetCard() : nullptr;
    if (enhanceTargetUserCard) enhanceTargetUserCard->gainExp(plan.exp);

    reloadData_Base();
    reloadData_Target();
    reloadData_CostRequire();
}

// Stacks fill the slots from the first one on; the slots left over pulse as an invitation, but
// only once a target is chosen.
void LEnhancePreviewView::reloadData_Base() {
    for (size_t index = 0; index < slots.size(); ++index) {
        const Slot& slot = slots[index];
        clearSlot(slot);
        if (index < plan.slots.size())
            fillSlot(slot, plan.slots[index]);
        else if (enhanceTargetUserCard)
            materialActionAdd(slot);
        // With two cards unplaced, the frames of slots 0 and 1 rotate.
        slot.spriteRotatingFrame->setVisible(plan.unplacedCount > index);
    }
}

// Stops the pulse and the blink as well as hiding the parts, because a running action would bring
// them back into sight. The rotating frame is left to the caller.
void LEnhancePreviewView::clearSlot(const Slot& slot) {
    slot.spriteAddMaterial->stopAllActions();
    slot.spriteAddMaterial->setOpacity(0);
    slot.spriteLink->setVisible(false);
    slot.lblMaxLevel->stopAllActions();
    slot.lblMaxLevel->setVisible(false);
    slot.lblCardNum->setVisible(false);
    slot.viewMaterial->data(nullptr);
}

void LEnhancePreviewView::fillSlot(const Slot& slot, const cardlist::MaterialStack& stack) {
    // The first card stands for the whole stack in picture, color and level, so a stack must not
    // be empty.
    LUserCard* card = stack.front();
    const Color3 starColor = lutils::get_color_by_star(card->star());
    slot.viewMaterial->data(LReward::create(card));
    slot.spriteRotatingFrame->setColor(starColor);
    slot.spriteLink->setColor(starColor);
    slot.spriteLink->setVisible(true);
    slot.lblCardNum->setText(std::to_string(stack.size()));
    slot.lblCardNum->setVisible(true);
    if (card->level() == card->maxLevel()) {
        slot.lblMaxLevel->setText(mlib::trf("满级\nEXPx%u", LConfig::sharedInstance()->maxLevelExpTime()));
        slot.lblMaxLevel->setVisible(true);
        growth::blink(slot.lblMaxLevel);
    }
}

void LEnhancePreviewView::materialActionAdd(const Slot& slot) {
    // Starts from the opacity of 0 that clearSlot() leaves, and one full pulse takes 3 seconds.
    slot.spriteAddMaterial->runAction(repeatForever(sequence(fadeTo(PULSE_SECONDS, 255), fadeTo(PULSE_SECONDS, 0))));
}

// Shows the target as it is now, then adds the prediction when materials are selected. It also
// ends the lock that showEnhancedEffects() puts on the page.
void LEnhancePreviewView::reloadData_Target() {
    LUserCard* target = memory().enhanceTargetCard();
    btnDisableAll->setVisible(false);
    // Earlier blinking is ended before new values are written, since its callbacks set the level
    // and the fill themselves.
    steady(lblLv);
    steady(progExp);
    steady(progUpgradeExp);
    progUpgradeExp->setVisible(false);

    viewEnhancedCard->userCard(target);
    lblSelectCard->setVisible(!target);
    viewHint->setVisible(!target);
    viewProgress->setVisible(target);
    viewMainResult->setVisible(target && target->isMainCard());
    viewEquipResult->setVisible(target && !target->isMainCard());
    // Everything below reads the target, so an empty selection ends here with only the hint and
    // the prompt visible.
    if (!target) return;

    viewEnhancedCard->professionView()->setVisible(target->isMainCard());
    setLevel(target->level());
    if (target->level() < target->maxLevel()) {
        showExp(target->exp(), requirement(target, target->level()));
        // At the top level there is no next requirement to measure against, so the other branch
        // shows a full bar instead.
        progExp->setPercentage(barFill(target));
    } else {
        lblExp->setText(mlib::tr("MAX"));
        progExp->setPercentage(100);
    }

    const bool hasMaterials = !memory().enhanceMaterialCards().empty();
    // A null prediction makes showStats() hide the gains.
    showStats(target, hasMaterials ? enhanceTargetUserCard.get() : nullptr);
    if (!hasMaterials) return;
    // A bar that passes a level can end lower than it began, so a level-up alternates two whole
    // states, while a smaller gain blinks on a second bar.
    if (enhanceTargetUserCard->level() > target->level())
        previewLevelUp(target);
    else
        previewGain();
}

/// The level and the bar take turns at showing what is and what would be.
void LEnhancePreviewView::previewLevelUp(const LUserCard* target) {
    // The label's tag, set by setLevel(), tells which level is on show, and each call switches to
    // the other. From 12 with 15 predicted it goes 12, 15, 12.
    growth::blink(lblLv, [this, now = target->level(), predicted = enhanceTargetUserCard->level()] {
        setLevel(std::cmp_equal(lblLv->tag(), predicted) ? now : predicted);
    });
    // The bar's own fill tells which state is on show. It is compared with a tolerance because it
    // is a float: with 40 now and 15 predicted, a fill near 40 switches to 15 and anything else
    // back to 40.
    growth::blink(progExp, [this, now = barFill(target), predicted = barFill(enhanceTargetUserCard)] {
        progExp->setPercentage(std::abs(progExp->percentage() - now) <= LEAST_FILL ? predicted : now);
    });
}

void LEnhancePreviewView::previewGain() {
    progUpgradeExp->setVisible(true);
    // Keeps the fill above zero even when the predicted fill is 0.
    progUpgradeExp->setPercentage(std::max(barFill(enhanceTargetUserCard), LEAST_FILL));
    growth::blink(progUpgradeExp);
}

/// Without a prediction no gains show.
void LEnhancePreviewView::showStats(const LUserCard* card, const LUserCard* predicted) {
    // Without a prediction the card is compared with itself, so each gain comes to 0 and is
    // hidden.
    const LUserCard* goal = predicted ? predicted : card;
    if (card->isMainCard()) {
        hp.show(card->hp(), goal->hp(), predicted);
        damage.show(card->damage(), goal->damage(), predicted);
        return;
    }
    // The equipment spec is read only for equipment cards; other cards go on with kind 0.
    const unsigned kind = card->isEquipCard() ? card->equipSpec()->type() : 0;
    spriteEquipDamage->setVisible(kind == LEquipSpec::KIND_WEAPON);
    spriteEquipDef->setVisible(kind == LEquipSpec::KIND_ARMOR);
    spriteEquipHP->setVisible(kind == LEquipSpec::KIND_NECKLACE);
    equipAttr.show(card->attr(), goal->attr(), predicted);
}

void LEnhancePreviewView::Stat::show(int current, int predicted, bool showsGain) const {
    value->setText(std::to_string(current));
    gain->setText("+" + std::to_string(predicted - current));
    gain->setVisible(showsGain);
    // The gain keeps its place and the value moves to make room. With the gain at 300 and 40 wide,
    // the value sits at 260; without a gain it sits at 300. The gain's text must be set first, as
    // its width is read here.
    value->setPositionX(gain->positionX() - (showsGain ? gain->width() : 0));
}

void LEnhancePreviewView::showExp(unsigned exp, unsigned required) {
    lblExp->setText(engine::format("%u/%u", exp, required));
}

void LEnhancePreviewView::setLevel(unsigned level) {
    lblLv->setText(mlib::trf("Lv%u", level));
    // The tag keeps the level as a number, which previewLevelUp() reads back.
    lblLv->setTag(level);
}

// Writes the same cost and experience labels that update() runs down during the show, so a reload
// puts the plan's full figures back.
void LEnhancePreviewView::reloadData_CostRequire() {
    const LUserCard* target = memory().enhanceTargetCard();
    layerCostRequire->setVisible(target);
    btnAutoAdd->setEnabled(target);
    if (!target) return;
    lblExpExpected->setText(std::to_string(plan.exp));
    lblExpRquired->setText(std::to_string(target->getRemainExp()));
    lblCost->setText(std::to_string(plan.cost));
}
