#pragma once

#include "Classes/module/DisplayName.h"
#include "Classes/module/LData.h"

#include <string>

class LUserCard;

/// One player in a competition's ranking.
class LCompetitionRankList : public LData<LCompetitionRankList> {
public:
    void parseJson(JsonView json);

    /// The name to show: a default one while the player has chosen none.
    std::string nickname() const { return displayName(nickname_); }
    void nickname(std::string name) { nickname_ = std::move(name); }

    Property<unsigned> rank;
    Property<unsigned> uid;
    Property<unsigned> level;
    Property<unsigned> badge;
    Property<unsigned> deposit;
    Property<std::string> campaign;  ///< Progress, as the server words it.
    Property<std::string> guild;
    Property<bool> isLegend;
    Property<bool> isVip;
    Property<Ref<LUserCard>> captain;

private:
    std::string nickname_;
};
