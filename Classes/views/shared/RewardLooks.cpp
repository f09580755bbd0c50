/*
 * Turns a reward into what an icon draws and into a name, without touching any node. Both paths
 * sort a reward in the same order: first a random item, then a currency from the fixed table, then
 * a switch on the type that reads the context or looks a row up by value. `LookBuilder` starts
 * from the default `SmallIconLook` and fills in fields as it learns them, so whatever it cannot
 * resolve keeps the defaults. In collection mode it also compares items with the player's
 * achievements and may hide the picture.
 */
#include "Classes/views/shared/RewardLooks.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/Names.h"
#include "Classes/views/shared/CardShine.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

namespace {

// The last column marks amounts counted in days, which `build` does not print as a number. The
// names go through `mlib::tr` in `reward_name`, so changing a text here changes what is looked up.
constexpr CurrencyLook CURRENCIES[] = {
    {LReward::Cash, "金币", "images/diamond_spt.jpg", "misc_cash_l.png"},
    {LReward::Coin, "银币", "images/gold_spt.jpg", "misc_coin_l.png"},
    {LReward::Badge, "勋章", "icon_badge_spt.jpg", "icon_badge_m.png"},
    {LReward::Energy, "体力", "icon_energy_spt.jpg", "icon_energy_m.png"},
    {LReward::VipDays, "VIP", "misc_vip.png", "misc_vip_m.png", true},
    {LReward::SpiritSoul, "能量", "icon_soul_spt.jpg", "icon_soul_m.png"},
    {LReward::BraveBadge, "试练勋章", "brave_badge_s.png", "brave_badge_m.png"},
    {LReward::MonthCardDays, "月卡", "misc_month_card.png", "misc_month_card_m.png", true},
    {LReward::Moon, "月之币", "icon_moon_spt.jpg", "icon_moon_m.png"},
    {LReward::PeakBadge, "巅峰勋章", "icon_peakbadge_spt.jpg", "icon_peakbadge_m.png"},
    {LReward::Renown, "声望", "icon_renown_spt.jpg", "icon_renown_m.png"},
};

/// Works out the look of one reward. What has no table row keeps the plain frame and no picture.
class LookBuilder {
public:
    // Keeps a reference to the reward, which therefore has to outlive the builder;
    // `small_icon_look` uses the builder as a temporary within one expression.
    LookBuilder(const LReward& reward, bool isCollectionMode) : reward(reward), isCollectionMode(isCollectionMode) {}

    // Meant for one call per builder, since `look` collects the results and is not reset.
    SmallIconLook build(bool showsCurrencyAmount) {
        look.isCharacter = reward.type() == LReward::Card;
        // Has to come before `addItem`: with value 0 and no context, a random item gives the
        // lookups there nothing to work with.
        if (is_random_reward(reward)) {
            addRandomItem();
        } else if (const auto* currency = currency_look(reward.type())) {
            look.picture = currency->smallPicture;
            // With amounts asked for, 50 energy gives "50", while 50 coins or 30 VIP days leave
            // `amount` empty.
            if (showsCurrencyAmount && !currency->isDays && reward.type() != LReward::Coin)
                look.amount = std::to_string(reward.value());
        } else {
            addItem();
        }
        // Runs last so that the question mark replaces the picture a branch has already set; the
        // star and the other fields stay.
        if (look.isUndiscovered) look.picture = "misc_question.png";
        return look;
    }

private:
    // For a random item `param` holds the star: 4 colours the frame for star 4 and picks the
    // matching question mark, and 0 leaves the default look.
    void addRandomItem() {
        if (reward.param() == 0) return;
        look.star = reward.param();
        look.picture = lutils::get_questionmark_sprite_by_star(reward.type(), reward.param());
        look.isCutToMask = look.isCharacter;
    }

    void addItem() {
        // A type without a case keeps the default look. A quest contributes its star alone.
        switch (reward.type()) {
            case LReward::Card: return addCollectible(cast<LUserCard>(reward.context()));
            case LReward::Equip: return addCollectible(reward.equipItem());
            case LReward::Prop: return addProp();
            case LReward::Spirit: return addSpirit();
            case LReward::Mount: return addMount();
            case LReward::ShopItem: return addShopItem();
            case LReward::OwnedGem: return addOwnedProp();
            case LReward::Quest:
                if (auto* quest = cast<LQuestSpec>(reward.context())) look.star = quest->star();
                return;
        }
    }

    /// A character card or an equipment item.
    template <class Item>
    void addCollectible(Item* item) {
        if (!item || !item->cardSpec()) return;
        addStarred(item->star(), item->srcSmall());
        look.shines = item->star() == CardShine::STAR;
        look.canBeGray = true;
        // `isMissingFrom` is false outside collection mode, so the two flags below are set only
        // there, and exactly one of them: a held fragment wins over the question mark.
        if (!isMissingFrom(&LUserAchievements::collection, item->cardId())) return;
        look.isOnlyFragment = LMemory::SharedInstance()->hasFragment(item->cardId());
        look.isUndiscovered = !look.isOnlyFragment;
    }

    void addProp() {
        const LPropSpec* row = prop_row_of(reward);
        if (!row) return;
        look.star = row->star();
        // `param` is the count here, shown from 2 up: 1 leaves `amount` empty and 3 gives "3".
        if (reward.param() >= 2) look.amount = std::to_string(reward.param());
        if (row->family() == LPropSpec::FAMILY_CARD_FRAGMENT) {
            // The fragment borrows the small picture of a card made from its target. With no
            // target the picture stays empty, yet the character flags and the fragment mask are
            // still set.
            if (auto* target = fragment_target_of(*row)) look.picture = LUserCard::create(target)->srcSmall();
            look.isCharacter = look.isCutToMask = true;
            look.masks = ICON_MASK_FRAGMENT;
        } else {
            look.picture = row->srcSmall();
            look.masks = row->maskFlags();
            // Only a prop without mask bits may be dimmed.
            look.canBeGray = look.masks == 0;
        }
    }

    void addSpirit() {
        const auto* spirit = cast<LUserSpirit>(reward.context());
        if (!spirit || !spirit->cardSpec()) return;
        addStarred(spirit->cardSpec()->star(), spirit->srcSmall());
        look.isUndiscovered = isMissingFrom(&LUserAchievements::spiritCollection, spirit->spirit_id());
    }

    // The context may be an owned mount or a bare table row. A valid owned mount shows its own
    // star and picture; otherwise those of the row are used, without shine.
    void addMount() {
        const auto* mount = cast<LUserMount>(reward.context());
        const LMountSpec* row = mount ? mount->mountSpec() : cast<LMountSpec>(reward.context());
        if (!row) return;
        if (mount && mount->isValid()) {
            addStarred(mount->getStar(), mount->srcSmall());
            look.shines = !isCollectionMode && look.star == CardShine::STAR;
        } else {
            addStarred(row->star(), row->srcSmall());
        }
        // Collected mounts are matched by the row's id, whichever form the context has.
        look.isUndiscovered = isMissingFrom(&LUserAchievements::mountCollection, row->id());
    }

    // `value` is the shop item's id. Neither the star display nor dimming is switched on for it.
    void addShopItem() {
        const auto* item = LShopConfigSpec::getItemById(reward.value());
        if (!item) return;
        look.star = item->star();
        look.picture = item->imagePath();
        look.masks = item->maskFlags();
    }

    void addOwnedProp() {
        auto* prop = cast<LUserProp>(reward.context());
        const LPropSpec* row = prop ? prop->getProp() : nullptr;
        if (!row) return;
        look.star = row->star();
        look.picture = row->srcSmall();
        look.canBeGray = true;
    }

    // The only place that turns `showsStars` on, so types that bypass it colour the frame without
    // showing stars.
    void addStarred(unsigned star, std::string picture) {
        look.star = star;
        look.picture = std::move(picture);
        look.showsStars = true;
    }

    /// Never outside collection mode.
    template <class Ids>
    bool isMissingFrom(Property<Ids> LUserAchievements::*collection, unsigned id) const {
        if (!isCollectionMode) return false;
        const LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
        // Without an achievements object, each item counts as missing.
        if (!achievements) return true;
        const Ids& ids = (achievements->*collection)();
        return std::find(ids.begin(), ids.end(), id) == ids.end();
    }

    const LReward& reward;
    const bool isCollectionMode;
    SmallIconLook look;
};

// Lets callers pass an unchecked lookup result: a null row gives an empty name.
template <class Row>
std::string nameOf(const Row* row) {
    return row ? std::string(row->name()) : std::string();
}

}  // namespace

// The result points into the static table, so it stays valid and must not be freed.
const CurrencyLook* currency_look(unsigned type) {
    for (const CurrencyLook& currency : CURRENCIES)
        if (currency.type == type) return &currency;
    return nullptr;
}

SmallIconLook small_icon_look(const LReward& reward, bool isCollectionMode, bool showsCurrencyAmount) {
    return LookBuilder(reward, isCollectionMode).build(showsCurrencyAmount);
}

// Relies on the types from Card to Prop being a contiguous run of numbers. Value 0 alone is not
// enough: a context means that the item is already known.
bool is_random_reward(const LReward& reward) {
    const bool canBeRandom = reward.type() >= LReward::Card && reward.type() <= LReward::Prop;
    return canBeRandom && reward.value() == 0 && !reward.context();
}

// Tries the forms in turn: a prop row as context, a card whose spec is a prop row, then `value` as
// the id. A card in the context settles the matter, so a null from its cast does not fall back to
// the id.
LPropSpec* prop_row_of(const LReward& reward) {
    if (reward.type() != LReward::Prop) return nullptr;
    if (auto* row = cast<LPropSpec>(reward.context())) return row;
    if (auto* card = cast<LUserCard>(reward.context())) return cast<LPropSpec>(card->cardSpec());
    return LPropSpec::getPropById(reward.value());
}

// The target's id is stored as text in `property`: "1203" looks up card 1203.
LMainSpec* fragment_target_of(const LPropSpec& prop) {
    if (prop.family() != LPropSpec::FAMILY_CARD_FRAGMENT) return nullptr;
    return LMainSpec::getCardById(mlib::value_from_string<unsigned>(prop.property()));
}

std::string reward_name(const LReward& reward) {
    if (is_random_reward(reward)) return lutils::get_questionmark_name_by_star(reward.type(), reward.param());
    if (const auto* currency = currency_look(reward.type())) return mlib::tr(currency->name);
    engine::Object* context = reward.context();
    switch (reward.type()) {
        case LReward::Card: return cast<LUserCard>(context) ? nameOf(cast<LUserCard>(context)->mainSpec()) : "";
        case LReward::Equip: return nameOf(reward.equipItem());
        case LReward::Prop: return nameOf(prop_row_of(reward));
        case LReward::Spirit: return cast<LUserSpirit>(context) ? nameOf(cast<LUserSpirit>(context)->cardSpec()) : "";
        case LReward::Mount:
            // Only an owned mount is read from the context; otherwise `value` is taken as the
            // row's id.
            if (auto* mount = cast<LUserMount>(context)) return nameOf(mount->mountSpec());
            return nameOf(LMountSpec::getMountSpecById(reward.value()));
        default: return "";
    }
}
