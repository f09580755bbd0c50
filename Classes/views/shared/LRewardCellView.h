#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Label;
}
class LCardViewSmall;
class LComplexReward;

/// One row of the rewards preview: icon, name and amount. It draws itself each time its table adds it.
class LRewardCellView : public FromLayout<LRewardCellView, "RewardCellView.ccbi", engine::TableViewCell>,
                        public mlib::MEventDispatcher {
public:
    /// An `LRewardsPreview::Mode`.
    Property<unsigned> type;
    /// Null hides the row.
    Property<Ref<LComplexReward>> reward;

    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Label>> lblAmount;  ///< the caption
    Property<Ref<engine::Label>> lblNum;
    Property<Ref<LCardViewSmall>> cardView;
    Property<Ref<engine::Layer>> layerQuentity;

    void reloadData();
    void showDetail();

    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};
