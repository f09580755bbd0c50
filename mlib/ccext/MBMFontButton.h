#pragma once

#include "engine/base/Property.h"
#include "engine/controls/Button.h"

/// A button whose title is drawn with a bitmap font: `<MBMFontButton bmfont="font.fnt" bmfont_scale="0.8"/>`.
class MBMFontButton : public engine::Button {
public:
    static MBMFontButton* create() { return engine::make<MBMFontButton>(); }

    engine::Property<float> bmFontScale{1.f};
};
