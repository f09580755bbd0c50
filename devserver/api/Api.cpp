#include "devserver/api/Api.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "devserver/Module.h"
#include "devserver/accounts/Account.h"
#include "devserver/core/Settings.h"
#include "devserver/core/SlowWork.h"
#include "devserver/game/Stats.h"

namespace server::api {
namespace {

std::mutex oneAtATime;
int lastSeenPlayer = 0;

/// The state holds password hashes and token digests, so no other user may read it, nor what lies beside it. SQLite
/// gives its journals the mode of the database.
void keepToOwner(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    const std::string database = folder + "/state.db";
    if (const int file = ::open(database.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600); file >= 0) ::close(file);
    for (const std::string& path : {database, database + "-wal", database + "-shm"}) {
        std::error_code absent;
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, absent);
    }
}

/// A counter that was only read is there as null, which is no change.
Value withoutNulls(const Value& record) {
    Value kept = object();
    for (const std::string& name : record.getMemberNames())
        if (!record[name].isNull()) kept[name] = record[name];
    return kept;
}

/// The client owns the guide's flags, and must not be sent an older state of them merely because they changed.
Value watchedAchievements(const Player& player) {
    Value watched = withoutNulls(player.achievements());
    watched.removeMember("newbie_flag");
    return watched;
}

/// The first request of a day counts as that day's login.
void noteVisit(Player& player) {
    Value& achievements = player.achievements();
    const int lastLogin = achievements["last_login"].asInt();
    if (lastLogin == today()) return;
    achievements["continuous_login"] = lastLogin == today() - 1 ? achievements["continuous_login"].asInt() + 1 : 1;
    achievements["last_login"] = today();
    add(achievements["seven_day_login"]);
}

/// Runs a handler, and tells the client of the changes that no reply handler would pick up.
void runFor(Player player, Call& call, const Handler& handler, bool isVisit) {
    call.setPlayer(player);
    player.regenerateEnergy();
    const Value achievements = watchedAchievements(player);
    const Value tasks = withoutNulls(player.dailyActive());
    if (isVisit) noteVisit(player);

    handler(call);
    OnReplying::run(player);

    if (updateAbility(player)) player.push("battle_ability", player.profile()["ability"]);
    if (watchedAchievements(player) != achievements) player.push("achievement");
    if (withoutNulls(player.dailyActive()) != tasks) player.push("daily_active");
    call.fillRecords();
}

Value takePushes(Player& player) {
    Value pushes = std::exchange(player.state("pushes"), Value());
    // These replace a whole record, so they are sent as it stands now.
    for (const auto& [name, state] :
         {std::pair{"achievement", "achievements"}, {"daily_info", "daily"}, {"daily_active", "daily_active"}}) {
        if (pushes.isMember(name)) pushes[name] = player.state(state);
    }
    // A profile pushed without one goes as it stands now. One pushed as it was, as a purchase credited in between
    // pushes it, stays so: the rewards of this reply, which the client may count itself, come on top of it once.
    if (pushes.isMember("user") && pushes["user"].isBool()) pushes["user"] = player.state("profile");
    return pushes;
}

void dispatch(const std::string& name, Call& call) {
    const std::string tablesHeld = call.parameters()["_spec"].asString();
    require(tablesHeld.empty() || tablesHeld == tables::signature(), Code::TablesChanged,
            "the client's tables are old");
    if (const Handler* open = findHandler(Door::Open, name)) return (*open)(call);

    const Handler* handler = findHandler(Door::Signed, name);
    require(handler, Code::UnknownAction, "there is no such action");
    // What the player was offered and what the tables ask are the server's to say, whatever the request claims.
    const Handler guarded = [&](Call& signedCall) {
        runGuards(name, signedCall);
        (*handler)(signedCall);
    };
    runFor(authenticate(call.parameters()["_sig"].asString()), call, guarded, true);
    lastSeenPlayer = call.player().id();
    if (Value pushes = takePushes(call.player()); call.wantsPushes && !pushes.empty()) call.reply["update"] = pushes;
}

/// Runs one action under the lock, and runs it again once the hashes that it asked for are made outside it (see
/// core/SlowWork.h). The store undoes an abandoned attempt's changes; this undoes what the attempt did beside it.
void runLocked(std::unique_lock<std::mutex>& lock, const std::function<void()>& attempt) {
    Chance drawn = chance();
    int seen = lastSeenPlayer;
    SlowWork::run(
        lock,
        [&] {
            tables::forgetAnswersIfMany();
            drawn = chance();
            seen = lastSeenPlayer;
            attempt();
        },
        [&] {
            chance() = drawn;
            lastSeenPlayer = seen;
        });
}

}  // namespace

void open() {
    const std::lock_guard lock(oneAtATime);
    keepToOwner(settings.dataFolder);
    tables::open(settings.contentFolder);
    store::open(settings.dataFolder + "/state.db");
    lastSeenPlayer = 0;
}

Value envelope(Code code) {
    return object(
        {{"rc", static_cast<int>(code)}, {"st", now()}, {"today", today()}, {"time_zone", TIME_ZONE}, {"elapse", 0}});
}

Value request(const Value& parameters, int serverId) {
    std::unique_lock lock(oneAtATime);
    const std::string name = parameters["_msg"].asString();
    try {
        Value reply = envelope(Code::Ok);
        runLocked(lock, [&] {
            Call call(parameters, serverId);
            store::transact([&] { dispatch(name, call); });
            reply = envelope(Code::Ok);
            merge(reply, call.reply);
        });
        return reply;
    } catch (const Refusal& refusal) {
        logLine(toText(name) + " refused with " + key(static_cast<int>(refusal.code)) + " " + refusal.what());
        return envelope(refusal.code);
    } catch (const std::exception& fault) {
        logLine(toText(name) + " failed: " + fault.what());
        return envelope(Code::ServerFault);
    }
}

Value control(const std::string& name, const Value& body) {
    std::unique_lock lock(oneAtATime);
    const Handler* handler = findHandler(Door::Control, name);
    require(handler, Code::UnknownAction, "there is no control call " + name);
    Value reply;
    runLocked(lock, [&] {
        Call call(body, RECOMMENDED_SERVER);
        store::transact([&] {
            const auto player =
                call.has("user_id") ? Player::withId(call.number("user_id")) : Player::find(lastSeenPlayer);
            player ? runFor(*player, call, *handler, false) : (*handler)(call);
            if (call.hasPlayer() && !call.has("user_id")) lastSeenPlayer = call.player().id();
        });
        reply = call.reply;
    });
    return reply;
}

std::string page(const std::string& name, const Value& query) {
    std::unique_lock lock(oneAtATime);
    const Handler* handler = findHandler(Door::Page, name);
    require(handler, Code::UnknownAction, "there is no such page");
    std::string html;
    runLocked(lock, [&] {
        Call call(query, RECOMMENDED_SERVER);
        store::transact([&] { (*handler)(call); });
        html = call.reply["html"].asString();
    });
    return html;
}

}  // namespace server::api
