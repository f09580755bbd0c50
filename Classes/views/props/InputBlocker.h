#pragma once

#include "engine/base/Prelude.h"

namespace engine {
class Node;
}

/// An empty popup over the whole screen that takes every touch while a request and its effect run.
class InputBlocker {
public:
    /// Puts it up, unless it is up already.
    void raise();
    /// Takes it down, if it is up.
    void lower();
    bool isUp() const;
    /// Takes over another's, which is then down for it.
    void takeOver(InputBlocker& other);

private:
    Ref<engine::Node> layer;
};
