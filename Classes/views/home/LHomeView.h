#pragma once

#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/layout/Layout.h"

/// The home tab: an empty view through which the main scene's stage is seen.
class LHomeView : public FromLayout<LHomeView, "HomeView.ccbi">, public LMainSceneTab {};
