#include "Classes/utils/OpenConditions.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"

namespace lutils {

bool checkOpenConditions(unsigned campaign, unsigned stage) {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    return player && std::pair{player->campaign(), player->stage()} > std::pair{campaign, stage};
}

bool checkOpenConditions(const std::vector<unsigned>& threshold) {
    return checkOpenConditions(threshold.empty() ? 0 : threshold[0], threshold.size() < 2 ? 0 : threshold[1]);
}

}  // namespace lutils
