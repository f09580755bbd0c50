#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// What the cash and the coin prompt share: a message from the layout, in a popup that grows to hold it.
class LShortagePrompt : public engine::Layer, public engine::LayoutClient, public mlib::MEventDispatcher {
public:
    /// `usualHeight` is the room that the layout has for the message.
    void adjustText(float usualHeight);

protected:
    void bind(engine::Bindings& layout) override;
    void close();

private:
    Ref<engine::Label> lblTitle;
    Ref<engine::Label> lblTheme;
    Ref<engine::Scale9Sprite> spriteTextBG;
    Ref<engine::Scale9Sprite> spriteBg;
};
