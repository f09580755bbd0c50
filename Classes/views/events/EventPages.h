#pragma once

#include "engine/base/Prelude.h"

namespace engine {
class Node;
}

/// The page of one event of the events hub, made at the size of the hub's content: the one place that knows which
/// class shows which event. Null for no event (an index of 9 or more).
engine::Node* makeEventPage(unsigned eventIdx, Size size);
