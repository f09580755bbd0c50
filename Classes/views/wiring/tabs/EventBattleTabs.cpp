#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/protect/LProtectTinaView.h"
#include "Classes/views/worldboss/LWorldBossView.h"

namespace {

engine::Node* protectPage(const TabRequest& request) {
    auto* view = request.create<LProtectTinaView>();
    if (view) view->reloadData();
    return view;
}

const TabRow rows[] = {
    // Made at the size of the tab's room, and reloaded at once.
    {TAB_PROTECT, protectPage},

    {TAB_WORLD_BOSS, plainTab<LWorldBossView>},
};

}  // namespace
