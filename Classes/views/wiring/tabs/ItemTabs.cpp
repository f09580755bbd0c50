#include "Classes/module/LUserEquipCard.h"
#include "Classes/views/cards/LMainSceneFragmentView.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/props/LGemBagView.h"
#include "Classes/views/props/LGemFuseView.h"
#include "Classes/views/props/LGemMountingView.h"
#include "Classes/views/props/LGemView.h"
#include "Classes/views/props/LMainSceneGemView.h"
#include "Classes/views/props/LPropInventoryView.h"

namespace {

/// The gem mounting screen on a tab of its own shows the equipment of the gem button's page.
engine::Node* buildGemMounting(const TabRequest& request) {
    auto* view = static_cast<LGemMountingView*>(numberedTab<LGemMountingView, &LGemMountingView::type>(request));
    if (view) {
        view->currentEquip(LGemMountingView::defaultEquipment());
        view->reloadData();
    }
    return view;
}

const TabRow rows[] = {
    {TAB_PROP_INVENTORY, plainTab<LPropInventoryView>},

    {TAB_GEM_FUSE, plainTab<LGemFuseView>},

    // The required number is its `type`.
    {TAB_GEM_MOUNTING, buildGemMounting},

    {TAB_GEM, plainTab<LGemView>},

    {TAB_GEM_BAG, plainTab<LGemBagView>},

    // The required number is its `type`.
    {TAB_EQUIP_AND_GEMS, numberedTab<LMainSceneGemView, &LMainSceneGemView::type>},

    {TAB_FRAGMENTS, plainTab<LMainSceneFragmentView>},
};

}  // namespace
