/*
 * Lays the dreamland campaigns out as pages of four cards and keeps their open state current.
 * reloadMap builds the pages and hands them their rows; the cards then draw themselves when they
 * enter, comparing the server's time with their window. Swipes and arrow buttons both end in
 * updatePageIndex and in the page number kept in LMemory. When the list of open campaigns has
 * timed out, a date change or a tap on a card leads to fetch, whose success rebuilds the map.
 */
#include "Classes/views/dreamland/LDreamlandCampaignView.h"

#include <cstdint>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/CampaignCells.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/dreamland/DreamlandFetch.h"
#include "Classes/views/home/MainScene.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine::actions;

const LayoutLoader<LDreamlandCampaignView> LDreamlandCampaignViewLoader;
const LayoutLoader<LDreamlandCampaignMapPageView> LDreamlandCampaignMapPageViewLoader;
const LayoutLoader<LDreamlandCampaignMapCellView> LDreamlandCampaignMapCellViewLoader;

namespace {

constexpr int PAGE_BUTTON_PRIORITY = -5;
constexpr float CLOSED_TOOLTIP_SECONDS = 1.5f;
// Carries a card's tap on a timed-out list to the map view through LMemory. It is a different
// event from LMemory::EVENT_DATE_CHANGED, which the map view also hears.
constexpr const char* EVENT_DATE_CHANGE = "event_dreamland_date_change";

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

// ---- A card ----

void LDreamlandCampaignMapCellView::bind(engine::Bindings& layout) {
    layout.member("btnTap", btnTap);
    layout.member("spriteMap", spriteMap);
    layout.member("spriteFlag", spriteFlag);
    layout.member("spriteForbid", spriteForbid);
    layout.member("spriteGrayBorder", spriteGrayBorder);
    layout.member("sprite_bg", sprite_bg);
    layout.member("spriteMask", spriteMask);
    layout.member("lblName", lblName);
    layout.member("lblWeekday", lblWeekday);
    layout.tap("onTapped", this, &LDreamlandCampaignMapCellView::onTapped);
}

void LDreamlandCampaignMapCellView::onLoaded() {
    // A drag that starts on a card still pages the map.
    btnTap->setSwallowsTouches(false);
}

// The page has set the config by now, so the card can draw itself without being told to.
void LDreamlandCampaignMapCellView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    if (config()) {
        reloadData();
    } else {
        setVisible(false);
    }
}

void LDreamlandCampaignMapCellView::reloadData() {
    setVisible(config());
    if (!config()) return;
    lblName->setText(config()->name());
    lblWeekday->setText(config()->info());
    updateStatus();
}

// Needs a config; reloadData, its caller here, has checked for one.
void LDreamlandCampaignMapCellView::updateStatus() {
    const LCampaignConfigSpec* row = config();
    const LActivity* window = memory()->getDreamlandActCampaignById(row->campaign_id());
    const auto now = static_cast<unsigned>(memory()->serverTime());
    // Both ends of the window count as open, and a campaign without a window is closed. The result
    // must be stored first, because the picture and flag below are chosen by it.
    isOpen(window && static_cast<unsigned>(window->startTime()) <= now &&
           now <= static_cast<unsigned>(window->endTime()));
    lutils::change_texture_for_campaign_map_cell(
        spriteMap, engine::format("bg_campaign_map_%u.jpg", row->campaign_id()), !isOpen());
    lutils::changeDreamlandCampaignFlag(spriteFlag, spriteMask, spriteForbid, sprite_bg, lblName, row->type(),
                                        !isOpen());
    // Updating again would otherwise add a second endless fade to the one already running. One
    // pulse takes two seconds, one out and one in.
    spriteMask->stopAllActions();
    spriteMask->runAction(repeatForever(sequence(fadeOut(1), fadeIn(1))));
    spriteGrayBorder->setVisible(false);
}

void LDreamlandCampaignMapCellView::onTapped() {
    const LCampaignConfigSpec* row = config();
    // The campaign's own row and the state last worked out by updateStatus must both say open.
    if (!row || !row->isOpen() || !isOpen()) return;
    // The open state was worked out from a list that has since timed out, so the tap asks for a
    // new list instead of entering.
    if (memory()->isDreamlandCampaignsTimeout(0, 0)) return memory()->dispatchEvent(EVENT_DATE_CHANGE);
    // Type and campaign are stored before the switch, because the call that opens the stages
    // carries neither.
    memory()->dreamlandCampaignType(row->type());
    memory()->curDreamlandCampaignSpec(config());
    MainScene::switchTab(TAB_DREAMLAND_STAGES, engine::String::create("false"), true);
}

// ---- A page ----

void LDreamlandCampaignMapPageView::bind(engine::Bindings& layout) {
    layout.members("mapCellView", cells);
}

void LDreamlandCampaignMapPageView::configs(const Array<LCampaignConfigSpec>& pageRows) {
    rows = pageRows;
    // Every slot is looked for, so that a page whose campaigns skip a place still shows those after the gap.
    for (unsigned index = 0; index < CELL_COUNT; ++index) {
        // The sequence counts from 1 and the slots from 0: slot 0 takes the campaign with sequence
        // 1, slot 3 the one with 4. With sequences 1, 2 and 4, slot 2 stays without a campaign.
        cells[index]->config(rows.find([=](auto* row) { return row->page_sequence() == index + 1; }));
    }
}

// ---- The map ----

LDreamlandCampaignView::LDreamlandCampaignView() {
    LAudio::playMusic(AudioMusic_t::Campaign);
}

void LDreamlandCampaignView::bind(engine::Bindings& layout) {
    layout.member("layerPagePre", layerPagePre);
    layout.member("layerPageNext", layerPageNext);
    layout.member("btnPagePre", btnPagePre);
    layout.member("btnPageNext", btnPageNext);
    layout.member("scrollView", scrollView);
    layout.tap("onPagePreTapped", [this] { turnPage(-1); });
    layout.tap("onPageNextTapped", [this] { turnPage(1); });
}

void LDreamlandCampaignView::onLoaded() {
    // View and page share one size, so that a page fills the visible area; reloadMap takes its
    // page width from here.
    scrollView->setViewSize(scrollView->contentSize());
    scrollView->setPageSize(scrollView->contentSize());
    scrollView->setDirection(MScrollView::Direction::Horizontal);
    scrollView->setScroll(true);
    scrollView->addEventListener(MScrollView::EVENT_PAGE_CHANGED, this,
                                 &LDreamlandCampaignView::onScrollViewPageChanged);
    scrollView->addEventListener(
        MScrollView::EVENT_START_SCROLLING, [] {}, this);
    // The pages have not been counted yet and maxPage_ is still 1, so both arrows stay hidden
    // until reloadMap runs.
    updatePageIndex(memory()->dreamlandCampignPage());
    btnPagePre->setTouchPriority(PAGE_BUTTON_PRIORITY);
    btnPageNext->setTouchPriority(PAGE_BUTTON_PRIORITY);
}

void LDreamlandCampaignView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
    // Registered under this view, so that onExit can drop both listeners with one call.
    memory()->addEventListener(
        LMemory::EVENT_DATE_CHANGED, [this] { onDateChanged(); }, this);
    memory()->addEventListener(
        EVENT_DATE_CHANGE, [this] { onCampaignClosed(); }, this);
}

void LDreamlandCampaignView::onExit() {
    memory()->removeEventListenerFor(this);
    Layer::onExit();
}

void LDreamlandCampaignView::reloadData() {
    reloadMap(memory()->dreamlandCampignPage());
}

void LDreamlandCampaignView::reloadMap(unsigned page) {
    maxPage_ = LCampaignConfigSpec::getDreamlandMaxPage();
    // Leaves before the container is replaced, since there is nothing to put into a new one.
    if (maxPage_ == 0) return;
    pages = LCampaignConfigSpec::getDreamlandPages();

    const Size viewSize = scrollView->viewSize();
    auto* container = engine::Layer::create();
    container->setAnchorPoint({0, 0});
    container->setContentSize({viewSize.width * maxPage_, viewSize.height});
    scrollView->setContainer(container);

    pageViews = Array<LDreamlandCampaignMapPageView>::create();
    for (unsigned number = 1; number <= maxPage_; ++number) {
        auto* view = LDreamlandCampaignMapPageView::createWithCCB(viewSize);
        // A page number without campaigns still gets its empty page. Skipping it would shift the
        // later pages away from the positions that their numbers stand for.
        if (auto found = pages.find(number); found != pages.end()) view->configs(found->second);
        view->setAnchorPoint({0, 0});
        view->setPosition((number - 1) * viewSize.width, 0);
        container->addChild(view);
        pageViews.add(view);
    }

    scrollView->switchPage(static_cast<int>(page), true);
    // The container moves left by the pages before the wanted one: at a width of 640, page 3 lies
    // at (1 - 3) * 640 = -1280.
    scrollView->setContentOffset({static_cast<float>((1.0 - page) * viewSize.width), scrollView->positionY()});
    scrollView->setVisible(true);
    // The arrows follow the page that the scroll view reports, not the one asked for.
    updatePageIndex(scrollView->getCurrentPage());
}

void LDreamlandCampaignView::updatePageIndex(unsigned page) {
    if (maxPage_ == 0) {
        layerPagePre->setVisible(false);
        layerPageNext->setVisible(false);
        return;
    }
    // A page out of range is treated as the first for the arrows; the page kept in LMemory is not
    // touched. Of 3 pages, page 1 shows the next arrow alone, page 2 both and page 3 the previous
    // one alone.
    if (page == 0 || page > maxPage_) page = 1;
    layerPagePre->setVisible(page > 1);
    layerPageNext->setVisible(page < maxPage_);
}

// The step is -1 or 1. The new page is stored at once, so that the map reopens on it.
void LDreamlandCampaignView::turnPage(int step) {
    const auto page = static_cast<std::uint16_t>(scrollView->getCurrentPage() + step);
    updatePageIndex(page);
    memory()->dreamlandCampignPage(page);
    scrollView->switchPage(page, true);
}

// Does for a swipe what turnPage does for the arrows, with the page that the scroll view has
// settled on.
void LDreamlandCampaignView::onScrollViewPageChanged() {
    updatePageIndex(scrollView->getCurrentPage());
    memory()->dreamlandCampignPage(scrollView->getCurrentPage());
}

void LDreamlandCampaignView::onDateChanged() {
    // A new date matters here only while the dreamland tab is on show and the list has really
    // timed out; otherwise no request is made.
    if (MainScene::getRunningView() && MainScene::getCurTab() == TAB_DREAMLAND &&
        memory()->isDreamlandCampaignsTimeout(0, 0))
        fetch();
}

void LDreamlandCampaignView::onCampaignClosed() {
    LTextTooltipView::show(mlib::tr("该幻境已经关闭。"), CLOSED_TOOLTIP_SECONDS);
    fetch();
}

void LDreamlandCampaignView::fetch() {
    // The Ref keeps the view alive until the reply. If another fetch is already running, this call
    // does nothing and its reload is dropped.
    dreamland::fetchOpenCampaigns([self = Ref(this)] { self->reloadData(); });
}
