/*
 * Turns experience into a level from 1 to 5, then into the bonus listed for that level.
 */
#include "Classes/module/LUserPartner.h"

#include <algorithm>

#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPartnerSpec.h"

namespace {

int partnerLevel(unsigned exp) {
    auto* config = LConfig::sharedInstance();
    int level = 1;
    for (unsigned needed :
         {config->partnerExpLv2(), config->partnerExpLv3(), config->partnerExpLv4(), config->partnerExpLv5()}) {
        // The first threshold not met ends the climb; exp equal to a threshold reaches it.
        if (exp < needed) break;
        ++level;
    }
    return level;
}

}  // namespace

void LUserPartner::parseJson(JsonView json) {
    userId(json["user_id"].asUInt());
    partnerId(json["partner_id"].asUInt());
    exp(json["exp"].asUInt());
}

unsigned LUserPartner::value() const {
    auto* row = LPartnerSpec::getSpecById(partnerId());
    if (!row || row->maxLvl() < 1) return 0;
    // Levels start at 1 and the list at 0: level 5 on a row with maxLvl 3 reads entry 2.
    return row->levelValues()[std::min(partnerLevel(exp()), row->maxLvl()) - 1];
}
