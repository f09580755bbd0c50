// The main scene's stack of tabs, and the slides between them.

#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/home/LHomeView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float SLIDE_SECONDS = 0.25f;
/// The information panel gets this long to make way before a tab drops in.
constexpr float PANEL_HEAD_START = 0.2f;
/// To and from the home tab a view travels this far vertically.
constexpr Point DROP{0, 1000};

// Null for a view that is not an LMainSceneTab. The notify functions rely on that to skip the tab
// hooks for such views.
LMainSceneTab* asTab(Node* view) {
    return dynamic_cast<LMainSceneTab*>(view);
}

bool isHome(Node* view) {
    return cast<LHomeView>(view) != nullptr;
}

void notifyHidden(Node* view) {
    if (auto* tab = asTab(view)) tab->onTabHidden();
}

void notifyShown(Node* view, bool animated) {
    auto* tab = asTab(view);
    if (!tab) return;
    // The tab now covers the stage, which notifyWillHide had made visible for the slide. A view
    // that is no LMainSceneTab returns above and leaves the stage in sight.
    MainScene::setStageVisible(false);
    tab->onTabShown();
    if (animated) lutils::closeAllDisableFullscreens();
}

void runTabAction(Node* view, Action* action) {
    // The tag lets showTab stop this one action when the view is revealed again, without touching
    // other actions that run on it.
    action->setTag(MainScene::TAB_ACTION_TAG);
    view->runAction(action);
}

}  // namespace

// Pushes the new tab first and then drops the entries beneath it, so the slide still has the old
// view to start from.
Node* MainScene::switchTab(unsigned tab, Object* context, bool animated) {
    Node* view = pushTab(tab, context, animated, true);
    // A known tab whose row built no view leaves the stack as it was, so the player stays where
    // they are.
    if (!_RunningView || (!view && TabRow::exists(tab))) return view;

    auto& stack = _RunningView->tabStack;
    // From A, B, C with D pushed, A and B are taken off the scene here. C is reached at size 2 and
    // keeps its parent, because showTab was told to remove it after its slide. The stack ends as D
    // alone.
    while (stack.size() > 1) {
        // The view right under the new one is sliding out, and goes by itself.
        const bool isSlidingOut = view && stack.size() == 2;
        if (Node* buried = stack.front().view; buried && !isSlidingOut) buried->removeFromParent();
        stack.pop_front();
    }
    return view;
}

// Works on the running scene and returns null if there is none or if no view could be built. In
// the second case the stack is unchanged, though popups and the menu have been closed already.
Node* MainScene::pushTab(unsigned tab, Object* context, bool animated, bool removeOld) {
    MainScene* main = _RunningView;
    if (!main) return nullptr;
    mlib::MScreenManager::closeAllPopups();
    main->closeMenu(false);

    Node* view = main->getNodeByTab(tab, context);
    if (!view) return nullptr;
    main->dressBarsForTab(tab);
    if (main->curStage() == STAGE_GUILD) {
        // Has to follow dressBarsForTab, which sets the same bar by its own rule: at the front of
        // the guild stage the bar is hidden.
        main->setNavBarVisible(tab != TAB_HOME);
        if (tab == TAB_HOME) LMessageCenter::SharedInstance()->loadGuildInfo()->sendInBackground();
    }

    if (main->tabStack.empty()) {
        // Pushed afterwards, so that the stage stays in sight behind a first tab.
        main->showTab(nullptr, view, true, animated, removeOld);
    } else {
        const TabEntry old = main->tabStack.back();
        // The ids give the direction: going from a lower id to a higher one moves forward.
        // Changing to the id already on top swaps the views without a slide.
        main->showTab(old.view, view, old.id < tab, animated && old.id != tab, removeOld);
    }
    main->tabStack.push_back({tab, view});
    return view;
}

// The bottom entry is not popped; its view is returned instead, so the scene is not left without a
// tab.
Node* MainScene::popTab(bool animated) {
    MainScene* main = _RunningView;
    if (!main || main->tabStack.empty()) return nullptr;
    if (isLastTab()) return main->tabStack.back().view;
    mlib::MScreenManager::closeAllPopups();
    main->closeMenu(false);
    // A closing popup's listener may have changed the stack.
    if (isLastTab()) return main->tabStack.back().view;

    // Copies, because pop_back destroys the entry and its view is still needed for the slide out.
    const TabEntry popped = main->tabStack.back();
    main->tabStack.pop_back();
    const TabEntry top = main->tabStack.back();
    if (!top.view) return switchTab(top.id, nullptr, animated);
    main->showTab(popped.view, top.view, popped.id < top.id, animated, true);
    main->dressBarsForTab(top.id);
    return top.view;
}

// No running scene and an empty stack both read as TAB_HOME, so the result alone does not prove
// that a home view is shown.
unsigned MainScene::getCurTab() {
    return _RunningView && !_RunningView->tabStack.empty() ? _RunningView->tabStack.back().id : TAB_HOME;
}

bool MainScene::isLastTab() {
    return _RunningView && _RunningView->tabStack.size() == 1;
}

Node* MainScene::getNodeByTab(unsigned tab, Object* context) {
    const Size content = viewContent()->contentSize();
    // The height for views that also cover the navigation bar. restingPlace recognises such a view
    // by this same sum, so the two must change together.
    const Size tall{mlib::get_design_resolution_size().width, content.height + layerNav()->height()};
    return TabRow::build({tab, context, content, tall});
}

// Takes the tab as an argument because pushTab calls it before the stack holds the new entry.
void MainScene::dressBarsForTab(unsigned tab) {
    btnContentMask()->setTouchEnabled(tab != TAB_HOME);
    reloadNavBar(tab);
    showBgBlack(tab != TAB_HOME);
    setNavBarVisible(tab != TAB_BRAVE_ARENA);
}

/// Centred; a view that was made to cover the navigation bar too is lowered onto it.
Point MainScene::restingPlace(Node* view) const {
    const Size room = viewContent()->contentSize();
    const float barHeight = layerNav()->height();
    // The tolerance of 1 absorbs float rounding. With 800 of content and a bar of 100, a view 900
    // high gets (800 - 900) / 2 - 50 = -100, so its lower edge meets the bottom of the bar.
    const bool isTall = std::abs(view->height() - room.height - barHeight) < 1;
    return {(room.width - view->width()) / 2, (room.height - view->height()) / 2 - (isTall ? barHeight / 2 : 0)};
}

// With no old view there is nothing to slide against, so the view is placed at once. `animated` is
// merely passed on to notifyShown.
void MainScene::showFirstTab(Node* view, bool animated) {
    view->setPosition(restingPlace(view));
    viewContent()->addChild(view);
    notifyShown(view, animated);
    viewInfoPanel()->setVisible(isHome(view));
    layerInfoPanelBG->setVisible(isHome(view));
}

void MainScene::showTab(Node* oldView, Node* newView, bool forward, bool animated, bool removeOld) {
    if (!oldView) return showFirstTab(newView, animated);

    const Point target = restingPlace(newView);
    const Point shift{forward ? -viewContent()->width() : viewContent()->width(), 0};
    // Going forward with a width of 640, the shift is -640: the new view starts 640 to the right
    // of its target and the old one leaves 640 to the left.
    Point newStart = target - shift;
    Point oldEnd = oldView->position() + shift;
    float wait = 0;
    if (isHome(oldView) && isHome(newView)) {
        animated = false;
    } else if (isHome(oldView)) {
        // Leaving home, the new view drops in from above while the home view goes sideways.
        // Returning home is the reverse: the old view rises and the home view comes from the side.
        newStart = target + DROP;
        if (animated) wait = PANEL_HEAD_START;
        showInfoPanel(false);
    } else if (isHome(newView)) {
        oldEnd = oldView->position() + DROP;
        showInfoPanel(true);
    }

    // A view that is revealed while it still slides out must not be hidden at the end of that slide.
    newView->stopActionByTag(TAB_ACTION_TAG);
    newView->setPosition(animated ? newStart : target);
    // Kept hidden until show() runs after the wait, so it is not seen standing at its starting
    // point.
    newView->setVisible(!animated);
    if (!newView->parent()) viewContent()->addChild(newView);

    // These run from the next frame on, when the stack already has the new tab on top.
    Action* willHide = call([this](Node* view) { notifyWillHide(view); });
    // The hook runs before removeSelf, while the view is still in the scene.
    Action* hidden = sequence(call([](Node* view) { notifyHidden(view); }), removeOld ? removeSelf() : delay(0));
    Action* shown = call([animated](Node* view) { notifyShown(view, animated); });
    if (!animated) {
        oldView->setPosition(oldEnd);
        oldView->setVisible(false);
        // The old view's action is started first: its notifyWillHide shows the stage and the new
        // tab's notifyShown hides it, so the hiding has to come second.
        runTabAction(oldView, sequence(willHide, hidden));
        runTabAction(newView, sequence(shown));
        return;
    }
    runTabAction(oldView, sequence(delay(wait), willHide, moveTo(SLIDE_SECONDS, oldEnd), hide(), hidden));
    runTabAction(newView, sequence(delay(wait), call([this](Node* view) { notifyWillShow(view); }), show(),
                                   moveTo(SLIDE_SECONDS, target), shown));
    // Blocks input for as long as the slide lasts, for example 0.2 + 0.25 = 0.45 seconds when
    // leaving home. notifyShown lifts the block when a tab arrives.
    lutils::disable_fullscreen(wait + SLIDE_SECONDS);
}

void MainScene::notifyWillHide(Node* view) {
    if (auto* tab = asTab(view)) {
        // The stage must be visible behind the moving views. It stays so unless the arriving view
        // is an LMainSceneTab, whose notifyShown hides it again.
        setStageVisible(true);
        tab->onTabWillHide();
    }
    // The stack already has the arriving tab on top, so this asks where the player is going, not
    // which view is leaving.
    if (homeStage() && isOnTab(TAB_HOME)) showFadeEffect(true);
}

void MainScene::notifyWillShow(Node* view) {
    if (auto* tab = asTab(view)) tab->onTabWillShow();
    if (homeStage() && !isOnTab(TAB_HOME)) showFadeEffect(false);
}
