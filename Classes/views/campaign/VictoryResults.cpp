/*
 * Reads a commit's reply into the victory's numbers and words the share on the stamp. Stamps or a
 * stage time that the reply lacks leave their fields unchanged.
 */
#include "Classes/views/campaign/VictoryResults.h"

#include <algorithm>

#include "mlib/c++/mlib_utils.h"

void VictoryResults::read(JsonView reply) {
    exp = reply["exp"].asUInt();
    vipExp = reply["vip_exp"].asInt();
    vipCoin = reply["vip_coin"].asInt();
    rating = reply["new_rating"].asUInt();
    if (const JsonView stamps = reply["stamps"]; !stamps.empty()) {
        isShowStamp = true;
        passSelfCampaign = static_cast<float>(stamps["passNum"].asInt());
        passFristCamaign = static_cast<float>(stamps["passOneCampaignNum"].asInt());
    }
    if (const JsonView time = reply["stage_time"]; !time.empty()) {
        totalTime = time["total_time"].asDouble();
        timeRating = time["time_rating"].asUInt();
    }
}

std::string VictoryResults::surpassedShare() const {
    constexpr double LEAST_SHARE = 5;
    // With passSelfCampaign 10 and passFristCamaign 31 there are 40 players, 30 of them surpassed:
    // "75%".
    const double players = passSelfCampaign + passFristCamaign - 1;
    // Whoever plays alone is ahead of everybody.
    const double share = players <= 1 ? 100 : mlib::split_decimal((passFristCamaign - 1) / players * 100, 2);
    // A share of 0.99 is raised to "5%"; %g drops trailing zeros.
    return engine::format("%g%%", std::max(share, LEAST_SHARE));
}
