// The points of the field that effects and walking units go to.

#include "Classes/views/battle/LBattleView.h"

#include "Classes/specs/LSkillSpec.h"
#include "Classes/views/battle/LBattleAnimation.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "mlib/ccext/MUtils.h"

using namespace battle;
using engine::Node;

namespace {

// Indexes into a side's front row. Adding ROW_LENGTH gives the card behind, in the back row.
enum Column : unsigned { LEFT = 0, MIDDLE = 1, RIGHT = 2 };

Point worldCenterOf(const Node* node) {
    return node->convertToWorldSpace(node->contentCenter());
}

Point midpointOf(const LBattleCardView* a, const LBattleCardView* b) {
    return (a->getCenterPoint() + b->getCenterPoint()) / 2;
}

}  // namespace

// getBattleCardView asks whether the side attacks, hence the negation. A position without a unit
// gives the point (0, 0).
Point LBattleView::getCardPosition(bool defending, unsigned position) const {
    const LBattleCardView* unit = getBattleCardView(!defending, position);
    return unit ? worldCenterOf(unit) : Point();
}

Point LBattleView::getCenterPositionOfMeToWorld() const {
    return worldCenterOf(this);
}

Point LBattleView::getCenterRightPosition(const LBattleCardView* unit) const {
    // The x is that of the right card in the front row, whatever column the unit stands in.
    return {sideViews(unit->isAttacker())[RIGHT]->getCenterPoint().x, height() / 2};
}

float LBattleView::getAngle(const LBattleCardView* from, const LBattleCardView* to) {
    return mlib::get_angle(from->getCenterPoint(), to->getCenterPoint());
}

float LBattleView::getAngleByCardFront(const LBattleCardView* from, const LBattleCardView* to) {
    // Unlike getAngle, this starts at the front of the card, for whatever leaves from there; the
    // far end is the centre in both.
    return mlib::get_angle(from->getFrontPoint(), to->getCenterPoint());
}

float LBattleView::getDistance(const Node* a, const Node* b) {
    return worldCenterOf(a).distanceTo(worldCenterOf(b));
}

// ---- The whole side ----

Point LBattleView::getWorldPosForTargetAll(const Units& targets) const {
    // The first target stands for all, so the list must not be empty, and the result is the same
    // for one target as for the full side. The middle cards of the two rows have the side's centre
    // halfway between them.
    const Side& side = sideViews(targets.first()->isAttacker());
    return midpointOf(side[MIDDLE], side[MIDDLE + ROW_LENGTH]);
}

Point LBattleView::getPosForTargetAll(const Units& targets, const Node* node) const {
    return node->convertToNodeSpace(getWorldPosForTargetAll(targets));
}

Point LBattleView::getPosForTargetAllRightTop(const Units& targets, const Node* node) const {
    // Only the height depends on the targets, 400 above their centre. The x lies 200 beyond the
    // right edge of the view.
    return {width() + 200, getPosForTargetAll(targets, node).y + 400};
}

// ---- A row ----

Point LBattleView::centerInRow(const Units& targets, unsigned column) const {
    const LBattleCardView* first = targets.first();
    // The first target picks the side and the row, the caller the column. With that target in the
    // back row, RIGHT gives index 2 + ROW_LENGTH. The slot's card is used whether or not it is
    // itself a target.
    return sideViews(first->isAttacker())[column + (isFrontRow(first->position()) ? 0 : ROW_LENGTH)]->getCenterPoint();
}

Point LBattleView::getWorldPosForTargetRow(const Units& targets) const {
    return centerInRow(targets, MIDDLE);
}

Point LBattleView::getPosForTargetRow(const Units& targets, const Node* node) const {
    return node->convertToNodeSpace(getWorldPosForTargetRow(targets));
}

std::vector<Point> LBattleView::getWorldPosForMultipleBullet(const LBattleAnimation* animation) const {
    const Point left = centerInRow(animation->targets(), LEFT);
    const Point right = centerInRow(animation->targets(), RIGHT);
    // With the row's ends at x 100 and 500 a quarter is 100, and the points come out at 300, 100,
    // 400, 500 and 200. The list keeps this scattered order rather than running from left to
    // right.
    const Point quarter((right.x - left.x) / 4, 0);
    return {left + quarter * 2, left, left + quarter * 3, right, left + quarter};
}

std::vector<Point> LBattleView::getWorldPosForPhoenixFire(const LBattleAnimation* animation) const {
    const Units& targets = animation->targets();
    const Point middle = centerInRow(targets, MIDDLE);
    // The skill's own parameter sets how far the two middle points lie above and below the row,
    // which makes a diamond with the row's ends.
    const Point spread(0, animation->skill()->getActionParamsExt(2));
    return {centerInRow(targets, LEFT), middle + spread, middle - spread, centerInRow(targets, RIGHT)};
}

std::vector<Point> LBattleView::getPosForBlameDangerStake(const Units& targets) const {
    std::vector<Point> stakes;
    // Seven points, 80 apart, centred on the row: with its middle at x 400 they run from 160 to
    // 640.
    for (int i = -3; i <= 3; ++i) stakes.push_back(getWorldPosForTargetRow(targets) + Point(80 * i, 0));
    return stakes;
}

// ---- A column ----

LBattleCardView* LBattleView::frontOfColumn(const Units& targets) const {
    // The column is taken from the first target and the row is fixed, so a target in the back row
    // still yields the card in front of it. backOfColumn does the reverse.
    return sideViews(targets.first()->isAttacker())[columnOf(targets.first()->position())];
}

LBattleCardView* LBattleView::backOfColumn(const Units& targets) const {
    return sideViews(targets.first()->isAttacker())[columnOf(targets.first()->position()) + ROW_LENGTH];
}

Point LBattleView::getCenterPosForTargetColumn(const Units& targets) const {
    // A mixed point: across, the target's column; in height, the centre of the whole view.
    return {targets.first()->getCenterPoint().x, getCenterPositionOfMeToWorld().y};
}

Point LBattleView::getWorldPosForTargetColumn(const Units& targets) const {
    return midpointOf(frontOfColumn(targets), backOfColumn(targets));
}

Point LBattleView::getPosForTargetColumn(const Units& targets, const Node* node) const {
    return node->convertToNodeSpace(getWorldPosForTargetColumn(targets));
}

Point LBattleView::getPosForTargetColumnFront(const Units& targets, const Node* node) const {
    return node->convertToNodeSpace(frontOfColumn(targets)->getCenterPoint());
}

Point LBattleView::getPosForTargetColumnBack(const Units& targets, const Node* node) const {
    return node->convertToNodeSpace(backOfColumn(targets)->getCenterPoint());
}

Point LBattleView::getPosForTargetColumnCrossStart(const LBattleCardView* attacker, const Units& targets,
                                                   const Node* node) const {
    return node->convertToNodeSpace(getWorldPosForAttackTargetColumn(attacker, targets));
}

Point LBattleView::getPosForTargetColumnCrossEnd(const Units& targets, const Node* node) const {
    const LBattleCardView* back = backOfColumn(targets);
    // The path ends 200 behind the back unit, against its forward direction, so that the effect
    // runs right through the column.
    return node->convertToNodeSpace(back->getCenterPoint() - Point(0, 200 * back->forward()));
}

Point LBattleView::getWorldPosForAttackTargetSingle(const LBattleCardView* attacker, const LBattleCardView* target) {
    // Half of each height and a gap of 20: cards 200 and 160 high end up 200 apart, centre to
    // centre. The sign of forward puts the attacker on the side that the target faces.
    const float distance = (attacker->scaledHeight() + target->scaledHeight()) / 2 + 20;
    return target->getCenterPoint() + Point(0, distance * target->forward());
}

Point LBattleView::getWorldPosForAttackTargetColumn(const LBattleCardView* attacker, const Units& targets) const {
    return getWorldPosForAttackTargetSingle(attacker, frontOfColumn(targets));
}

/// A thrust runs through the front unit first, so that one has to lie on top.
void LBattleView::orderColumn(const Units& targets) {
    // In the attackers' column the front card itself is raised. For defenders it is
    // viewDefenderBottom that goes up, while the back card is lowered in both cases.
    Node* front = targets.first()->isAttacker() ? static_cast<Node*>(frontOfColumn(targets)) : viewDefenderBottom();
    front->setZOrder(1);
    backOfColumn(targets)->setZOrder(0);
}

// The order of the column is set even if the front unit is dead. Null then tells the caller that
// there is nobody to strike; doForThunderThrust3 does the same for the back unit.
LBattleCardView* LBattleView::doForThunderThrust2(const Units& targets) {
    orderColumn(targets);
    return frontOfColumn(targets)->isAlive() ? frontOfColumn(targets) : nullptr;
}

LBattleCardView* LBattleView::doForThunderThrust3(const Units& targets) {
    orderColumn(targets);
    return backOfColumn(targets)->isAlive() ? backOfColumn(targets) : nullptr;
}
