#pragma once

#include "engine/actions/Actions.h"

namespace mlib {

/// The step of an action sequence that calls a function; `engine::actions::call` is the short way to write it.
struct MCallbackAction {
    static engine::Action* create(std::function<void()> callback) { return engine::actions::call(std::move(callback)); }
};

}  // namespace mlib
