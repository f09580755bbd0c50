/*
 * Covers the director's target scene, whole or around one node, with layers that take the touches.
 * The public functions build the covers, and install sizes them to the scene, starts the optional
 * timer and records them. The record holds weak references, so a blocker that went with its scene
 * or timer simply reads as null.
 */
#include "Classes/utils/Blockers.h"

#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Prelude.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

namespace lutils {
namespace {

using engine::Node;

constexpr int BLOCKER_PRIORITY = -150;

/// Their scenes own them.
std::vector<Weak<Node>>& blockers() {
    static auto& list = *new std::vector<Weak<Node>>;
    return list;
}

Node* createCover(const Rect& area) {
    auto* layer = engine::Layer::create(area.size);
    layer->setPosition(area.origin);
    auto* cover = mlib::MPopupContainer::createContainer(layer, false, mlib::MPopupOptions::CLEAR);
    cover->setTouchPriority(BLOCKER_PRIORITY);
    return cover;
}

void install(Node* blocker, engine::Scene* scene, float seconds) {
    using namespace engine::actions;
    blocker->setContentSize(scene->contentSize());
    blocker->setAnchorPoint({0, 0});
    scene->addChild(blocker);
    if (seconds != 0) blocker->runAction(sequence(delay(seconds), removeSelf()));
    // Dropping dead entries at each install keeps the list from growing, as expired blockers do
    // not remove themselves from it.
    std::erase_if(blockers(), [](const Weak<Node>& each) { return !each.get(); });
    blockers().emplace_back(blocker);
}

}  // namespace

void disable_fullscreen(float seconds) {
    if (auto* scene = engine::director().targetScene())
        install(createCover({{0, 0}, mlib::get_design_resolution_size()}), scene, seconds);
}

void disable_fullscreen_except(float seconds, Node* node) {
    auto* scene = engine::director().targetScene();
    if (!scene) return;
    // The rectangle is measured once, so the opening does not follow a node that moves later.
    const Rect open{scene->convertToNodeSpace(node->convertToWorldSpace({0, 0})), node->contentSize()};
    const auto [width, height] = scene->contentSize();
    // In a 960 by 640 scene, a 300 by 50 node at (100, 200) gives a left strip 100 wide, a right
    // one 560 wide from x 400, a bottom one 200 high and a top one 390 high from y 250. They
    // overlap in the corners.
    const Rect strips[] = {
        {0, 0, open.minX(), height},
        {open.maxX(), 0, width - open.maxX(), height},
        {0, 0, width, open.minY()},
        {0, open.maxY(), width, height - open.maxY()},
    };
    // One holder carries the strips, so the timer or a close removes them together.
    auto* holder = engine::Layer::create();
    for (const Rect& strip : strips) {
        // A node that touches or passes an edge leaves a strip of zero or negative size there.
        if (strip.size.width > 0 && strip.size.height > 0) holder->addChild(createCover(strip));
    }
    install(holder, scene, seconds);
}

void closeAllDisableFullscreens() {
    // The list is emptied before the first removal, so the loop runs over its own copy.
    for (Node* blocker : std::exchange(blockers(), {})) {
        if (blocker) blocker->removeFromParent();
    }
}

}  // namespace lutils
