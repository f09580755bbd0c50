#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

/// The strip at the top of a screen, `@titleBar` high, on which the screen puts its title or tabs, and buttons.
class LTabTop : public FromLayout<LTabTop, "TabTop.ccbi"> {
public:
    Property<Ref<engine::Scale9Sprite>> spriteBtnBG;

    /// Sizes the plate at the right end for `count` buttons. Below 1 it hides the plate for good.
    void adjustBtnBG(int count);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Sprite> spriteBG;
};

/// A screen's wallpaper with the strip at its top. It fills its parent: `<LTabTopForList name="tabTop"/>`.
class LTabTopHolder : public engine::Layer, public engine::LayoutClient {
public:
    Property<Ref<LTabTop>> tabTop;
    Property<Ref<engine::Sprite>> spriteBG;

protected:
    virtual const char* backgroundName() const { return "spriteBG"; }
    void bind(engine::Bindings& layout) override;
};

class LTabTopForDetailView : public FromLayout<LTabTopForDetailView, "TabTopForDetailView.ccbi", LTabTopHolder> {
    const char* backgroundName() const override { return "spriteLargeBG"; }
};

class LTabTopForFunction : public FromLayout<LTabTopForFunction, "TabTopForFunction.ccbi", LTabTopHolder> {};

class LTabTopForList : public FromLayout<LTabTopForList, "TabTopForList.ccbi", LTabTopHolder> {};

/// For screens whose wallpaper changes with the tab.
class LTabTopWithBG : public FromLayout<LTabTopWithBG, "TabTopWithBG.ccbi", LTabTopHolder> {
public:
    enum BGType : int { BG_YELLOW = 0, BG_DEFAULT = 1 };

    void updateBG(BGType type);
};
