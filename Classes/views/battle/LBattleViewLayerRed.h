#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MControl.h"

/// The red veil that a gaze draws over the field, with the timeline "lunar_gaze". It is never hidden again, so the
/// timeline ends transparent and the layer takes no touches.
class LBattleViewLayerRed : public FromLayout<LBattleViewLayerRed, "BattleViewLayerRed.ccbi", mlib::MControl> {
public:
    Property<Ref<engine::LayerColor>> layerMaskRed;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
