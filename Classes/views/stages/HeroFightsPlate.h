#pragma once

#include "Classes/views/common/View.h"

/// How many hero fights are left today: the label "lblLeftTimes" on the plate "spriteRemainTimesBg", which fits it.
class HeroFightsPlate {
public:
    void bind(engine::Bindings& layout);
    void refresh();

private:
    Ref<engine::Label> lblLeftTimes;
    Ref<engine::Scale9Sprite> spriteRemainTimesBg;
};
