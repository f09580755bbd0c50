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
    if (guide.arrowOnTarget) showGuideArrowAni(guide.target);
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
    auto* arrow = engine::Sprite::create("misc_newbie_instruction_arrow.png");
    arrow->setFlippedY(isBelow);
    arrow->setAnchorPoint({0.5f, isBelow ? 1.f : 0.f});
    arrow->setPosition(
        convertToNodeSpace(node->convertToWorldSpace({node->width() / 2, isBelow ? 0 : node->height()})));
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
