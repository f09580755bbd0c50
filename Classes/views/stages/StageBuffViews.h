#pragma once

#include <vector>

#include "Classes/views/common/View.h"

namespace mlib {
class MControl;
}

/// As LStageConfigSpec::buffs has them: each a StageBuffType and a value in hundredths of a percent.
using StageBuffs = std::vector<std::vector<int>>;

/// What a stage does to the player's side.
enum StageBuffType : int {
    STAGE_BUFF_NONE = 0,
    STAGE_BUFF_MORE_HEALING = 1,
    STAGE_BUFF_LESS_HEALING = 2,
    STAGE_BUFF_MORE_LIFE = 3,
    STAGE_BUFF_LESS_LIFE = 4,
    STAGE_BUFF_MORE_DAMAGE = 5,
    STAGE_BUFF_LESS_DAMAGE = 6,
};

/// A buff's icon and sentence, green for a gain and red for a loss.
class LStageBuffCellView : public FromLayout<LStageBuffCellView, "StageBuffCellView.ccbi"> {
public:
    /// A column of rows, the first buff on top. It is placed by its bottom-left corner.
    static engine::Layer* CreateBuffsView(const StageBuffs& buffs);

    Property<int> type;
    Property<int> value;

    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Sprite> spriteBuff;
    Ref<engine::Label> lblBuff;
};

/// A buff's icon, which can carry a tooltip.
class LStageBuffIconView : public FromLayout<LStageBuffIconView, "StageBuffIconView.ccbi"> {
public:
    // Both are placed by their anchor, and have the first buff on top or at the left.
    static engine::Layer* CreateVerticalBuffsView(const StageBuffs& buffs, engine::Node* tips);
    static engine::Layer* CreateHorizonBuffsView(const StageBuffs& buffs);

    Property<int> type;

    void setTips(engine::Node* tips);
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Sprite> spriteBuff;
    Ref<mlib::MControl> layerTips;
};
