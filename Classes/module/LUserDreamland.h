#pragma once

#include <map>

#include "Classes/module/LData.h"

class LUserFormation;

/// The player's team and its battle power for each dreamland campaign.
class LUserDreamland : public LData<LUserDreamland> {
public:
    /// Keeps a map whose key is missing.
    void parseJson(JsonView json);
    void parseFormation(unsigned campaign, JsonView json);

    Property<Dictionary<unsigned, LUserFormation>> formation;
    Property<std::map<unsigned, unsigned>> ability;
};
