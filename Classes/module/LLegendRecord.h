#pragma once

#include "Classes/module/DisplayName.h"
#include "Classes/module/LData.h"

#include <string>

/// A player who has beaten the legend.
class LLegendRecord : public LData<LLegendRecord> {
public:
    void parseJson(JsonView json);

    /// The name to show: a default one while the player has chosen none.
    std::string nickname() const { return displayName(nickname_); }
    void nickname(std::string name) { nickname_ = std::move(name); }

    Property<unsigned> recordId;
    Property<unsigned> cardId;
    Property<unsigned> timeStamp;
    Property<unsigned> level;
    Property<unsigned> ability;
    Property<unsigned> cheers;

private:
    std::string nickname_;
};
