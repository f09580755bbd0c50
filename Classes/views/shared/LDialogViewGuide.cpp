#include <algorithm>
#include <cmath>

#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {
constexpr float TOP_STRIP_HEIGHT = 200;
constexpr float ARROW_BOB = 30;
/// How far inside the marked area the arrow's tip stays at the far end of its bob.
constexpr float ARROW_INSET = 4;
constexpr float ARROW_BOB_SECONDS = 0.5f;
constexpr Size ARROW_SIZE{56, 56};
/// How far the portrait stands out above and below the box's frame.
constexpr float BOX_OVERHANG = 12;
constexpr float SCREEN_MARGIN = 20;
/// Between the box and what it must leave in sight.
constexpr float MARK_GAP = 8;
constexpr float PAUSE_AFTER_TARGET_SECONDS = 0.3f;
}  // namespace

void LDialogView::raiseTargetPriority() {
    auto* target = cast<Layer>(guide.target.get());
    if (!target || !target->isTouchEnabled()) return;
    guide.savedTargetPriority = target->touchPriority();
    // Asked for a touch right after the dialog has passed on it.
    target->setTouchPriority(touchPriority() + 1);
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
    keepClearOfMark();
    if (!guide.isWaitingForTarget || !guide.target) return;
    spriteClickArrow()->stopAllActions();
    layerClick()->setVisible(false);
    coverTarget();
    // The arrow points at what the ring circles, so that the two never mark different places.
    if (guide.arrowOnTarget) showGuideArrowAni(arrowNode());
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

LDialogView::ArrowPlace LDialogView::arrowPlaceFor(Node* node) const {
    const bool isBelow = isNodeInTop(node);
    // The tip bobs inside what is marked: an arrow that stops at its edge seems, on a crowded screen, to point at
    // whatever lies beside it.
    const Rect area = areaOf(node);
    const float height = area.size.height;
    const float depth = std::min(ARROW_BOB + ARROW_INSET, std::max(height - ARROW_INSET, height / 2));
    const Point tip{area.midX(), isBelow ? area.minY() + depth : area.maxY() - depth};
    const float reach = ARROW_SIZE.height + ARROW_BOB;
    const Rect sweep{tip.x - ARROW_SIZE.width / 2, isBelow ? tip.y - reach : tip.y, ARROW_SIZE.width, reach};
    return {tip, isBelow, sweep};
}

void LDialogView::showGuideArrowAni(Node* node) {
    using namespace engine::actions;
    const ArrowPlace place = arrowPlaceFor(node);
    auto* arrow = engine::Sprite::create("misc_newbie_instruction_arrow.png");
    arrow->setFlippedY(place.isBelow);
    arrow->setAnchorPoint({0.5f, place.isBelow ? 1.f : 0.f});
    arrow->setPosition(convertToNodeSpace(place.tip));
    addChild(arrow);

    const Point away{0, place.isBelow ? -ARROW_BOB : ARROW_BOB};
    arrow->runAction(repeatForever(sequence(moveBy(ARROW_BOB_SECONDS, away), moveBy(ARROW_BOB_SECONDS, -away))));
}

engine::Node* LDialogView::arrowNode() const {
    if (guide.highlightAsArrow) return guide.highlightNode.get();
    if (!guide.arrowOnTarget || !guide.target) return nullptr;
    return guide.highlightNode ? guide.highlightNode.get() : guide.target.get();
}

std::optional<Rect> LDialogView::keptInSight() const {
    if (!line() || !line()->temp()) return std::nullopt;
    std::optional<Rect> kept;
    const auto keep = [&kept](const Rect& box) { kept = kept ? kept->united(box) : box; };
    if (Node* target = guide.target.get(); target && target->isRunning()) keep(target->worldBoundingBox());
    if (Node* ringed = guide.highlightNode.get(); ringed && ringed->isRunning()) keep(areaOf(ringed));
    if (Node* pointed = arrowNode(); pointed && pointed->isRunning()) keep(arrowPlaceFor(pointed).sweep);
    return kept;
}

void LDialogView::keepClearOfMark() {
    const std::optional<Rect> kept = keptInSight();
    if (!kept) return;
    // What the box draws reaches past its frame: the portrait stands out above and below it.
    const Rect frame = viewContent()->boundingBox().united(layerChar()->worldBoundingBox());
    if (frame.maxX() <= kept->minX() || frame.minX() >= kept->maxX()) return;
    const float height = viewContent()->height() + 2 * BOX_OVERHANG;
    const float bottom = viewContent()->boundingBox().minY() - BOX_OVERHANG;
    const auto isClear = [&](float y) { return y + height <= kept->minY() || y >= kept->maxY(); };
    if (isClear(bottom)) return;

    // The box moves as little as it can, to just above or just below what it must leave in sight.
    const float lowest = SCREEN_MARGIN - BOX_OVERHANG;
    const float highest = this->height() - SCREEN_MARGIN - height + BOX_OVERHANG;
    std::optional<float> best;
    for (float y : {kept->maxY() + MARK_GAP, kept->minY() - MARK_GAP - height}) {
        y = std::clamp(y, lowest, highest);
        if (isClear(y) && (!best || std::abs(y - bottom) < std::abs(*best - bottom))) best = y;
    }
    if (!best) return;
    viewContent()->setAnchorPoint({0.5f, 0});
    viewContent()->setPositionY(*best + BOX_OVERHANG);
}

bool LDialogView::isNodeInTop(Node* node) {
    const Size window = engine::winSize();
    return node->worldBoundingBox().intersects({0, window.height - TOP_STRIP_HEIGHT, window.width, TOP_STRIP_HEIGHT});
}

void LDialogView::onTargetTapped() {
    lutils::disable_fullscreen(PAUSE_AFTER_TARGET_SECONDS);
    if (closeOnFinish) close();
}
