#pragma once

#include "engine/actions/Actions.h"

/// The last step of an effect that is shown once; `engine::actions::removeSelf` is the short way to write it.
struct RemoveFromParentAction {
    static engine::Action* create() { return engine::actions::removeSelf(); }
};
