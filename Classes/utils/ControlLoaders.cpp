// The engine's classes that layouts can name only because the game asks for it.

#include "engine/controls/EditBox.h"
#include "engine/layout/Loader.h"
#include "engine/render/ProgressTimer.h"

namespace {

const engine::LayoutLoader<engine::EditBox> EditBoxLoader;
const engine::LayoutLoader<engine::ProgressTimer> ProgressTimerLoader;

}  // namespace
