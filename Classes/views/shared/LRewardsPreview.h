#pragma once

#include <functional>
#include <string>

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class LComplexReward;

/// The popup that lists rewards, before they are won or after, with like ones merged into one row.
class LRewardsPreview : public FromLayout<LRewardsPreview, "RewardsPreview.ccbi">,
                        public engine::TableViewDataSource,
                        public mlib::MEventDispatcher {
public:
    enum Mode : unsigned {
        PREVIEW = 0,
        RECEIVED = 1,
        TASK_RECEIVED = 2,
        BOX_OPENED = 3,
        PREVIEW_WITH_CHOICE = 4,  ///< has a left and a right button
        GIFT_PACK_RECEIVED = 5,
    };
    /// Posted on the popup before it closes.
    static constexpr const char* EVENT_CLOSE = "event_rewardpreview_close";
    static constexpr const char* BUTTON_LEFT = "button_left";
    static constexpr const char* BUTTON_RIGHT = "button_right";
    static constexpr const char* BUTTON_MIDDLE = "button_middle";
    /// Gets the key of the button that closed the popup.
    using Callback = std::function<void(const std::string& button)>;

    static LRewardsPreview* showRewardsPreview(unsigned mode, Array<LComplexReward> rewards,
                                               const std::string& leftTitle = {}, Callback callback = {});
    /// One row for each prop and each currency, and for every other item; what has no icon is dropped. The
    /// rewards given are not changed.
    static Array<LComplexReward> merge(Array<LComplexReward> rewards);

    Property<unsigned> type;  ///< a Mode
    Property<Array<LComplexReward>> rewards;
    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Node>> tableViewContent;
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<engine::Button>> btnOk;
    Property<Ref<engine::Button>> btnLeft;
    Property<Ref<engine::Button>> btnRight;

    void setRewards(Array<LComplexReward> unmerged) { rewards(merge(unmerged)); }
    void reloadData();

    void onEnterTransitionFinished() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void shrinkToRows();
    void onOkTapped(engine::Control* sender);
    std::string keyOf(const engine::Control* button) const;

    Ref<engine::Node> spriteFrame;
    Ref<engine::Node> layerHeading;
    Callback callback;
};
