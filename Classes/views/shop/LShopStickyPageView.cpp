/*
 * Hands the offer's sticky image to the remote sprite on entering the stage or on a direct reload;
 * without an offer the sprite stays as it was.
 */
#include "Classes/views/shop/LShopStickyPageView.h"

#include "Classes/specs/LShopConfigSpec.h"
#include "mlib/ccext/MRemoteSprite.h"

const LayoutLoader<LShopStickyPageView> LShopStickyPageViewLoader;

void LShopStickyPageView::bind(engine::Bindings& layout) {
    layout.member("spriteBg", spriteBg);
}

void LShopStickyPageView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LShopStickyPageView::reloadData() {
    if (shopSpec()) spriteBg->setSrc(shopSpec()->stickyImage());
}
