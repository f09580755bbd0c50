/*
 * Turns rewards into short texts and picks out the ones to announce as new. Currencies are
 * described through one caption table, which both text functions consult; a type outside it has no
 * tip, and its icon count is empty unless it is an item or counts days.
 */
#include "Classes/utils/Rewards.h"

#include "Classes/module/LReward.h"
#include "mlib/c++/MLocalizationManager.h"

namespace lutils {
namespace {

// Both texts are translation keys; `withQuantity` must keep exactly one %u for the reward's value.
struct Caption {
    LReward::Type type;
    const char* withQuantity;
    const char* name;
};

constexpr Caption CAPTIONS[] = {
    {LReward::Cash, "%u 金币", "金币"},
    {LReward::Coin, "%u 银币", "银币"},
    {LReward::Badge, "%u 勋章", "勋章"},
    {LReward::Energy, "%u 体力", "体力"},
    {LReward::VipDays, "%u 天 VIP", "VIP"},
    {LReward::SpiritSoul, "%u 能量", "能量"},
    {LReward::BraveBadge, "%u 试练勋章", "试练勋章"},
    {LReward::MonthCardDays, "%u 天 月卡", "月卡"},
    {LReward::Moon, "%u 月之币", "月之币"},
    {LReward::PeakBadge, "%u 巅峰勋章", "巅峰勋章"},
    {LReward::Renown, "%u 声望", "声望"},
};

// Null means that the type is not in the table, which callers use as the test for a currency.
const Caption* captionOf(unsigned type) {
    for (const Caption& caption : CAPTIONS) {
        if (caption.type == type) return &caption;
    }
    return nullptr;
}

std::string countText(unsigned count) {
    return count != 0 ? std::to_string(count) : "";
}

}  // namespace

std::string get_reward_tips(const LReward* reward) {
    const Caption* caption = reward ? captionOf(reward->type()) : nullptr;
    if (!caption) return "";
    // A Cash reward of 500 reads "500 金币"; with value 0 just the name "金币" is shown.
    return reward->value() != 0 ? mlib::trf(caption->withQuantity, reward->value()) : mlib::tr(caption->name);
}

std::string get_reward_num(const LReward* reward) {
    if (!reward) return "";
    const unsigned type = reward->type();
    // Days are handled before the table lookup, since they need their unit. Unlike the other
    // counts, a 0 is written out here.
    if (type == LReward::VipDays || type == LReward::MonthCardDays) return mlib::trf("%u 天", reward->value());
    // Items keep their count in `amount`, because `value` identifies the item; for currencies
    // `value` is the count.
    if (LReward::isItemType(type)) return countText(reward->amount());
    return captionOf(type) ? countText(reward->value()) : "";
}

Array<LReward> get_new_obtains(const Array<LReward>& rewards, const std::set<unsigned>& knownCards,
                               const std::set<unsigned>& knownProps, const std::vector<unsigned>& knownMounts) {
    std::set<std::pair<unsigned, unsigned>> listed;
    return rewards.filtered([&](const LReward* reward) {
        // The insertion must stay last: it records the pair of type and value, and its `second` is
        // false for a repeat. Rewards that fail the earlier tests are thus not recorded.
        return reward->isFuncCard() && reward->isFirstObtain(knownCards, knownProps, knownMounts) &&
               listed.emplace(reward->type(), reward->value()).second;
    });
}

}  // namespace lutils
