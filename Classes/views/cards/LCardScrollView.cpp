/*
 * Pages a popup through a list of entries, with one page attached at a time. Touch handlers and
 * arrow taps meet in switchContent, which turns signed progress into a target index and an
 * opacity, then redraws at once or, on release, lets settleOn run a timed fade. During a drag
 * anchorIndex stays put while shownIndex follows the page on screen; their difference is where a
 * release starts from. Pages are built by getNodeByIndex through subjectOf and createPage, once
 * data has supplied the entries.
 */
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"

#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/views/cards/LEquipCardDetailView.h"
#include "Classes/views/cards/LMainCardDetailView.h"
#include "Classes/views/cards/SwipeRules.h"
#include "Classes/views/mounts/LMountDetailView.h"
#include "Classes/views/props/LPropDetailView.h"
#include "Classes/views/shared/LTabTop.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using engine::Node;
using engine::Touch;
using mlib::MScreenManager;

const LayoutLoader<LCardScrollView> LCardScrollViewLoader;

namespace {

constexpr int ARROW_Z = 5;
constexpr int FADE_TAG = 1;
constexpr float DRAG_THRESHOLD = 30;
constexpr float FULL_FADE_SECONDS = 0.5f;
constexpr uint8_t SOLID = 255;

// A full change of 255 takes 0.5 s and smaller ones their share: a change of 51 gives 51 * 0.5 /
// 255 = 0.1 s, and 0 gives no delay.
float fadeSeconds(int opacityChange) {
    return static_cast<float>(opacityChange) * FULL_FADE_SECONDS / SOLID;
}

/// What an entry's page is about: a fragment stands for its whole, and an item in card form for the item.
engine::Object* subjectOf(engine::Object* entry) {
    if (auto* card = cast<LUserCard>(entry)) {
        if (card->isMainCard()) return card;
        // A card that is neither main nor equipment stands for the item in its spec, so the spec
        // is resolved in turn, including one that is a fragment.
        return card->isEquipCard() ? LUserEquipCard::fromCard(card) : subjectOf(card->cardSpec());
    }
    if (const auto* prop = cast<LPropSpec>(entry)) {
        // For the two fragment families the property text holds the id of the whole. When no row
        // has that id, control falls through and the fragment itself is returned, to be shown as a
        // plain prop.
        const auto wholeId = mlib::value_from_string<unsigned>(prop->property());
        if (prop->family() == LUserProp::CardFragment) {
            if (auto* row = LMainSpec::getCardById(wholeId)) return LUserCard::create(row);
        } else if (prop->family() == LUserProp::EquipFragment) {
            if (auto* row = LEquipSpec::getEquipById(wholeId)) return LUserEquipCard::create(row);
        }
    }
    return entry;
}

}  // namespace

LCardScrollView* LCardScrollView::open(Array<engine::Object> entries, unsigned startIndex) {
    auto* viewer = createWithCCB(engine::winSize());
    viewer->data(entries, startIndex);
    MScreenManager::popup(viewer);
    return viewer;
}

void LCardScrollView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("btnLeft", btnLeft);
    layout.member("btnRight", btnRight);
    layout.member("viewContent", viewContent);
    layout.tap("onLeftTapped", [this] { onArrowTapped(-1); });
    layout.tap("onRightTapped", [this] { onArrowTapped(1); });
    layout.tap("onCloseTapped", this, &LCardScrollView::onCloseTapped);
}

void LCardScrollView::onLoaded() {
    btnLeft()->setZOrder(ARROW_Z);
    btnRight()->setZOrder(ARROW_Z);
    // The page's own lists have to hear the touch too.
    setSwallowsTouches(false);
}

void LCardScrollView::onEnter() {
    Layer::onEnter();
    const auto hideArrows = [this] {
        btnLeft()->setVisible(false);
        btnRight()->setVisible(false);
        swipeEnabled = false;
    };
    // Arrows come back through reloadData rather than setVisible(true), so one that points past
    // the first or last entry stays hidden.
    const auto showArrows = [this] {
        reloadData();
        swipeEnabled = true;
    };
    LMemory::SharedInstance()->addEventListener(EVENT_HIDE_ARROW, hideArrows, this);
    LMemory::SharedInstance()->addEventListener(EVENT_SHOW_ARROW, showArrows, this);
}

void LCardScrollView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    MScreenManager::refreshPriorityForPopup(this);
}

void LCardScrollView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LCardScrollView::data(Array<engine::Object> newEntries, unsigned startIndex) {
    entries = newEntries;
    if (!entries) return;
    anchorIndex = startIndex < entries.size() ? startIndex : 0;
    replacePage(anchorIndex, SOLID);
    reloadData();
}

void LCardScrollView::reloadData() {
    btnLeft()->setVisible(anchorIndex > 0);
    // Adding 1 on the left avoids size() - 1, which would wrap for an empty list and show the
    // right arrow.
    btnRight()->setVisible(anchorIndex + 1 < entries.size());
}

Node* LCardScrollView::getNodeByIndex(unsigned index) {
    Node* page = createPage(subjectOf(entries[index]));
    // A character page may have set the title bar to 2 through its partner event; a new page
    // starts from 1 again.
    tabTop()->tabTop()->adjustBtnBG(1);
    return page;
}

Node* LCardScrollView::createPage(engine::Object* entry) {
    if (auto* card = cast<LUserCard>(entry)) return createCharacterPage(card);
    if (auto* equip = cast<LUserEquipCard>(entry)) {
        auto* page = LEquipCardDetailView::createWithCCB(engine::winSize());
        page->userEquipCard(equip);
        return page;
    }
    if (auto* mount = cast<LMountSpec>(entry)) {
        auto* page = LMountDetailInfoView::createWithCCB(engine::winSize());
        page->mountSpec(mount);
        return page;
    }
    if (auto* prop = cast<LPropSpec>(entry)) {
        // The prop's page keeps clear of the viewer's title bar.
        constexpr float TITLE_BAR = 88;
        const Size area = viewContent()->contentSize();
        auto* page = LPropDetailInfoView::createWithCCB({area.width, area.height - TITLE_BAR});
        page->prop(prop);
        return page;
    }
    if (auto* spirit = cast<LUserSpirit>(entry)) {
        // The viewer closes itself, so the spirit's page gives up its own close button.
        auto* page = LSpiritCardDetailView::createWithCCB(engine::winSize());
        page->userSpirit(spirit);
        page->btnClose()->setVisible(false);
        page->btnClose()->setEnabled(false);
        return page;
    }
    auto* page = Layer::create(viewContent()->contentSize());
    page->setCascadesOpacity(true);
    return page;
}

Node* LCardScrollView::createCharacterPage(LUserCard* card) {
    auto* page = LMainCardDetailView::createWithCCB(engine::winSize());
    page->userCard(card);
    const auto makeRoomFor = [this](int buttons) { return [=, this] { tabTop()->tabTop()->adjustBtnBG(buttons); }; };
    page->addEventListener(LMainCardDetailView::EVENT_PROPERTY_TAPPED, makeRoomFor(1), this);
    page->addEventListener(LMainCardDetailView::EVENT_PARTNER_TAPPED, makeRoomFor(2), this);
    return page;
}

bool LCardScrollView::touchBegan(const Touch&) {
    if (!isVisible() || busy || !swipeEnabled) return false;
    lastMoveTime = engine::clock::ticks();
    velocity = 0;
    busy = true;
    return true;
}

void LCardScrollView::touchMoved(const Touch& touch) {
    if (!isVisible()) return;
    // Travel to the left is negative, so the sign is turned to make it progress towards the next
    // entry: -160 on a window 640 wide gives 0.25. While the finger is within 30 points of its
    // start, the page is left as it is.
    const float distance = -touch.travel().x;
    if (std::abs(distance) > DRAG_THRESHOLD) switchContent(distance / engine::winSize().width, false);

    const int64_t now = engine::clock::ticks();
    // A second move within one tick would divide by zero, so it is skipped and the earlier
    // velocity stands. The value covers the last step alone: -12 points in 16 ms gives 0.75.
    if (now == lastMoveTime) return;
    velocity = -touch.delta().x / static_cast<float>(now - lastMoveTime);
    lastMoveTime = now;
}

void LCardScrollView::touchEnded(const Touch& touch) {
    if (isVisible()) switchContent(cards::settledProgress(shownOffset(), velocity, touch.travel().x), true);
}

void LCardScrollView::touchCancelled(const Touch&) {
    if (isVisible()) switchContent(shownOffset(), true);
}

float LCardScrollView::shownOffset() const {
    // Converted before subtracting, as unsigned 2 - 3 would wrap instead of giving -1.
    return static_cast<float>(shownIndex) - static_cast<float>(anchorIndex);
}

void LCardScrollView::switchContent(float progress, bool ended) {
    if (ended) busy = false;
    const bool isPastEnd = (progress > 0 && anchorIndex + 1 >= entries.size()) || (progress < 0 && anchorIndex == 0);
    if (!currentPage || (isPastEnd && !ended)) return;
    // A switch still fading out has moved the indexes but not the page. Completing it first makes
    // currentPage match shownIndex again. The fade-in that this starts is stopped below, since a
    // running fade would overwrite the opacity set here.
    if (isLeavingPage) finishSwitch();

    // A release beyond an end still has to bring back a page that the drag had faded.
    const cards::SwipeLook look = cards::swipeLook(isPastEnd ? 0 : progress);
    const unsigned target = anchorIndex + look.step;
    currentPage->stopActionByTag(FADE_TAG);
    if (ended)
        settleOn(target);
    else if (target == shownIndex)
        currentPage->setOpacity(look.opacity);
    else
        replacePage(target, look.opacity);
}

// Indexes and arrows move before the fade, so a new gesture is measured from the new page. If the
// drag already put that page on screen, it just fades in: from opacity 102, the remaining 153 take
// 0.3 s. Otherwise the old page fades out first and finishSwitch builds the next.
void LCardScrollView::settleOn(unsigned index) {
    isLeavingPage = index != shownIndex;
    anchorIndex = shownIndex = index;
    reloadData();
    if (!isLeavingPage) return fadePageIn();

    auto* leave = sequence(fadeTo(fadeSeconds(currentPage->opacity()), 0), call([this] { finishSwitch(); }));
    currentPage->runAction(leave->withTag(FADE_TAG));
}

void LCardScrollView::finishSwitch() {
    // Also reached from switchContent when input arrives mid-fade. The page starts at opacity 0,
    // so a quick second arrow tap has nothing to fade out and moves on after a fade of zero
    // length.
    replacePage(shownIndex, 0);
    fadePageIn();
}

void LCardScrollView::fadePageIn() {
    currentPage->runAction(fadeTo(fadeSeconds(SOLID - currentPage->opacity()), SOLID)->withTag(FADE_TAG));
}

// Leaves anchorIndex alone, so a drag can show a neighbour and still return. Touch priorities are
// refreshed after addChild because the new page is not part of the popup before that.
void LCardScrollView::replacePage(unsigned index, uint8_t opacity) {
    if (currentPage) currentPage->removeFromParent();
    isLeavingPage = false;
    shownIndex = index;
    currentPage = getNodeByIndex(index);
    viewContent()->addChild(currentPage);
    MScreenManager::refreshPriorityForPopup(this);
    currentPage->setOpacity(opacity);
}

void LCardScrollView::onArrowTapped(float direction) {
    if (busy) return;
    LAudio::playEffect(AudioEffect_t::CardDetailPage);
    switchContent(direction, true);
}

void LCardScrollView::onCloseTapped() {
    dispatchEvent(EVENT_CLOSE_TAPPED);
    MScreenManager::closePopup(this);
}
