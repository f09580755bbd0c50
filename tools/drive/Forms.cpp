#include "tools/drive/Forms.h"

#include <string_view>

#include "Classes/views/home/MainScene.h"
#include "engine/scene/Node.h"

namespace drive {

namespace {

/// A view that is the whole screen of a tab, wherever it shows.
struct Form {
    std::string_view view;
    MainTab tab;
};

constexpr Form FORMS[] = {
    // The bag's two pages.
    {"LCardsView", TAB_CARDS},
    {"LPropInventoryView", TAB_PROP_INVENTORY},
    // The altar's enhancement and evolution pages.
    {"LEnhancePreviewView", TAB_ENHANCE_PREVIEW},
    {"LEvolveEntryView", TAB_EVOLVE_ENTRY},
    // The gem screen's pages; the mounting is also a page of an equipment's growth.
    {"LGemMountingView", TAB_GEM_MOUNTING},
    {"LGemFuseView", TAB_GEM_FUSE},
    // The stable's pages, which it switches between without changing its tab.
    {"LMountTrainView", TAB_MOUNT_TRAIN},
    {"LMountBreakDownView", TAB_MOUNT_BREAK_DOWN},
    {"LFairyLandView", TAB_MOUNT_FAIRYLAND},
    // Both tabs of the inheritance build it from the mount they are given, in the same way.
    {"LInheritMountView", TAB_MOUNT_INHERIT},
    {"LInheritMountView", TAB_MOUNT_INHERIT_ALIAS},
    // The guide, from the more-menu, and the attribute help, from the equipment page, open as popups.
    {"LRaiderSystemView", TAB_RAIDER_SYSTEM},
    {"LEquipHelpView", TAB_EQUIP_HELP},
    // The bulletin's page of events, and pages of the events hub.
    {"LGuildEventsView", TAB_GUILD_EVENTS},
    {"LBlessingView", TAB_BLESSING},
    {"LProtectTinaView", TAB_PROTECT},
};

}  // namespace

std::set<unsigned> tabsOnTop(const std::vector<Handle>& handles) {
    std::set<unsigned> tabs{MainScene::getCurTab()};
    std::set<const engine::Node*> seen;
    for (const Handle& handle : handles)
        for (const engine::Node* node = handle.node; node && seen.insert(node).second; node = node->parent())
            for (const Form& form : FORMS)
                if (node->className() == form.view) tabs.insert(form.tab);
    return tabs;
}

}  // namespace drive
