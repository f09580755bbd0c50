/*
 * Builds the guild requests, from membership, chat and search to buildings, technology and the
 * boss altars, and applies the replies to the guild state in memory(). Some handlers swap in a new
 * guild or membership object, while others parse into the existing one. Either may be missing when
 * the player has no guild, so handlers test for null or go through orBlank. Where an event is
 * dispatched, the new state is stored first, so that listeners can read it. Several requests
 * attach no reply handler here.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildBadge.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LGuildEvent.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/Replies.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/specs/LConfig.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace replies;

namespace {

/// Values of "actived" and "filled" that mean another member was quicker.
constexpr unsigned ALTAR_ALREADY_OPENED = 1;
constexpr unsigned BOSS_AT_OTHER_ALTAR = 2;
// Compared with "filled", so it does not clash with BOSS_AT_OTHER_ALTAR, which has the same value
// but is compared with "actived".
constexpr unsigned MATERIAL_ALREADY_FILLED = 2;

/// The latest search text, in lower case.
std::string searchKey;

/// The exact match first, then the highest level.
bool compareGuildSearchResults(const LGuild* a, const LGuild* b) {
    // The match flag outranks the level: for the search "wolf", a guild "Wolf" at level 2 gives
    // (true, 2) and sorts before "Wolfpack" at level 10 with (false, 10).
    const auto merit = [](const LGuild* guild) {
        return std::pair(mlib::to_lowercase(guild->name()) == searchKey, guild->level());
    };
    return merit(a) > merit(b);
}

// Installs a new membership object, so pointers to the earlier one no longer refer to the current
// membership.
void replaceMembership(const Reply& reply) {
    memory().guildInfo(LUserGuildInfo::createWithJson(reply["info"]));
}

void replaceGuild(const Reply& reply) {
    memory().guild(LGuild::createWithJson(reply["guild"]));
}

// Parses into the existing object, unlike replaceGuild, so code holding the current guild sees the
// change. Without a guild the reply is ignored.
void refillGuild(Reply& reply) {
    if (LGuild* guild = memory().guild()) guild->parseJson(reply["guild"]);
}

void readChat(Reply& reply) {
    memory().parseGuildChatMessages(reply["guildchatmessages"]);
}

void showAlert(const std::string& text) {
    screens::showAlert(text, nullptr);
}

}  // namespace

// ---- Membership ----

LHttpRequest* LMessageCenter::createGuild(const std::string& name, unsigned currency) {
    return createRequest("guild", "create")->with("n", name)->with("t", currency)->onReply([currency](Reply& reply) {
        replaceMembership(reply);
        replaceGuild(reply);
        player()->cash(reply["cash"].asInt());
        player()->coin(reply["coin"].asInt());
        // Both balances are refreshed whichever currency was used, but only a cash payment is
        // reported as spending.
        if (currency == PAY_CASH) reportSpending("公会创建", LConfig::sharedInstance()->guildFoundCash());
    });
}

// The id is ignored and not sent.
LHttpRequest* LMessageCenter::getGuild(unsigned /*guildId*/) {
    return createRequest("guild", "get_guild")->onReply([](Reply& reply) {
        replaceMembership(reply);
        // A reply without a guild stores null, which is how the rest of the code learns that the
        // player has none. Parsing unconditionally would leave a guild object in place instead.
        memory().guild(reply["guild"] ? LGuild::createWithJson(reply["guild"]) : nullptr);
    });
}

LHttpRequest* LMessageCenter::getGuildChatMessages(unsigned maxChatId) {
    return createRequest("guild", "get_guild_chat_messages")->with("maxId", maxChatId)->onReply(readChat);
}

// The reply is read just like a chat poll, which is why maxChatId goes along with the text.
LHttpRequest* LMessageCenter::sendGuildChatMessage(const std::string& text, unsigned maxChatId) {
    return createRequest("guild", "send_guild_chat_messages")
        ->with("text", text)
        ->with("maxId", maxChatId)
        ->onReply(readChat);
}

LHttpRequest* LMessageCenter::lookupGuild(const std::string& name) {
    return createRequest("guild", "lookup")->with("n", name)->onReply([](Reply& reply) {
        // Exact, fuzzy and random results all land in randomGuilds, each replacing what was there.
        memory().randomGuilds(Array<LGuild>::create({reply["guild"].object<LGuild>()}));
    });
}

LHttpRequest* LMessageCenter::fuzzyLookupGuild(const std::string& text) {
    // Set while the request is built, since the comparator has no other way to receive the text;
    // the reply handler sorts by it.
    searchKey = mlib::to_lowercase(text);
    return createRequest("guild", "fuzzy_lookup")->with("n", text)->onReply([](Reply& reply) {
        memory().randomGuilds(reply["guilds"].objects<LGuild>());
        memory().randomGuilds().sort(compareGuildSearchResults);
    });
}

LHttpRequest* LMessageCenter::getRandomGuilds() {
    return createRequest("guild", "get_random_guilds")->onReply(listInto<LGuild>(&LMemory::randomGuilds, "guilds"));
}

LHttpRequest* LMessageCenter::getGuildMembers() {
    return createRequest("guild", "get_members")->onReply(listInto<LGuildMember>(&LMemory::guildMembers, "members"));
}

LHttpRequest* LMessageCenter::getGuildApplications() {
    return createRequest("guild", "get_applications")->onReply([](Reply& reply) {
        // Applications with any other status are dropped before storing, so the stored list holds
        // only those still awaiting a decision.
        const auto isPending = [](LGuildApplication* each) {
            return each->status() == LGuildApplication::STATUS_PENDING;
        };
        memory().guildApplications(reply["applications"].objects<LGuildApplication>().filtered(isPending));
        memory().dispatchEvent(LMemory::EVENT_GUILD_APPLICATIONS_CHANGED);
    });
}

LHttpRequest* LMessageCenter::getGuildEvents() {
    return createRequest("guild", "get_events")->onReply([](Reply& reply) {
        LGuildEvent::updateDatas(reply["events"]);
    });
}

LHttpRequest* LMessageCenter::readGuildEvents() {
    const std::string ids = recordIds(memory().guildEvents());
    // The events are marked as read while the request is being built, without waiting for a reply.
    // The same id string is used for the local mark and the request, so the two cover the same
    // events.
    orBlank(memory().guildInfo())->readEvents(ids);
    return createRequest("guild", "read_events")->with("rs", ids);
}

LHttpRequest* LMessageCenter::applyToJoinGuild(unsigned guildId) {
    return createRequest("guild", "apply")->with("g", guildId);
}

LHttpRequest* LMessageCenter::processGuildApplication(unsigned recordId, unsigned decision, unsigned applicantId) {
    return createRequest("guild", "process_application")
        ->with("r", recordId)
        ->with("s", decision)
        ->onReply([applicantId](Reply&) {
            // Runs for any decision, accepted or refused. It matches on the applicant and not on
            // recordId, so several stored applications from one user all disappear together.
            memory().guildApplications().removeIf(
                [=](LGuildApplication* each) { return each->userId() == applicantId; });
        });
}

LHttpRequest* LMessageCenter::quitGuild() {
    return createRequest("guild", "quit")->onReply([](Reply& reply) {
        // Clearing has to come first, so that the membership from the reply is what remains
        // afterwards.
        memory().clearGuildData();
        replaceMembership(reply);
    });
}

LHttpRequest* LMessageCenter::guildTransfer(unsigned newLeaderId) {
    return createRequest("guild", "transfer")->with("tuid", newLeaderId)->onReply([](Reply& reply) {
        replaceMembership(reply);
        auto* guild = LGuild::createWithJson(reply["guild"]);
        // Needs the outgoing founder, which is read from the guild still in memory(), so it must
        // run before the new guild is stored. Swapped round, both arguments would name the new
        // founder and the old one would be lost.
        memory().updateGuildFounderForMembers(orBlank(memory().guild())->founder(), guild->founder());
        memory().guild(guild);
    });
}

LHttpRequest* LMessageCenter::checkin() {
    return createRequest("guild", "checkin");
}

LHttpRequest* LMessageCenter::appoint(unsigned memberId, unsigned role) {
    return createRequest("guild", "appoint")->with("m", memberId)->with("r", role)->onReply([](Reply& reply) {
        const auto* appointed = LUserGuildInfo::createWithJson(reply["appointedMember"]);
        // The new role is copied onto the loaded member with the same user id. If the member list
        // does not hold that user, nothing changes.
        for (auto* member : memory().guildMembers()) {
            if (member->userId() == appointed->userId()) member->role(appointed->role());
        }
    });
}

LHttpRequest* LMessageCenter::kickGuildMember(unsigned memberId) {
    return createRequest("guild", "kick")->with("k", memberId)->onReply([memberId](Reply&) {
        // When the member is not in the loaded list, nothing is removed and the size is left as it
        // is.
        if (!memory().guildMembers().remove(memory().getGuildMemberById(memberId))) return;
        // The reference lets the decrement write straight into the guild. The test above zero
        // matters because the count is unsigned: taking 1 from 0 would wrap round to the largest
        // value.
        unsigned& size = orBlank(memory().guild())->memberSize();
        if (size > 0) --size;
    });
}

LHttpRequest* LMessageCenter::isJoinGuild() {
    // Asks about the player's own id, not one chosen by the caller.
    return createRequest("guild", "is_join")->with("k", memory().userId());
}

LHttpRequest* LMessageCenter::updateBulletin(const std::string& text) {
    return createRequest("guild", "broadcast")->with("b", text)->onReply(refillGuild);
}

LHttpRequest* LMessageCenter::updateIntroduction(const std::string& text) {
    return createRequest("guild", "update_introduction")->with("i", text)->onReply(refillGuild);
}

LHttpRequest* LMessageCenter::getGuildRanks() {
    return createRequest("guild", "get_guild_ranks")->onReply(listAsContext<LGuild>("ranks"));
}

LHttpRequest* LMessageCenter::changeGuildName(const std::string& name) {
    return createRequest("guild", "change_guild_name")->with("n", name)->onReply(refillGuild);
}

// ---- Badges, buildings and technology ----

LHttpRequest* LMessageCenter::getGuildBadgeIds() {
    return createRequest("guild", "get_badge_ids")->onReply([](Reply& reply) {
        // Parsing the ids rebuilds the state's catalogue.
        if (auto ids = reply["badge_ids"]) LGuildBadge::createWithJson(ids);
    });
}

LHttpRequest* LMessageCenter::buyGUildBadge(unsigned badgeId, unsigned cost, const std::string& badgeName,
                                            const std::string& buyerName, unsigned memberBonus) {
    return createRequest("guild", "buy_badge")
        ->with("bid", badgeId)
        ->with("cost", cost)
        ->with("badgeName", badgeName)
        ->with("userName", buyerName)
        ->with("memberAdd", memberBonus);
}

LHttpRequest* LMessageCenter::useGuildBadgeById(unsigned badgeId) {
    return createRequest("guild", "use_badge")->with("id", badgeId);
}

LHttpRequest* LMessageCenter::getGuildBadgeStates() {
    return createRequest("guild", "badge_states");
}

LHttpRequest* LMessageCenter::upgradeGuild(unsigned building) {
    return createRequest("guild", "upgrade")->with("t", building)->onReply([](Reply& reply) {
        replaceGuild(reply);
        // The event carries "open_module" from the reply, so listeners learn the number without
        // another request.
        memory().dispatchEvent(mlib::MEvent(LMemory::EVENT_GUILD_UPGRADED).with(reply["open_module"].asUInt()));
    });
}

LHttpRequest* LMessageCenter::donate(unsigned amount, unsigned currency) {
    return createRequest("guild", "donate")->with("a", amount)->with("t", currency)->onReply([=](Reply& reply) {
        refillGuild(reply);
        // Parsed in place, so the current membership object is kept, whereas creating or quitting
        // a guild installs a new one.
        orBlank(memory().guildInfo())->parseJson(reply["info"]);
        readUser(reply);
        // The reported sum is the amount times the configured cash price: 3 units at a price of 10
        // report 30. The cast makes the multiplication run in floating point. Donations in another
        // currency are not reported.
        if (currency == PAY_CASH)
            reportSpending("公会捐献", static_cast<double>(amount) * LConfig::sharedInstance()->guildDonateCash());
    });
}

LHttpRequest* LMessageCenter::guildTechLearn(unsigned type) {
    return createRequest("guild", "guild_tech_learn")->with("t", type)->onReply([](Reply& reply) {
        LUserGuildTech::updateItemData(reply["guild_tech"]);
        // Contribution and renown are assigned as the totals in the reply, not reduced by a cost
        // worked out here.
        orBlank(memory().guildInfo())->contribution(reply["contribution"].asUInt());
        player()->renown(reply["renown"].asUInt());
    });
}

// ---- The shrine ----

LHttpRequest* LMessageCenter::guildBossActive(unsigned altar, unsigned family, unsigned level) {
    return createRequest("guild", "guild_boss_active")
        ->with("a", altar)
        ->with("f", family)
        ->with("l", level)
        ->onReply([](Reply& reply) {
            // The boss and the notice are stored before the outcome is examined, so they are
            // refreshed even if another member was quicker. An "actived" of 1 or 2 shows the
            // matching alert, any other value shows none, and the event follows in every case.
            LGuildBossStatus::updateItemData(reply["boss"]);
            LUserGuildBossNotify::updateItemData(reply["notify"]);
            const unsigned outcome = reply["actived"].asUInt();
            if (outcome == ALTAR_ALREADY_OPENED) showAlert(mlib::tr("祭坛已经被其他玩家开启了。"));
            if (outcome == BOSS_AT_OTHER_ALTAR) showAlert(mlib::tr("您所选择的Gorrath已经出现在其他祭坛中了。"));
            memory().dispatchEvent(LMemory::EVENT_GUILD_BOSS_ACTIVED);
        });
}

LHttpRequest* LMessageCenter::guildBossMaterialFill(unsigned altar, unsigned slot) {
    return createRequest("guild", "guild_boss_material_fill")
        ->with("a", altar)
        ->with("s", slot)
        ->onReply([slot](Reply& reply) {
            // The updated boss is kept because it travels with the event below.
            LGuildBossStatus* boss = LGuildBossStatus::updateItemData(reply["boss"]);
            // The bag is corrected only if the reply includes a prop; without one the stored
            // amount stays.
            if (auto prop = reply["prop"]) memory().setPropAmount(LUserProp::createWithJson(prop));
            const unsigned outcome = reply["filled"].asUInt();
            if (outcome == MATERIAL_ALREADY_FILLED) showAlert(mlib::tr("该材料已经被其他玩家填入了。"));
            // Sent on failure as well as success, so listeners must look at the outcome: for slot
            // 3 already filled by someone else they receive 3 and 2.
            memory().dispatchEvent(mlib::MEvent(LMemory::EVENT_GUILD_BOSS_MATERIAL_FILLED, boss).with(slot, outcome));
        });
}

LHttpRequest* LMessageCenter::guildBossSummon(unsigned altar) {
    return createRequest("guild", "guild_boss_summon")->with("a", altar)->onReply([](Reply& reply) {
        LGuildBossStatus::updateItemData(reply["boss"]);
    });
}

LHttpRequest* LMessageCenter::guildBossActiveNotifyIgnore(unsigned altar) {
    return createRequest("guild", "guild_boss_active_notify_ignore")->with("a", altar)->onReply([](Reply& reply) {
        // The notice is rewritten from the reply and not removed locally, so the server's version
        // of it decides what is kept.
        LUserGuildBossNotify::updateItemData(reply["notify"]);
    });
}
