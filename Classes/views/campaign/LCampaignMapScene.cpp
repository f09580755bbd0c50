/*
 * Shows the campaign chart as a sideways scroll of at most three pages: the current one and its
 * neighbours. reloadData builds these pages, sets the arrows and records where the current page
 * stands among them. A swipe or an arrow moves the scroll view, whose page event reaches
 * onPageChanged; that turns the move into a new page number and calls reloadData again. The header
 * is refreshed on entry and its countdown once a second.
 */
#include "Classes/views/campaign/LCampaignMapScene.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/LActivityScene.h"
#include "Classes/views/campaign/LCampaignScenePage.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LCampaignMapScene> LCampaignMapSceneLoader;

namespace {

constexpr Size PAGE_SIZE{768, 1136};
constexpr int ARROW_PRIORITY = -5;
constexpr float DOUBLE_TAP_GUARD = 0.3f;

void offerArrow(engine::Button* arrow, bool isOffered) {
    arrow->setEnabled(isOffered);
    arrow->setVisible(isOffered);
}

}  // namespace

engine::Scene* LCampaignMapScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

void LCampaignMapScene::open(unsigned page) {
    // Blocks input briefly, so that a second tap does not open the chart twice.
    lutils::disable_fullscreen(DOUBLE_TAP_GUARD);
    auto* chart = createWithCCB(engine::winSize());
    chart->reloadData(page);
    engine::director().replaceScene(engine::Scene::create(chart));
}

LCampaignMapScene::LCampaignMapScene() {
    LAudio::playMusic(AudioMusic_t::Campaign);
}

LCampaignMapScene::~LCampaignMapScene() = default;

void LCampaignMapScene::bind(engine::Bindings& layout) {
    layout.member("scrollView", scrollView);
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    header.bind(layout);
    layout.tap("onLeftTapped", [this] { turnPage(-1); });
    layout.tap("onRightTapped", [this] { turnPage(+1); });
    layout.tap("onActivityTapped", LActivityScene::open);
    layout.tap("onMainSceneTap", [] { MainScene::switchToStage(STAGE_HOME); });
}

void LCampaignMapScene::onLoaded() {
    scrollView->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this, &LCampaignMapScene::onPageChanged);
    scrollView->setViewSize(PAGE_SIZE);
    scrollView->setDirection(MScrollView::Direction::Horizontal);
    scrollView->setScroll(true);
    scrollView->setBounces(false);
    btnLeft->setTouchPriority(ARROW_PRIORITY);
    btnRight->setTouchPriority(ARROW_PRIORITY);
}

void LCampaignMapScene::onEnter() {
    LScene::onEnter();
    header.refresh();
    header.colorName();
    schedule(&LCampaignMapScene::showstamina, 1);
}

void LCampaignMapScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    // nodeNewbie is set only when page 1 is among the pages built. As a weak reference it does not
    // keep its button alive, so it is tested before use.
    if (nodeNewbie && !guide::isDone(NEWBIE_SECOND_STAGE))
        LDialogView::showConversation(campaign::TALK_FIRST_CAMPAIGN, nodeNewbie);
}

void LCampaignMapScene::showstamina() {
    header.refreshCountDown();
}

void LCampaignMapScene::reloadData(unsigned page) {
    constexpr unsigned LAST_CHART = LCampaignScenePage::PAGE_COUNT;
    page = std::clamp(page, 1u, LAST_CHART);
    const unsigned first = page > 1 ? page - 1 : page;
    // The next page is built only if the player has reached it. With progress at page 5, page 3
    // builds 2 to 4; with progress at 3, it builds 2 and 3. Page 1 has no left neighbour and
    // starts at itself.
    const unsigned last =
        std::min(LMemory::SharedInstance()->currentCampaignPage(), LAST_CHART) > page ? page + 1 : page;

    auto* container = Layer::create();
    for (unsigned number = first; number <= last; ++number) {
        auto* chart = LCampaignScenePage::createWithCCB(number, PAGE_SIZE);
        chart->data(LCampaignConfigSpec::getCampaignsByPage(number));
        chart->setPosition((number - first) * PAGE_SIZE.width, 0);
        container->addChild(chart);
        if (number == 1) nodeNewbie = chart->campaignButtons().first();
    }
    container->setContentSize({(last - first + 1) * PAGE_SIZE.width, PAGE_SIZE.height});
    scrollView->setContainer(container);

    // An arrow is offered exactly when a page was built on its side.
    offerArrow(btnLeft, page != first);
    offerArrow(btnRight, page != last);
    // Page 3 built from page 2 on has index 2; page 1 has index 1.
    curPageIndex = page - first + 1;
    scrollView->switchPage(curPageIndex, false);
    curPage = page;
}

void LCampaignMapScene::turnPage(int step) {
    // A tap during a scroll is ignored, so steps are not counted from a page that is still moving.
    if (!scrollView->isScrolling()) scrollView->switchPage(scrollView->getCurrentPage() + step, true);
}

void LCampaignMapScene::onPageChanged() {
    const unsigned index = scrollView->getCurrentPage();
    // Each comparison counts as 0 or 1. With page 5 at index 2, arriving at index 3 gives 6 and at
    // index 1 gives 4; an unchanged index reloads page 5. Only the direction counts, so each event
    // moves by one page at most.
    reloadData(curPage + (index > curPageIndex) - (index < curPageIndex));
}
