#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/Button.h"

/// The game's push button: it clicks when a touch starts on it.
class LControlButton : public engine::Button {
public:
    static LControlButton* create() { return make<LControlButton>(); }

    Property<bool> isPlayEffect{true};

    bool touchBegan(const engine::Touch& touch) override;
};
