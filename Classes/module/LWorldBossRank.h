#pragma once

#include "Classes/module/DisplayName.h"
#include "Classes/module/LData.h"

#include <string>

/// One line of the world boss contribution ranking.
class LWorldBossRank : public LData<LWorldBossRank> {
public:
    void parseJson(JsonView json);

    /// The name to show: a default one while the player has chosen none.
    std::string nickname() const { return displayName(nickname_, randomId()); }
    void nickname(std::string name) { nickname_ = std::move(name); }

    Property<unsigned> userId;
    Property<unsigned> rank;
    Property<unsigned> contribution;
    Property<unsigned> randomId;

private:
    std::string nickname_;
};
