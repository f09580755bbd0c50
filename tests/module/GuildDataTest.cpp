/*
 * Checks how guild data read from JSON behaves in the client state: members and roles, technology,
 * badges and summoned bosses. The fixture puts a level 5 guild with id 4 in memory before each
 * test; the tests then load replies, add config rows and read results back through the models.
 * Several models consult memory and config while answering, so that state has to be set before the
 * question is asked. The boss attack test also moves the clock by hand.
 */
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBadge.h"
#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildIconConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GuildData : public support::ClientStateTest {
protected:
    // Later expectations rest on these numbers: the role checks need guild id 4, the founder swap
    // starts from founder 1, and a cooldown of 30 works out as 1800 seconds.
    GuildData() {
        config.guildBossCd(30);
        config.guildBossAtkCost("10,20,50");
        memory.guild(
            parse<LGuild>(R"({"guild_id": 4, "level": 5, "founder": 1, "shrine_level": 7, "research_level": 4})"));
    }

    void addBoss(unsigned level, std::vector<unsigned> materials = {}) {
        auto* row = addRow<LGuildBossSpec>();
        row->family(1);
        row->level(level);
        row->materials(materials);
        config.onAllConfigsLoaded();
    }
};

TEST_F(GuildData, AnotherPlayersCaptainBringsItsGear) {
    // With no nickname in the reply, the name falls back to zu and the random_id. The cards lists
    // are keyed from 1 in array order.
    auto* player =
        parse<LOtherUser>(R"({"random_id": 123, "isVip": true, "card": {"level": 9}, "equips": [{"record_id": 5}],
        "skills": [{"record_id": 6}], "cards": [[{}, {}], [{}]], "guild_techs": [{"type": 11, "level": 2}]})");
    EXPECT_EQ(player->nickname(), "zu123");
    EXPECT_TRUE(player->isVip());
    EXPECT_EQ(player->captainLevel(), 9u);
    EXPECT_EQ(player->captain()->context(), player);
    EXPECT_TRUE(memory.getEquipCard(5) && memory.getUserSkillByRecordId(6));
    EXPECT_EQ(player->cards().at(1).size(), 2u);

    // Without a card the captain is dropped and equip 8 is not registered in memory. Key 2 stays
    // but turns empty, while guild_techs, absent here, keeps its content.
    player->parseJson(json(R"({"equips": [{"record_id": 8}], "cards": [[{}]]})"));
    EXPECT_FALSE(player->captain() || memory.getEquipCard(8));
    EXPECT_EQ(player->cards().at(1).size(), 1u);
    EXPECT_TRUE(player->cards().at(2).empty());
    EXPECT_TRUE(player->guildTechs().get(11));
}

TEST_F(GuildData, ANewMemberOutlivesTheApplication) {
    const Ref<LGuildMember> member =
        LGuildMember::createWithOtherUser(parse<LGuildApplication>(R"({"random_id": 42, "card": {"level": 3}})"));
    // Draining the pool lets go of the parsed application, so the member must hold what it still
    // needs. The captain stays, but its context reads null.
    engine::drainAutoreleasePool();
    EXPECT_EQ(member->nickname(), "zu42");
    EXPECT_EQ(member->realNickname(), "");
    EXPECT_EQ(member->captainLevel(), 3u);
    EXPECT_FALSE(member->captain()->context());
}

TEST_F(GuildData, PermissionsByRole) {
    const auto codesOf = [this](unsigned guildId, GuildRole_t role) {
        auto* member = LUserGuildInfo::create();
        member->guildId(guildId);
        member->role(role);
        std::vector<unsigned> codes;
        // The range runs past 103, the highest code granted, so a code granted by mistake would
        // show up in the list too.
        for (unsigned code = 0; code < 110; ++code) {
            if (memory.guild()->checkPermission(member, code)) codes.push_back(code);
        }
        return codes;
    };
    EXPECT_THAT(codesOf(4, GUILD_ROLE_MEMBER), ElementsAre(21));
    EXPECT_THAT(codesOf(4, GUILD_ROLE_ELITE), ElementsAre(1, 21));
    EXPECT_THAT(codesOf(4, GUILD_ROLE_CONSULTANT), ElementsAre(1, 2, 3, 4, 20, 21, 22, 100, 101, 102, 103));
    EXPECT_THAT(codesOf(4, GUILD_ROLE_FOUNDER), ElementsAre(1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 100, 101, 102, 103));
    EXPECT_THAT(codesOf(5, GUILD_ROLE_FOUNDER), IsEmpty());
}

TEST_F(GuildData, ANewFounderSwapsTheRoles) {
    memory.guildMembers(parseAll<LGuildMember>(R"([{"user_id": 1, "role": 10}, {"user_id": 2, "role": 11}])"));
    // A founder read into another LGuild leaves the member list alone. In the guild held by memory
    // the founder goes from 1 to 2, so member 1 drops to role 0 and member 2 rises to 10.
    parse<LGuild>(R"({"founder": 2})");
    EXPECT_THAT(each(memory.guildMembers(), &LGuildMember::role), ElementsAre(10, 11));
    memory.guild()->parseJson(json(R"({"founder": 2})"));
    EXPECT_THAT(each(memory.guildMembers(), &LGuildMember::role), ElementsAre(0, 10));
}

TEST_F(GuildData, TechnologyIsCappedByTheResearchBuilding) {
    auto* hall = addRow<LGuildConfigSpec>();
    hall->type(LGuildConfigSpec::GREAT_HALL);
    hall->level(5);
    hall->param_2("4");
    for (unsigned level : {0, 4, 6}) addRow<LGuildTechConfigSpec>()->level(level);
    config.onAllConfigsLoaded();

    EXPECT_EQ(LUserGuildTech::getGuildTechConfigSpec(0)->level(), 0u);
    auto* tech = LUserGuildTech::updateItemData(json(R"({"level": 1})"));
    // A repeated update changes the existing object. Its level 6 then yields the row of level 4,
    // the value of both param_2 and research_level here.
    EXPECT_EQ(LUserGuildTech::updateItemData(json(R"({"level": 6})")), tech);
    EXPECT_EQ(LUserGuildTech::getGuildTechConfigSpec(0)->level(), 4u);
    // The one hall row is for level 5, so a level 4 guild gets no spec and callers must expect
    // null.
    memory.guild()->level(4);
    EXPECT_FALSE(LUserGuildTech::getGuildTechConfigSpec(0));
}

TEST_F(GuildData, TheBadgeCatalogue) {
    for (const auto& [id, level, cost] : {std::tuple{1, 5, 0}, {2, 5, 100}, {3, 6, 0}, {4, 9, 100}, {5, 1, 0}}) {
        auto* row = addRow<LGuildIconConfigSpec>();
        row->id(id);
        row->guild_level(level);
        row->cost_diamond(cost);
    }
    // The array lists owned badges, and the repeated 5 changes nothing. State 3 goes to owned
    // badges and to free ones whose level is reached; 2 still costs diamonds, and 3 waits for
    // level 6.
    parse<LGuildBadge>("[5, 5, 4]");
    EXPECT_THAT(each(memory.guildBadgeIds(), &LGuildBadge::state), ElementsAre(3, 2, 1, 3, 3));
    memory.guild()->level(6);
    EXPECT_THAT(each(LGuildBadge::getFreeBadgeAfterUpdateLevelNoAdded(), &LGuildBadge::badgeId), ElementsAre(1, 3));

    memory.guild(nullptr);
    // This replaces the owned list, so 5 falls back to state 1. Without a guild no level is
    // reached.
    parse<LGuildBadge>("[4]");
    EXPECT_THAT(each(memory.guildBadgeIds(), &LGuildBadge::state), ElementsAre(1, 1, 1, 3, 1));
}

TEST_F(GuildData, ABossIsProposedAtTheHighestLevelKilledThatTheGuildMaySummon) {
    addBoss(5);
    auto* altar = LGuildBossStatus::create(0, 1);
    for (const auto& [killed, proposed] : {std::pair{0, 1u}, {3, 3u}, {7, 5u}}) {
        LGuildBossKilledMaxLevel::updateDatas(json(mlib::format_text(R"([{"family": 1, "level": %d}])", killed)));
        altar->selectBoss(1);
        EXPECT_EQ(altar->level(), proposed);
    }
}

TEST_F(GuildData, BossMaterials) {
    addBoss(1, {101, 102, 103, 104, 105});
    auto* boss =
        parse<LGuildBossStatus>(R"({"family": 1, "level": 1, "material_1": 101, "material_2": 9, "nickname_1": "N"})");
    // The JSON numbers slots from 1, the accessors from 0. Slot 1 holds 9 where 102 is wanted, and
    // index 7 is outside the slots.
    EXPECT_TRUE(boss->isMaterialFilled(0));
    EXPECT_FALSE(boss->isMaterialFilled(1) || boss->isMaterialFilled(7) || boss->isAllMaterialsFilled());
    EXPECT_EQ(boss->getNickname(0) + boss->getNickname(7), "Nzu");
    boss->materials({101, 102, 103, 104, 105});
    EXPECT_TRUE(boss->isAllMaterialsFilled());
}

TEST_F(GuildData, BossAttacksCoolDownAndGetDearer) {
    auto* boss = parse<LGuildBossStatus>(mlib::format_text(R"({"status": 2, "hp_left": 1, "end_time": %d,
        "attack_records": {"7": [100, %d, 55, 60], "8": [99, 0, 11, 11], "9": [500]},
        "buy_atk_records": {"7": [1, 1], "8": [0, 7], "9": []}})",
                                                           NOW + 2, NOW - 1799));
    // The comparison is strict, so the record at 99 is left out. Record 9 is later but its short
    // array is padded with zeros, and its zero damage is not listed.
    EXPECT_THAT(boss->getDamagesSince(99), ElementsAre(55));
    EXPECT_THAT(boss->getAtkRecord(9), ElementsAre(500, 0, 0, 0));
    // The second number of a purchase record picks the price: none gives 10, one gives 20, and
    // seven stays at the last price.
    EXPECT_EQ(std::tuple(boss->getNextAtkCost(9), boss->getNextAtkCost(7), boss->getNextAtkCost(8)),
              std::tuple(10u, 20u, 50u));

    EXPECT_EQ(boss->getAtkWaitTime(PLAYER), 1);
    EXPECT_FALSE(boss->canAttack());
    engine::clock::advance(1);
    EXPECT_TRUE(boss->canAttack());
    engine::clock::advance(1);
    EXPECT_TRUE(boss->hasEscaped() && !boss->canAttack());

    // A reply without hp_left makes the boss count as killed. Records merge by player: 7 keeps its
    // total of 60 and 8 now has 4.
    boss->parseJson(json(R"({"status": 2, "attack_records": {"8": [1, 2, 3, 4]}})"));
    EXPECT_TRUE(boss->isKilled() && !boss->hasEscaped());
    EXPECT_EQ(
        boss->getAtkRecord(7)[LGuildBossStatus::TOTAL_DAMAGE] + boss->getAtkRecord(8)[LGuildBossStatus::TOTAL_DAMAGE],
        64u);
}

}  // namespace
