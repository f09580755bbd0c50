// What the field does about single units: kill streaks, rearranging, resurrection and loot.

#include "Classes/views/battle/LBattleView.h"

#include <algorithm>
#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/SheetEffect.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;
using mlib::MScreenManager;
using mlib::tr;

namespace {

// Longer streaks share the last picture, so nine kills show kill6.png.
constexpr unsigned LONGEST_STREAK = 6;
constexpr int BLOCKER_PRIORITY = -150;

/// The team that is on the field.
LUserFormation* fieldedFormation() {
    // Null in a dreamland campaign whose spec or dreamland data isn't there, so callers have to
    // check.
    const auto* memory = LMemory::SharedInstance();
    if (!memory->isInDreamlandCampaign()) return memory->formation();
    const auto* campaign = memory->curDreamlandCampaignSpec();
    return campaign && memory->dreamland() ? memory->dreamland()->formation().get(campaign->campaign_id()) : nullptr;
}

void swapSlots(unsigned a, unsigned b) {
    auto* memory = LMemory::SharedInstance();
    if (auto* team = fieldedFormation())
        memory->isInDreamlandCampaign() ? team->swapDreamlandFormation(a, b) : team->swap(a, b);

    auto swapped = Array<LTroop>::create();
    // Slots count from 0. With a = 1 and b = 4, slot 1 takes the troop of 4, slot 4 that of 1, and
    // the others keep theirs. This copy is swapped even without a formation, so that it agrees
    // with the cards.
    for (unsigned slot = 0; slot < memory->atkTroops().size(); ++slot)
        swapped.add(memory->atkTroops()[slot == a ? b : slot == b ? a : slot]);
    memory->atkTroops(swapped);
}

/// Puts the banner at the unit's top edge, or lower where it would leave the field.
void placeStreakBanner(Sprite* banner, const Node* unit, const Node* view) {
    Point spot = view->convertToNodeSpace(unit->convertToWorldSpace({0.2f * unit->width(), unit->height()}));
    // Only ever moves down. In a view 1000 high, a banner 100 high at y 980 would stick out by 30
    // and is set to 950; one that fits gives a negative number, which becomes 0.
    spot.y -= std::max(std::trunc(spot.y + banner->height() / 2 - view->height()), 0.f);
    banner->setPosition(spot);
    banner->setOpacity(255);
    banner->setScale(0);
    banner->setVisible(true);
}

}  // namespace

void LBattleView::showMultiKillEff(LBattleCardView* unit, float after) {
    constexpr float BEAT = 1.0f / 12;
    // The first kill shows nothing, and neither does a streak that hasn't grown since the last
    // banner. One kill is not above 1, two are.
    if (unit->curKills() <= std::max(unit->lastKills(), 1u)) return;
    unit->lastKills(unit->curKills());

    if (!unit->spriteKill()) {
        unit->spriteKill(Sprite::create());
        addChild(unit->spriteKill());
    }
    Sprite* banner = unit->spriteKill();
    // A banner still playing is reused. Stopping its actions also cancels the removal at their
    // end, which would otherwise take the new banner away.
    banner->stopAllActions();
    banner->setVisible(false);
    banner->setImage("kill" + std::to_string(std::min(unit->curKills(), LONGEST_STREAK)) + ".png");
    // The place is worked out after the delay, where the unit stands by then. The pulses take 4/12
    // s, the hold 17/24 s and the fade 1/8 s, together 7/6 s. Clearing spriteKill comes last, so
    // that the next streak creates a new sprite instead of using the removed one.
    banner->runAction(sequence(delay(after), call([this, banner, unit] { placeStreakBanner(banner, unit, this); }),
                               scaleTo(BEAT, 1.5f), scaleTo(BEAT, 1), scaleTo(BEAT, 1.2f), scaleTo(BEAT, 1),
                               delay(17.0f / 24), parallel(scaleTo(0.125f, 1.5f), fadeOut(0.125f)), removeSelf(),
                               call([unit] { unit->spriteKill(nullptr); })));
}

void LBattleView::onTroopChanged(mlib::MEvent* event) {
    auto* dropped = event->target<LBattleCardView>();
    for (LBattleCardView* other : attackers) {
        // The first other card that the dropped one's centre lies over is taken, and the search
        // ends there.
        if (other == dropped || !lutils::is_center_in_view(dropped, other)) continue;
        // Positions count from 1, slots from 0. The formation and troop list change here, the two
        // cards just below; all have to agree before the grid reloads.
        swapSlots(dropped->position() - 1, other->position() - 1);
        // Held by a reference, because the next line takes the troop from its card before the
        // other card receives it.
        const Ref<LTroop> droppedTroop = dropped->troop();
        dropped->troop(other->troop());
        other->troop(droppedTroop);
        break;
    }
    gridAttackers()->reloadData();
}

void LBattleView::onResurrectTapped(mlib::MEvent* event) {
    auto* unit = event->target<LBattleCardView>();
    const auto* run = LMemory::SharedInstance()->ongoingCampaign();
    if (!isAdjustable_ || !unit->isOccupied() || unit->isAlive() || !run) return;

    // Read once and carried through the confirmation, so the coins are checked against the price
    // that the player was shown.
    const int cost = run->getResurrectionCost();
    LAlertView::ShowAlert(
        mlib::trf("是否确认花费 %d 银币复活这张卡牌？", cost), "", tr("取消"), tr("确定(OK)"),
        LAlertView::on(LAlertView::BUTTON2, [self = Ref(this), unit, cost] { self->resurrect(unit, cost); }));
}

void LBattleView::resurrect(LBattleCardView* unit, int cost) {
    const LUserFormation* team = fieldedFormation();
    // Checked only after the player has agreed, since the coins or the formation may have changed
    // while the alert was open.
    if (!team || !lutils::check_coin(cost)) return;
    const unsigned recordId = team->getRecordIdForPosition(unit->position());
    auto* center = LMessageCenter::SharedInstance();
    auto* request = LMemory::SharedInstance()->isInDreamlandCampaign() ? center->dreamlandResurrect(recordId)
                                                                       : center->resurrect(recordId);
    request->onSuccess([self = Ref(this), unit] {
        // The answer may arrive after the view has left the screen. The reference keeps the view
        // alive until then, but the effect plays only if it is still running.
        if (self->isRunning()) self->playResurrectEff(unit);
    });
    request->send();
}

void LBattleView::playResurrectEff(LBattleCardView* unit) {
    LAudio::playEffect(AudioEffect_t::CampaignRevive);
    // Troops are reloaded before the effect starts, so that it plays over the card in its new
    // state.
    reloadTroops();

    Layer* blocker = Layer::create(mlib::get_design_resolution_size());
    // The layer covers the whole design resolution while the effect plays, and the effect's end
    // closes it. The container's touch priority is set apart, since the popup isn't modal.
    MScreenManager::popup(blocker, {.modal = false});
    if (auto* container = mlib::MPopupContainer::getPopupContainer(blocker))
        container->setTouchPriority(BLOCKER_PRIORITY);
    SheetEffect("eff_battle_resurrect")
        .addAtWorld(lutils::get_effect_container_for_battle(this), unit->getCenterPoint())
        .then(call([blocker = Ref(blocker)] { MScreenManager::closePopup(blocker); }))
        .playAfter(0);
}

void LBattleView::onUnitDied(mlib::MEvent* event) {
    const auto* unit = event->target<LBattleCardView>();
    auto* run = LMemory::SharedInstance()->ongoingCampaign();
    // Loot is counted only for an ongoing campaign; in other fights a death changes nothing here.
    if (!run) return;
    for (const LRewardLog* reward : unit->rewardsDying()) {
        // The list may hold rewards for other positions, and only those of the unit that died are
        // counted.
        if (reward->position() != unit->position()) continue;
        switch (reward->type()) {
            case DROP_CARD:
            case DROP_GOLD_CARD: ++run->cards(); break;
            case DROP_EQUIP: ++run->equips(); break;
            case DROP_PROP: ++run->props(); break;
        }
        // Coins are added whatever the type, so a reward that matches no case above still brings
        // its coins.
        run->coin() += reward->coin();
        dispatchEvent(events::REFRESH_REWARDS);
    }
}

void LBattleView::onWorldBossHit() {
    dispatchEvent(events::REFRESH_REWARDS);
}

void LBattleView::onRenownDroped() {
    dispatchEvent(events::REFRESH_REWARDS);
}
