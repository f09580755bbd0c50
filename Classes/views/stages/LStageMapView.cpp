/*
 * Spreads a campaign's stages over the fixed nodes of a map, starting with the last one, which
 * also appears on a separate button. The layout is wired once on loading, whereas the stages are
 * read on each entry, so they have to be set before the view enters. A tap on a node opens a popup
 * for its stage.
 */
#include "Classes/views/stages/LStageMapView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/stages/LStageButton.h"
#include "Classes/views/stages/LStagePopUp.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LStageMapView> LStageMapViewLoader;

namespace {

/// How far the map opens scrolled for a player in its upper half, in heights of the view.
constexpr float UPPER_HALF_SCROLL = 0.8f;

unsigned currentStageNumber() {
    return LMemory::SharedInstance()->hostProfile()->stage();
}

}  // namespace

// The map's number selects the layout: 2 loads `StageMapView2.ccbi`.
LStageMapView* LStageMapView::createWithCCB(unsigned map, Size size) {
    return loadLayout<LStageMapView>(format("StageMapView%u.ccbi", map), size);
}

LStageMapView::LStageMapView() {
    LAudio::playMusic(AudioMusic_t::Campaign);
}

void LStageMapView::bind(Bindings& layout) {
    layout.member("scrollView", scrollView);
    layout.member("layerStageView", layerStageView);
    layout.member("stageButton", stageButton);
    layout.members("stageView", nodes);
}

void LStageMapView::onLoaded() {
    scrollView()->setDirection(ScrollView::Direction::Vertical);
    scrollView()->setViewSize(contentSize());
    scrollView()->setScroll(false);
    scrollView()->setBounces(false);
    for (LStageSmallView* node : nodes)
        node->addEventListener(
            LStageSmallView::EVENT_TAPPED, [this, node] { onStagePopUp(node); }, this);
    // A node can have one parent at a time, so the layer leaves the layout before it becomes the
    // scroll view's container.
    layerStageView->removeFromParent();
    scrollView()->setContainer(layerStageView);
}

void LStageMapView::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LStageMapView::reloadData() {
    const size_t count = stages().size();
    stageButton->data(stages().last());
    stageButton->setVisible(count > 0);
    for (size_t index = 0; index < NODE_COUNT; ++index) {
        // Runs backwards: of five stages, node 0 gets the fifth and node 4 the first, and nodes
        // beyond that are emptied and hidden.
        LStageConfigSpec* stage = index < count ? stages()[count - 1 - index] : nullptr;
        nodes[index]->data(stage);
        nodes[index]->setVisible(stage != nullptr);
        // The button disappears when the stage is new and also numbered above the player's current
        // one. A new stage the player has just arrived at keeps it.
        nodes[index]->btn()->setVisible(stage && !(stage->isNew() && currentStageNumber() < stage->stage()));
    }
    // The negative offset pushes the map down to reveal its upper part: a view 500 high scrolls by
    // 400. Otherwise the offset is left alone.
    if (isPlayerInUpperHalf()) scrollView()->setContentOffset({0, -UPPER_HALF_SCROLL * height()});
}

/// Only in a campaign with stages still ahead.
bool LStageMapView::isPlayerInUpperHalf() const {
    // Nodes hold later stages first, so reaching the middle one means being in the upper half.
    // With too few stages it is empty, and the answer is no.
    const LStageConfigSpec* middle = nodes[NODE_COUNT / 2]->data();
    return middle && stages().find([](auto* stage) { return stage->isNew(); }) &&
           currentStageNumber() >= middle->stage();
}

void LStageMapView::onStagePopUp(const LStageSmallView* node) {
    // Nodes left over from a short campaign have no stage to show.
    if (!node->data()) return;
    auto* popUp = LStagePopUp::createWithCCB(winSize());
    popUp->stage(node->data());
    mlib::MScreenManager::popup(popUp, {.modal = false, .closeOnTouchOutside = true});
}
