#pragma once

#include <array>
#include <string>

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class Label;
}
class LCardViewSmallWithNum;
class LReward;

/// One row of a rank-reward list: a title such as a rank range, and up to four rewards with their amounts, centred.
/// Tapping a reward opens its detail, pressing it shows its tooltip, kept on screen at the ends of the row.
class LMultipleRewardsCellView
    : public FromLayout<LMultipleRewardsCellView, "MultipleRewardsCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher,
      public mlib::MControlListener {
public:
    static constexpr size_t SLOTS = 4;

    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Layer>> layerReward;
    std::array<Ref<LCardViewSmallWithNum>, SLOTS> cardViews;

    Array<LReward> rewards() const { return rewards_; }
    /// Null hides the row.
    void rewards(Array<LReward> newRewards);
    const std::string& title() const { return title_; }
    std::string title(const std::string& newTitle);

    void reloadData();

    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    size_t shownCount() const;

    Array<LReward> rewards_;
    std::string title_;
};
