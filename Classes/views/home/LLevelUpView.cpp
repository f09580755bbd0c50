/*
 * Fills a table that compares two neighbouring levels. reloadData looks up the records of the
 * level left and the level reached and hands each row a pair of values. The energy row alone draws
 * on the player's own state. The owner must set `level` before the call, as nothing here watches
 * it for changes.
 */
#include "Classes/views/home/LLevelUpView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

const LayoutLoader<LLevelUpView> LLevelUpViewLoader;

void LLevelUpView::Row::show(long long oldValue, long long newValue) {
    before->setText(std::to_string(oldValue));
    after->setText(std::to_string(newValue));
}

void LLevelUpView::CapacityRow::show(int oldValue, int newValue) {
    // Names the base explicitly, because this method hides Row::show and would otherwise call
    // itself.
    Row::show(oldValue, newValue);
    // With 50 before and 50 after, only the first 50 stays visible.
    arrow->setVisible(oldValue != newValue);
    after->setVisible(oldValue != newValue);
}

void LLevelUpView::bind(engine::Bindings& layout) {
    layout.member("lblLastEnergy", energyRow.before);
    layout.member("lblEnergy", energyRow.after);
    layout.member("lblLastLevel", levelRow.before);
    layout.member("lblLevel", levelRow.after);
    layout.member("lblLastSupply", supplyRow.before);
    layout.member("lblSupply", supplyRow.after);
    layout.member("lblLastCardsLimit", cardsRow.before);
    layout.member("lblCardsLimit", cardsRow.after);
    layout.member("lblCardsLimitDirection", cardsRow.textIndicator);
    layout.member("spriteCardsLimitDirection", cardsRow.arrow);
    layout.member("lblLastFriendsLimit", friendsRow.before);
    layout.member("lblFriendsLimit", friendsRow.after);
    layout.member("lblFridendsLimitDirection", friendsRow.textIndicator);
    layout.member("spriteFridendsLimitDirection", friendsRow.arrow);
    layout.member("btnClose", btnClose);
    layout.member("viewContent", viewContent);
    layout.member("spriteHalo", spriteHalo);
    layout.member("spriteLevelUp", spriteLevelUp);
}

void LLevelUpView::reloadData() {
    cardsRow.textIndicator->setVisible(false);
    friendsRow.textIndicator->setVisible(false);
    // `level` is unsigned, so 0 would wrap round to the largest value here.
    const auto* left = LLevelConfigSpec::getLevelSpecByLevel(level() - 1);
    const auto* reached = LLevelConfigSpec::getLevelSpecByLevel(level());
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    // If a record or the player is missing, the rows keep their earlier texts.
    if (!left || !reached || !player) return;

    const long long energy = player->realEnergy();
    // The energy already contains the bonus, so the earlier value is found by subtracting it, but
    // never below zero: 80 with a bonus of 50 shows 30 and 80, while 30 shows 0 and 30.
    energyRow.show(std::max(energy - left->energyBonus(), 0LL), energy);
    levelRow.show(left->level(), reached->level());
    supplyRow.show(left->supplyCap(), reached->supplyCap());
    cardsRow.show(left->bagCap(), reached->bagCap());
    friendsRow.show(left->friendCap(), reached->friendCap());
}
