#pragma once

#include <functional>
#include <optional>
#include <string>

#include "devserver/core/Clock.h"
#include "devserver/game/Player.h"

namespace server {

/// A handle to an account: what opens it, and its player on each game server.
class Account {
public:
    /// One without a password yet: `issuePassword` gives it its first.
    static Account create();
    static std::optional<Account> find(int accountId);
    /// The account whose member of that name, such as "email", has that value.
    static std::optional<Account> findBy(const std::string& name, const std::string& value);
    /// The first account whose stored record passes `test`.
    static std::optional<Account> findWhere(const std::function<bool(const Value& record)>& test);

    int id() const { return id_; }
    Value& operator[](const std::string& name) const { return (*document_)[name]; }

    // What the client sends as "pass" is a hash of its own making, or a password that the server issued. Neither is
    // stored: "password" holds a slow hash of the one that the player chose, "issued" those of the last few that the
    // server handed out, one for each device that logged in without a chosen password.
    bool hasPassword(const std::string& sent) const;
    /// The player's choice, which ends every issued password.
    void choosePassword(const std::string& sent) const;
    /// A fresh password for one device, in clear, to be put into a reply and forgotten.
    std::string issuePassword() const;

    /// Ties the account to a user of an outside account service, whose token alone opens it from then on.
    void linkService(const std::string& service, const std::string& user, const std::string& token) const;
    bool hasServiceToken(const std::string& service, const std::string& token) const;

    std::optional<Player> playerOn(int serverId) const;
    Player createPlayer(int serverId, int firstCardId) const;
    /// "server,level;..."
    std::string roles() const;

private:
    Account(int id, Value& document) : id_(id), document_(&document) {}

    int id_;
    Value* document_;
};

struct Session {
    std::string token;
    Time expiry;
};

/// The last few tokens stay valid, since requests signed with them may still be under way.
Session openSession(Player& player);
void closeSessions(Player& player);
/// The player of a "_sig"; refuses a token that is wrong or has expired.
Player authenticate(const std::string& signature);

}  // namespace server
