#pragma once

#include "Classes/views/common/View.h"

namespace mlib {
class MRemoteSprite;
}
class LShopConfigSpec;

/// The picture of a featured offer.
class LShopStickyPageView : public FromLayout<LShopStickyPageView, "ShopStickyPageView.ccbi"> {
public:
    /// Drawn by `reloadData`, and on entering the stage.
    Property<Ref<LShopConfigSpec>> shopSpec;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<mlib::MRemoteSprite> spriteBg;
};
