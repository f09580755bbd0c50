#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/EditBox.h"
#include "engine/layout/Layout.h"

/// An edit box in the game's style: the language's font, white text and a grey, outlined placeholder.
///
///     <LEditBox name="txtName" size="400,60" image="bg_input.png" placeholder="..."/>
class LEditBox : public InLayout<LEditBox, engine::EditBox> {
public:
    using InLayout::create;
    using InLayout::InLayout;
    static LEditBox* create(Size size, engine::Scale9Sprite* normal, engine::Scale9Sprite* pressed = nullptr,
                            engine::Scale9Sprite* disabled = nullptr);

protected:
    void onLoaded() override;
};
