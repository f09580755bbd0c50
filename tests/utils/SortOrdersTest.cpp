/*
 * Checks the comparison functions that order cards, gems, props, mounts, guild members, friends
 * and bosses. Each test builds a few entries whose values pull in different directions, sorts them
 * and compares the resulting ids. Every check goes through the fixture's sorted helper, which also
 * makes sure that the starting order has no influence.
 */
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/SortOrders.h"
#include "mlib/c++/mlib_utils.h"
#include "tests/utils/UtilsTest.h"

using namespace lutils;

namespace {

using Ids = std::vector<unsigned>;

class SortOrders : public UtilsTest {
protected:
    // Sorts the list as given and reversed and expects the same ids from both. An order that
    // leaves two entries undecided could pass one way by luck, so a tie needs a further rule.
    // Copies are sorted, which lets a test use the same list for several orders.
    template <class T, class Order, class Id>
    static Ids sorted(const Array<T>& list, Order order, Id id) {
        auto forwards = list.copy(), backwards = list.copy();
        backwards.reverse();
        mlib::sort_ccarray(forwards, order);
        mlib::sort_ccarray(backwards, order);
        EXPECT_EQ(each(forwards, id), each(backwards, id));
        return each(forwards, id);
    }

    // Card id and record id are the same number, so either can serve to break a tie. The card is
    // returned for the few tests that add a mission or a formation.
    LUserCard* addCard(unsigned id, int cap, unsigned star, unsigned level, unsigned kind = LMainSpec::KIND_HERO) {
        auto* row = addRow<LMainSpec>();
        row->cardId(id), row->maxLevel(cap), row->star(star), row->type(kind);
        auto* card = LUserCard::create(row);
        card->recordId(id), card->level(level), card->user_id(PLAYER);
        memory.mainCards().add(card);
        return card;
    }

    Ids cardsBy(auto order) { return sorted(memory.mainCards(), order, &LUserCard::cardId); }
};

TEST_F(SortOrders, Cards) {
    addCard(1, 20, 2, 20);
    addCard(2, 20, 2, 5)->inMission(true);
    addCard(3, 40, 3, 1);
    addCard(4, 40, 3, 1, LMainSpec::KIND_NPC);
    addCard(5, 30, 5, 30)->peakArenaFormationId(2);
    addCard(6, 60, 4, 9)->peakArenaFormationId(1);
    memory.formation(LUserFormation::create());
    memory.formation()->slots({1, 2, 0, 0, 0, 0});
    memory.formation()->captain(2);
    memory.peakArenaSelectFormationIndex(1);
    config.cardsInSellListEnd({5, 1});
    memory.evolveMaterialEnoughCache({{1, true}, {5, false}});

    // Without regard to the team the caps rise 20, 20, 30, 40, 40, 60, and of the two cards at 20
    // the lower level comes first.
    EXPECT_EQ(cardsBy(sort_card_asc), (Ids{2, 1, 5, 3, 4, 6}));
    // Cards 1 and 2 lead because they stand in the formation, then the caps fall from 60 to 30.
    EXPECT_EQ(cardsBy(sort_card_desc), (Ids{1, 2, 6, 4, 3, 5}));
    EXPECT_EQ(cardsBy(sort_main_card_for_equip), (Ids{1, 2, 6, 4, 3, 5}));
    // Here the captain, card 2, goes ahead of card 1.
    EXPECT_EQ(cardsBy(sort_term_card_desc), (Ids{2, 1, 6, 4, 3, 5}));
    EXPECT_EQ(cardsBy(sort_card_mission), (Ids{6, 4, 3, 5, 1, 2}));
    EXPECT_EQ(cardsBy(sort_dreamland_card), (Ids{6, 3, 4, 5, 1, 2}));
    // The stars decide: 5, 4, 3, 3, 2, 2.
    EXPECT_EQ(cardsBy(sort_bag_card_desc), (Ids{5, 6, 4, 3, 1, 2}));
    // Card 6 belongs to formation 1 and goes last in spite of its cap of 60, while card 5 of
    // formation 2 leads.
    EXPECT_EQ(cardsBy(sort_peak_arena_card_desc), (Ids{5, 3, 4, 1, 2, 6}));
    // Cards 5 and 1 are on the list for the end and follow in that order; the others rise by
    // stars.
    EXPECT_EQ(cardsBy(sort_card_sell), (Ids{2, 3, 4, 6, 5, 1}));
    // Card 1 has its materials and moves to the front despite two stars. The rest fall by stars,
    // with 5 first.
    EXPECT_EQ(cardsBy(sort_card_evolve), (Ids{1, 5, 6, 4, 3, 2}));
    config.cardsInSellListEnd({});
}

TEST_F(SortOrders, GemsThatCanBeFusedComeFirst) {
    Array<LUserProp> gems;
    // The levels are texts but have to be compared as numbers, since "10" would come before "2" as
    // text.
    for (auto [id, level, amount] : {std::tuple{1, "2", 4}, {2, "10", 3}, {3, "2", 9}, {4, "3", 4}}) {
        auto* row = addRow<LPropSpec>();
        row->prop_id(id), row->property(level);
        gems.add(LUserProp::create(id, amount));
    }
    // The name propId is overloaded, so the cast picks the getter that takes no argument.
    const auto id = static_cast<unsigned (LUserProp::*)() const>(&LUserProp::propId);
    // Gem 2 has the highest level but only three pieces and goes last. Gem 4 leads by level, then
    // 9 pieces stand before 4.
    EXPECT_EQ(sorted(gems, sort_gem_fuse, id), (Ids{4, 3, 1, 2}));
    EXPECT_EQ(sorted(gems, sort_gem_mount, id), (Ids{2, 4, 1, 3}));
}

TEST_F(SortOrders, ThePlayerLeadsTheMemberListThenTheRoles) {
    memory.userId(PLAYER);
    Array<LGuildMember> members;
    for (auto [id, role, given] : {std::tuple{1, 0, 90}, {2, 1, 5}, {3, 11, 1}, {4, 10, 0}, {5, 1, 8}, {7, 1, 0}}) {
        members.add(LGuildMember::create());
        members.last()->userId(id), members.last()->role(role), members.last()->totalContribution(given);
    }
    // Player 7 comes first whatever the role. The roles then run 10, 11, 1, 0, which is not
    // numeric order, and contribution counts only within a role: the 90 of member 1 does not help.
    EXPECT_EQ(sorted(members, sort_guild_member, &LGuildMember::userId), (Ids{7, 4, 3, 5, 2, 1}));
}

TEST_F(SortOrders, Mounts) {
    Array<LUserMount> mounts;
    for (auto [id, talent, rider] : {std::tuple{1, 500, 0}, {2, 300, 9}, {3, 900, 0}, {4, 500, 0}}) {
        mounts.add(LUserMount::create());
        mounts.last()->recordId(id), mounts.last()->talent(talent), mounts.last()->main(rider);
    }
    // The mount with a rider leads, then talent falls. Mounts 1 and 4 tie at 500, and the higher
    // id comes first in all four orders.
    EXPECT_EQ(sorted(mounts, sort_mount_for_train, &LUserMount::recordId), (Ids{2, 3, 4, 1}));
    // Talent rises here, but the ridden mount goes last although its 300 is the lowest.
    EXPECT_EQ(sorted(mounts, sort_mount_for_breakdown, &LUserMount::recordId), (Ids{4, 1, 3, 2}));
    EXPECT_EQ(sorted(mounts, sort_mount_for_inherit, &LUserMount::recordId), (Ids{2, 4, 1, 3}));
    EXPECT_EQ(sorted(mounts, sort_mount_for_inherited, &LUserMount::recordId), (Ids{3, 4, 1, 2}));
}

TEST_F(SortOrders, CardsForDefenceInfluenceAndFeeding) {
    addCard(1, 20, 2, 20);
    addCard(2, 40, 3, 1);
    addCard(3, 40, 3, 9);
    addCard(4, 30, 5, 1);
    memory.formation(LUserFormation::create());
    memory.formation()->slots({1, 4, 0, 0, 0, 0});
    memory.formation()->captain(1);
    memory.defenceFormation(LUserFormation::create());
    memory.defenceFormation()->slots({2, 4, 0, 0, 0, 0});
    memory.defenceFormation()->captain(4);
    config.cardsInUpgradeListEnd({3, 1});

    // Uses the defence team: captain 4, then member 2, then the others by cap.
    EXPECT_EQ(cardsBy(sort_defence_band_card), (Ids{4, 2, 3, 1}));
    // Uses the main team, captain 1 before 4. Outside it level 9 stands before level 1.
    EXPECT_EQ(cardsBy(sort_card_for_influence), (Ids{1, 4, 3, 2}));
    // Card 1 is on the list for the end but stays near the front with the team; only card 3 is
    // moved back.
    EXPECT_EQ(cardsBy(sort_card_for_skill_upgrade), (Ids{4, 1, 2, 3}));
    // The team gives no protection here, so 3 and 1 close the list in the listed order.
    EXPECT_EQ(cardsBy(sort_card_material), (Ids{4, 2, 3, 1}));
}

TEST_F(SortOrders, PropsByRankThenByAmount) {
    Array<LUserProp> props;
    for (auto [id, family, rank, amount] : {std::tuple{1, 5, 2, 1}, {2, 5, 2, 8}, {3, 9, 3, 1}, {4, 5, 1, 1}}) {
        auto* row = addRow<LPropSpec>();
        row->prop_id(id), row->family(family), row->rank(rank);
        props.add(LUserProp::create(id, amount));
    }
    const auto id = static_cast<unsigned (LUserProp::*)() const>(&LUserProp::propId);
    // Rank rises in both of the first two orders; they differ only at rank 2, where the amounts 1
    // and 8 change places.
    EXPECT_EQ(sorted(props, sort_prop_asc, id), (Ids{4, 1, 2, 3}));
    EXPECT_EQ(sorted(props, sort_prop, id), (Ids{4, 2, 1, 3}));
    // The higher family, 9, comes first. Within family 5 rank rises, and the larger amount breaks
    // the tie.
    EXPECT_EQ(sorted(props, sort_prop_with_family, id), (Ids{3, 4, 2, 1}));
}

TEST_F(SortOrders, FriendsAndTheirBosses) {
    Array<LOtherUser> friends;
    Array<LUserWorldBossStatus> bosses;
    for (auto [id, first, second] : {std::tuple{1, 0, 9}, {2, 30, 5}, {3, 0, 20}}) {
        friends.add(LOtherUser::create());
        friends.last()->userId(id), friends.last()->energy(first), friends.last()->level(second);
        bosses.add(make<LUserWorldBossStatus>());
        bosses.last()->userId(id), bosses.last()->cdTime(first), bosses.last()->hpLeft(second);
    }
    // Friend 2 has energy and leads despite the lowest level; the others follow from level 20 to
    // 9.
    EXPECT_EQ(sorted(friends, sort_friend, &LOtherUser::userId), (Ids{2, 3, 1}));
    // Bosses without a waiting time come first, the weaker one ahead. Number 2 has the fewest
    // points left but waits 30, so it is last.
    EXPECT_EQ(sorted(bosses, sort_attack_record, &LUserWorldBossStatus::userId), (Ids{1, 3, 2}));
}

}  // namespace
