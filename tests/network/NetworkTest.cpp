/*
 * Builds the world the network tests run in: tables, a logged-in player and a loopback server,
 * with screen functions replaced by recorders. The constructor starts the server, fills the tables
 * and then logs in through an ordinary request, so the starting state passes through the client's
 * own reply handling. From there exchange() files a canned reply under the request's action, sends
 * the request and runs the main loop, while serve() hands the reply out. One mutex guards the
 * reply table and the request log, which both sides use; what the screens were asked to show
 * gathers in static members.
 */
#include "tests/network/NetworkTest.h"

#include "Classes/android/JavaBridge.h"
#include "Classes/memory/MemoryHooks.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/ScreenHooks.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/Platform.h"
#include "Classes/utils/Session.h"
#include "Classes/utils/Texts.h"

#include <thread>

namespace {

// Writes to a static member because the replaced functions below have no fixture to reach.
void note(const std::string& what) {
    NetworkTest::shown.push_back(what);
}

// Keeps the button of the latest alert alone: a new alert overwrites the old one, and one without
// an action leaves an empty function, so callers test it before the call.
void noteAlert(const std::string& what, std::function<void()> button) {
    note(what);
    NetworkTest::alertButton = std::move(button);
}

// Handed out for each overlay; it lives from the fixture's constructor to its destructor.
Ref<engine::Object> overlayStandIn;

}  // namespace

// A program's own definitions take the place of the library's.

engine::Object* screens::showBusyOverlay() {
    // A count rather than a flag, so that an overlay left open, or closed once too often, shows as
    // a value other than 0.
    ++NetworkTest::busyOverlays;
    return overlayStandIn;
}
void screens::closeBusyOverlay(engine::Object*) {
    --NetworkTest::busyOverlays;
}
void screens::showAlert(const std::string& text, std::function<void()> onOk) {
    noteAlert("alert " + text, onOk);
}
void screens::showTopAlert(const std::string& text, std::function<void()> onOk) {
    noteAlert("top " + text, onOk);
}
void screens::showTopMessage(const std::string& title, const std::string& text, const std::string& button,
                             std::function<void()> onButton) {
    noteAlert(title + "|" + text + "|" + button, onButton);
}
void screens::showTooltip(const std::string& text, float) {
    note("tip " + text);
}
void screens::showAbilityRise(unsigned from, unsigned to) {
    note(engine::format("ability %u to %u", from, to));
}
void screens::showCoinPrompt() {
    note("coin prompt");
}
void screens::showCashPrompt() {
    note("cash prompt");
}
void screens::restartAtBoot() {
    note("restart");
}
void screens::returnToLogin() {
    note("login");
}
void screens::returnToDreamlandEntry() {
    note("dreamland entry");
}
void screens::quitApp() {
    note("quit");
}
void lutils::update_client() {
    note("store");
}
void lutils::switch_to_guild() {
    note("guild");
}
void lutils::show_ban_page(unsigned until) {
    note(engine::format("banned until %u", until));
}
void lutils::track_level_for_adjust(unsigned level) {
    note(engine::format("tracked level %u", level));
}
void lutils::pexa_login(unsigned serverId, const std::string&, const std::string& nickname, unsigned userId) {
    note(engine::format("publisher %u %s %u", serverId, nickname.c_str(), userId));
}
std::string lutils::get_update_text(const std::string& version) {
    // With an empty version the text ends in a space, which the expected strings have to include.
    return "update to " + version;
}
std::string lutils::get_password_hashed(const std::string& password) {
    return "hash(" + password + ")";
}

// The statics outlive each test, so they are reset here. The overlay has to exist before logIn(),
// whose request goes out in the foreground, and the tables come first because the login reply
// refers to their card and prop ids.
NetworkTest::NetworkTest() {
    overlayStandIn = make<engine::Object>();
    busyOverlays = 0;
    shown.clear();
    server->Post("/server.rs", [this](const auto& request, auto& response) { serve(request, response); });
    server.start();
    center.api(server.url("/server.rs"));
    loadTables();
    logIn();
}

NetworkTest::~NetworkTest() {
    // The button may capture objects of the finished test, so it must not live on into the next
    // one.
    alertButton = nullptr;
    overlayStandIn = nullptr;
}

void NetworkTest::loadTables() {
    tables.execute(
        "INSERT INTO configs VALUES ('broadcast.card_level', '50'), ('broadcast.gem_level', '2'), "
        "('friend.send_limit', '5'), ('world.boss_life', '60'), ('spirit.explore_cost', '300'), "
        "('id.prop.mount_stone_id', '601'), ('id.prop.breakthrough_stone', '602'), "
        "('id.prop.fairyland_transfer_stone_id', '603')");
    config.initConfig();
    // Card 10 evolves into card 11, and its cost string carries 411 and 3: the Resin's id and just
    // the amount that logIn() hands out.
    tables.load<LMainSpec>(
        "(card_id, name, star, max_level, evolve_to, evolve_cost) VALUES "
        "(10, 'Fox', 4, 49, 11, 'p411,3'), (11, 'Old Fox', 5, 50, 0, ''), (12, 'Toad', 1, 10, 0, '')");
    tables.load<LEquipSpec>(
        "(card_id, name, type, star, max_level) VALUES (240, 'Thorn', 4, 4, 50), "
        "(340, 'Bark', 8, 3, 30), (440, 'Acorn', 16, 3, 30)");
    // The property column of the two bits holds the id of what they belong to: 10 is the Fox card,
    // 240 the Thorn.
    tables.load<LPropSpec>(
        "(prop_id, name, family, property, star) VALUES (211, 'Ruby', 21, '1', 1), "
        "(212, 'Big ruby', 21, '2', 2), (331, 'Fox bit', 33, '10', 1), (341, 'Thorn bit', 34, '240', 1), "
        "(411, 'Resin', 41, '', 1), (601, 'Stone', 61, '', 1), (641, 'Soul', 64, '', 1), (651, 'Spark', 65, '', 1)");
    tables.load<LCampaignConfigSpec>(
        "(campaign_id, name, type, page) VALUES (3, 'Glade', 1, 1), (4, 'Marsh', 1, 2), "
        "(50, 'Legend', 5, 1), (600, 'Dream', 6, 1)");
    // The type of each stage repeats that of its campaign, as with 50 and its type 5. Campaign 4
    // has no stage row.
    tables.load<LStageConfigSpec>("(campaign, stage, type) VALUES (3, 4, 1), (50, 1, 5), (600, 2, 6)");
    tables.load<LShopConfigSpec>(
        "(item_id, name, show_effect, shelf, cost_type, cost) VALUES "
        "(1, 'Pack', 0, 8, 1, '10'), (2, 'Bag', 2, 8, 1, '10'), (3, 'Chest', 4, 16, 2, '10')");
}

void NetworkTest::logIn() {
    auto* home = LServerInfo::create();
    home->serverId(2);
    home->serverName("Oakwood");
    memory.servers(Array<LServerInfo>::create({home}));
    memory.lastServerId(2);
    // The session values are set by hand before the first request, because requests carry the
    // signature, the user id and the token.
    memory.specSignature("abcd1234");
    memory.accountId(70);
    memory.passwordHashed("secret");
    memory.userId(PLAYER);
    memory.token("tok");
    // Far enough ahead that no check-in renews the token unless a test moves the expiry or the
    // clock.
    memory.tokenExpireAt(NOW + DAY);
    // Records refer to each other by record id and in both directions: card 1 names weapon 21, and
    // equipment 21 names card 1 as its main. Change both ends together.
    succeed(center.loadAllInfos(), R"(
        'profile': {'user_id': 7, 'nickname': 'Ann', 'level': 20, 'campaign': 3, 'stage': 4, 'coin': 1000, 'cash': 100},
        'rank': 15,
        'mcards': [{'record_id': 1, 'card_id': 10, 'weapon': 21, 'mount': 61},
                   {'record_id': 2, 'card_id': 12, 'armor': 22}, {'record_id': 3, 'card_id': 12}],
        'ecards': [{'record_id': 21, 'card_id': 240, 'main': 1, 'gem_info': [{'type': 21, 'level': 1, 'status': 3}]},
                   {'record_id': 22, 'card_id': 340, 'main': 2}, {'record_id': 23, 'card_id': 440}],
        'props': [{'prop_id': 211, 'amount': 6}, {'prop_id': 411, 'amount': 3}],
        'spirits': [{'record_id': 51}, {'record_id': 52}],
        'mounts': [{'record_id': 61, 'main': 1, 'level': 9}, {'record_id': 62, 'level': 4}],
        'formation': {'slot1': 1, 'slot3': 3, 'captain': 1, 'friend': 88, 'friend_pos': 2},
        'campaign': {'campaign': 3, 'stage': 4, 'enemy': 2},
        'dreamland': {'formation': {'600': {'slot1': 2}}},
        'worldBossStatus': {'user_id': 7},
        'missions': {'missions': [{'record_id': 31, 'mission_id': 9, 'status': 1}]})");
    // Drops the traces of the login, so that a test sees only its own requests and messages.
    takeReceived();
    shown.clear();
}

// Replaces every single quote, so a value cannot contain an apostrophe.
std::string NetworkTest::quoted(std::string text) {
    std::replace(text.begin(), text.end(), '\'', '"');
    return text;
}

// The separating comma is added only when there are members, which keeps the JSON valid without
// them. The code may exceed 16 bits, as some tests need.
NetworkTest::Canned NetworkTest::envelope(unsigned code, const std::string& members) {
    const std::string head = engine::format("{'rc': %u, 'st': %ld, 'today': 19676, 'time_zone': 0", code, NOW);
    return {quoted(head + (members.empty() ? "" : ", " + members) + "}")};
}

// Runs on the server's side while the test drives the main loop, so the shared members are touched
// only inside the locked block.
void NetworkTest::serve(const httplib::Request& request, httplib::Response& response) {
    Canned reply;
    {
        const std::lock_guard lock(mutex);
        const std::string action = request.get_param_value("_msg");
        received.push_back(action);
        lastRequest = request;
        // Takes the reply out of the table, so it serves one request; the next one with the same
        // action gets the empty success.
        const auto entry = replies.extract(action);
        reply = entry ? entry.mapped() : envelope(0);
    }
    // Waits after the lock is released, or a slow reply would also block answer() and
    // takeReceived().
    std::this_thread::sleep_for(reply.delay);
    response.status = reply.status;
    if (!reply.compressionHeader.empty()) response.set_header(reply.compressionHeader, "1");
    response.set_content(reply.body, "application/json");
}

void NetworkTest::answer(const std::string& action, const Canned& reply) {
    const std::lock_guard lock(mutex);
    replies[action] = reply;
}

// The callbacks write into a local by reference, which holds because the loop is idle before the
// function returns. It sets its own onSuccess and onError on the request. If neither runs, both
// flags stay false.
NetworkTest::Outcome NetworkTest::exchange(LHttpRequest* request, const Canned& reply) {
    httplib::Params parameters;
    // Reads the action from the request's own parameters, so the reply is filed under the name the
    // server will look up. The request must carry a "_msg", since the result is used unchecked.
    httplib::detail::parse_query_text(request->parameters(), parameters);
    answer(parameters.find("_msg")->second, reply);

    Outcome outcome;
    request->onSuccess([&](LHttpResponse& response) {
        outcome.succeeded = true;
        outcome.context = response.context();
    });
    request->onError([&](LHttpResponse& response) {
        outcome = {.failed = true, .code = response.returnCode(), .context = response.context()};
    });
    request->send();
    loop.runUntilIdle();
    return outcome;
}

std::vector<std::string> NetworkTest::takeReceived() {
    const std::lock_guard lock(mutex);
    return std::exchange(received, {});
}

std::vector<std::string> NetworkTest::broadcastLines() const {
    std::vector<std::string> lines;
    for (auto* line : memory.broadcasts()) {
        lines.push_back(std::to_string(line->type()) + " " + line->param1() + "|" + line->param2() + "|" +
                        line->param3() + "|" + line->param4() + "|" + line->param5());
    }
    return lines;
}

int NetworkTest::amountOf(unsigned propId) {
    return memory.getProp(propId)->amount();
}
