/*
 * Comparison functions for the game's lists of cards, props, guild members, friends and mounts.
 * Each returns a negative number when the first element belongs before the second, a positive one
 * for the reverse and 0 for a tie. They are written as chains of keys on a small helper, and some
 * chains end in another comparison to share its order. Several also read the shared client memory,
 * for team captains, the selected formation or the evolve cache, so that state must not change
 * during a sort.
 */
#include "Classes/utils/SortOrders.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LInviteFriendCellData.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace lutils {
namespace {

/// Compares two elements key by key. The first key that differs decides, and later ones are not computed.
/// A key is a getter, a property or a function of one element.
template <class T>
class Order {
public:
    // Keeps bare pointers, so an Order should be used up within the expression or function that
    // has the elements.
    Order(T* a, T* b) : a_(a), b_(b) {}

    // A smaller key goes first. Once `result_` is not 0, the key is not even read, which keeps
    // costly keys cheap at the end of a chain.
    template <class Key>
    Order& ascending(Key key) {
        if (result_ == 0) result_ = compare(read(key, a_), read(key, b_));
        return *this;
    }
    template <class Key>
    Order& descending(Key key) {
        // The operands are swapped instead of negating the result, so the element with the larger
        // key goes first.
        if (result_ == 0) result_ = compare(read(key, b_), read(key, a_));
        return *this;
    }
    template <class Flag>
    Order& first(Flag flag) {
        // false is less than true, so descending order puts the elements with the flag in front.
        return descending(flag);
    }
    template <class Flag>
    Order& last(Flag flag) {
        return ascending(flag);
    }
    /// Leaves a tie to another comparison.
    template <class Comparison>
    Order& then(Comparison comparison) {
        // The other comparison gets the elements in this Order's own sequence, so a swapped Order
        // reverses it too.
        if (result_ == 0) result_ = comparison(a_, b_);
        return *this;
    }

    // Implicit, so that a whole chain can be returned as the comparison's int.
    operator int() const { return result_; }

private:
    template <class Key>
    static auto read(Key key, T* element) {
        // A property is a data member that is called like a function. std::invoke on a pointer to
        // it would give the member itself, not its value, hence the separate branch.
        if constexpr (std::is_member_object_pointer_v<Key>)
            return (element->*key)();
        else
            return std::invoke(key, element);
    }
    // Gives -1, 0 or 1. Subtracting the values instead could wrap around for unsigned keys.
    static int compare(auto a, auto b) { return (b < a) - (a < b); }

    T* a_;
    T* b_;
    int result_ = 0;
};

using Card = LUserCard;
using Mount = LUserMount;

constexpr int GEMS_PER_FUSE = 4;

LMemory* memory() {
    return LMemory::SharedInstance();
}

// A card without its table row counts as not an NPC.
bool isNpc(const Card* card) {
    return card->mainSpec() && card->mainSpec()->type() == LMainSpec::KIND_NPC;
}

// Without a team no card is the captain, so this key ties and the next one decides.
auto captainOf(const LUserFormation* team) {
    return [team](const Card* card) { return team && team->captain() == card->recordId(); };
}

// Leaves a tie for cards that match in all four keys; callers that need a settled order add the
// card id.
int byStrength(const Card* a, const Card* b) {
    return Order(a, b)
        .descending(&Card::maxLevel)
        .descending(&Card::star)
        .descending(&Card::form)
        .descending(&Card::level);
}

int byStrengthAndId(const Card* a, const Card* b) {
    return Order(a, b).then(byStrength).first(isNpc).ascending(&Card::cardId);
}

/// A missing piece counts as one that was never upgraded.
bool wearsUpgradedEquipment(const Card* card) {
    for (unsigned slot : Card::EQUIP_SLOTS) {
        const LUserEquipCard* piece = card->getUserEquipByType(slot);
        if (piece && piece->level() > 1) return true;
    }
    return false;
}

// A card in several teams counts for the highest of them, because the tests run from the top rank
// down.
int teamRank(const Card* card) {
    if (card->isInBand()) return 4;
    if (card->isInArenaBand()) return 3;
    if (card->isInPeakArenaBand()) return 2;
    return card->isInMisiionBand() ? 1 : 0;
}

// Null unless both the dreamland record and its current campaign are there; captainOf accepts that
// null.
const LUserFormation* currentDreamlandTeam() {
    const LUserDreamland* dreamland = memory()->dreamland();
    const LCampaignConfigSpec* campaign = memory()->curDreamlandCampaignSpec();
    return dreamland && campaign ? dreamland->formation().get(campaign->campaign_id()) : nullptr;
}

// Holds a reference to the list, so the returned comparison must not outlive it.
auto listedLast(const std::vector<unsigned>& cardIds) {
    return [&cardIds](const Card* a, const Card* b) { return sort_by_vector(a->cardId(), b->cardId(), cardIds); };
}

bool isAtLevelCap(const Card* card) {
    return card->level() >= card->maxLevel();
}

// A sort asks about the same card many times, so the answer is computed once per record id and
// then read from the shared cache. An entry already there is used as it stands, so it has to be
// dropped elsewhere when the materials change.
bool hasEvolveMaterials(Card* card) {
    auto& cache = memory()->evolveMaterialEnoughCache();
    if (!cache.contains(card->recordId()))
        cache[card->recordId()] = memory()->isEvolveMaterialEnoughForCard(card, false);
    return cache[card->recordId()];
}

/// How many of the conditions for evolving hold, each counting only once those before it do.
int evolveReadiness(Card* card) {
    if (!isAtLevelCap(card)) return 0;
    if (!hasEvolveMaterials(card)) return 1;
    return memory()->isEvolveCoinEnough(card) ? 3 : 2;
}

// Record id 0 marks a card that the player does not have.
bool isOwned(const Card* card) {
    return card->recordId() != 0;
}

unsigned idOf(const LUserProp* prop) {
    return prop->propId();
}

int rankOf(const LUserProp* prop) {
    return prop->propSpec() ? static_cast<int>(prop->propSpec()->rank()) : 0;
}

// The level is parsed from the text in the spec's `property`; a gem without a spec counts as level
// 0.
unsigned gemLevel(const LUserProp* gem) {
    return gem->propSpec() ? mlib::value_from_string<unsigned>(gem->propSpec()->property()) : 0;
}

// An explicit ranking, so the order does not rest on the numeric values of the role constants;
// other roles share rank 0.
int roleRank(const LGuildMember* member) {
    switch (member->role()) {
        case GUILD_ROLE_FOUNDER: return 3;
        case GUILD_ROLE_CONSULTANT: return 2;
        case GUILD_ROLE_ELITE: return 1;
        default: return 0;
    }
}

}  // namespace

int sort_card_asc(const Card* a, const Card* b) {
    // The operands are swapped, so byStrength puts the weakest first, and the descending id turns
    // into an ascending one.
    return Order(b, a).then(byStrength).descending(&Card::cardId);
}

int sort_card_desc(const Card* a, const Card* b) {
    // Team members lead, then strength decides, then NPCs go ahead of equals and the lowest card
    // id comes first.
    return Order(a, b).first(&Card::isInBand).then(byStrengthAndId);
}

int sort_main_card_for_equip(const Card* a, const Card* b) {
    // Cards that wear a piece above level 1 come right after the team, ahead of stronger cards
    // without one.
    return Order(a, b).first(&Card::isInBand).first(wearsUpgradedEquipment).then(byStrengthAndId);
}

// Star and form play no part here: after the captain and the team only the level cap and the level
// count.
int sort_card_for_influence(const Card* a, const Card* b) {
    return Order(a, b)
        .first(captainOf(memory()->formation()))
        .first(&Card::isInBand)
        .descending(&Card::maxLevel)
        .descending(&Card::level)
        .first(isNpc)
        .ascending(&Card::cardId);
}

// The highest skill level outweighs team membership, which enters as a graded rank and not as a
// single flag.
int sort_card_for_skill_upgrade(const Card* a, const Card* b) {
    return Order(a, b)
        .descending(&Card::getMaxSkillLevel)
        .descending(teamRank)
        .descending(&Card::star)
        .descending(&Card::form)
        .descending(&Card::level)
        .ascending(&Card::cardId);
}

// Unlike byStrength, the star comes first and the level cap counts only after the level.
int sort_bag_card_desc(const Card* a, const Card* b) {
    return Order(a, b)
        .descending(&Card::star)
        .descending(&Card::form)
        .descending(&Card::level)
        .descending(&Card::maxLevel)
        .first(isNpc)
        .ascending(&Card::cardId);
}

int sort_card_equip(const Card* a, const Card* b) {
    return Order(a, b)
        .descending(&Card::maxLevel)
        .descending(&Card::star)
        .descending(&Card::level)
        .ascending(&Card::cardId);
}

int sort_term_card_desc(const Card* a, const Card* b) {
    return Order(a, b).first(captainOf(memory()->formation())).then(sort_card_desc);
}

int sort_defence_band_card(const Card* a, const Card* b) {
    return Order(a, b).first(captainOf(memory()->defenceFormation())).first(&Card::isInArenaBand).then(byStrengthAndId);
}

int sort_brave_arena_card(const LUserBraveArenaSelfCard* a, const LUserBraveArenaSelfCard* b) {
    using Entry = LUserBraveArenaSelfCard;
    // The dead go to the end whatever their team; among the rest, team members lead, with the
    // captain in front.
    const int byPlace = Order(a, b).last(&Entry::isDead).first(&Entry::isInBand).first(&Entry::isCaptain);
    // The cards are compared only when both exist; otherwise the place alone decides, and that may
    // be a tie.
    if (byPlace != 0 || !a->user_card() || !b->user_card()) return byPlace;
    return Order<const Card>(a->user_card(), b->user_card()).then(byStrength).ascending(&Card::cardId);
}

int sort_dreamland_card(const Card* a, const Card* b) {
    return Order(a, b).first(&Card::isInDreamlandBand).first(captainOf(currentDreamlandTeam())).then(sort_card_equip);
}

int sort_peak_arena_card_desc(const Card* a, const Card* b) {
    const unsigned selected = memory()->peakArenaSelectFormationIndex();
    const LUserPeakArena* record = memory()->userPeakArena();
    return Order(a, b)
        .first(captainOf(record ? record->formationAt(selected) : nullptr))
        .first([&](const Card* card) { return card->peakArenaFormationId() == selected + 1; })
        .ascending(&Card::peakArenaFormationId)
        .then(byStrength)
        .ascending(&Card::cardId);
}

int sort_card_mission(const Card* a, const Card* b) {
    return byStrengthAndId(a, b);
}

// Sets out the weakest cards first and keeps the configured ids to the end. At equal level cap and
// level, the card with the higher price comes earlier.
int sort_card_sell(const Card* a, const Card* b) {
    return Order(a, b)
        .then(listedLast(LConfig::sharedInstance()->cardsInSellListEnd()))
        .ascending(&Card::maxLevel)
        .ascending(&Card::level)
        .descending(&Card::price)
        .ascending(&Card::star)
        .ascending(&Card::form)
        .last(isNpc)
        .ascending(&Card::cardId);
}

// As for selling, the configured ids go last, but within one level cap the cards that give the
// most experience lead.
int sort_card_material(const Card* a, const Card* b) {
    return Order(a, b)
        .then(listedLast(LConfig::sharedInstance()->cardsInUpgradeListEnd()))
        .ascending(&Card::maxLevel)
        .descending(&Card::expValue)
        .ascending(&Card::star)
        .ascending(&Card::form)
        .last(isNpc)
        .ascending(&Card::cardId);
}

// Ids missing from the list get position -1 and so come before the listed ones, which keep the
// list's order. With the list {7, 9}, the ids 9, 5, 7 sort as 5, 7, 9.
int sort_by_vector(unsigned a, unsigned b, const std::vector<unsigned>& list) {
    const auto position = [&](const unsigned* id) {
        const auto found = std::find(list.begin(), list.end(), *id);
        return found == list.end() ? -1 : found - list.begin();
    };
    return Order(&a, &b).ascending(position);
}

// Takes cards that are not const because working out the readiness needs them so; it may also fill
// the evolve cache.
int sort_card_evolve(Card* a, Card* b) {
    return Order(a, b).descending(evolveReadiness).descending(&Card::maxLevel).first(isNpc).ascending(&Card::cardId);
}

// The first key groups busy cards with those not owned; the last one then puts the owned cards of
// that group ahead. There is no id key, so similar cards tie.
int sort_evolve_material(const Card* a, const Card* b) {
    return Order(a, b)
        .first([](const Card* card) { return card->isBusy() || !isOwned(card); })
        .first(&Card::locked)
        .first(&Card::isInBand)
        .first(&Card::isInArenaBand)
        .first(&Card::isInPeakArenaBand)
        .first(&Card::isInMisiionBand)
        .first(isOwned);
}

int sort_prop_asc(const LUserProp* a, const LUserProp* b) {
    return Order(a, b).ascending(rankOf).ascending(idOf);
}

int sort_prop(const LUserProp* a, const LUserProp* b) {
    return Order(a, b).ascending(rankOf).descending(&LUserProp::amount);
}

// The family outweighs the rank, so props of one family stay together.
int sort_prop_with_family(const LUserProp* a, const LUserProp* b) {
    return Order(a, b).descending(&LUserProp::family).then(sort_prop);
}

int sort_gem_fuse(const LUserProp* a, const LUserProp* b) {
    return Order(a, b)
        .first([](const LUserProp* gem) { return gem->amount() >= GEMS_PER_FUSE; })
        .descending(gemLevel)
        .descending(&LUserProp::amount)
        .ascending(idOf);
}

int sort_gem_mount(const LUserProp* a, const LUserProp* b) {
    return Order(a, b).descending(gemLevel).ascending(idOf);
}

// The player's own entry is on top regardless of role, and the user id settles what is still
// equal.
int sort_guild_member(const LGuildMember* a, const LGuildMember* b) {
    return Order(a, b)
        .first([](const LGuildMember* member) { return member->userId() == memory()->userId(); })
        .descending(roleRank)
        .descending(&LGuildMember::totalContribution)
        .descending(&LGuildMember::level)
        .descending(&LGuildMember::captainLevel)
        .ascending(&LGuildMember::userId);
}

// Brings the applications of one user together, with the newest of them first.
int sort_guild_applications(const LGuildApplication* a, const LGuildApplication* b) {
    return Order(a, b).ascending(&LGuildApplication::userId).then(sort_guild_apply_by_time);
}

int sort_guild_apply_by_time(const LGuildApplication* a, const LGuildApplication* b) {
    return Order(a, b).descending(&LGuildApplication::timestamp);
}

int sort_friend(const LOtherUser* a, const LOtherUser* b) {
    return Order(a, b)
        .descending(&LOtherUser::energy)
        .descending(&LOtherUser::level)
        .descending(&LOtherUser::captainLevel)
        .ascending(&LOtherUser::userId);
}

int sort_attack_record(const LUserWorldBossStatus* a, const LUserWorldBossStatus* b) {
    return Order(a, b).ascending(&LUserWorldBossStatus::cdTime).ascending(&LUserWorldBossStatus::hpLeft);
}

int sort_invite_amount_asc(const LInviteFriendCellData* a, const LInviteFriendCellData* b) {
    return Order(a, b).ascending(&LInviteFriendCellData::inviteAmount);
}

int sort_mount_for_train(const Mount* a, const Mount* b) {
    return Order(a, b)
        .first(&Mount::isInBand)
        .first(&Mount::isEquiped)
        .descending(&Mount::bkth_level)
        .descending(&Mount::talent)
        .descending(&Mount::getFinalSpeed)
        .descending(&Mount::recordId);
}

int sort_mount_for_breakthrough(const Mount* a, const Mount* b) {
    return sort_mount_for_train(a, b);
}

// Nearly the reverse of the training order, so mounts in use go last and weak ones first; the
// record id stays descending in both.
int sort_mount_for_breakdown(const Mount* a, const Mount* b) {
    return Order(a, b)
        .last(&Mount::isInBand)
        .last(&Mount::isEquiped)
        .ascending(&Mount::talent)
        .ascending(&Mount::getFinalSpeed)
        .ascending(&Mount::bkth_level)
        .descending(&Mount::recordId);
}

int sort_mount_for_inherit(const Mount* a, const Mount* b) {
    return Order(a, b)
        .ascending(&Mount::talent)
        .descending(&Mount::getFinalSpeed)
        .descending(&Mount::bkth_level)
        .descending(&Mount::recordId);
}

// Differs from sort_mount_for_inherit in speed and bkth_level, which ascend here and descend
// there; talent is reversed as well.
int sort_mount_for_inherited(const Mount* a, const Mount* b) {
    return Order(a, b)
        .descending(&Mount::talent)
        .ascending(&Mount::getFinalSpeed)
        .ascending(&Mount::bkth_level)
        .descending(&Mount::recordId);
}

// Leaves out the team and equipped flags, and lets speed outweigh talent, the other way round from
// training.
int sort_mount_for_inband(const Mount* a, const Mount* b) {
    return Order(a, b)
        .descending(&Mount::bkth_level)
        .descending(&Mount::getFinalSpeed)
        .descending(&Mount::talent)
        .descending(&Mount::recordId);
}

}  // namespace lutils
