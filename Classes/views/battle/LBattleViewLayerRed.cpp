/*
 * Tints the layout's mask layer dark red once loaded, leaving the field visible beneath and
 * touches to whatever lies below.
 */
#include "Classes/views/battle/LBattleViewLayerRed.h"

using namespace engine;

const LayoutLoader<LBattleViewLayerRed> LBattleViewLayerRedLoader;

void LBattleViewLayerRed::bind(Bindings& layout) {
    layout.member("layerMaskRed", layerMaskRed);
}

void LBattleViewLayerRed::onLoaded() {
    setTouchEnabled(false);
    layerMaskRed()->setFill({90, 0, 0, 90});
    // An alpha of 90 keeps 165/255 of the field's own colour.
    layerMaskRed()->setBlend({BlendFactor::One, BlendFactor::OneMinusSourceAlpha});
}
