/*
 * Stores the player's daily records and works out which quests to offer. Each setter compares the
 * new record with the held one and dispatches an event if they differ: a change of day is
 * announced before the new record is stored, a change in the shop after it. Refreshing the quests
 * keeps one per type, sorts them, and stores the list with the number that can be collected.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserQuest.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/OpenConditions.h"
#include "engine/base/Log.h"

namespace {

template <class Record>
bool isAnotherDay(const Record* held, const Record* next) {
    return held && next && held->lastUpdate() != next->lastUpdate();
}

/// Null while the quest is hidden from the player or done.
LUserQuest* offeredQuest(LQuestSpec* row, unsigned playerLevel) {
    if (playerLevel < row->show_level() || !lutils::checkOpenConditions(row->showStage())) return nullptr;
    auto* quest = LUserQuest::create();
    quest->spec(row);
    quest->udpate();
    return !quest->isCompleted() && quest->isPrerequisiteMet() ? quest : nullptr;
}

/// Whether a quest keeps its place against a later one of the same kind.
bool prevails(const LUserQuest* held, const LUserQuest* rival) {
    // Either ground is enough: an expectation met that the rival has not met, or a smaller
    // priority number. On a full tie the later quest takes the place.
    return (held->isExpectationMet() && !rival->isExpectationMet()) ||
           held->spec()->priority() < rival->spec()->priority();
}

}  // namespace

void LMemory::dailyInfo(LUserDailyInfo* info) {
    const Ref<LUserDailyInfo> next = info;
    // Listeners still get the old day's record from dailyInfo(), while next keeps the new one
    // alive until it is stored.
    if (isAnotherDay(dailyInfo(), info)) dispatchEvent(EVENT_DAILY_DATE_CHANGED);
    dailyInfo_ = next;
}

void LMemory::dailyActive(LUserDailyActive* active) {
    const Ref<LUserDailyActive> next = active;
    if (isAnotherDay(dailyActive(), active)) dispatchEvent(EVENT_DAILY_ACTIVE_DATE_CHANGED);
    dailyActive_ = next;
}

unsigned LMemory::getDailyActiveTaskProgress(unsigned taskType) const {
    return dailyActive() ? dailyActive()->taskProgress(taskType) : 0;
}

void LMemory::dailyShop(LUserDailyShop* shop) {
    if (!engine::expect(shop != nullptr, "the daily shop must not be null")) return;
    // This must be worked out before the shop is replaced. The event waits until the lists of
    // bought items are updated, so listeners see the new state.
    const bool hasChanged = dailyShop() && !dailyShop()->isEqual(shop);
    dailyShop_ = shop;
    vip_hasbuys(shop->getDailyShopHasbuyIds(LShopConfigSpec::SHELF_VIP));
    arena_hasbuys(shop->getDailyShopHasbuyIds(LShopConfigSpec::SHELF_ARENA));
    dreamland_hasbuys(shop->getDailyShopHasbuyIds(LShopConfigSpec::SHELF_DREAMLAND));
    brave_arena_hasbuys(shop->getDailyShopHasbuyIds(LShopConfigSpec::SHELF_BRAVE_ARENA));
    peak_arena_hasbuys(shop->getDailyShopHasbuyIds(LShopConfigSpec::SHELF_PEAK_ARENA));
    if (hasChanged) dispatchEvent(EVENT_DAILY_SHOP_CHANGED);
}

void LMemory::refreshQuests() {
    std::map<unsigned, LUserQuest*> questByKind;
    for (auto* row : LQuestSpec::getRecords()) {
        // Without a profile no quest is offered, and the refresh stores an empty list and a count
        // of 0.
        LUserQuest* quest = hostProfile() ? offeredQuest(row, hostProfile()->level()) : nullptr;
        if (!quest) continue;
        LUserQuest*& held = questByKind[row->type()];
        if (!held || !prevails(held, quest)) held = quest;
    }

    auto quests = Array<LUserQuest>::create();
    for (const auto& [kind, quest] : questByKind) quests.add(quest);
    // Quests whose expectation is not yet met come first. Within each group the negated priority
    // puts the larger number ahead: 5 before 2, as -5 is less than -2.
    sortBy(quests,
           [](LUserQuest* quest) { return std::pair(quest->isExpectationMet(), -long{quest->spec()->priority()}); });
    numOfCollectableQuests(
        static_cast<unsigned>(quests.count([](LUserQuest* quest) { return quest->isExpectationMet(); })));
    availableQuests(quests);
}
