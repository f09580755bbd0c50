#pragma once

// What nearly every screen's header needs: the layout bases and the node classes that members are bound as.

#include "engine/base/Prelude.h"
#include "engine/controls/Button.h"
#include "engine/layout/Layout.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
