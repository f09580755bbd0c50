/*
 * Decides which deposit gift packs the player has earned and received, and finds or sorts the
 * packs by that. The first-purchase pack is earned by having paid at all, the others by the total
 * deposited. Both states are read from LMemory at each call and are false while the player's data
 * is absent. The preview text stays unparsed until parsePreviews is called.
 */
#include "Classes/specs/LDepositGiftPackSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

#include <algorithm>
#include <limits>

namespace {

// The result points into the given previews, so it must be used before they are replaced. An
// unknown kind gives null.
std::vector<unsigned>* listOfKind(LDepositGiftPackSpec::Previews& previews, const std::string& kind) {
    if (kind == "m") return &previews.cards;
    if (kind == "e") return &previews.equips;
    if (kind == "p") return &previews.props;
    if (kind == "cash") return &previews.cash;
    if (kind == "coin") return &previews.coins;
    if (kind == "energy") return &previews.energy;
    return nullptr;
}

}  // namespace

int compareGiftPack(const LDepositGiftPackSpec* a, const LDepositGiftPackSpec* b) {
    return specs::order({{a->isReceiveGiftPack(), b->isReceiveGiftPack()}, {a->expected(), b->expected()}});
}

void LDepositGiftPackSpec::parseRow(const LSpecsResultSet& row) {
    const double id = row.getFloatField("reward_id", 0);
    // The range is checked before the cast, since converting a double that does not fit an
    // unsigned is undefined. Thus -1 or 5000000000 becomes 0.
    reward_id(id >= 0 && id <= std::numeric_limits<unsigned>::max() ? static_cast<unsigned>(id) : 0);
}

LDepositGiftPackSpec* LDepositGiftPackSpec::getGiftPackById(unsigned id) {
    return findBy(&LDepositGiftPackSpec::id, id);
}

LDepositGiftPackSpec* LDepositGiftPackSpec::getGiftPackByRewardId(unsigned rewardId) {
    return findBy(&LDepositGiftPackSpec::reward_id, rewardId);
}

LDepositGiftPackSpec* LDepositGiftPackSpec::getFirstPayGiftPack() {
    return findBy(&LDepositGiftPackSpec::is_first_pay, true);
}

Array<LDepositGiftPackSpec> LDepositGiftPackSpec::getGiftPacksSorted() {
    return specs::sorted(selectBy(&LDepositGiftPackSpec::is_first_pay, false), compareGiftPack);
}

bool LDepositGiftPackSpec::isAvailable() {
    // False only when every pack is both earned and received, which includes an empty table.
    return find([](auto* pack) { return !pack->isCanReceive() || !pack->isReceiveGiftPack(); }) != nullptr;
}

bool LDepositGiftPackSpec::isReceiveAllGiftPack() {
    const auto earned = select([](auto* pack) { return pack->isCanReceive(); });
    // Packs not yet earned do not count: with two of three packs earned and both received this is
    // true, while isAvailable is true as well. With nothing earned it is false.
    return !earned.empty() && !earned.find([](auto* pack) { return !pack->isReceiveGiftPack(); });
}

bool LDepositGiftPackSpec::isReceiveFirstPayGiftPack() {
    const auto* pack = getFirstPayGiftPack();
    return pack && pack->isReceiveGiftPack();
}

bool LDepositGiftPackSpec::isReceiveGiftPack() const {
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return achievements && achievements->receiv_deposit_giftpack().contains(id());
}

bool LDepositGiftPackSpec::isCanReceive() const {
    // The first-purchase pack ignores expected and looks only at whether the player has paid.
    if (is_first_pay()) {
        LUser* player = LMemory::SharedInstance()->hostProfile();
        return player && player->isPaid();
    }
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return achievements && achievements->total_cash_deposit() >= static_cast<unsigned>(expected());
}

void LDepositGiftPackSpec::parsePreviews(const std::string& text) {
    // Starts from empty lists, so that a second call does not add to the first one's values.
    previews(Previews{});
    for (const std::string& piece : mlib::split_string(text, ";")) {
        const auto parts = mlib::split_string(piece, ",");
        if (parts.size() < 2) continue;
        // "m,12;cash,500;x,3" puts 12 in cards and 500 in cash, and drops the unknown kind x.
        if (auto* list = listOfKind(previews(), parts[0])) list->push_back(specs::toUnsigned(parts[1]));
    }
}
