#pragma once

#include <array>

#include "Classes/network/LHttpRequest.h"
#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Button;
class Label;
class Scale9Sprite;
}  // namespace engine
class LCardViewSmall;
class LComplexReward;
class LSevenDayConfigsSpec;

/// One day's login pack: locked, ready to be claimed, or claimed. It redraws whenever the table adds it.
class LSevenDayLoginPackCellView
    : public FromLayout<LSevenDayLoginPackCellView, "SevenDayLoginPackCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// The rewards of a claim have been closed.
    static constexpr const char* EVENT_AWARD_TAPPED = "event_sevenday_award_tapped";

    void reloadData();

    /// Null for the empty row.
    Property<Ref<LSevenDayConfigsSpec>> sevenDayConfigSpec;
    Property<Ref<engine::Button>> btnAward;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setButtonDelegate();
    void showState();
    void showContents();
    void onAwardTapped();
    void onClaimed(Array<LComplexReward> rewards);
    void onRewardsClosed();
    void onRewardViewTapped();

    Ref<engine::Layer> placeHoderLayer;
    Ref<engine::Scale9Sprite> spriteEnable;
    Ref<engine::Scale9Sprite> spriteDisEnable;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDays;
    Ref<engine::Button> btnPreviewReward;
    std::array<Ref<LCardViewSmall>, 5> icons;
    /// Held by the claim under way.
    RequestLock claiming;
};
