#pragma once

#include "engine/controls/Button.h"

/// A button that works as a tab. Selected, it shows its pressed look and takes no touch; a touch never changes its
/// look, so the owner of the tabs moves the selection.
class MTabButton : public engine::Button {
public:
    static MTabButton* create() { return engine::make<MTabButton>(); }

    bool touchBegan(const engine::Touch& touch) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool /*highlighted*/) override {}
};
