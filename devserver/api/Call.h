#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Clock.h"
#include "devserver/game/Player.h"

namespace server {

/// One game request or control call: its parameters, its player and its reply.
class Call {
public:
    Call(Value parameters, int serverId) : parameters_(std::move(parameters)), serverId_(serverId) {}

    // A parameter that is missing or malformed refuses the request.
    bool has(const std::string& name) const { return parameters_.isMember(name); }
    std::string text(const std::string& name) const;
    int number(const std::string& name, int low = 0, int high = INT_MAX) const;
    /// For times and sets of bits.
    std::int64_t wideNumber(const std::string& name) const;
    bool flag(const std::string& name) const { return wideNumber(name) != 0; }
    /// Empty fields are skipped.
    std::vector<int> numbers(const std::string& name, char separator = ',') const;
    /// Record ids to be used up: at least one, and none twice.
    std::vector<int> distinctIds(const std::string& name, char separator = ',') const;
    /// All of them. Those of a control call may be any JSON.
    const Value& parameters() const { return parameters_; }

    /// Who signed the request. For a control call it is "user_id", or else the player who was seen last.
    Player& player();
    bool hasPlayer() const { return player_.has_value(); }
    void setPlayer(Player player) { player_ = player; }
    int serverId() const { return serverId_; }

    /// The frame adds the envelope.
    Value reply = object();

    // These put a record into the reply as it stands when the action has ended.
    void sendUser(const std::string& name = "user") { records_.emplace_back(name, "profile"); }
    void sendDaily(const std::string& name = "daily") { records_.emplace_back(name, "daily"); }
    void sendAchievements(const std::string& name = "achievements") { records_.emplace_back(name, "achievements"); }
    void fillRecords();

    /// False drops the pending pushed updates, for a reply that holds all they would say.
    bool wantsPushes = true;

private:
    Value parameters_;
    int serverId_;
    std::optional<Player> player_;
    std::vector<std::pair<std::string, std::string>> records_;
};

}  // namespace server
