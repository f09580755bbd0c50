#pragma once

#include "Classes/views/shop/ShopParts.h"
#include "mlib/c++/MEventDispatcher.h"

class MScrollView;

/// Where a carousel's dots sit.
enum KShowBallPos_t { BALLS_RIGHT_TOP = 0, BALLS_RIGHT_BOTTOM = 1, BALLS_AT_ORIGIN = 2 };

/// A carousel of ready-made banners with page dots. With two banners it turns by itself.
class LBannerView : public FromLayout<LBannerView, "BannerView.ccbi">, public mlib::MEventDispatcher {
public:
    static LBannerView* createWithBanners(Array<engine::Node> banners, Size size, KShowBallPos_t ballPos);

    /// A banner that has a parent is taken from it.
    void addBanners(Array<engine::Node> banners, KShowBallPos_t newBallPos);
    void clearBanners();
    void reloadData(unsigned index);
    void autoPage();
    void setShowBall();

    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onPageChanged();
    void recountPages();
    Point ballsPosition() const;

    shop::PageDots spriteBalls;
    Ref<MScrollView> scrollView;
    Ref<engine::Layer> container;
    Ref<engine::Layer> layerShowBall;

    Size bannerSize;
    Point nextBannerPos;
    KShowBallPos_t ballPos = BALLS_AT_ORIGIN;
    unsigned bannerCount = 0;
    unsigned curIndex = 0;
    int curPage = 1;
};
