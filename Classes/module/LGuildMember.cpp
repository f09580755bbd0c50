/*
 * Fills a guild member from JSON, or builds one by copying the fields shared with another user.
 */
#include "Classes/module/LGuildMember.h"

#include "Classes/module/LUserCard.h"

void LGuildMember::parseJson(JsonView json) {
    // The base parser does not run by itself, and without this call the general user fields would
    // not be read.
    LOtherUser::parseJson(json);
    role(json["role"].asUInt());
    offlineTime(json["offline_time"].asInt());
    contribution(json["contribution"].asUInt());
    totalContribution(json["total_contribution"].asUInt());
    contributionToday(json["contribution_today"].asUInt());
}

// The role, offline time and contributions are not copied and keep their initial values. The
// argument is read unchecked, so it must not be null.
LGuildMember* LGuildMember::createWithOtherUser(const LOtherUser* other) {
    auto* member = create();
    member->userId(other->userId());
    member->rank(other->rank());
    member->ability(other->ability());
    member->guildId(other->guildId());
    member->guildName(other->guildName());
    member->level(other->level());
    member->energy(other->energy());
    member->captain(other->captain());
    member->nickname(other->realNickname());
    member->randomId(other->randomId());
    member->isVip(other->isVip());
    member->isLegend(other->isLegend());
    member->legendBadge(other->legendBadge());
    member->legendRank(other->legendRank());
    member->badge(other->badge());
    return member;
}
