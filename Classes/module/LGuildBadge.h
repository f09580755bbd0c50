#pragma once

#include "Classes/module/LOtherUser.h"

#include <set>
#include <string>

class LOCKED;

/// One guild emblem with its state for the player's guild.
/// Parsing the list of owned ids rebuilds the catalogue of all badges, LMemory::guildBadgeIds.
class LGuildBadge : public LOtherUser {
public:
    enum State : unsigned { LOCKED = 1, FOR_SALE = 2, USABLE = 3 };

    static LGuildBadge* create() { return make<LGuildBadge>(); }
    static LGuildBadge* createWithJson(JsonView json) { return createParsed<LGuildBadge>(json); }
    void parseJson(JsonView json);
    void parseBadgeIdsPacks(JsonView ownedIds);
    /// Rebuilds the catalogue from the table and badge_ids.
    void setBadgeState();

    static LGuildBadge* GetBadgeById(unsigned id);
    static void setSelectedBadgeWithId(unsigned id);
    static std::string getUsedBadgeImageWithId(unsigned id);
    /// The free badges that the guild's level has reached, except the highest one that it owns.
    static Array<LGuildBadge> getFreeBadgeAfterUpdateLevelNoAdded();
    /// The name prefix of the badge's glow animation; empty for a plain badge.
    static std::string GetBadgeEffect(unsigned id);

    Property<unsigned> badgeId;
    Property<unsigned> guildLevel;  ///< At which it opens.
    Property<unsigned> costDiamond;
    Property<unsigned> state;        ///< A State.
    Property<unsigned> member_inc;   ///< Extra member places.
    Property<unsigned> usedBadgeId;  ///< The badge that the guild shows.
    Property<std::string> imageStr;
    Property<std::string> nameStr;
    Property<std::string> descStr;
    Property<bool> selected;
    Property<std::set<unsigned>> badge_ids;  ///< The owned ids, on the object that parsed them.

private:
    static inline std::set<unsigned> lastOwnedIds;
};
