#include <algorithm>

#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {
/// The target is asked for a touch right after the dialog has passed on it.
constexpr int TARGET_PRIORITY = LDialogView::TOUCH_PRIORITY + 1;
constexpr float TOP_STRIP_HEIGHT = 200;
constexpr float ARROW_BOB = 30;
/// How far inside the marked area the arrow's tip stays at the far end of its bob.
constexpr float ARROW_INSET = 4;
constexpr float ARROW_BOB_SECONDS = 0.5f;
constexpr float PAUSE_AFTER_TARGET_SECONDS = 0.3f;
}  // namespace

void LDialogView::raiseTargetPriority() {
    auto* target = cast<Layer>(guide.target.get());
    if (!target || !target->isTouchEnabled()) return;
    guide.savedTargetPriority = target->touchPriority();
    target->setTouchPriority(TARGET_PRIORITY);
}

void LDialogView::restoreTargetPriority() {
    auto* target = cast<Layer>(guide.target.get());
    if (target && guide.savedTargetPriority) target->setTouchPriority(*guide.savedTargetPriority);
}

void LDialogView::showAniIfNeed() {
    if (Node* node = guide.highlightNode; node && line() && line()->temp()) {
        if (guide.highlightAsArrow) {
            showGuideArrowAni(node);
        } else {
            lutils::add_newbie_frame_animation(node, this, guide.highlightOffset, guide.highlightScale);
        }
    }
    if (!guide.isWaitingForTarget || !guide.target) return;
    spriteClickArrow()->stopAllActions();
    layerClick()->setVisible(false);
    coverTarget();
    // The arrow points at what the ring circles, so that the two never mark different places.
    if (guide.arrowOnTarget) showGuideArrowAni(guide.highlightNode ? guide.highlightNode.get() : guide.target.get());
}

Rect LDialogView::markedArea() const {
    if (Node* node = guide.highlightNode.get()) return areaOf(node);
    if (Node* node = guide.target.get()) return node->worldBoundingBox();
    return {};
}

Rect LDialogView::areaOf(Node* node) const {
    const bool isRinged = node == guide.highlightNode.get();
    const Point offset = isRinged ? guide.highlightOffset * (1 / engine::director().contentScaleFactor()) : Point{};
    return node->nodeToWorld().apply(Rect{offset, node->contentSize()});
}

void LDialogView::coverTarget() {
    const Rect box = guide.target->worldBoundingBox();
    btnTarget()->setVisible(true);
    btnTarget()->setAnchorPoint({0, 0});
    btnTarget()->setPosition(box.origin);
    btnTarget()->setPreferredSize(box.size);
}

void LDialogView::showGuideArrowAni(Node* node) {
    using namespace engine::actions;
    const bool isBelow = isNodeInTop(node);
    // The tip bobs inside what is marked: an arrow that stops at its edge seems, on a crowded screen, to point at
    // whatever lies beside it.
    const Rect area = areaOf(node);
    const float height = area.size.height;
    const float depth = std::min(ARROW_BOB + ARROW_INSET, std::max(height - ARROW_INSET, height / 2));
    const Point tip{area.midX(), isBelow ? area.minY() + depth : area.maxY() - depth};
    auto* arrow = engine::Sprite::create("misc_newbie_instruction_arrow.png");
    arrow->setFlippedY(isBelow);
    arrow->setAnchorPoint({0.5f, isBelow ? 1.f : 0.f});
    arrow->setPosition(convertToNodeSpace(tip));
    addChild(arrow);

    const Point away{0, isBelow ? -ARROW_BOB : ARROW_BOB};
    arrow->runAction(repeatForever(sequence(moveBy(ARROW_BOB_SECONDS, away), moveBy(ARROW_BOB_SECONDS, -away))));
}

bool LDialogView::isNodeInTop(Node* node) {
    const Size window = engine::winSize();
    return node->worldBoundingBox().intersects({0, window.height - TOP_STRIP_HEIGHT, window.width, TOP_STRIP_HEIGHT});
}

void LDialogView::onTargetTapped() {
    lutils::disable_fullscreen(PAUSE_AFTER_TARGET_SECONDS);
    if (closeOnFinish) close();
}
