#pragma once

#include "engine/base/Array.h"
#include "engine/base/Property.h"
#include "engine/scene/Layer.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {

/// Lays nodes out in rows that wrap, from its top-left corner. The events of its nodes bubble up to it.
class MGrid : public engine::Layer, public MEventDispatcher {
public:
    static MGrid* create() { return engine::make<MGrid>(); }

    /// From the left, top and right edges. Like the gaps, it counts from the next layout on.
    engine::Property<float> padding{5.f};
    engine::Property<float> gapVertical{5.f};
    engine::Property<float> gapHorizontal{5.f};

    engine::Array<engine::Node> nodes() const { return nodes_; }
    /// Lays the nodes out. A null list leaves the children as they are.
    void nodes(engine::Array<engine::Node> nodes);
    /// The height that the last layout took, from the top edge.
    float realHeight() const { return realHeight_; }
    /// Lays the nodes out again and returns `realHeight`.
    float reloadData();

private:
    engine::Array<engine::Node> nodes_;
    float realHeight_ = 0;
};

}  // namespace mlib
