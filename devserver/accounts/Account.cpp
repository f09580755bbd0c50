/*
 * Keeps accounts as documents in the store and decides which secrets open them. An Account only
 * points at its document, so whatever is written through it changes the stored record at once.
 * After a login, openSession hands out a token and files its digest with the player, and
 * authenticate later finds that digest again from a signature of the form "playerId.token".
 */
#include "devserver/accounts/Account.h"

#include <utility>

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/core/Encoding.h"
#include "devserver/core/Settings.h"

namespace server {
namespace {

constexpr const char* KIND = "account";
constexpr Time SESSION_LIFE = 30 * DAY;
constexpr unsigned SESSIONS_KEPT = 16;
/// Devices that may log in with an issued password at the same time.
constexpr unsigned ISSUED_KEPT = 4;

/// A password that was stored as sent, before hashes were kept, still opens the account once, and is hashed then.
bool matches(Value& stored, const std::string& sent) {
    const std::string value = stored.asString();
    // A stored value in hash form is checked only as a hash, so sending that stored text itself
    // does not match.
    if (looksLikePasswordHash(value)) return isPasswordHash(value, sent);
    if (value.empty() || !isSameSecret(value, sent)) return false;
    stored = passwordHash(sent);
    return true;
}

}  // namespace

Account Account::create() {
    const int accountId = store::nextId(KIND);
    Account account(accountId, store::document(KIND, accountId));
    account["issued"] = array();
    return account;
}

std::optional<Account> Account::find(int accountId) {
    Value* document = store::find(KIND, accountId);
    return document ? std::optional(Account(accountId, *document)) : std::nullopt;
}

std::optional<Account> Account::findBy(const std::string& name, const std::string& value) {
    // Records without the member read as empty text, so an empty value would otherwise match the
    // first of them.
    if (value.empty()) return std::nullopt;
    for (const int accountId : store::ids(KIND))
        if (store::document(KIND, accountId).get(name, "").asString() == value) return find(accountId);
    return std::nullopt;
}

std::optional<Account> Account::findWhere(const std::function<bool(const Value& record)>& test) {
    for (const int accountId : store::ids(KIND))
        if (test(std::as_const(store::document(KIND, accountId)))) return find(accountId);
    return std::nullopt;
}

bool Account::hasPassword(const std::string& sent) const {
    if (sent.empty()) return false;
    // The chosen password is tried before the issued ones. Both go in by reference, because
    // matches may replace an old clear value with its hash, even though this method is const.
    if (matches((*this)["password"], sent)) return true;
    Value& issued = (*this)["issued"];
    return std::any_of(issued.begin(), issued.end(), [&](Value& stored) { return matches(stored, sent); });
}

void Account::choosePassword(const std::string& sent) const {
    (*this)["password"] = passwordHash(sent);
    (*this)["issued"] = array();
}

std::string Account::issuePassword() const {
    const std::string password = newSecret();
    Value& issued = (*this)["issued"];
    // New hashes are appended, so index 0 is the oldest: with four kept, a fifth login drops the
    // first device's password.
    if (Value oldest; issued.size() >= ISSUED_KEPT) issued.removeIndex(0, &oldest);
    issued.append(passwordHash(password));
    return password;
}

// Uses two members named after the service: "pexa" holds the user and "pexa_token" the token's
// digest. Linking again overwrites both.
void Account::linkService(const std::string& service, const std::string& user, const std::string& token) const {
    (*this)[service] = user;
    (*this)[service + "_token"] = sha256Hex(token);
}

bool Account::hasServiceToken(const std::string& service, const std::string& token) const {
    return isSameSecret((*this)[service + "_token"].asString(), sha256Hex(token));
}

std::optional<Player> Account::playerOn(int serverId) const {
    // A server without a player looks up id 0, so this relies on no player having that id.
    return Player::find((*this)["players"].get(key(serverId), 0).asInt());
}

Player Account::createPlayer(int serverId, int firstCardId) const {
    // Must come before Player::create: populateOnce does nothing once any player exists, so the
    // world would stay without residents.
    populateOnce();
    Player player = Player::create(id_, firstCardId);
    // Decided once, from whether the account has an email at this moment.
    player.profile()["is_guest"] = (*this)["email"].asString().empty();
    (*this)["players"][key(serverId)] = player.id();
    return player;
}

std::string Account::roles() const {
    std::string text;
    // Servers without a player are skipped: level 12 on server 1 and level 5 on server 3 give
    // "1,12;3,5".
    for (int serverId = 1; serverId <= SERVER_COUNT; ++serverId)
        if (const auto player = playerOn(serverId))
            text += (text.empty() ? "" : ";") + joinNumbers({serverId, player->level()});
    return text;
}

Session openSession(Player& player) {
    const Session session{newSecret(), now() + SESSION_LIFE};
    Value& sessions = player.state("sessions");
    // One is removed for each one added at the limit, so the size never passes it and testing for
    // equality is enough.
    if (Value oldest; sessions.size() == SESSIONS_KEPT) sessions.removeIndex(0, &oldest);
    // Only the digest is stored. The token itself exists in the returned session alone.
    sessions.append(object({{"digest", sha256Hex(session.token)}, {"expiry", session.expiry}}));
    return session;
}

void closeSessions(Player& player) {
    player.state("sessions") = array();
}

// The expiry that the client sends along is not trusted.
Player authenticate(const std::string& signature) {
    auto fields = split(signature, '.');
    // Guarantees a second field: a signature without a dot gets an empty token, and further fields
    // are dropped.
    fields.resize(2);
    if (const auto player = Player::find(toNumber(fields[0]))) {
        const std::string digest = sha256Hex(fields[1]);
        for (const Value& session : player->state("sessions"))
            if (isSameSecret(session["digest"].asString(), digest) && session["expiry"].asInt64() > now())
                return *player;
    }
    // An unknown player, a wrong token and an expired one all get this same answer. No return
    // follows, so refuse must not come back.
    refuse(Code::SessionExpired, "the token is wrong or has expired");
}

}  // namespace server
