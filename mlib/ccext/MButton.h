#pragma once

#include "engine/controls/Button.h"

/// The toolkit's name for a plain button.
class MButton : public engine::Button {};
