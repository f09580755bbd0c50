/*
 * The map builds its pages side by side in a scroll view, and each page hands the opponents stored
 * in LMemory to pairs of an opponent view and a chest. Tapping a ready opponent leads to the fight
 * tab, and tapping a waiting chest claims its reward. A claim also posts the next opponent's stage
 * through LMemory: the page that holds this stage redraws the opponent, and the map turns forward
 * to it. Pages and map listen for that event only between onEnter() and onExit().
 */
#include "Classes/views/arena/BraveArenaMap.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/BraveArena.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "mlib/c++/MEvent.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LBraveArenaMapOpponentView> LBraveArenaMapOpponentViewLoader;
const LayoutLoader<LBraveArenaMapRewardView> LBraveArenaMapRewardViewLoader;
const LayoutLoader<LBraveArenaMapPage> LBraveArenaMapPageLoader;
const LayoutLoader<LBraveArenaMapView> LBraveArenaMapViewLoader;

namespace {

// The event's buffer holds one unsigned, the stage. The sender writes and stageIn() reads that
// same type, so change both together.
constexpr const char* EVENT_UNLOCK_NEXT_OPPONENT = "event_brave_arena_unlock_next_opponent";
// Indexed by page number less one, so it needs one entry for each of LBraveArenaMapView::PAGES.
constexpr const char* PAGE_FILES[] = {"BraveArenaMapPage.ccbi", "BraveArenaMapSecondPage.ccbi",
                                      "BraveArenaMapThirdPage.ccbi"};
constexpr int ARROW_PRIORITY = -3;
constexpr unsigned REWARD_MODE = 1;
constexpr const char* LOCKED = "card_mask_small_unknown.png";
constexpr const char* KILLED = "misc_killed_small.png";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// The same event reaches pages and map alike, so each reader rewinds the buffer instead of relying
// on where the last one stopped.
unsigned stageIn(mlib::MEvent* event) {
    return event->buffer().seekBegin().next<unsigned>();
}

// The old actions are stopped first, or every redraw of a glowing sprite would start one more
// effect on top. The star matters only when the glow is on.
void glow(engine::Sprite* sprite, bool on, unsigned star) {
    sprite->stopAllActions();
    sprite->setVisible(on);
    if (on) lutils::run_card_small_effect(sprite, star);
}

}  // namespace

// ---- An opponent ----

void LBraveArenaMapOpponentView::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteStatus", spriteStatus);
    layout.member("spriteMask", spriteMask);
    layout.member("spriteEffect", spriteEffect);
    layout.tap("onTapped", this, &LBraveArenaMapOpponentView::onTapped);
}

void LBraveArenaMapOpponentView::onLoaded() {
    spriteEffect->setVisible(false);
}

void LBraveArenaMapOpponentView::userOpponent(LUserBraveArenaOpponent* newOpponent) {
    opponent = newOpponent;
    reloadData();
}

void LBraveArenaMapOpponentView::updateEffect(bool on, unsigned star) {
    glow(spriteEffect, on, star);
}

// The states are tried in order: no opponent, locked, then open. The locked case returns before
// the face is set, so this call does not put a locked opponent's captain on the card. An open one
// without a captain's card leaves viewCard as it was and glows, if ready, with star 0.
void LBraveArenaMapOpponentView::reloadData() {
    if (!opponent) {
        spriteStatus->setVisible(true);
        spriteMask->setVisible(true);
        return updateEffect(false, 0);
    }
    const LUserBraveArenaOpponentCard* captain = opponent->getCaptainCard();
    LUserCard* face = captain ? captain->user_card() : nullptr;
    if (opponent->isLocked()) {
        spriteStatus->setVisible(true);
        mlib::change_sprite_frame(spriteStatus, LOCKED);
        spriteMask->setVisible(true);
        return updateEffect(false, 0);
    }
    if (face) viewCard->data(LReward::create(face));
    spriteMask->setVisible(false);
    // The status picture is needed only for the beaten here, so its frame is changed only for them
    // and it stays hidden for the rest.
    spriteStatus->setVisible(opponent->isDead());
    if (opponent->isDead()) mlib::change_sprite_frame(spriteStatus, KILLED);
    updateEffect(opponent->isReady(), face ? face->star() : 0);
}

// An opponent who is not ready ignores the tap. The Ref in the callback keeps this view alive
// until the reply, even if the map is left meanwhile.
void LBraveArenaMapOpponentView::onTapped() {
    if (!opponent || !opponent->isReady()) return;
    if (opponent->isAllCardFetched()) return gotoFightView();
    auto* request = LMessageCenter::SharedInstance()->braveArenaGetOpponentCard(opponent);
    request->onSuccess([self = Ref(this)] { self->gotoFightView(); });
    request->send();
}

void LBraveArenaMapOpponentView::gotoFightView() {
    auto* parameter = LSwitchTabParam::create();
    parameter->data(opponent.get());
    // The page travels as decimal text, so page 2 becomes "2". It has to be set before the tap,
    // which LBraveArenaMapPage::reloadData() does.
    parameter->back_data(engine::String::create(std::to_string(page())));
    MainScene::pushTab(TAB_BRAVE_ARENA_FIGHT, parameter, true, false);
}

// ---- A chest ----

void LBraveArenaMapRewardView::bind(engine::Bindings& layout) {
    layout.member("spriteStatus", spriteStatus);
    layout.member("spriteMask", spriteMask);
    layout.member("spriteEffect", spriteEffect);
    layout.tap("onTapped", this, &LBraveArenaMapRewardView::onTapped);
}

void LBraveArenaMapRewardView::onLoaded() {
    spriteEffect->setVisible(false);
    // Screen blending can only lighten what lies beneath, so the glow does not darken the chest.
    spriteEffect->setBlend(engine::Blend::screen());
}

void LBraveArenaMapRewardView::userOpponent(LUserBraveArenaOpponent* newOpponent) {
    opponent = newOpponent;
    reloadData();
}

void LBraveArenaMapRewardView::updateEffect(bool on, unsigned star) {
    glow(spriteEffect, on, star);
}

void LBraveArenaMapRewardView::reloadData() {
    if (!opponent) {
        spriteMask->setVisible(true);
        return updateEffect(false, 0);
    }
    mlib::change_sprite_frame(spriteStatus, opponent->getRewardImage());
    // Beaten but unclaimed is the one state that glows. Before the win the mask is on and the glow
    // off; after the claim both are off.
    const bool waits = opponent->isDead() && !opponent->isRewardReceived();
    spriteMask->setVisible(!opponent->isDead());
    updateEffect(waits, opponent->getRewardStar());
}

void LBraveArenaMapRewardView::onTapped() {
    // This is the same condition as the glow, so a chest that does not glow does not answer and a
    // claimed reward is not asked for again.
    if (!opponent || !opponent->isDead() || opponent->isRewardReceived()) return;
    auto* request = LMessageCenter::SharedInstance()->braveArenaRewardReceive(opponent);
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LRewardsPreview::showRewardsPreview(REWARD_MODE, reply.contextArray<LComplexReward>(), "");
        // The last opponent has no next one, and then no unlock is announced; the chest itself is
        // still redrawn.
        if (const LUserBraveArenaOpponent* next = self->opponent->getNextOpponent())
            memory().dispatchEvent(mlib::MEvent(EVENT_UNLOCK_NEXT_OPPONENT).with(next->stage()));
        self->reloadData();
    });
    request->send();
}

// ---- A page ----

LBraveArenaMapPage* LBraveArenaMapPage::createWithCCB(unsigned page, Size size) {
    // The range is checked before the subtraction, because page 0 less one would wrap round to a
    // huge unsigned index.
    if (page < 1 || page > LBraveArenaMapView::PAGES) return nullptr;
    auto* view = engine::loadLayout<LBraveArenaMapPage>(PAGE_FILES[page - 1], size);
    if (view) view->page(page);
    return view;
}

void LBraveArenaMapPage::bind(engine::Bindings& layout) {
    layout.members("oppoView", opponentViews);
    layout.members("rewardView", rewardViews);
}

void LBraveArenaMapPage::onEnter() {
    Layer::onEnter();
    memory().addEventListener(EVENT_UNLOCK_NEXT_OPPONENT, this, &LBraveArenaMapPage::onUnlocked);
}

void LBraveArenaMapPage::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LBraveArenaMapPage::onExit() {
    // LMemory is shared and does not belong to this page, so a listener left behind could call a
    // page that is gone.
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

void LBraveArenaMapPage::reloadData() {
    const Array<LUserBraveArenaOpponent> opponents = memory().getBraveArenaOpponentsByPage(page());
    if (!opponents) return;
    // The shorter of list and views sets the limit: with four opponents the fifth pair stays
    // untouched, and with seven the last two are not shown. Both view arrays have the same length,
    // so one index serves both.
    for (size_t slot = 0; slot < opponents.size() && slot < opponentViews.size(); ++slot) {
        opponentViews[slot]->page(page());
        opponentViews[slot]->userOpponent(opponents.at(slot));
        rewardViews[slot]->page(page());
        rewardViews[slot]->userOpponent(opponents.at(slot));
    }
}

// Only the opponent is redrawn. The mask and glow of that stage's chest depend on beaten and
// claimed, not on the lock.
void LBraveArenaMapPage::onUnlocked(mlib::MEvent* event) {
    const unsigned stage = stageIn(event);
    for (auto& view : opponentViews) {
        if (!view->userOpponent() || view->userOpponent()->stage() != stage) continue;
        view->reloadData();
        return;
    }
}

// ---- The map ----

void LBraveArenaMapView::bind(engine::Bindings& layout) {
    layout.member("scrollView", scrollView);
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.tap("onLeftTapped", this, &LBraveArenaMapView::onLeftTapped);
    layout.tap("onRightTapped", this, &LBraveArenaMapView::onRightTapped);
}

void LBraveArenaMapView::onLoaded() {
    // The view size must be set before reloadData(), which takes the distance between pages from
    // it.
    scrollView->setViewSize(scrollView->contentSize());
    scrollView->addEventListener(
        MScrollView::EVENT_PAGE_CHANGED, [this] { updatePageButtonVisible(); }, this);
    scrollView->setDirection(MScrollView::Direction::Horizontal);
    scrollView->setScroll(true);
    scrollView->setBounces(false);
    btnLeft->setTouchPriority(ARROW_PRIORITY);
    btnRight->setTouchPriority(ARROW_PRIORITY);
}

void LBraveArenaMapView::onEnter() {
    Layer::onEnter();
    memory().addEventListener(EVENT_UNLOCK_NEXT_OPPONENT, this, &LBraveArenaMapView::onUnlocked);
}

void LBraveArenaMapView::onExit() {
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

void LBraveArenaMapView::reloadData(unsigned page) {
    // Pages count from 1, so 0 opens the first page and 9 the third.
    page = std::clamp(page, 1u, PAGES);
    // The list holds plain pointers to pages owned by the container. It is emptied before
    // setContainer() replaces the old container and its pages.
    pages.clear();
    auto* container = engine::Layer::create();
    const Size view = scrollView->viewSize();
    float x = 0;
    for (unsigned number = 1; number <= PAGES; ++number) {
        LBraveArenaMapPage* built = LBraveArenaMapPage::createWithCCB(number, engine::winSize());
        if (!built) continue;
        built->page(number);
        built->setPosition({x, 0});
        // Each page starts one view width after the last: for a width of 640 they stand at 0, 640
        // and 1280 in a container 1920 wide.
        x += view.width;
        container->addChild(built);
        pages.push_back(built);
    }
    container->setContentSize({PAGES * view.width, view.height});
    scrollView->setContainer(container);
    switchPage(page, false);
}

unsigned LBraveArenaMapView::getCurPage() const {
    return static_cast<unsigned>(scrollView->getCurrentPage());
}

void LBraveArenaMapView::switchPage(unsigned page, bool animated) {
    scrollView->switchPage(static_cast<int>(page), animated);
    updatePageButtonVisible();
}

// Redraws the pages that stand already, so the scroll position is kept, unlike with reloadData().
void LBraveArenaMapView::refreshPages() {
    for (LBraveArenaMapPage* page : pages) page->reloadData();
}

void LBraveArenaMapView::updatePageButtonVisible() {
    btnLeft->setVisible(scrollView->isCanSwitchToPrePage());
    btnRight->setVisible(scrollView->isCanSwitchToNextPage());
}

void LBraveArenaMapView::onLeftTapped() {
    // Taps during a turn are dropped, so a quick double tap moves one page and not two.
    if (scrollView->isScrolling() || !scrollView->isCanSwitchToPrePage()) return;
    scrollView->switchPage(scrollView->getCurrentPage() - 1, true);
}

void LBraveArenaMapView::onRightTapped() {
    if (scrollView->isScrolling() || !scrollView->isCanSwitchToNextPage()) return;
    scrollView->switchPage(scrollView->getCurrentPage() + 1, true);
}

void LBraveArenaMapView::onUnlocked(mlib::MEvent* event) {
    const unsigned page = lutils::brave_arena_get_page_by_stage(stageIn(event));
    // The map never turns back for this.
    if (getCurPage() < page) scrollView->switchPage(static_cast<int>(page), true);
}
