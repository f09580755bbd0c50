#include "tools/drive/Watchdog.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/controls/Control.h"
#include "engine/input/Ime.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Reach.h"
#include "tools/drive/Script.h"

namespace drive {

using namespace engine;

namespace {

constexpr int DEAF_LIMIT = 60;
constexpr int UNCHANGED_LIMIT = 300;
/// A result may keep its close button from closing it for a moment after it shows, so that the taps of a player who
/// is still hammering on the fight do not close it unseen; a screen that has stood still for this long is past that.
constexpr double GUARD_SECONDS = 3;
/// Time enough for a popup to leave by its own animation.
constexpr double WAY_BACK_SECONDS = 3;
/// A player who has tapped everything in reach, for this long and this often, without anything coming of it, gives
/// up. A screen with a button that does nothing is not stuck while something else in reach is still to be tried.
constexpr double UNANSWERED_SECONDS = 20;
constexpr int UNANSWERED_TOUCHES = 8;
/// Longer than this, a touch is a hold, which may do otherwise than a tap.
constexpr double TAP_SECONDS = 0.5;

/// The game's own: the phone's question whether to quit can always be had, and is no way on.
Nodes viewsOfTheGame() {
    Nodes views;
    if (Scene* scene = director().runningScene())
        for (Node* node : visibleNodes({scene}))
            if (isView(node)) views.push_back(node);
    return views;
}

/// The views from the frontmost modal popup on, which a player has in front of him: what comes and goes behind it,
/// such as a tip that changes by itself, is no answer to a touch.
Nodes viewsInFront(const Nodes& views) {
    const auto isModal = [](const Node* view) {
        const auto* popup = dynamic_cast<const mlib::MPopupContainer*>(view);
        return popup && popup->modal();
    };
    const auto front = std::find_if(views.rbegin(), views.rend(), isModal);
    return front == views.rend() ? views : Nodes(std::prev(front.base()), views.end());
}

std::string namesOf(const Nodes& views) {
    std::set<std::string> names;
    for (const Node* view : views) names.insert(view->className());
    return listed({names.begin(), names.end()}, " ", names.size());
}

/// Whether the node shows: it and all that hold it are visible, and it is still on the stage.
bool isShown(const Node* node) {
    if (!node->isRunning()) return false;
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

/// The screen or popup that holds the node: the outermost view below the scene, or the popup's own content.
const Node* screenAround(const Node* node) {
    const Node* screen = node;
    for (const Node* outer = node->parent(); outer && outer->parent(); outer = outer->parent()) {
        if (isView(outer)) screen = outer;
        if (isOfClass(outer->parent(), "MPopupContainer")) return outer;
    }
    return screen;
}

/// What the screen shows: its nodes, their words and pictures, and which of its controls are enabled or chosen. A
/// button's own pictures change as a finger presses it, and tell nothing of what it did.
std::string shownIn(const Node* screen) {
    std::string shown;
    for (const Node* node : visibleNodes({const_cast<Node*>(screen)})) {
        const Control* control = nullptr;
        for (const Node* outer = node; outer && !control; outer = outer->parent())
            control = dynamic_cast<const Control*>(outer);
        shown += node->description() + " " + shownText(node);
        if (control == node)
            shown += std::string(control->isEnabled() ? " on" : " off") + (control->isSelected() ? " chosen" : "");
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && !control)
            shown += " " + sprite->imageName();
        shown += '\n';
    }
    return shown;
}

std::string treeAround(const Node* node) {
    const Node* screen = screenAround(node);
    return "\n" + describeTree(screen, false);
}

}  // namespace

void Watchdog::noteTouch() {
    touch_.reset();
    isSliding_ = false;
    pressedAt_ = elapsed_;
    const std::vector<Layer*> takers = TouchDispatcher::instance().lastClaimants();
    // A backdrop claims every touch, and only a change of the screen shows that it did anything with one.
    for (const Layer* taker : takers)
        if (taker->isScroller() || !isBlocker(taker)) deafFor_ = 0;
    // A list takes a touch by moving, whether or not its rows show anything new.
    if (std::any_of(takers.begin(), takers.end(), [](const Layer* each) { return each->isScroller(); })) {
        forgetTheRun();
        return;
    }
    const auto taker = std::find_if(takers.begin(), takers.end(), [](const Layer* each) { return !isBlocker(each); });
    if (taker == takers.end()) return;
    const Node* screen = screenAround(*taker);
    touch_ = Touch{Weak<Node>(*taker), elapsed_, leadsBack(*taker), false, Weak<Node>(const_cast<Node*>(screen)),
                   shownIn(screen)};
}

void Watchdog::noteLift() {
    if (touch_) touch_->isTap = !isSliding_ && elapsed_ - pressedAt_ < TAP_SECONDS;
}

Watchdog::Sight Watchdog::look(const Nodes& roots, const std::string& views) {
    Sight sight;
    sight.views = views;
    controls_.clear();
    for (const Handle& handle : handlesInReach(roots)) {
        sight.handles.insert(handle.name);
        if (!handle.isBackdrop) controls_.emplace(handle.node, handle.name);
    }
    sight.isTyping = ime::isActive();
    return sight;
}

void Watchdog::forgetTheRun() {
    touch_.reset();
    unansweredSince_.reset();
    unansweredTouches_ = 0;
    unansweredNames_.clear();
    ignoredWayBack_.reset();
}

bool Watchdog::hasChanged(const Nodes& roots, int answeredInputs) {
    const Nodes views = viewsOfTheGame();
    if (const std::string names = namesOf(views); std::exchange(views_, names) != names) deafFor_ = unchangedFor_ = 0;
    // A view closed and another of its kind opened in its place, as with a row of rewards shown one by one, is a
    // change that the names alone miss.
    bool hasChanged = std::any_of(viewsInSight_.begin(), viewsInSight_.end(),
                                  [](const Weak<Node>& view) { return !view.get() || !isShown(view.get()); });
    const Nodes front = viewsInFront(views);
    viewsInSight_.assign(front.begin(), front.end());
    Sight sight = look(roots, namesOf(front));
    if (std::exchange(sight_, std::move(sight)) != sight_) hasChanged = true;
    if (std::exchange(answeredInputs_, answeredInputs) != answeredInputs) hasChanged = true;
    return hasChanged;
}

void Watchdog::observe(const Nodes& roots, int answeredInputs, bool isWaiting) {
    bool changed = hasChanged(roots, answeredInputs);
    if (touch_) {
        const Node* screen = touch_->screen.get();
        if (!screen || shownIn(screen) != touch_->shownBefore) changed = true;
    }
    if (changed) stillSince_ = elapsed_;
    // A screen may wait for a request under way, and must not give up waiting before its reply.
    if (changed || isWaiting) return forgetTheRun();
    if (touch_) judge(*std::exchange(touch_, std::nullopt));
}

void Watchdog::judge(const Touch& touch) {
    if (!unansweredSince_) unansweredSince_ = touch.at;
    ++unansweredTouches_;
    lastTaker_ = touch.taker;
    if (const auto control = controls_.find(touch.taker.get()); control != controls_.end())
        unansweredNames_.insert(control->second);
    if (touch.isWayBack && touch.isTap && touch.at - stillSince_ >= GUARD_SECONDS && !ignoredWayBack_)
        ignoredWayBack_ = touch;
}

void Watchdog::check() {
    if (deafFor_ > DEAF_LIMIT) throw Failure(format("the screen has taken no touch for %d seconds", DEAF_LIMIT));
    if (unchangedFor_ > UNCHANGED_LIMIT)
        throw Failure(format("no touch has led away from this screen for %d seconds", UNCHANGED_LIMIT));
    if (ignoredWayBack_ && elapsed_ - ignoredWayBack_->at >= WAY_BACK_SECONDS) {
        if (const Node* button = ignoredWayBack_->taker.get(); button && isShown(button)) {
            throw Failure(
                format("its way back, tapped, has left the screen in place for %.0f seconds: ", WAY_BACK_SECONDS) +
                pathOf(button) + treeAround(button));
        }
        ignoredWayBack_.reset();
    }
    const bool hasTriedAll = std::all_of(controls_.begin(), controls_.end(), [this](const auto& control) {
        return unansweredNames_.contains(control.second);
    });
    if (unansweredSince_ && elapsed_ - *unansweredSince_ >= UNANSWERED_SECONDS &&
        unansweredTouches_ >= UNANSWERED_TOUCHES && hasTriedAll) {
        const Node* taker = lastTaker_.get();
        throw Failure(format("the screen has taken %d touches in %.0f seconds, on all that is in reach, and changed "
                             "nothing",
                             unansweredTouches_, elapsed_ - *unansweredSince_) +
                      (taker ? "; the last went to " + pathOf(taker) + treeAround(taker) : std::string()));
    }
}

}  // namespace drive
