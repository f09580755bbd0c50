#pragma once

#include "engine/base/Prelude.h"
#include "engine/scene/Layer.h"
#include "mlib/c++/MEventDispatcher.h"

class LOtherUser;

/// The base of the bars that slide in over a player's row: what a row needs to know of them.
class LUserActionBar : public engine::Layer, public mlib::MEventDispatcher {
public:
    Property<Ref<LOtherUser>> otherUser;

    /// The button that the guide points at, in a bar that has one.
    virtual engine::Node* getNewbieTarget() { return nullptr; }
};
