#pragma once

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Label;
}
class LCardViewSmall;
class LReward;

/// A reward's icon with its amount underneath, 100 by 126.
class LCardViewSmallWithNum : public FromLayout<LCardViewSmallWithNum, "CardViewSmallWithNum.ccbi"> {
public:
    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Label>> lblNum;
    /// Drawn by `reloadData`, and on entering the stage.
    Property<Ref<LReward>> reward;

    void reloadData();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
