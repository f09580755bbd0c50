/*
 * Two buttons made from layouts: the first plays a sound when its base class accepts a touch, and
 * the second builds on it with the pictures of a check box.
 */
#include "Classes/views/common/LCheckButton.h"

#include "Classes/audio/LAudio.h"

using engine::ControlState;

const LayoutLoader<LButtonStage> LButtonStageLoader;
const LayoutLoader<LCheckButton> LCheckButtonLoader;

void LButtonStage::onLoaded() {
    setZoomsOnTouchDown(false);
}

bool LButtonStage::touchBegan(const engine::Touch& touch) {
    if (!Button::touchBegan(touch)) return false;
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    return true;
}

void LCheckButton::onLoaded() {
    LButtonStage::onLoaded();
    // Only the highlighted state has the ticked picture, so a disabled box looks empty.
    setBackgroundFile("misc_check_box_unselected.png", ControlState::Normal);
    setBackgroundFile("misc_check_box_selected.png", ControlState::Highlighted);
    setBackgroundFile("misc_check_box_unselected.png", ControlState::Disabled);
}
