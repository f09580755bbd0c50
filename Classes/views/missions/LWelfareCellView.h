#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class LayerColor;
}
class LCardViewSmallWithNum;
class LWelfareActivity;

/// One welfare offer: what it asks, up to four rewards, and its claim or its cleared stamp. The row grows with its
/// description.
class LWelfareCellView : public FromLayout<LWelfareCellView, "WelfareCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher,
                         public mlib::MControlListener {
public:
    /// Posted on the row once the rewards of a claim have been closed.
    static constexpr const char* EVENT_ACTIVITY_AWARD_TAPPED = "event_activity_award_tapped";
    static constexpr std::size_t SLOTS = 4;
    static constexpr float MIN_DESCRIPTION_HEIGHT = 148.0f;

    LWelfareActivity* welfareActivity() const { return activity_; }
    /// Null for the blank row.
    void welfareActivity(LWelfareActivity* activity);

    void reloadData();
    /// The size that the row takes for its offer's description.
    Size getRealSize();
    void hide();

    engine::Label* lblTime() const { return lblTime_; }
    engine::Label* lblDes() const { return lblDes_; }
    engine::Button* btnAward() const { return btnAward_; }
    engine::Scale9Sprite* spriteBg0() const { return spriteBg0_; }
    engine::Scale9Sprite* spriteBg1() const { return spriteBg1_; }
    engine::Sprite* spriteClear() const { return spriteClear_; }
    engine::LayerColor* layerContent() const { return layerContent_; }
    engine::Scale9Sprite* spriteDesBg() const { return spriteDesBg_; }

    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    unsigned state() const;
    void fitDescription();
    void onAwardTapped();

    Ref<LWelfareActivity> activity_;
    Ref<engine::Button> btnAward_;
    Ref<engine::Scale9Sprite> spriteBg0_, spriteBg1_, spriteDesBg_;
    Ref<engine::Sprite> spriteClear_;
    Ref<engine::Label> lblTime_, lblDes_;
    Ref<engine::LayerColor> layerContent_;
    std::array<Ref<LCardViewSmallWithNum>, SLOTS> cardViews;
    std::array<Ref<engine::Sprite>, SLOTS> cardBgs;
};
