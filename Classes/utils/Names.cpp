#include "Classes/utils/Names.h"

#include <iterator>

#include "Classes/specs/LShopConfigSpec.h"
#include "mlib/c++/MLocalizationManager.h"

namespace lutils {

std::string get_game_store_name(unsigned shelf) {
    switch (shelf) {
        case LShopConfigSpec::SHELF_ARENA: return mlib::tr("挑战商店");
        case LShopConfigSpec::SHELF_GUILD: return mlib::tr("zu村商店");
        case LShopConfigSpec::SHELF_FRIENDSHIP: return mlib::tr("友情商店");
        default: return mlib::tr("商城");
    }
}

std::string get_pvp_round_name(unsigned round) {
    constexpr const char* NAMES[] = {"淘汰赛第一轮", "淘汰赛第二轮", "淘汰赛第三轮", "淘汰赛第四轮",
                                     "淘汰赛第五轮", "淘汰赛第六轮", "淘汰赛第七轮", "淘汰赛第八轮",
                                     "淘汰赛第九轮", "淘汰赛第十轮", "64进32",       "32进16",
                                     "16进8",        "8进4",         "半决赛",       "总决赛"};
    return round >= 1 && round <= std::size(NAMES) ? mlib::tr(NAMES[round - 1]) : "";
}

}  // namespace lutils
