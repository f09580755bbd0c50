/*
 * Rolls a text up through a clipped window, then shows a blinking prompt and waits for the tap
 * that replaces the scene. Once the entering transition is over, the text layer is moved into a
 * clipping node and starts its climb while a colour layer fades out. The end of the climb and a
 * tap during it both lead to finishRolling, which clears isRun. That flag decides whether a tap
 * skips the climb or leaves the scene.
 */
#include "Classes/views/boot/LGameBeginningAnimationView.h"

#include "Classes/android/ReyunTracker.h"
#include "Classes/memory/LMemory.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/boot/FirstCardScene.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

using namespace engine::actions;

namespace {

const LayoutLoader<LGameBeginningAnimationView> LGameBeginningAnimationViewLoader;

enum Tag { TAG_CLIPPER = 101, TAG_TEXT = 102 };

constexpr Color3 OUTLINE{0, 0, 0};
constexpr Color4 PROMPT_SHADOW{0, 0, 0, 204};
constexpr float ROLL_SECONDS = 15;
constexpr float UNVEIL_SECONDS = 2;

/// Cuts at the top and the bottom, and leaves the outline some room at the sides.
engine::ClippingNode* createWindow(Size size) {
    // A window 300 wide gets a stencil from x = -10 to 310, hence twice the spare in the width;
    // the height stays exact.
    constexpr float SPARE = 10;
    auto* stencil = engine::DrawNode::create();
    stencil->drawRect({-SPARE, 0, size.width + 2 * SPARE, size.height}, {255, 255, 255, 255});
    auto* window = engine::ClippingNode::create(stencil);
    window->setContentSize(size);
    window->setAnchorPoint({0.5f, 0.5f});
    window->setPosition(size.center());
    window->setTag(TAG_CLIPPER);
    return window;
}

engine::Action* slowBlink() {
    return repeatForever(sequence(fadeIn(2), fadeOut(1)));
}

}  // namespace

engine::Scene* LGameBeginningAnimationView::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

void LGameBeginningAnimationView::bind(engine::Bindings& layout) {
    layout.member("nodeTextBg", nodeTextBg);
    layout.member("nodeText", nodeText);
    layout.member("nodeBink", nodeBink);
    layout.member("layerText", layerText);
    layout.member("lblText", lblText);
    layout.member("lblTextEnding", lblTextEnding);
    layout.member("lblTap", lblTap);
    layout.member("spriteStartIcon", spriteStartIcon);
    layout.member("btnClick", btnClick);
    layout.member("colorLayer", colorLayer);
    layout.tap("onTapped", this, &LGameBeginningAnimationView::onTapped);
}

void LGameBeginningAnimationView::onLoaded() {
    const float outline = LMemory::SharedInstance()->language() == "ko-kr" ? 1 : 2;
    lblText->enableStroke(OUTLINE, outline);
    lblTextEnding->enableStroke(OUTLINE, outline);
}

void LGameBeginningAnimationView::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    lutils::clear_cache();
    lblTap->enableStroke(OUTLINE, 2);
    lblTap->enableShadow({0, -2}, PROMPT_SHADOW);
    startRolling();
    placeEnding();
    colorLayer->runAction(fadeOut(UNVEIL_SECONDS));
}

void LGameBeginningAnimationView::startRolling() {
    clipper = createWindow(nodeTextBg->contentSize());
    // The layer changes parents here, from the layout's node to the clipper; the member's Ref
    // holds it in between.
    layerText->removeFromParent(false);
    layerText->setTag(TAG_TEXT);
    // With a text 800 high and a window 400 high, y climbs from -400 to 200.
    layerText->setPositionY(-lblText->height() / 2);
    clipper->addChild(layerText);
    // restingPlace reads the clipper's height, so the clipper must be assigned before this line.
    // The move and the call form one sequence on the layer, so stopping the layer's actions
    // cancels both.
    layerText->runAction(sequence(moveTo(ROLL_SECONDS, restingPlace()), call([this] { finishRolling(); })));
    nodeTextBg->addChild(clipper);
}

void LGameBeginningAnimationView::placeEnding() {
    // The story goes up by twice the ending's height, and the ending is placed from the story's
    // new position, so this line must come first. With a story 600 high at y = 0 and an ending 40
    // high, the story moves to 80 and the ending to 80 - 320 = -240: half the summed heights
    // apart.
    lblText->setPositionY(lblText->positionY() + 2 * lblTextEnding->height());
    lblTextEnding->setPosition(lblText->width(),
                               lblText->positionY() - (lblText->height() + lblTextEnding->height()) / 2);
}

Point LGameBeginningAnimationView::restingPlace() const {
    // Keeps x, so the climb is vertical. The roll and the skip share this point, and so end in the
    // same place.
    return {layerText->positionX(), clipper->height() / 2};
}

void LGameBeginningAnimationView::finishRolling() {
    isRun = false;
    nodeBink->setVisible(true);
    spriteStartIcon->runAction(slowBlink());
    lblTap->runAction(slowBlink());
}

void LGameBeginningAnimationView::onTapped() {
    if (isRun) {
        // This also drops the pending call at the end of the sequence; otherwise finishRolling
        // would run a second time and start the blinking again.
        layerText->stopAllActions();
        layerText->setPosition(restingPlace());
        finishRolling();
    } else {
        ReyunTracker::sharedInstance()->setEvent("dinadexin");
        engine::director().replaceScene(FirstCardScene::scene());
    }
}
