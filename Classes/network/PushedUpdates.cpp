/*
 * Brings the local state in line with changes that the server reports inside a reply.
 * applyPushedUpdates walks the members and looks each name up in a constant table, whose function
 * either applies the value to the state or, as for "mail" and "f", ignores it and requests the
 * data anew. A name without an entry is logged and otherwise skipped.
 */
#include "Classes/network/PushedUpdates.h"

#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LHttpErrorHandler.h"
#include "Classes/network/Replies.h"
#include "mlib/c++/MLogger.h"

using namespace replies;

namespace {

LMessageCenter& center() {
    return *LMessageCenter::SharedInstance();
}

void updateAchievements(JsonView value) {
    memory().achievements(LUserAchievements::createWithJson(value));
    memory().dispatchEvent(LMessageCenter::EVENT_ACHIEVEMENT_CHANGED);
}

// The mark must take the old ability before the new one overwrites it: with 1200 held and 1500
// pushed, the mark is 1200 when showAbility runs. While a growth screen is active only the value
// and the event change.
void updateAbility(JsonView value) {
    LUser* user = memory().hostProfile();
    if (!user) return;
    // A growth screen keeps its own mark and shows the rise when it is ready.
    const bool shouldShow = !memory().isGrowthing();
    if (shouldShow) memory().abilityMark(static_cast<int>(user->ability()));
    user->ability(value.asUInt());
    if (shouldShow) memory().showAbility();
    memory().dispatchEvent(LMessageCenter::EVENT_BAND_CHANGED);
}

// The membership is stored after the clearing, so the new record stands whatever the clearing
// removes.
void clearGuild(JsonView membership) {
    memory().clearGuildData();
    memory().guildInfo(LUserGuildInfo::createWithJson(membership));
}

void updateGuild(JsonView value) {
    if (value)
        refillOrStore(memory().guild, value);
    else
        memory().guild(nullptr);
    memory().dispatchEvent(LMemory::EVENT_GUILD_DATA_UPDATED);
}

void updateUser(JsonView value) {
    if (LUser* user = memory().hostProfile()) user->parseJson(value);
}

// The function is a plain pointer, so a lambda in the table cannot capture anything.
struct Update {
    std::string_view name;
    void (*apply)(JsonView value);
};

// The order of entries does not decide the order of application; the members of the reply do. In
// name order "clr_g" precedes "guild" and "guild_info", so a reply with all three clears the old
// guild first.
constexpr Update UPDATES[] = {
    {"achievement", updateAchievements},
    {"battle_ability", updateAbility},
    {"clr_g", clearGuild},
    {"custom_gift_pack", [](JsonView value) { LUserCustomGiftPack::UpdateWithJson(value); }},
    {"daily_active", [](JsonView value) { memory().dailyActive(LUserDailyActive::createWithJson(value)); }},
    {"daily_info", [](JsonView value) { memory().dailyInfo(LUserDailyInfo::createWithJson(value)); }},
    {"daily_shop", [](JsonView value) { memory().dailyShop(LUserDailyShop::createWithJson(value)); }},
    {"f", [](JsonView) { center().getFriends()->sendInBackground(); }},
    {"freq", [](JsonView) { center().getFriendRequests(false)->sendInBackground(); }},
    {"guild", updateGuild},
    {"guild_app", [](JsonView value) { memory().guildApplications(value.objects<LGuildApplication>()); }},
    {"guild_info", [](JsonView value) { refillOrStore(memory().guildInfo, value); }},
    {"mail", [](JsonView) { center().getMails(0)->sendInBackground(); }},
    {"operational_activities", [](JsonView value) { memory().userActivities(value.objects<LUserActivity>()); }},
    {"pwd_change", [](JsonView) { LHttpErrorHandler::showPasswordChanged(); }},
    {"rating", [](JsonView) { center().getCampaignRatings()->send(); }},
    {"user", updateUser},
};

}  // namespace

void applyPushedUpdates(JsonView updates) {
    for (const auto& [name, value] : updates.members()) {
        mlib::logInfo("Got server pushed notif '%s'", name);
        for (const Update& update : UPDATES) {
            if (update.name == name) update.apply(value);
        }
    }
}
