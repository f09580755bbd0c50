#include "Classes/utils/SortOrders.h"

#include <tuple>

#include "Classes/module/LUserMount.h"

namespace lutils {

int sort_mount_for_breakthrough(const LUserMount* a, const LUserMount* b) {
    const auto keys = [](const LUserMount* mount) {
        return std::tuple(mount->isInBand(), mount->isEquiped(), mount->bkth_level(), mount->talent(),
                          mount->getFinalSpeed(), mount->recordId());
    };
    return (keys(a) < keys(b)) - (keys(b) < keys(a));
}

}  // namespace lutils
