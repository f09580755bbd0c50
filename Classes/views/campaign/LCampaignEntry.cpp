/*
 * Runs the campaign map: tabs choose the kind of campaign, and a horizontal scroll view shows that
 * kind's pages. Everything visible follows from type through reloadData, which sets the tabs,
 * rebuilds the pages, and then lets the guide point at something on them. Page turns come from
 * swipes or the arrow buttons and end in onScrollViewPageChanged, which also carries on a
 * celebration that had to wait for the turn. Events from the stage list hold that celebration back
 * or let it start.
 */
#include "Classes/views/campaign/LCampaignEntry.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/campaign/ActivityStatus.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/campaign/LCampaignMapCellView.h"
#include "Classes/views/campaign/LCampaignMapPageView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/LStageView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LCampaignEntry> LCampaignEntryLoader;

namespace {

constexpr int PAGE_BUTTON_PRIORITY = -5;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

// The type is set before anything is loaded, so the first reloadData already has a kind to show.
LCampaignEntry::LCampaignEntry() {
    type(CAMPAIGN_NORMAL);
    LAudio::playMusic(AudioMusic_t::Campaign);
}

LCampaignEntry::~LCampaignEntry() = default;

void LCampaignEntry::bind(engine::Bindings& layout) {
    layout.member("scrollBody", scrollBody);
    layout.member("containerLayer", containerLayer);
    layout.member("btnNormal", btnNormal);
    layout.member("btnElite", btnElite);
    layout.member("btnHero", btnHero);
    layout.member("btnActivity", btnActivity);
    layout.member("layerPage", layerPage);
    layout.member("lblPage", lblPage);
    layout.member("layerPagePre", layerPagePre);
    layout.member("layerPageNext", layerPageNext);
    layout.member("btnPagePre", btnPagePre);
    layout.member("btnPageNext", btnPageNext);
    layout.member("layerHero", layerHero);
    heroFights.bind(layout);
    layout.member("scrollView", scrollView);
    layout.member("btnDisableAll", btnDisableAll);
    energy.bind(layout);
    layout.tap("onBackTapped", this, &LCampaignEntry::onBackTapped);
    layout.tap("onNormalTapped", [this] { switchType(CAMPAIGN_NORMAL); });
    layout.tap("onEliteTapped", [this] { switchType(CAMPAIGN_ELITE); });
    layout.tap("onHeroTapped", [this] { switchType(CAMPAIGN_HERO); });
    layout.tap("onActivityTapped", [this] { switchType(CAMPAIGN_ACTIVITY); });
    layout.tap("onPagePreTapped", [this] { turnPage(-1); });
    layout.tap("onPageNextTapped", [this] { turnPage(+1); });
}

void LCampaignEntry::onLoaded() {
    btnDisableAll->setVisible(false);
    setUpBody();
    // The tabs' layout positions are kept before updateOtherCampaignsOpen first moves one of them,
    // as it places the tabs from these values each time.
    elitePos = btnElite->position();
    heroPos = btnHero->position();
    activityPos = btnActivity->position();
    schedule(&LCampaignEntry::tick, 1);
    setUpMap();

    // The shield keeps taps off the map while the stage list slides out.
    const auto onStagesGone = [this] {
        btnDisableAll->setVisible(false);
        showCampEffIfDue();
    };
    // Once this is set, canShowCampEff answers false, so no celebration starts on this map.
    memory()->addEventListener(
        events::STAGE_CHANGE, [this] { stageChanging = true; }, this);
    memory()->addEventListener(
        events::STAGE_VIEW_WILL_HIDE, [this] { btnDisableAll->setVisible(true); }, this);
    memory()->addEventListener(LStageView::EVENT_TAB_HIDDEN, onStagesGone, this);
}

void LCampaignEntry::setUpBody() {
    scrollBody->setDirection(MScrollView::Direction::Vertical);
    scrollBody->setViewSize(containerLayer->contentSize());
    // The layer is taken from its layout parent before it becomes the scroll view's container,
    // since a node has one parent at a time. Its size has been read by then, and with scrolling
    // and touch off the body stands still.
    containerLayer->removeFromParent(false);
    containerLayer->setPosition(0, 0);
    scrollBody->setScroll(false);
    scrollBody->setTouchEnabled(false);
    scrollBody->setContainer(containerLayer);
}

void LCampaignEntry::setUpMap() {
    scrollView->setDirection(MScrollView::Direction::Horizontal);
    scrollView->setPageSize(scrollView->contentSize());
    scrollView->setScroll(true);
    scrollView->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this, &LCampaignEntry::onScrollViewPageChanged);
    // With pageCount still at its initial 1, this shows "1/1" and hides both arrows until the real
    // pages are built.
    updatePageIndex(1);
    btnPagePre->setTouchPriority(PAGE_BUTTON_PRIORITY);
    btnPageNext->setTouchPriority(PAGE_BUTTON_PRIORITY);
}

void LCampaignEntry::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    if (!memory()->hostProfile()) return;
    reloadData();
    // The map has already been drawn from what is known; this request and the timer below keep the
    // activity windows up to date.
    campaign::refreshActivities();
    schedule("updateActivityTime", campaign::refreshActivitiesIfStale, campaign::ACTIVITY_CHECK_SECONDS);
}

void LCampaignEntry::onExit() {
    memory()->removeEventListenerFor(this);
    Layer::onExit();
}

void LCampaignEntry::onBackTapped() {
    LAudio::playMusic(AudioMusic_t::Main);
    MainScene::switchToStage(STAGE_HOME);
}

// Setting the type changes nothing on screen by itself; reloadData must follow.
void LCampaignEntry::switchType(unsigned kind) {
    type(kind);
    reloadData();
}

void LCampaignEntry::reloadData() {
    updateOtherCampaignsOpen();
    btnNormal->setSelected(type() == CAMPAIGN_NORMAL);
    btnElite->setSelected(type() == CAMPAIGN_ELITE);
    btnHero->setSelected(type() == CAMPAIGN_HERO);
    btnActivity->setSelected(type() == CAMPAIGN_ACTIVITY);
    layerPage->setVisible(type() != CAMPAIGN_HERO);
    layerHero->setVisible(type() == CAMPAIGN_HERO);
    tick();
    reloadMap(rememberedPage());
    // Must come after reloadMap, because the guide's steps for the first cell look it up in the
    // pages just built.
    newbieFight();
}

void LCampaignEntry::updateOtherCampaignsOpen() {
    const LConfig* config = LConfig::sharedInstance();
    const bool isEliteOpen = lutils::checkOpenConditions(config->openStageElite());
    // Open conditions alone do not show the hero tab: openHeroCampaignsIfDue must also have marked
    // its guide step done.
    const bool isHeroOpen =
        lutils::checkOpenConditions(config->openStageHero()) && guide::isDone(NEWBIE_HERO_CAMPAIGNS);
    btnElite->setVisible(isEliteOpen);
    btnHero->setVisible(isHeroOpen);
    btnActivity->setVisible(lutils::checkOpenConditions(config->openStageActivity()));
    btnElite->setPosition(elitePos);
    btnHero->setPosition(heroPos);
    // The activity tab moves into the first gap on its left. If elite is closed it takes the elite
    // place, whether or not hero is open; if only hero is closed it takes the hero place;
    // otherwise it keeps its own.
    btnActivity->setPosition(!isEliteOpen ? elitePos : !isHeroOpen ? heroPos : activityPos);
}

void LCampaignEntry::tick() {
    updateStamina();
    updateLeftTimes();
}

void LCampaignEntry::updateStamina() {
    energy.refresh();
}

void LCampaignEntry::updateLeftTimes() {
    heroFights.refresh();
}

// ---- The pages ----

unsigned LCampaignEntry::rememberedPage() const {
    switch (type()) {
        case CAMPAIGN_NORMAL: return memory()->currentCampaignPage();
        case CAMPAIGN_ELITE: return memory()->currentEliteCampaignPage();
        case CAMPAIGN_HERO: return memory()->currentHeroCampaignPage();
        default: return 1;
    }
}

// Rebuilds the pages for activities and for kinds played in order; for any other kind the pages
// and pageCount stay as last built. A pending automatic page turn overrides the page asked for.
void LCampaignEntry::reloadMap(unsigned page) {
    const bool isActivity = type() == CAMPAIGN_ACTIVITY;
    if (isActivity || campaign::isPlayedInOrder(type())) {
        pageCount = LCampaignConfigSpec::getMaxPageByType(type());
        if (pageCount > 0) {
            buildPages(isActivity);
            if (isActivity && page > pageCount) page = 1;
            scrollView->switchPage(memory()->isCampaignAutoPage() ? memory()->autoCampaignPage() : page, false);
            // Activity campaigns are not played in order: none is cleared into the next.
            if (!isActivity) {
                // The next campaign is shown as forbidden until its opening effect plays. With an
                // automatic page turn pending it lies on a later page, so onClearShown does this
                // after starting the turn.
                if (!memory()->isCampaignAutoPage() && isClearPending()) forbidCurrentCampaign();
                showCampEffIfDue();
            }
        }
    }
    scrollView->setVisible(pageCount > 0);
    updatePageIndex(scrollView->getCurrentPage());
}

void LCampaignEntry::buildPages(bool isActivity) {
    const Size pageSize = scrollView->contentSize();
    auto* container = Layer::create();
    container->setAnchorPoint({0, 0});
    // The pages stand side by side: three pages of width 100 make a container 300 wide, with pages
    // at 0, 100 and 200.
    container->setContentSize({pageSize.width * pageCount, pageSize.height});
    scrollView->setContainer(container);

    campaignPageViews = Array<LCampaignMapPageView>::create();
    for (unsigned page = 1; page <= pageCount; ++page) {
        auto* view = LCampaignMapPageView::createWithCCB(pageSize);
        // Activity pages need no such listeners, as reloadMap never starts a celebration for them.
        if (!isActivity) {
            view->addEventListener(LCampaignMapCellView::EVENT_CLEAR_SHOWN, this, &LCampaignEntry::onClearShown);
            view->addEventListener(LCampaignMapCellView::EVENT_OPENING_SHOWN, this, &LCampaignEntry::onOpeningShown);
        }
        view->setPage(page);
        view->configs(LCampaignConfigSpec::getCampaignsByPageAndType(page, type(), true));
        view->setPosition((page - 1) * pageSize.width, 0);
        container->addChild(view);
        campaignPageViews.add(view);
    }
}

// The arrows must obey the same lock as swiping: guideToFirstCell turns the scroll view's touch
// off while its conversation is open.
bool LCampaignEntry::shouldIgnoreTap() const {
    return scrollView->isScrolling() || !scrollView->isTouchEnabled() || campaign::isEntryCovered();
}

void LCampaignEntry::turnPage(int step) {
    if (shouldIgnoreTap()) return;
    const int target = scrollView->getCurrentPage() + step;
    // The label and arrows change at once, ahead of the animated scroll. Page 1 hides the left
    // arrow and the last page the right one, which keeps the target between 1 and pageCount.
    updatePageIndex(target);
    scrollView->switchPage(target, true);
}

// A page out of range counts as the first, so page 5 of 3 reads "1/3". With no pages the label and
// both arrows are hidden.
void LCampaignEntry::updatePageIndex(unsigned page) {
    if (page == 0 || page > pageCount) page = 1;
    lblPage->setVisible(pageCount > 0);
    lblPage->setText(engine::format("%u/%u", page, pageCount));
    layerPagePre->setVisible(page > 1);
    layerPageNext->setVisible(page < pageCount);
}

void LCampaignEntry::onScrollViewPageChanged() {
    updatePageIndex(scrollView->getCurrentPage());
    // Resumes a celebration after the page turn begun in onClearShown. On an ordinary turn
    // showCampOpenEff returns early unless the clear banner has been shown.
    if (canShowCampEff()) showCampOpenEff();
    // Left as the next conversation by the activity guide, to be shown at the first page turn;
    // resetting it afterwards keeps it from repeating.
    if (memory()->curConversationID() == campaign::TALK_ACTIVITY_DAYS) {
        LDialogView::showConversation(campaign::TALK_ACTIVITY_DAYS);
        memory()->curConversationID(campaign::TALK_NONE);
    }
}

// The index counts from zero across pages. If a page held 10 cells, index 23 would be cell 3 of
// the third page.
LCampaignMapCellView* LCampaignEntry::getMapCell(unsigned index) const {
    const LCampaignMapPageView* page = campaignPageViews.at(index / LCampaignMapPageView::CELL_COUNT);
    return page ? page->getMapCellView(index % LCampaignMapPageView::CELL_COUNT) : nullptr;
}

LCampaignMapCellView* LCampaignEntry::getCurPageCampCellById(unsigned campaignId) const {
    // The scroll view counts pages from 1 and the array from 0. Only the current page is searched,
    // so a campaign on another page gives null.
    const LCampaignMapPageView* page = campaignPageViews.at(scrollView->getCurrentPage() - 1);
    return page ? page->getMapCellById(campaignId) : nullptr;
}

// The effects take this as the campaign to open next, and the id just before it as the one
// cleared.
unsigned LCampaignEntry::getCurCampId() const {
    return campaign::furthestCampaign(type());
}
