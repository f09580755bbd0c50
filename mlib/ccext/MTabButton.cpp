/*
 * Derives the drawn state from the selection alone and turns down touches on the tab that is
 * already selected.
 */
#include "mlib/ccext/MTabButton.h"

#include "engine/layout/Loader.h"

using namespace engine;

const LayoutLoader<MTabButton> MTabButtonLoader;

bool MTabButton::touchBegan(const Touch& touch) {
    return !isSelected() && Button::touchBegan(touch);
}

void MTabButton::setSelected(bool selected) {
    setState(selected ? ControlState::Highlighted : ControlState::Normal);
    Button::setSelected(selected);
}
