#pragma once

#include "engine/base/Prelude.h"

/// One move of the attacking side across the field, for `LBattleView::move`.
class LBattleMoveParam : public engine::Object {
public:
    enum Type : unsigned { Walk = 0, Dash = 1 };

    static LBattleMoveParam* create() { return make<LBattleMoveParam>(); }
    /// The dash with which hosts enter the field or go on to the next wave.
    static LBattleMoveParam* createDash(Point backgroundGoal, bool entersField) {
        auto* param = create();
        param->bgMovePos(backgroundGoal);
        param->isEnterMove(entersField);
        return param;
    }

    Property<Type> type{Dash};
    Property<float> delay;
    // The walk ignores these three.
    Property<bool> isBgNeedMove{true};
    Property<Point> bgMovePos;
    Property<bool> isEnterMove;
};
