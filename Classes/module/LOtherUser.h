#pragma once

#include "Classes/module/DisplayName.h"
#include "Classes/module/LData.h"

#include <map>
#include <string>

class LGuildTechConfigSpec;
class LUserCard;
class LUserGuildTech;
class LUserMount;
class LUserSpirit;

/// Another player, as lists, rankings, fights and mail show them.
class LOtherUser : public LData<LOtherUser> {
public:
    void parseJson(JsonView json);
    /// Null keeps the technologies held.
    void updateGuildTechs(JsonView json);

    /// The name to show: a default one while the player has chosen none.
    std::string nickname() const { return displayName(nickname_, randomId()); }
    void nickname(std::string name) { nickname_ = std::move(name); }
    const std::string& realNickname() const { return nickname_; }
    unsigned captainLevel() const;
    LGuildTechConfigSpec* getGuildTechSpec(unsigned type) const;

    Property<unsigned> userId;
    Property<unsigned> rank;  ///< In the ladder arena.
    Property<unsigned> ability;
    Property<unsigned> guildId;
    Property<std::string> guildName;
    Property<Dictionary<unsigned, LUserGuildTech>> guildTechs;  ///< By type.
    Property<unsigned> level;
    Property<unsigned> energy;
    Property<unsigned> badge;
    Property<Ref<LUserCard>> captain;
    Property<Ref<LUserMount>> mountOnCaptainCard;
    Property<Ref<LUserSpirit>> spiritInBand;
    Property<bool> isVip;
    Property<unsigned> peakArenaRank;
    Property<unsigned> peakArenaBadge;
    Property<unsigned> legendRank;
    Property<unsigned> legendBadge;
    Property<bool> isLegend;
    Property<unsigned> randomId;                      ///< Tells nameless players apart.
    Property<std::map<int, Array<LUserCard>>> cards;  ///< The three-team modes' cards, by team number from 1.

protected:
    /// createWithJson for the classes derived from this one.
    template <class T>
    static T* createParsed(JsonView json) {
        T* record = make<T>();
        record->parseJson(json);
        return record;
    }

private:
    void parseCaptain(JsonView json);
    void parseTeams(JsonView teams);

    std::string nickname_;
};
