#pragma once

#include <optional>
#include <string>

#include "devserver/core/Clock.h"
#include "devserver/game/Player.h"

namespace server {

/// A handle to an account: what opens it, and its player on each game server.
class Account {
public:
    /// A guest's, with a password that the server made up.
    static Account create();
    static std::optional<Account> find(int accountId);
    /// The account whose member of that name, such as "email", has that value.
    static std::optional<Account> findBy(const std::string& name, const std::string& value);

    int id() const { return id_; }
    /// "password" is the salted hash that the client sends; the protocol hands it back on recovery.
    Value& operator[](const std::string& name) const { return (*document_)[name]; }
    bool hasPassword(const std::string& hash) const;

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
