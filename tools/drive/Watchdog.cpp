#include "tools/drive/Watchdog.h"

#include <set>

#include "engine/base/Text.h"
#include "engine/controls/Control.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Reach.h"
#include "tools/drive/Script.h"

namespace drive {

using namespace engine;

namespace {

constexpr int DEAF_LIMIT = 60;
constexpr int UNCHANGED_LIMIT = 300;

/// The game's own: the phone's question whether to quit can always be had, and is no way on.
std::string viewsOfTheGame() {
    std::set<std::string> names;
    if (Scene* scene = director().runningScene())
        for (const Node* node : visibleNodes({scene}))
            if (isView(node)) names.insert(node->className());
    return listed({names.begin(), names.end()}, " ", names.size());
}

}  // namespace

void Watchdog::noteTouch() {
    // A backdrop claims every touch, and only a change of the screen shows that it did anything with one.
    for (const Layer* taker : TouchDispatcher::instance().lastClaimants())
        if (taker->isScroller() || !isBlocker(taker)) deafFor_ = 0;
}

void Watchdog::check() {
    const std::string views = viewsOfTheGame();
    if (std::exchange(views_, views) != views) deafFor_ = unchangedFor_ = 0;
    if (deafFor_ > DEAF_LIMIT) throw Failure(format("the screen has taken no touch for %d seconds", DEAF_LIMIT));
    if (unchangedFor_ > UNCHANGED_LIMIT)
        throw Failure(format("no touch has led away from this screen for %d seconds", UNCHANGED_LIMIT));
}

}  // namespace drive
