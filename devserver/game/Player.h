#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Json.h"

namespace server {

/// A player's cards, equipment, skills, spirits or mounts, each kept as the client reads it. No two records on the
/// server share a "record_id". A reference to a record holds until that record is removed.
class Records {
public:
    explicit Records(Value& byId) : byId_(&byId) {}

    /// Refuses the request when the player has no such record.
    Value& at(int recordId) const;
    Value* find(int recordId) const;
    /// Gives the record its id.
    Value& add(Value record) const;
    void remove(int recordId) const { byId_->removeMember(key(recordId)); }

    int size() const { return byId_->size(); }
    /// Oldest first.
    Value::iterator begin() const { return byId_->begin(); }
    Value::iterator end() const { return byId_->end(); }
    Value list() const { return arrayOf(*this); }

private:
    Value* byId_;
};

/// The rating that the client shows as S. Worse ones are higher numbers.
inline constexpr int BEST_RATING = 1;

struct EnergyRule {
    int limit;
    int interval;  ///< seconds a point
};

/// The counters of the daily tasks, by their id in daily_active_configs.
enum class Task {
    NormalStage = 1,
    EliteStage,
    SpecialStage,
    Arena,
    Levy,
    Meal,
    CardsDuel,
    WorldBoss,
    InfluenceRefresh,
    DonateEnergy,
    SpiritExplore,
    BattlecryRefresh,
    MountExplore,
    MountTrain,
    BuyEnergy,
    BraveArena,
    Dreamland,
    PeakArena,
    HeroStage,
};

/// A handle to one player's document, valid for the running action. Getting one starts the player's new day if
/// midnight has passed.
class Player {
public:
    /// A player of level 1 whose team is that card.
    static Player create(int accountId, int firstCardId);
    static std::optional<Player> find(int userId);
    /// Refuses the request when there is no such player.
    static Player withId(int userId);
    /// The player who holds that name, or one that reads alike (`nameKey`).
    static std::optional<Player> named(const std::string& nickname);
    /// Oldest first, residents included.
    static std::vector<Player> all();

    int id() const { return id_; }
    int level() const { return profile()["level"].asInt(); }
    std::string nickname() const { return profile()["nickname"].asString(); }
    int accountId() const { return state("account_id").asInt(); }
    /// One of the players that the server made up, so that nobody plays alone.
    bool isResident() const { return accountId() == 0; }
    bool isVip() const;
    bool hasMonthCard() const;

    /// A feature's own state, under a name of its choice; null until it is first written.
    Value& state(const std::string& name) const { return (*document_)[name]; }

    // These are kept exactly as the client reads them.
    Value& profile() const { return state("profile"); }
    Value& achievements() const { return state("achievements"); }
    Value& formation() const { return state("formation"); }
    /// Stage ratings: {"campaign-stage": {"type": rank}}.
    Value& ratings() const { return state("ratings"); }
    /// The daily counters and the daily tasks' record. Both are emptied at midnight.
    Value& daily() const { return state("daily"); }
    Value& dailyActive() const { return state("daily_active"); }

    Records cards() const { return Records(state("cards")); }
    Records equips() const { return Records(state("equips")); }
    Records skills() const { return Records(state("skills")); }
    Records spirits() const { return Records(state("spirits")); }
    Records mounts() const { return Records(state("mounts")); }

    int propCount(int propId) const { return state("props").get(key(propId), 0).asInt(); }
    /// {"prop_id", "amount"} of one stack, and of them all.
    Value prop(int propId) const;
    Value props() const;
    /// Experience with each partner group, as the client reads it. It is kept in state("partners") by partner id.
    Value partners() const;

    /// Raises the level as far as the experience reaches; each level gives energy.
    void gainExp(int amount);
    /// Adds or takes energy, keeping the time towards the next point.
    void changeEnergy(int amount);
    /// Adds the points that time has brought. The frame does so before each action of the player.
    void regenerateEnergy();
    EnergyRule energyRule();
    void countTask(Task task, int times = 1);
    /// Today's count of a daily task, by its id in daily_active_configs.
    int taskCount(int taskId) const;

    /// Whether a normal, elite or hero stage lies behind the player.
    bool hasCleared(int campaign, int stage) const;
    /// Refuses unless the stage that a setting such as "open_stage.arena" names is cleared.
    void requireOpen(const std::string& setting) const;
    /// Notes a won stage: keeps its best rating and, if it was the furthest one of its line, moves on to the next.
    void clearStage(int campaign, int stage, int rating);

    /// Sends a pushed update with this player's next reply, which for the caller is the present one.
    void push(const std::string& name, const Value& value = true) const { state("pushes")[name] = value; }

    /// This player as others see it, with the captain's card.
    Value describe();

    bool operator==(const Player& other) const { return id_ == other.id_; }

private:
    Player(int id, Value& document) : id_(id), document_(&document) {}

    void startDay();

    int id_;
    Value* document_;
};

}  // namespace server
