/*
 * Keeps the guild's members, applications, chat, techs and bosses, and tells which of them should
 * raise a notice. Techs, killed levels and boss notices are stored by type, family or altar, so a
 * setter replaces the entry with the same key and ignores null. Chat and application notices
 * compare ids with a stored read mark, while events are checked against a list of read ids.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBossKilledMaxLevel.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>

namespace {

constexpr std::size_t KEPT_CHAT_LINES = 30;

unsigned ownGuildId(const LMemory& memory) {
    return memory.guildInfo() ? memory.guildInfo()->guildId() : 0;
}

}  // namespace

void LMemory::updateGuildFounderForMembers(unsigned oldFounderId, unsigned newFounderId) {
    if (oldFounderId == 0 || oldFounderId == newFounderId) return;
    for (auto* member : guildMembers()) {
        if (member->userId() == oldFounderId) member->role(GUILD_ROLE_MEMBER);
        if (member->userId() == newFounderId) member->role(GUILD_ROLE_FOUNDER);
    }
}

LGuildMember* LMemory::getGuildMemberById(unsigned memberId) const {
    return findBy(guildMembers(), &LGuildMember::userId, memberId);
}

unsigned LMemory::getMaxGuildAppId() const {
    // With no applications this stays 0, which is not above a read mark of 0, so hasGuildAppNotify
    // stays false.
    unsigned highest = 0;
    for (LGuildApplication* application : guildApplications()) highest = std::max(highest, application->recordId());
    return highest;
}

LUserGuildTech* LMemory::getGuildTech(unsigned type) const {
    return guildTechs().get(type);
}

void LMemory::setGuildTech(LUserGuildTech* tech) {
    if (tech) guildTechs().set(tech->type(), tech);
}

void LMemory::parseGuildChatMessages(JsonView messages) {
    if (!messages) return;
    auto& chat = guildChatMessages();
    const unsigned newestKnown = maxChatId();
    chat.addAll(messages.objects<LGuildChatInfo>().filtered([=](auto* line) { return line->chatId() >= newestKnown; }));

    // The mark rises before lines of other guilds are dropped, so it covers their ids as well.
    for (auto* line : chat) maxChatId(std::max(maxChatId(), line->chatId()));
    // After a change of guild this clears the old guild's lines; without a guild the id to match
    // is 0.
    chat.removeIf([this](auto* line) { return line->guildId() != ownGuildId(*this); });
    // Oldest first, so the loop below trims from the front: of 34 lines, the 4 oldest go.
    sortBy(chat, [](auto* line) { return line->timestamp(); });
    while (chat.size() > KEPT_CHAT_LINES) chat.removeAt(0);
    save();
}

unsigned LMemory::updateGuildShrineDefaultAltar() {
    // An attackable boss wins over one that is merely active; with neither, altar 1 is chosen. The
    // choice is stored as well as returned.
    const LGuildBossStatus* boss = guildBosses().find([](auto* each) { return each->canAttack(); });
    if (!boss) boss = guildBosses().find([](auto* each) { return each->isActived(); });
    guildAltar(boss ? boss->altar() : 1);
    return guildAltar();
}

LGuildBossStatus* LMemory::getGuildBoss(unsigned altar) const {
    return findBy(guildBosses(), &LGuildBossStatus::altar, altar);
}

LGuildBossStatus* LMemory::getGuildBossWithFake(unsigned altar) {
    // An idle or absent boss is replaced by a blank one, made once per altar and then reused.
    if (auto* boss = getGuildBoss(altar); boss && !boss->isIdle()) return boss;
    if (!fakeGuildBosses().contains(altar)) fakeGuildBosses().set(altar, LGuildBossStatus::create(0, altar));
    return fakeGuildBosses().get(altar);
}

unsigned LMemory::getGuildBossDefaultLevel(unsigned family) const {
    const auto* killed = getGuildBossKilledMaxLevel(family);
    // The guild's cap bounds the killed level and 1 is the floor: killed 7 with a cap of 5 gives
    // 5, and a cap of 0 gives 1.
    return killed && guild() ? std::max(1u, std::min(killed->level(), guild()->getBossMaxLevel(family))) : 1;
}

LGuildBossKilledMaxLevel* LMemory::getGuildBossKilledMaxLevel(unsigned family) const {
    return guildBossKilledMxLvs().get(family);
}

void LMemory::setGuildBossKilledMaxLevel(LGuildBossKilledMaxLevel* level) {
    if (level) guildBossKilledMxLvs().set(level->family(), level);
}

LUserGuildBossNotify* LMemory::getUserGuildBossNotify(unsigned altar) const {
    return userGuildBossNotify().get(altar);
}

void LMemory::setUserGuildBossNotify(LUserGuildBossNotify* notify) {
    if (notify) userGuildBossNotify().set(notify->altar(), notify);
}

bool LMemory::hasGuildAppNotify() const {
    return guildInfo() && guildInfo()->role() >= GUILD_ROLE_FOUNDER && maxAppIdRead() < getMaxGuildAppId();
}

bool LMemory::hasGuildBossNotify() const {
    return ownGuildId(*this) != 0 &&
           guildBosses().find([](auto* boss) { return boss->hasNotifyForUser() || boss->canAttack(); });
}

bool LMemory::hasGuildChatNotify() const {
    const unsigned playerId = hostProfile() ? hostProfile()->userId() : userId();
    // The player's own lines are passed over, since they need no notice.
    return guildChatMessages().find(
        [&](auto* line) { return line->chatId() > maxChatIdRead() && line->userId() != playerId; });
}

bool LMemory::hasGuildCheckinedNotify() const {
    return ownGuildId(*this) != 0 && dailyInfo() && !dailyInfo()->guildIsCheckined();
}

bool LMemory::hasGuildNewEventsNotify() const {
    if (!guildInfo()) return false;
    // Whole ids are compared as text, so a read 12 does not hide event 1, as a substring search
    // would.
    const auto readIds = mlib::split_string(guildInfo()->readEvents(), ",");
    return guildEvents().find(
        [&](LGuildEvent* event) { return !contains(readIds, std::to_string(event->recordId())); });
}
