/*
 * Builds the catalogue of guild badges in the client state by joining the badge table with the
 * owned ids and the player's guild. The lookups search that catalogue, so they find nothing until
 * it is built. Each badge's state and used badge id reflect the guild at that moment, so a change
 * of guild data needs setBadgeState again. The ids last parsed are also kept in a static that all
 * badges share.
 */
#include "Classes/module/LGuildBadge.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildIconConfigSpec.h"

namespace {

unsigned heldGuildLevel() {
    // Without a guild the level is 0, so unowned badges that need level 1 or more are locked.
    LGuild* guild = LMemory::SharedInstance()->guild();
    return guild ? guild->level() : 0;
}

LGuildBadge::State stateOf(const LGuildIconConfigSpec* row, bool isOwned) {
    // Ownership is tested first, so an owned badge stays usable below its opening level. An
    // unowned badge that opens at level 5 is locked at level 4; at level 5 it is usable if free
    // and for sale if it costs diamonds.
    if (isOwned) return LGuildBadge::USABLE;
    if (heldGuildLevel() < row->guild_level()) return LGuildBadge::LOCKED;
    return row->cost_diamond() == 0 ? LGuildBadge::USABLE : LGuildBadge::FOR_SALE;
}

}  // namespace

void LGuildBadge::parseJson(JsonView json) {
    parseBadgeIdsPacks(json);
}

void LGuildBadge::parseBadgeIdsPacks(JsonView ownedIds) {
    if (!ownedIds) return;
    const auto ids = ownedIds.asUInts();
    badge_ids({ids.begin(), ids.end()});
    // The static free-badge query has no parsing object to ask, so it reads this copy.
    lastOwnedIds = badge_ids();
    setBadgeState();
}

void LGuildBadge::setBadgeState() {
    auto* memory = LMemory::SharedInstance();
    LGuild* guild = memory->guild();
    auto catalogue = Array<LGuildBadge>::create();
    for (auto* row : LGuildIconConfigSpec::getAllSpec()) {
        auto* badge = create();
        badge->badgeId(row->id());
        badge->imageStr(row->image());
        badge->nameStr(row->name());
        badge->descStr(row->desc());
        badge->guildLevel(row->guild_level());
        badge->costDiamond(row->cost_diamond());
        badge->member_inc(row->member_inc());
        badge->usedBadgeId(guild ? guild->usedBadgeId() : 0);
        // Ownership comes from this object's own ids, so the rebuild has to run on the object that
        // parsed them, not on a badge from the catalogue.
        badge->state(stateOf(row, badge_ids().contains(row->id())));
        catalogue.add(badge);
    }
    memory->guildBadgeIds(catalogue);

    // The limit adds the guild's extra places to the hall's: 30 and 5 give 35. It is 0 without a
    // guild or a hall row.
    LGuildConfigSpec* hall = guild ? guild->getSpec(LGuildConfigSpec::GREAT_HALL) : nullptr;
    memory->totalMemberLimit(hall ? hall->greatHallMemberLimit() + guild->memberIncreasedValue() : 0);
}

LGuildBadge* LGuildBadge::GetBadgeById(unsigned id) {
    return LMemory::SharedInstance()->guildBadgeIds().find([id](auto* badge) { return badge->badgeId() == id; });
}

void LGuildBadge::setSelectedBadgeWithId(unsigned id) {
    // Clears the previous selection as well; an unknown id leaves no badge selected.
    for (auto* badge : LMemory::SharedInstance()->guildBadgeIds()) badge->selected(badge->badgeId() == id);
}

std::string LGuildBadge::getUsedBadgeImageWithId(unsigned id) {
    auto* badge = GetBadgeById(id);
    return badge ? badge->imageStr() : "";
}

Array<LGuildBadge> LGuildBadge::getFreeBadgeAfterUpdateLevelNoAdded() {
    // The set is sorted, so its last element is the highest id; 0 stands for no owned badge.
    const unsigned highestOwned = lastOwnedIds.empty() ? 0 : *lastOwnedIds.rbegin();
    return LMemory::SharedInstance()->guildBadgeIds().filtered([highestOwned](LGuildBadge* badge) {
        const bool isHighestOwned = highestOwned != 0 && badge->badgeId() == highestOwned;
        return badge->costDiamond() == 0 && heldGuildLevel() >= badge->guildLevel() && !isHighestOwned;
    });
}

std::string LGuildBadge::GetBadgeEffect(unsigned id) {
    static const std::pair<const char*, std::set<unsigned>> EFFECTS[] = {
        {"eff_guild_icon_blue_sky_", {29, 34}},  {"eff_guild_icon_blue_", {19, 35}},
        {"eff_guild_icon_orange_", {28, 36}},    {"eff_guild_icon_yellow_", {22, 23, 26, 33}},
        {"eff_guild_icon_green_", {21, 30, 31}}, {"eff_guild_icon_red_", {20, 24, 25, 27, 32}},
    };
    // No id is in two sets, so the order of the rows does not matter.
    for (const auto& [prefix, ids] : EFFECTS) {
        if (ids.contains(id)) return prefix;
    }
    return "";
}
