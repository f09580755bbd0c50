#pragma once

#include <set>
#include <vector>

#include "Classes/utils/Tabs.h"
#include "tools/drive/Reach.h"

namespace drive {

/// The tabs whose screens are on top: the main scene's tab, and the tabs whose very view another screen shows as one
/// of its pages, as a popup, or as a twin tab built alike. A view is on top when a handle in reach lies inside it.
std::set<unsigned> tabsOnTop(const std::vector<Handle>& handles);

}  // namespace drive
