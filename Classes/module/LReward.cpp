/*
 * Builds rewards from JSON, preview texts, owned items or table rows, then answers how to name,
 * count, announce and open them. A reward pairs a type with a value, which is an id for items and
 * the quantity for currencies, and a context object that carries the item itself. The context may
 * be an owned item, a bare table row or null, and the route of creation decides which. The readers
 * therefore cast it and cope with a mismatch.
 */
#include "Classes/module/LReward.h"

#include <algorithm>

#include "Classes/module/CardRules.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/module/ScreenHooks.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

namespace {

// The words of preview texts. The random kinds "rm", "re" and "rg" are absent because
// `parsePreviewReward` handles them before it looks here.
constexpr std::pair<const char*, LReward::Type> KIND_WORDS[] = {
    {"m", LReward::Card},
    {"e", LReward::Equip},
    {"p", LReward::Prop},
    {"spirit", LReward::Spirit},
    {"mount", LReward::Mount},
    {"cash", LReward::Cash},
    {"coin", LReward::Coin},
    {"exp", LReward::Exp},
    {"badge", LReward::Badge},
    {"energy", LReward::Energy},
    {"vip", LReward::VipDays},
    {"spirit_soul", LReward::SpiritSoul},
    {"brave_badge", LReward::BraveBadge},
    {"month_card", LReward::MonthCardDays},
    {"moon", LReward::Moon},
    {"peak_badge", LReward::PeakBadge},
    {"renown", LReward::Renown},
};

// What the new-item pop-up announces, besides mounts and gems.
constexpr unsigned FUNCTION_CARDS[] = {90440, 90450, 90540, 90550};
constexpr unsigned FUNCTION_EQUIPS[] = {90640, 90650};
constexpr unsigned FUNCTION_PROP = 511;
constexpr unsigned FUNCTION_PROP_FAMILY = 51;

template <class Ids>
bool isAmong(unsigned id, const Ids& ids) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool isFunctionProp(unsigned propId) {
    // Within family 51 only prop 511 is announced; elsewhere a prop has to be a gem other than a
    // plain one. An id without a table row is not announced.
    auto* row = LPropSpec::getPropById(propId);
    if (!row) return false;
    if (row->family() == FUNCTION_PROP_FAMILY) return propId == FUNCTION_PROP;
    return LUserProp::isGemFamily(row->family()) && row->family() != LUserProp::PlainGem;
}

/// The item as the server describes it, or null for a type whose description is not read.
engine::Object* describedItem(unsigned type, JsonView json) {
    switch (type) {
        case LReward::Card: return LUserCard::createWithJson(json, LUserCard::CharacterKind);
        case LReward::Equip: return LUserEquipCard::createWithJson(json, LUserCard::EquipKind);
        case LReward::Spirit: return LUserSpirit::createWithJson(json);
        case LReward::Mount: return LUserMount::createWithJson(json);
        default: return nullptr;
    }
}

LReward* previewItem(LSpecsBase* row, unsigned amount) {
    // `create` may refuse the row, in which case the null is passed on.
    auto* reward = LReward::create(row);
    if (reward) reward->amount(amount);
    return reward;
}

LReward* previewSpirit(unsigned spiritId, unsigned level) {
    // For a spirit the second number of the text is its level, not an amount.
    auto* spirit = LUserSpirit::create(LSpiritSpec::getSpiritById(spiritId));
    if (spirit) spirit->level(level);
    return LReward::create(LReward::Spirit, spiritId, spirit);
}

LReward* parsePreviewReward(const std::string& item) {
    auto fields = mlib::split_string(item, ",");
    // Padding to three fields lets short items such as "cash,500" be read without a range check.
    // "m,90440,2" means two of card 90440, and "rm,4" a random card of star 4.
    fields.resize(3);
    const auto& kind = fields[0];
    const auto first = mlib::value_from_string<unsigned>(fields[1]);
    const auto second = mlib::value_from_string<unsigned>(fields[2]);

    if (kind == "rm") return LReward::createRandom(LReward::Card, first);
    if (kind == "re") return LReward::createRandom(LReward::Equip, first);
    if (kind == "rg") return LReward::createRandom(LReward::Prop, first);
    switch (const unsigned type = LReward::typeOfKind(kind)) {
        case LReward::Card: return previewItem(LMainSpec::getCardById(first), second);
        case LReward::Equip: return previewItem(LEquipSpec::getEquipById(first), second);
        case LReward::Prop: return previewItem(LPropSpec::getPropById(first), second);
        case LReward::Spirit: return previewSpirit(first, second);
        case LReward::Mount: return LReward::create(type, first, LMountSpec::getMountSpecById(first));
        // Currencies carry their quantity in the value, so the third field is ignored; a word that
        // is neither item nor currency gives null.
        default: return LReward::isCurrencyType(type) ? LReward::create(type, first) : nullptr;
    }
}

/// A text column of the row behind an owned-item context. A context that is a bare row has no texts.
template <class Read>
std::string itemText(const LReward& reward, Read read) {
    // Accepts whichever row type the context leads to and turns a missing row into empty text.
    const auto of = [&](auto* row) { return row ? std::string(read(*row)) : std::string(); };
    // An `LUserCard` can stand for a character or a prop, so the reward's type decides which row
    // to read.
    if (auto* card = cast<LUserCard>(reward.context())) {
        if (reward.type() == LReward::Card) return of(card->mainSpec());
        if (reward.type() == LReward::Prop) return of(cast<LPropSpec>(card->cardSpec()));
    }
    auto* equip = cast<LUserEquipCard>(reward.context());
    if (equip && reward.type() == LReward::Equip) return of(equip->cardSpec());
    if (auto* mount = cast<LUserMount>(reward.context())) return of(mount->mountSpec());
    return "";
}

}  // namespace

bool LReward::isItemType(unsigned type) {
    return type == Card || type == Equip || type == Prop || type == Spirit || type == Mount;
}

bool LReward::isCurrencyType(unsigned type) {
    // The test follows the order of the enumerators: a type added between `Cash` and `Renown`
    // counts as a currency unless it is excluded here.
    return type >= Cash && type <= Renown && type != Exp && !isItemType(type);
}

unsigned LReward::typeOfKind(const std::string& kind) {
    for (const auto& [word, type] : KIND_WORDS)
        if (kind == word) return type;
    // 0 stands for an unknown word.
    return 0;
}

LReward* LReward::create(unsigned type, unsigned value, engine::Object* context) {
    auto* reward = create();
    reward->type(type);
    reward->value(value);
    reward->context(context);
    return reward;
}

LReward* LReward::create(LUserCard* card) {
    // Cards that are not main cards are refused, so callers must expect null even for a card that
    // exists.
    return card && card->isMainCard() ? create(Card, card->cardId(), card) : nullptr;
}

LReward* LReward::create(LUserEquipCard* equip) {
    return equip ? create(Equip, equip->cardId(), equip) : nullptr;
}

LReward* LReward::create(LUserProp* gem) {
    // The value is the gem's family here, not a prop id.
    return gem && gem->isTypeGem() ? create(OwnedGem, gem->family(), gem) : nullptr;
}

LReward* LReward::create(LUserSpirit* spirit) {
    return spirit ? create(Spirit, spirit->spirit_id(), spirit) : nullptr;
}

LReward* LReward::create(LUserMount* mount) {
    return mount ? create(Mount, mount->mountId(), mount) : nullptr;
}

LReward* LReward::create(LSpecsBase* spec) {
    // The row's class picks the branch. Character, equip and spirit rows are wrapped in a new
    // owned item; the others become the context as they are, a form for which `itemText` finds no
    // text.
    if (auto* row = cast<LMainSpec>(spec)) return create(LUserCard::create(row));
    if (auto* row = cast<LEquipSpec>(spec)) return create(LUserEquipCard::create(row));
    if (auto* row = cast<LSpiritSpec>(spec)) return create(LUserSpirit::create(row));
    if (auto* row = cast<LPropSpec>(spec)) return create(Prop, row->prop_id(), row);
    if (auto* row = cast<LMountSpec>(spec)) return create(Mount, row->id(), row);
    if (auto* row = cast<LShopConfigSpec>(spec)) return create(ShopItem, row->item_id(), row);
    if (auto* row = cast<LQuestSpec>(spec)) return create(Quest, row->quest_id(), row);
    return nullptr;
}

LReward* LReward::createById(unsigned type, unsigned id) {
    // Props are wrapped in an `LUserCard` as well, the form from which `itemText` can read a
    // prop's name. The check keeps a missing row from being wrapped.
    const auto cardOf = [](LSpecsBase* row) { return row ? LUserCard::create(row) : nullptr; };
    switch (type) {
        case Card: return create(type, id, cardOf(LMainSpec::getCardById(id)));
        case Equip: return create(type, id, LUserEquipCard::create(LEquipSpec::getEquipById(id)));
        case Prop: return create(type, id, cardOf(LPropSpec::getPropById(id)));
        case Spirit: return create(type, id, LUserSpirit::create(LSpiritSpec::getSpiritById(id)));
        case Mount: return create(type, id, LUserMount::create(LMountSpec::getMountSpecById(id)));
        // Other types keep the id as their value and have no context.
        default: return create(type, id);
    }
}

LReward* LReward::createRandom(unsigned type, unsigned star) {
    auto* reward = create(type, 0);
    // The star goes into `param` while the value stays 0, since no particular item is chosen yet.
    reward->param(star);
    return reward;
}

LReward* LReward::createWithJson(JsonView json) {
    const unsigned type = json["type"].asUInt();
    const unsigned value = json["value"].asUInt();
    auto* item = json["context"].isObject() ? describedItem(type, json["context"]) : nullptr;
    // A description sent by the server wins, because it holds the item's own state; otherwise the
    // item is rebuilt from the tables by id. Props take the second way even when described, as
    // `describedItem` does not read them.
    auto* reward = item ? create(type, value, item) : createById(type, value);
    reward->param(json["param"].asUInt());
    reward->amount(json["amount"].asUInt());
    return reward;
}

Array<LReward> LReward::parsePreviewRewards(const std::string& text) {
    auto rewards = Array<LReward>::create();
    // The parts are separated by semicolons and keep their order in the result.
    for (const auto& item : mlib::split_string(text, ";")) rewards.add(parsePreviewReward(item));
    return rewards;
}

LUserEquipCard* LReward::equipItem() const {
    auto* item = cast<LUserEquipCard>(context());
    // The equip may be held directly or as an `LUserCard`, which `fromCard` has to convert.
    return item ? item : LUserEquipCard::fromCard(cast<LUserCard>(context()));
}

std::string LReward::getName() const {
    // With a context the name comes from it alone, even if that is empty; the fallbacks below
    // serve rewards without one.
    if (context()) return itemText(*this, [](const auto& row) { return row.name(); });
    if (type() == Cash) return mlib::tr("金币");
    if (type() == Coin) return mlib::tr("银币");
    auto* prop = type() == Prop ? LPropSpec::getPropById(value()) : nullptr;
    return prop ? prop->name() : "";
}

std::string LReward::getDes() const {
    return itemText(*this, [](const auto& row) { return row.desc(); });
}

int LReward::getNum() const {
    // Items count by amount and currencies by value: two of a card give 2, and "cash,500" gives
    // 500. Other types count as 0.
    if (isItemType(type())) return saturated<int>(amount());
    return isCurrencyType(type()) ? saturated<int>(value()) : 0;
}

bool LReward::isFuncCard() const {
    switch (type()) {
        case Card: return isAmong(value(), FUNCTION_CARDS);
        case Equip: return isAmong(value(), FUNCTION_EQUIPS);
        case Prop: return isFunctionProp(value());
        // Mounts are announced whatever their id.
        case Mount: return true;
        default: return false;
    }
}

bool LReward::isFirstObtain(const std::set<unsigned>& knownCards, const std::set<unsigned>& knownProps,
                            const std::vector<unsigned>& knownMounts) const {
    switch (type()) {
        case Card:
        // Cards and equips share one set of known ids.
        case Equip: return !knownCards.contains(value());
        case Prop: return !knownProps.contains(value());
        case Mount: return !isAmong(value(), knownMounts);
        // Types that are not tracked, such as spirits and currencies, do not count as first finds.
        default: return false;
    }
}

void LReward::showDetail(LReward* reward) {
    // A random reward has value 0 and no context, so there is no item to open.
    if (!reward || (reward->value() == 0 && !reward->context())) return;
    auto* context = reward->context();
    switch (reward->type()) {
        case Card:
            if (auto* card = cast<LUserCard>(context)) screens::showCardDetail(card);
            break;
        case Equip:
            if (auto* equip = reward->equipItem()) screens::showEquipDetail(equip);
            break;
        case Prop:
            // Props open by id, so they need a table row but no context.
            if (LPropSpec::getPropById(reward->value())) screens::showPropDetail(reward->value());
            break;
        case Spirit:
            if (auto* spirit = cast<LUserSpirit>(context)) screens::showSpiritDetail(spirit);
            break;
        case Mount:
            // The context is an owned mount or a bare table row, depending on how the reward was
            // made, and each has its own screen call.
            if (auto* mount = cast<LUserMount>(context)) screens::showMountDetail(mount);
            if (auto* row = cast<LMountSpec>(context)) screens::showMountDetail(row);
            break;
        default: break;
    }
}
