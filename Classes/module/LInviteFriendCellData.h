#pragma once

#include <string>

#include "engine/base/Prelude.h"

/// One tier of the rewards for inviting friends.
class LInviteFriendCellData : public engine::Object {
public:
    static LInviteFriendCellData* create() { return make<LInviteFriendCellData>(); }

    Property<unsigned> inviteAmount;  ///< The friends needed.
    Property<int> reward;             ///< The key by which it is claimed.
    Property<std::string> rewardImage;
    Property<std::string> rewardPreview;  ///< As LComplexReward::parsePreviews reads it.
    Property<bool> isReceived;
};
