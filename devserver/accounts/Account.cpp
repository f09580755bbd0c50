#include "devserver/accounts/Account.h"

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/core/Encoding.h"
#include "devserver/core/Settings.h"

namespace server {
namespace {

constexpr const char* KIND = "account";
constexpr Time SESSION_LIFE = 30 * DAY;
constexpr unsigned SESSIONS_KEPT = 16;

}  // namespace

Account Account::create() {
    const int accountId = store::nextId(KIND);
    Account account(accountId, store::document(KIND, accountId));
    account["password"] = newSecret();
    return account;
}

std::optional<Account> Account::find(int accountId) {
    Value* document = store::find(KIND, accountId);
    return document ? std::optional(Account(accountId, *document)) : std::nullopt;
}

std::optional<Account> Account::findBy(const std::string& name, const std::string& value) {
    if (value.empty()) return std::nullopt;
    for (const int accountId : store::ids(KIND))
        if (store::document(KIND, accountId).get(name, "").asString() == value) return find(accountId);
    return std::nullopt;
}

bool Account::hasPassword(const std::string& hash) const {
    return isSameSecret((*this)["password"].asString(), hash);
}

void Account::linkService(const std::string& service, const std::string& user, const std::string& token) const {
    (*this)[service] = user;
    (*this)[service + "_token"] = sha256Hex(token);
}

bool Account::hasServiceToken(const std::string& service, const std::string& token) const {
    return isSameSecret((*this)[service + "_token"].asString(), sha256Hex(token));
}

std::optional<Player> Account::playerOn(int serverId) const {
    return Player::find((*this)["players"].get(key(serverId), 0).asInt());
}

Player Account::createPlayer(int serverId, int firstCardId) const {
    populateOnce();
    Player player = Player::create(id_, firstCardId);
    player.profile()["is_guest"] = (*this)["email"].asString().empty();
    (*this)["players"][key(serverId)] = player.id();
    return player;
}

std::string Account::roles() const {
    std::string text;
    for (int serverId = 1; serverId <= SERVER_COUNT; ++serverId)
        if (const auto player = playerOn(serverId))
            text += (text.empty() ? "" : ";") + joinNumbers({serverId, player->level()});
    return text;
}

Session openSession(Player& player) {
    const Session session{newSecret(), now() + SESSION_LIFE};
    Value& sessions = player.state("sessions");
    if (Value oldest; sessions.size() == SESSIONS_KEPT) sessions.removeIndex(0, &oldest);
    sessions.append(object({{"digest", sha256Hex(session.token)}, {"expiry", session.expiry}}));
    return session;
}

void closeSessions(Player& player) {
    player.state("sessions") = array();
}

// The expiry that the client sends along is not trusted.
Player authenticate(const std::string& signature) {
    auto fields = split(signature, '.');
    fields.resize(2);
    if (const auto player = Player::find(toNumber(fields[0]))) {
        const std::string digest = sha256Hex(fields[1]);
        for (const Value& session : player->state("sessions"))
            if (isSameSecret(session["digest"].asString(), digest) && session["expiry"].asInt64() > now())
                return *player;
    }
    refuse(Code::SessionExpired, "the token is wrong or has expired");
}

}  // namespace server
