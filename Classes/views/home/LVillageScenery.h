#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

/// The landscape behind the home stage's buildings. Its own motion is a timeline of its layout.
class LVillageScenery : public FromLayout<LVillageScenery, "VillageScenery.ccbi"> {
public:
    /// Moves with the buildings, which stand `offset` from their first page; what is far away moves less.
    void follow(float offset);

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Node> far;
    Ref<engine::Node> middle;
    Ref<engine::Node> ground;
};
