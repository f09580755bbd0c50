/*
 * A push button that plays a sound once its base class accepts the touch, unless isPlayEffect is
 * off.
 */
#include "Classes/views/common/LControlButton.h"

#include "Classes/audio/LAudio.h"
#include "engine/layout/Layout.h"

const LayoutLoader<LControlButton> LControlButtonLoader;

bool LControlButton::touchBegan(const engine::Touch& touch) {
    if (!Button::touchBegan(touch)) return false;
    if (isPlayEffect()) LAudio::playEffect(AudioEffect_t::ButtonDown);
    return true;
}
