/*
 * Builds the guild boss requests and stores what comes back: the boss list, the highest levels
 * killed, notices and battle results. Status, fight and attack purchase replies all carry
 * "bosses", which replaces the stored list as a whole, while rankings go through listAsContext.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossRank.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/network/Replies.h"

using namespace replies;

namespace {

void readBosses(const Reply& reply) {
    memory().guildBosses(reply["bosses"].objects<LGuildBossStatus>());
}

}  // namespace

LHttpRequest* LMessageCenter::getGuildBossesStatus(unsigned guildId) {
    return createRequest("guildboss", "get_guild_bosses_status")->with("g", guildId)->onReply([](Reply& reply) {
        readBosses(reply);
        LGuildBossKilledMaxLevel::updateDatas(reply["guild_boss_kill_mxlvs"]);
        LUserGuildBossNotify::updateDatas(reply["user_guild_boss_notify"]);
    });
}

LHttpRequest* LMessageCenter::fightGuildBoss(unsigned altar) {
    // A main formation must exist, because it is dereferenced without a check. Its values are read
    // while the request is built, so later changes to the team do not affect this fight.
    const LUserFormation* team = mainFormation();
    return createRequest("guildboss", "fight_guild_boss")
        ->with("a", altar)
        ->with("f", team->friendUserId())
        ->with("fpos", team->friendPos())
        ->with("band", team->getBandParam())
        ->with("c", memory().isAtkGuildBossByCash())
        ->onReply([](Reply& reply) {
            readBattle(reply);
            // The boss just fought is parsed from its own key and becomes the selection, apart
            // from the list replaced next.
            memory().selectGuildBoss(LGuildBossStatus::createWithJson(reply["cur_boss"]));
            readBosses(reply);
            LGuildBossKilledMaxLevel::updateItemData(reply["boss_kill_mxlv"]);
            readPartners(reply);
            memory().hostProfile(LUser::createWithJson(reply["user"]));
        });
}

LHttpRequest* LMessageCenter::buyGuildBossAtk(unsigned altar) {
    return createRequest("guildboss", "buy_attack")->with("a", altar)->onReply([](Reply& reply) {
        // The reply holds the balance after the purchase, so it is assigned and not subtracted.
        player()->cash(reply["cash"].asInt());
        readBosses(reply);
    });
}

LHttpRequest* LMessageCenter::getGuildBossRanks(unsigned guildId, unsigned altar) {
    return createRequest("guildboss", "get_guild_boss_ranks")
        ->with("g", guildId)
        ->with("a", altar)
        ->onReply(listAsContext<LGuildBossRank>("ranks"));
}
