/*
 * Lays banners side by side in a horizontal scroll view and keeps a row of dots in step with the
 * banner on show. A timer or a swipe turns the page; onPageChanged then compares it with curPage,
 * moves curIndex and calls reloadData, which brings the scroll view, the dots and both fields into
 * line.
 */
#include "Classes/views/shop/LBannerView.h"

#include <algorithm>

#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LBannerView> LBannerViewLoader;

namespace {
constexpr float PAGE_SECONDS = 10;
}

LBannerView* LBannerView::createWithBanners(Array<Node> banners, Size size, KShowBallPos_t ballPos) {
    auto* view = createWithCCB(engine::winSize());
    view->bannerSize = size;
    view->setContentSize(size);
    view->scrollView->setViewSize(size);
    view->container->setContentSize(size);
    view->scrollView->setContainer(view->container);
    // Comes after the sizes, since recountPages reads bannerSize and ballsPosition reads the
    // view's own width and height.
    view->addBanners(banners, ballPos);
    return view;
}

void LBannerView::bind(engine::Bindings& layout) {
    spriteBalls.bind(layout);
    layout.member("scrollView", scrollView);
    layout.member("layerShowBall", layerShowBall);
}

void LBannerView::onLoaded() {
    container = Layer::create(Size());
    scrollView->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this, &LBannerView::onPageChanged);
    scrollView->setDirection(MScrollView::Direction::Horizontal);
    scrollView->setBounces(false);
    setShowBall();
}

void LBannerView::onEnter() {
    FromLayout::onEnter();
    setShowBall();
    // The count is read on entry, so the banners must be in place by now for the timer to start.
    if (bannerCount > 1) schedule(&LBannerView::autoPage, PAGE_SECONDS);
}

void LBannerView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    curIndex = 0;
    reloadData(0);
}

void LBannerView::addBanners(Array<Node> banners, KShowBallPos_t newBallPos) {
    for (Node* banner : banners) {
        banner->setAnchorPoint({0, 0});
        // Two banners 300 wide go to x = 0 and x = 300. recountPages sizes the container by
        // bannerSize, so each banner should be that wide.
        banner->setPosition(nextBannerPos);
        container->addChild(banner);
        nextBannerPos.x += banner->width();
        ++bannerCount;
    }
    ballPos = newBallPos;
    layerShowBall->setPosition(ballsPosition());
    recountPages();
}

void LBannerView::clearBanners() {
    container->removeAllChildren();
    bannerCount = 0;
    nextBannerPos = {};
    recountPages();
}

void LBannerView::recountPages() {
    container->setContentSize({bannerSize.width * static_cast<float>(std::max(bannerCount, 1u)), bannerSize.height});
    scrollView->setScroll(true);
    setShowBall();
}

Point LBannerView::ballsPosition() const {
    if (ballPos == BALLS_AT_ORIGIN) return {0, 0};
    // In a view of 600 by 200 with a dot layer 80 wide, the places on the right are (520, 200) and
    // (520, 0).
    return {width() - layerShowBall->width(), ballPos == BALLS_RIGHT_TOP ? height() : 0};
}

void LBannerView::setShowBall() {
    spriteBalls.show(bannerCount > 1 ? bannerCount : 0, ballPos != BALLS_AT_ORIGIN);
    spriteBalls.light(curIndex);
}

void LBannerView::reloadData(unsigned index) {
    curPage = index == 0 ? 1 : 2;
    scrollView->switchPage(curPage, false);
    // The jump back from the last banner leaves that banner's dot lit until the slide has ended.
    spriteBalls.light(curIndex);
    curIndex = index;
}

void LBannerView::onPageChanged() {
    const int page = scrollView->getCurrentPage();
    if (page > curPage) ++curIndex;
    if (page < curPage) --curIndex;
    reloadData(curIndex);
}

void LBannerView::autoPage() {
    // With two banners, index 0 slides on to page 2. Index 1 is the last, so it slides back to
    // page 1 and onPageChanged sets curIndex to 0.
    const bool isOnLast = curIndex + 1 == bannerCount;
    if (isOnLast) reloadData(1);
    scrollView->switchPage(isOnLast ? 1 : scrollView->getCurrentPage() + 1, true);
}
