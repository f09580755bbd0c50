/*
 * Unpacks stage rows and combines them with the player's state to tell which stages are open and
 * how many fights remain. parseRow builds the rewards, buffs and conversation ids once per record.
 * The static lookups scan the loaded records, and several rely on getStages returning the highest
 * stage first. Progress, daily counts and ongoing activities are read afresh on each call, so
 * those answers can change while the row stays the same.
 */
#include "Classes/specs/LStageConfigSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/CampaignProgress.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

namespace {

// Any prefix other than "mo", "m" and "e" is looked up as a prop.
LSpecsBase* rewardRow(const std::string& prefix, unsigned id) {
    if (prefix == "mo") return LMountSpec::getMountSpecById(id);
    if (prefix == "m") return LMainSpec::getCardById(id);
    if (prefix == "e") return LEquipSpec::getEquipById(id);
    return LPropSpec::getPropById(id);
}

/// Reads a prefix and a number, such as "m100" or "moon50"; null when no row has the number.
LReward* parseReward(const std::string& entry) {
    const auto has = [&](const char* word) { return entry.find(word) != std::string::npos; };
    // The longest word is tested first because "moon50" also contains "mo". It splits into "moon"
    // and 50, "mo7" into "mo" and 7, and "m100" into "m" and 100. The entry must not be empty,
    // since taking the text after its first character would throw.
    const size_t prefixLength = has("moon") ? 4 : has("mo") ? 2 : 1;
    const std::string prefix = entry.substr(0, prefixLength);
    const unsigned number = specs::toUnsigned(entry.substr(prefixLength));
    if (prefix == "moon") return LReward::create(LReward::Moon, number, nullptr);
    LSpecsBase* row = rewardRow(prefix, number);
    return row ? LReward::create(row) : nullptr;
}

// Doubles only while the activity is ongoing; an absent activity counts as 1.
unsigned limitFactor(ActivityType_t activityType) {
    auto* activity = LMemory::SharedInstance()->getUserActByType(activityType);
    return activity && activity->isOngoing() ? 2 : 1;
}

unsigned fightsToday(const LStageConfigSpec& stage) {
    auto* today = LMemory::SharedInstance()->dailyInfo();
    if (!today) return 0;
    // All hero stages share one daily count, whereas other types are counted per stage.
    if (stage.type() == CAMPAIGN_HERO) return today->heroStageCount();
    return today->getStageCount(stage.campaign(), stage.stage(), stage.type());
}

}  // namespace

int compareStage(const LStageConfigSpec* a, const LStageConfigSpec* b) {
    return specs::order(b->stage(), a->stage());
}

void LStageConfigSpec::parseRow(const LSpecsResultSet& row) {
    legionCount(mlib::split_string(row.text("legions"), ";").size());
    setConversations();
    // The array must exist before the loop adds to it. It stays empty when no entry yields a
    // reward.
    rewards(Array<LReward>::create());
    for (const std::string& entry : specs::splitEntries(row.text("reward_desc"))) {
        if (auto* reward = parseReward(entry)) rewards().add(reward);
    }
    for (const std::string& entry : specs::splitEntries(row.text("stage_buff"))) {
        const auto buff = mlib::split_string(entry, ",");
        // "3,20,9" keeps {3, 20}, and a lone "3" is dropped, so code that reads a buff can index
        // both numbers.
        if (buff.size() >= 2) buffs().push_back({specs::toInt(buff[0]), specs::toInt(buff[1])});
    }
}

void LStageConfigSpec::setConversations() {
    // The order must match ConversationSlot, because the position in this list becomes the slot.
    const std::string texts[] = {pre_stage(), pre_boss(), post_boss(), defeat()};
    for (size_t slot = 0; slot < std::size(texts); ++slot) {
        // "12,15" plays 12 the first time and 15 on a replay; "12" alone leaves the replay id at
        // 0.
        const auto ids = specs::splitInto(texts[slot], ",", 2);
        firstPlayConversations()[slot] = specs::toUnsigned(ids[0]);
        replayConversations()[slot] = specs::toUnsigned(ids[1]);
    }
}

LStageConfigSpec* LStageConfigSpec::getStage(unsigned campaign, unsigned stage) {
    // Ignores the type; where types share a stage number within a campaign, the overload below
    // tells them apart.
    return find([&](auto* row) { return row->campaign() == campaign && row->stage() == stage; });
}

LStageConfigSpec* LStageConfigSpec::getStage(unsigned campaign, unsigned stage, unsigned type) {
    return find([&](auto* row) { return row->campaign() == campaign && row->stage() == stage && row->type() == type; });
}

Array<LStageConfigSpec> LStageConfigSpec::getStages(unsigned campaign) {
    return specs::sorted(selectBy(&LStageConfigSpec::campaign, campaign), compareStage);
}

Array<LStageConfigSpec> LStageConfigSpec::getStages(unsigned campaign, unsigned type) {
    // Filtering keeps the descending order, which getLastStageIndex depends on.
    return getStages(campaign).filtered([&](auto* row) { return row->type() == type; });
}

LStageConfigSpec* LStageConfigSpec::getHeroStage(unsigned campaign, unsigned type) {
    return find([&](auto* row) { return row->campaign() == campaign && row->type() == type; });
}

LStageConfigSpec* LStageConfigSpec::getFirstStage(unsigned type) {
    const LStageConfigSpec* earliest = nullptr;
    for (auto* row : getRecords()) {
        if (row->type() == type && (!earliest || row->campaign() < earliest->campaign())) earliest = row;
    }
    // The stages run from highest to lowest, so the last one has the lowest number.
    return earliest ? getStages(earliest->campaign()).last() : nullptr;
}

unsigned LStageConfigSpec::getLastStageIndex(unsigned campaign, unsigned type) {
    const auto* last = getStages(campaign, type).first();
    // A highest stage of 10 gives 9. The test for 0 keeps the unsigned subtraction from wrapping
    // around.
    return last && last->stage() > 0 ? last->stage() - 1 : 0;
}

LCampaignConfigSpec* LStageConfigSpec::getCampaign() const {
    return LCampaignConfigSpec::getCampaignById(campaign());
}

bool LStageConfigSpec::isNew() const {
    const auto* owner = getCampaign();
    if (!owner) return false;
    const auto progress = CampaignProgress::ofPlayer(owner->type());
    // If the player's progress is at stage 3, stages 4 and up are new, stage 3 itself is the one
    // isOpenNotPass reports, and stages 1 and 2 are neither.
    return progress.isPlaying(campaign()) && stage() > progress.stage;
}

bool LStageConfigSpec::isOpenNotPass() const {
    const auto* owner = getCampaign();
    if (!owner || owner->type() == CAMPAIGN_ACTIVITY) return false;
    const unsigned kind = owner->type();
    // Kinds outside these three are not compared with the player's progress and count as open,
    // except activities, which were ruled out above.
    if (kind != CAMPAIGN_NORMAL && kind != CAMPAIGN_ELITE && kind != CAMPAIGN_HERO) return true;
    const auto progress = CampaignProgress::ofPlayer(kind);
    return progress.isPlaying(campaign()) && stage() == progress.stage;
}

bool LStageConfigSpec::isActivityPass() const {
    for (const auto& [passedCampaign, passedStage] : LMemory::SharedInstance()->activitiesPassed()) {
        if (passedCampaign == campaign() && passedStage == stage()) return true;
    }
    return false;
}

bool LStageConfigSpec::isFirstStage(unsigned type) const {
    const auto* first = getFirstStage(type);
    return first && first->type() == this->type() && first->campaign() == campaign() && first->stage() == stage();
}

unsigned LStageConfigSpec::getRealLimit() const {
    switch (type()) {
        case CAMPAIGN_ACTIVITY: return limit() * limitFactor(ACTIVITY_DOUBLE_SPECIAL_STAGES);
        case CAMPAIGN_ELITE: return limit() * limitFactor(ACTIVITY_DOUBLE_ELITE_STAGES);
        // Hero stages take their limit from the shared configuration and ignore the limit column.
        case CAMPAIGN_HERO: return LConfig::sharedInstance()->stageHeroLimit();
        default: return limit();
    }
}

unsigned LStageConfigSpec::getLeftTimes() const {
    // Hero stages are exempt because a 0 in their limit column does not mean unlimited.
    if (type() != CAMPAIGN_HERO && limit() == 0) return 1;
    const unsigned allowed = getRealLimit();
    const unsigned used = fightsToday(*this);
    // Comparing first avoids unsigned wraparound. A limit of 3 doubled to 6 allows 5 fights; once
    // the activity ends, 3 is below 5 and the result is 0.
    return allowed > used ? allowed - used : 0;
}

std::string LStageConfigSpec::getMap() const {
    return "campaign/" + std::to_string(map()) + ".jpg";
}

LSpecsBase* LStageConfigSpec::getBossCardSpec() const {
    // The type decides which table the id belongs to, so the same id can name a card or a piece of
    // equipment.
    if (boss_card_type() == BOSS_CARD) return LMainSpec::getCardById(boss_card_id());
    if (boss_card_type() == BOSS_EQUIP) return LEquipSpec::getEquipById(boss_card_id());
    return nullptr;
}
