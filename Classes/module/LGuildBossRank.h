#pragma once

#include "Classes/module/DisplayName.h"
#include "Classes/module/LData.h"

#include <string>

/// One line of a guild boss's damage ranking.
class LGuildBossRank : public LData<LGuildBossRank> {
public:
    void parseJson(JsonView json);

    /// The name to show: a default one while the player has chosen none.
    std::string nickname() const { return displayName(nickname_, randomId()); }
    void nickname(std::string name) { nickname_ = std::move(name); }

    Property<unsigned> guildId;
    Property<unsigned> altar;
    Property<unsigned> userId;
    Property<unsigned> randomId;
    Property<unsigned> rank;
    Property<unsigned> damage;

private:
    std::string nickname_;
};
