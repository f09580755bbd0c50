/*
 * Places cards around a flattened ring and turns it by drag or on request. The position is held as
 * the index of the card in place plus offset_, the points turned since; showCard carries a full
 * step of offset_ into the index and lays out the cards from both. After a drag or an autoRotate,
 * a scheduled step lengthens turn_ through turnTo until it passes one card's spacing. The new
 * index is then stored in LMemory and announced, and the effect is put on that card.
 */
#include "Classes/views/boot/LPerspectiveCircleView.h"

#include <numbers>

#include "Classes/memory/LMemory.h"
#include "Classes/utils/Animations.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* EFFECT = "eff_bg_first_card";
constexpr int EFFECT_FRAMES_PER_SECOND = 12;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float SECONDS_PER_CARD = 0.5f;
/// The cards tower over the flat ring, and can be dragged all the way up.
constexpr float HIT_AREA_HEIGHTS = 4;
/// What a card loses three quarters of the way to the back.
constexpr float SHRINKING = 0.2f;
constexpr float DARKENING = 90;

}  // namespace

LPerspectiveCircleView::LPerspectiveCircleView(Size size) {
    setContentSize(size);
    setIgnoresAnchorForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
}

float LPerspectiveCircleView::step() const {
    // The lower bound of 1 avoids a division by zero in an empty ring. Four cards on a ring 400
    // wide stand a quarter turn apart, which is about 314 points of drag.
    return FULL_TURN / static_cast<float>(std::max(cardCount(), 1));
}

float LPerspectiveCircleView::travelIn(float seconds) const {
    return spacing() * seconds / SECONDS_PER_CARD;
}

void LPerspectiveCircleView::addPersNode(engine::Node* card) {
    card->setAnchorPoint({0.5f, 0});
    cards_.emplace_back(card);
    addChild(card);
}

void LPerspectiveCircleView::setAngle(float degrees) {
    // fmod keeps the sign: 450 becomes 90, and -90 stays -90, which is stored as minus a quarter
    // turn.
    angleOffset_ = std::fmod(degrees, 360.f) * FULL_TURN / 360;
}

void LPerspectiveCircleView::setCurrentShow(int index) {
    currentIndex_ = std::clamp(index, 0, cardCount());
    showCard();
}

void LPerspectiveCircleView::onEnter() {
    Layer::onEnter();
    if (effect_) effect_->removeFromParent();
    auto* loop = engine::actions::repeatForever(lutils::animate_sheet(EFFECT, EFFECT_FRAMES_PER_SECOND));
    effect_ = lutils::get_sprite_for_animation(EFFECT, 2, 0);
    effect_->setAnchorPoint({0.5f, 0.5f});
    effect_->runAction(loop);
    // showCard detaches the effect, so showSpecialEffect has to come after it.
    showCard();
    showSpecialEffect();
}

void LPerspectiveCircleView::showCard() {
    if (effect_) effect_->removeFromParent(false);
    // Moves one card at most and drops the rest: with a spacing of 314, an offset of 330 changes
    // the index by one and leaves 0.
    if (std::abs(offset_) > spacing()) {
        currentIndex_ += offset_ > 0 ? 1 : -1;
        offset_ = 0;
    }
    // With five cards, 5 becomes 0 and -1 becomes 4. In an empty ring the index stays 0.
    if (currentIndex_ >= cardCount()) currentIndex_ = 0;
    if (currentIndex_ < 0) currentIndex_ = cardCount() - 1;

    // This is the angle of card 0, chosen so that the card in place lands on angleOffset_ when
    // offset_ is 0. Dividing points by the radius gives radians: 314 points at a radius of 200
    // make a quarter turn.
    float angle = angleOffset_ - static_cast<float>(currentIndex_) * step() - offset_ / radius();
    for (engine::Node* card : cards_) {
        placeCard(card, angle);
        angle += step();
    }
}

void LPerspectiveCircleView::placeCard(engine::Node* card, float angle) const {
    const Point centre = contentCenter();
    // From 0 at the front to 2 at the back.
    const float depth = 1 + std::sin(angle);
    const float rise = centre.y * depth;
    // At a depth of 1.5 the grey is 255 - 90 = 165 and the scale 0.8; at 2, the very back, they
    // are 135 and about 0.73.
    const auto grey = static_cast<uint8_t>(255 - DARKENING * depth / 1.5f);
    card->setScale(1 - SHRINKING * depth / 1.5f);
    card->setColor({grey, grey, grey});
    card->setPosition(centre.x + radius() * std::cos(angle), centre.y + rise - card->height() / 2);
    // The further back, the lower the order, so nearer cards cover those behind: with centre.y at
    // 50, the front gets -50 and the back -150.
    card->setZOrder(-static_cast<int>(rise + centre.y));
}

void LPerspectiveCircleView::showSpecialEffect() {
    engine::Node* card = childByTag(currentIndex_);
    if (!card || !effect_) return;
    effect_->setPosition(card->width() / 2, card->height() * 0.6f);
    card->addChild(effect_, -1);
}

bool LPerspectiveCircleView::touchBegan(const engine::Touch& touch) {
    Rect area = boundingBox();
    area.size.height *= HIT_AREA_HEIGHTS;
    // boundingBox is in the parent's coordinates, so the touch is converted to the same space.
    if (!area.contains(parent()->convertToNodeSpace(touch.location))) return false;
    hasTouchJustBegun_ = true;
    return true;
}

void LPerspectiveCircleView::touchMoved(const engine::Touch& touch) {
    // Posted on the first move of a touch, so a plain tap does not announce a drag.
    if (std::exchange(hasTouchJustBegun_, false)) LMemory::SharedInstance()->dispatchEvent(EVENT_START_MOVE);
    // Dragging left raises the offset and so leads to the next higher index.
    offset_ -= touch.delta().x;
    showCard();
}

void LPerspectiveCircleView::touchEnded(const engine::Touch&) {
    turn_ = static_cast<int>(offset_);
    if (offset_ != 0) schedule(&LPerspectiveCircleView::settleStep);
}

void LPerspectiveCircleView::autoRotate(int distance) {
    // A repeated call replaces the running turn, so that a single autoStep is scheduled.
    unschedule(&LPerspectiveCircleView::autoStep);
    turn_ = distance;
    schedule(&LPerspectiveCircleView::autoStep);
}

void LPerspectiveCircleView::settleStep(float seconds) {
    const float travel = offset_ > 0 ? travelIn(seconds) : -travelIn(seconds);
    if (turnTo(static_cast<float>(turn_) + travel + 1)) unschedule(&LPerspectiveCircleView::settleStep);
}

void LPerspectiveCircleView::autoStep(float seconds) {
    const float travel = turn_ > 0 ? travelIn(seconds) : -travelIn(seconds);
    if (turnTo(static_cast<float>(turn_) + travel)) unschedule(&LPerspectiveCircleView::autoStep);
}

/// Tells whether the turn has come to rest on the next card.
bool LPerspectiveCircleView::turnTo(float distance) {
    turn_ = static_cast<int>(distance);
    offset_ = static_cast<float>(turn_);
    showCard();
    // showCard has reset offset_ if the card changed, but turn_ still has the full distance.
    // Cutting the spacing to a whole number agrees with showCard's test because turn_ is whole
    // too: at 314.16, both first pass at 315.
    if (std::abs(turn_) <= static_cast<int>(spacing())) return false;

    // Stored before the event goes out, so that listeners can already read the new role; showCard
    // has updated the index by now.
    LMemory::SharedInstance()->role_id(static_cast<unsigned>(currentIndex_));
    LMemory::SharedInstance()->dispatchEvent(EVENT_ROLE);
    showSpecialEffect();
    return true;
}
