/*
 * Shifts three landscape layers at different rates to suggest depth.
 */
#include "Classes/views/home/LVillageScenery.h"

#include <algorithm>

const LayoutLoader<LVillageScenery> LVillageSceneryLoader;

void LVillageScenery::bind(engine::Bindings& layout) {
    layout.member("far", far);
    layout.member("middle", middle);
    layout.member("ground", ground);
}

void LVillageScenery::follow(float offset) {
    // A drag can pull the buildings further than the pictures reach.
    constexpr float LEFT_END = 64, RIGHT_END = -344;
    // An offset of -200 puts the layers at -30, -100 and -200; an offset of 100 counts as 64.
    offset = std::clamp(offset, RIGHT_END, LEFT_END);
    far->setPositionX(offset * 0.15f);
    middle->setPositionX(offset * 0.5f);
    ground->setPositionX(offset);
}
