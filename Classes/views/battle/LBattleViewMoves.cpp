// The attackers' way onto the field, from wave to wave, and off it.

#include "Classes/views/battle/LBattleView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "Classes/views/battle/LVavudMoveControl.h"
#include "Classes/views/battle/SheetEffect.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* STREAK = "eff_psychic_surgery_disappear";
constexpr unsigned LEGS = LVavudMoveControl::LEGS;
constexpr float BLINK = 0.1f;
constexpr float LANDING = 0.2f;
constexpr float FADE = 0.3f;
constexpr float WALK_STAGGER = 0.05f;

/// Where a leg starts, from the slot at which the last one ends.
using Path = Point[LEGS];

// Offsets from the slot's centre. With slot 0 centred at (200, 300) the figure starts at (-100,
// -300), lands at (565, 380) and (600, 445) and ends at (200, 300).
constexpr Path ENTRY_PATHS[SIDE_SIZE] = {
    {{-300, -600}, {365, 80}, {400, 145}},    {{320, -600}, {-160, 70}, {0, 320}},
    {{-300, -600}, {-200, -50}, {-400, 145}}, {{-200, -500}, {280, 30}, {440, 95}},
    {{-180, -500}, {230, 80}, {-230, 115}},   {{300, -500}, {-300, 30}, {-175, 140}},
};

// The first offset is zero because an advancing figure takes over where its card stands.
constexpr Path ADVANCE_PATHS[SIDE_SIZE] = {
    {{}, {190, 300}, {-20, 280}}, {{}, {250, 130}, {-15, 225}}, {{}, {-365, 155}, {70, 320}},
    {{}, {215, 100}, {-15, 250}}, {{}, {230, 40}, {40, 650}},   {{}, {-355, 85}, {15, 265}},
};

// Answers 0 on success, -1 without a control and -2 for a slot outside the tables; on failure the
// control is left untouched. The centre itself is the last point, so a path has one point more
// than it has legs.
int fillPath(LVavudMoveControl* control, const Path (&paths)[SIDE_SIZE], unsigned slot, Point center) {
    if (!control) return -1;
    if (slot >= SIDE_SIZE) return -2;
    const Path& path = paths[slot];
    control->position({center + path[0], center + path[1], center + path[2], center});
    return 0;
}

/// The dash: each card turns into a figure that zigzags to its slot in three leaps.
class Dash {
public:
    // A negative delay counts as 0. An entering card has nothing to fade away, so that phase takes
    // no time. A leap lasts as long as the streak animation plus a blink at both ends.
    Dash(const LBattleMoveParam& param, Node* effects)
        : effects(effects),
          isEntry(param.isEnterMove()),
          wait(std::max(param.delay(), 0.f)),
          fadeAway(isEntry ? 0 : FADE),
          leap(lutils::get_animation_duration(STREAK) + 2 * BLINK) {}

    // Includes the last cross-fade from figure to card. If the streak lasts 0.4 s, a leap takes
    // 0.6 s, so an entry without delay takes 3 * 0.8 + 0.3 = 2.7 s and an advance 3 s.
    float duration() const { return startOf(LEGS) + FADE; }

    // The background moves during the first two leaps and rests during the landing between them
    // and the third leap. From y = 0 to a goal of -400 it stops at -200; x reaches its goal in the
    // first leap.
    void scroll(Node* background, Point goal) const {
        const Point halfway(goal.x, (goal.y + background->positionY()) / 2);
        background->runAction(sequence(delay(startOf(0)), moveTo(leap, halfway), delay(LANDING), moveTo(leap, goal)));
    }

    void run(LBattleCardView* unit, unsigned slot) const {
        if (isEntry) {
            unit->setOpacity(0);
            unit->setVisible(false);
        }
        // The card fades out while the figure fades in, stays unseen through all the legs and
        // comes back just as the figure fades out. Both sides of the swap must keep the same
        // timing.
        unit->runAction(
            sequence(delay(wait), fadeTo(fadeAway, 0), delay(startOf(LEGS) - startOf(0)), show(), fadeTo(FADE, 255)));

        auto* path = LVavudMoveControl::create();
        // The centre is converted because figure and streaks are children of the effects node, not
        // of the card's parent.
        LBattleView::getInitValueOfMoveByVavudType(path, slot, effects->convertToNodeSpace(unit->getCenterPoint()),
                                                   isEntry);
        addFigure(path);
        for (unsigned leg = 0; leg < LEGS; ++leg) addStreaks(path->position()[leg], path->position()[leg + 1], leg);
    }

private:
    // The clock shared by card, figure, streaks and background. With a wait of 0.5, a fade of 0.3
    // and a leap of 0.6, leg 2 starts at 0.8 + 2 * 0.8 = 2.4 s.
    float startOf(unsigned leg) const { return wait + fadeAway + leg * (leap + LANDING); }

    void addFigure(LVavudMoveControl* path) const {
        constexpr float SCALE = 1.5f;
        Sprite* figure = Sprite::create();
        figure->setUserObject(path);
        figure->setScale(SCALE);
        figure->setAnchorPoint({0.5f, 0.4f});
        figure->setPosition(path->position()[0]);
        figure->setOpacity(0);
        figure->setVisible(false);
        effects->addChild(figure);
        // Needs the path and the position set above: it reads the path from the figure and
        // compares the figure's x with the next point. It also advances the path's index to the
        // first landing.
        LBattleView::changeVavudFrameOfMoveByVavudType(figure);

        std::vector<Action*> steps{delay(wait), show(), fadeTo(fadeAway, 255)};
        for (unsigned leg = 0; leg < LEGS; ++leg) {
            // The first leg got its picture above. Later ones choose theirs when the leg begins,
            // since only then does the figure stand on that leg's starting point.
            if (leg > 0) steps.push_back(call([figure] { LBattleView::changeVavudFrameOfMoveByVavudType(figure); }));
            // The three parts add up to one leap. The figure is invisible for exactly the length
            // of the streak animation, which addStreaks starts one blink into the leg.
            Action* blur = sequence(fadeTo(BLINK, 0), delay(leap - 2 * BLINK), fadeTo(BLINK, 255));
            steps.push_back(parallel(moveTo(leap, path->position()[leg + 1]), scaleTo(leap, 1.3f * SCALE), blur));
            steps.push_back(scaleTo(LANDING, SCALE));
        }
        figure->runAction(sequence(sequence(steps), fadeTo(FADE, 0), removeSelf()));
    }

    void addStreaks(Point from, Point to, unsigned leg) const {
        const Point middle = (from + to) / 2;
        const float start = startOf(leg) + BLINK;
        // Two each way, which makes them twice as dense.
        for (const float turn : {0, 0, 180, 180}) {
            SheetEffect streak(STREAK);
            streak.anchored({0.5f, 0.35f}).aimed(from, to).addTo(effects, middle).playAfter(start);
            // The turn is added to the rotation that aiming gave the streak, so the pairs point
            // along the leap and against it.
            streak.turned(streak.sprite->rotation() + turn).sprite->setScaleX(streak.sprite->scaleX() / 2);
        }
        effects->runAction(sequence(delay(start), call([] { LAudio::playEffect(AudioEffect_t::BattleHeroForward); })));
        // An advance strikes a hit halfway along its second leap; an entry has none.
        if (!isEntry && leg == 1)
            SheetEffect("hit_2").anchored({0.55f, 0.5f}).addTo(effects, middle).playAfter(start, "2_hit");
    }

    Node* effects;
    // Must stay declared before `fadeAway`, whose initializer reads it; members are initialized in
    // the order of their declaration.
    bool isEntry;
    float wait, fadeAway, leap;
};

}  // namespace

// Starts the movement and returns its length, so that a caller can time its own steps by it. The
// walking speed and `isMoving` last until the delayed call restores the battle speed. Without a
// parameter nothing changes and the answer is 0.
float LBattleView::move(LBattleMoveParam* param) {
    if (!param) return 0;
    director().setTimeScale(lutils::get_campaign_battle_card_walk_speed(LMemory::SharedInstance()->speedForBattle()));
    isMoving = true;
    const float seconds = param->type() == LBattleMoveParam::Dash ? moveByVavudType(param) : moveByNormalType(param);
    runAction(sequence(delay(seconds), call([this] {
                           director().setTimeScale(
                               lutils::get_campaign_speed(LMemory::SharedInstance()->speedForBattle()));
                           isMoving = false;
                       })));
    return seconds;
}

float LBattleView::moveByVavudType(LBattleMoveParam* param) {
    if (!param) return 0;
    const Dash dash(*param, lutils::get_effect_container_for_battle(this));
    if (param->isBgNeedMove()) dash.scroll(spriteBg(), param->bgMovePos());
    // The index picks both the card and its path, so `attackers` must stay in slot order. The
    // length returned is the same however many cards run.
    for (unsigned slot = 0; slot < SIDE_SIZE; ++slot) {
        if (attackers[slot]->isVisible() && attackers[slot]->isAlive()) dash.run(attackers[slot], slot);
    }
    return dash.duration();
}

float LBattleView::moveByNormalType(LBattleMoveParam* param) {
    if (!param) return 0;
    LAudio::playEffect(AudioEffect_t::BattleMoveNormal);
    // A shuffled copy, so the cards set off in random order while `attackers` keeps its slots.
    // Drawing below i + 1 includes i itself, so a card may stay in place.
    Side order = attackers;
    for (unsigned i = SIDE_SIZE - 1; i > 0; --i) std::swap(order[i], order[random::below(i + 1)]);

    float start = param->delay();
    for (LBattleCardView* unit : order) {
        // A hidden card takes no place in the stagger: with three visible, they start at 0, 0.05
        // and 0.1 s after the delay.
        if (!unit->isVisible()) continue;
        unit->runAnimationInCCB("move", start);
        start += WALK_STAGGER;
    }
    // Allows for a full side, whose sixth card starts 5 * 0.05 = 0.25 s after the first. One
    // card's animation length stands for all.
    return param->delay() + (SIDE_SIZE - 1) * WALK_STAGGER + order.front()->getAnimationDurationInCCB("move");
}

void LBattleView::moveOut() {
    for (LBattleCardView* unit : attackers) {
        // The walk skips invisible cards but does not ask whether they are alive, so the fallen
        // must be hidden before move is called.
        if (!unit->isAlive()) unit->setVisible(false);
    }
    const Point beyondTop(viewAttackers()->positionX(), height());
    auto* walk = LBattleMoveParam::create();
    walk->type(LBattleMoveParam::Walk);
    walk->isBgNeedMove(false);
    walk->bgMovePos(beyondTop);
    // The call to move starts the walk at once; its length becomes the time in which the whole
    // group slides beyond the top, so both end together before the event goes out.
    viewAttackers()->runAction(
        sequence(moveTo(move(walk), beyondTop), call([this] { dispatchEvent(events::BOTTOM_LEGION_MOVE_OUT); })));
}

int LBattleView::getInitValueOfMoveByVavudType(LVavudMoveControl* control, unsigned slot, Point center, bool entering) {
    return entering ? getInitValueOfMoveByVavudTypeEnterMove(control, slot, center)
                    : getInitValueOfMoveByVavudTypeMove(control, slot, center);
}

int LBattleView::getInitValueOfMoveByVavudTypeEnterMove(LVavudMoveControl* control, unsigned slot, Point center) {
    return fillPath(control, ENTRY_PATHS, slot, center);
}

int LBattleView::getInitValueOfMoveByVavudTypeMove(LVavudMoveControl* control, unsigned slot, Point center) {
    return fillPath(control, ADVANCE_PATHS, slot, center);
}

// Called once at the start of a leg: advances the index to that leg's end and faces the figure
// towards it. On the advance path of slot 0, x goes 0, 190, -20, 0, so it faces right, left,
// right. Equal x counts as right. Without a path it answers -1.
int LBattleView::changeVavudFrameOfMoveByVavudType(Sprite* figure) {
    auto* path = cast<LVavudMoveControl>(figure->userObject());
    if (!path) return -1;
    // Keeps the increment below from passing the last point of the path.
    if (path->index() >= LEGS) return 0;
    const bool goesLeft = figure->positionX() > path->position()[++path->index()].x;
    figure->setImage(goesLeft ? "2card/card_vavud_jump_to_left.png" : "2card/card_vavud_jump_to_right.png");
    return 0;
}
