#pragma once

#include <array>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "Classes/views/stages/StagePicture.h"
#include "mlib/c++/MEventDispatcher.h"

class LCampaignConfigSpec;
namespace engine {
class Scale9Sprite;
}
class LStageConfigSpec;

/// A passed stage of a dreamland in the mop-up panel; grey and deaf while it cannot be mopped up.
class LDreamlandMopupCellView : public FromLayout<LDreamlandMopupCellView, "DreamlandMopupCellView.ccbi">,
                                public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_TAPPED = "EVENT_TAPPED_DREAMLAND_MOPUP_CELL";

    Property<bool> isSelect;
    Property<unsigned> index;
    Property<Ref<LStageConfigSpec>> stageConfig;
    /// 0 open, 2 open and chosen, 5 closed, 6 closed and chosen.
    Property<unsigned> state;

    void reloadData();
    void setSelect(bool selected);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    StagePicture picture;
    Ref<engine::Scale9Sprite> spriteSelect, spriteMask;
    Ref<engine::Label> lblStarNum;
    Ref<engine::Button> btnStage;
};

/// The mop-up of a dreamland's stage list: its passed stages, the attempts left today and the mop-up button.
class LDreamlandDropDownEntryView : public InLayout<LDreamlandDropDownEntryView>, public mlib::MEventDispatcher {
public:
    static constexpr unsigned CELL_COUNT = 6;

    Property<Array<LStageConfigSpec>> stageConfigArray;
    Property<Ref<LCampaignConfigSpec>> campaignSpec;
    Property<Ref<LStageConfigSpec>> stageSpec;
    Property<Ref<engine::Node>> placeholderContent;
    Property<Ref<engine::Button>> btnSwallowTouch;
    Property<Ref<engine::Label>> lblDreamlandStarNum;
    Property<Ref<engine::Label>> lblDreamlandLeftTimes;

    void setCampaignPack(LCampaignConfigSpec* campaign);
    /// Takes them highest first, and keeps them lowest first.
    void setStagePacks(const Array<LStageConfigSpec>& stages);
    void selectStage(unsigned stage) { selectedStage = static_cast<int>(stage); }
    void reloadData();
    void reloadInfo();
    void reloadProperLayer();
    void setSelectMopup(int stage);

    int leftTimes() const { return attemptsLeft; }
    LDreamlandMopupCellView* cell(unsigned slot) const { return slot < CELL_COUNT ? cells[slot].get() : nullptr; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onMopup();
    void onRewardClosed(engine::Node* popup, unsigned campaign);

    int selectedStage = -1;
    bool isListVisible = false;
    int attemptsLeft = 0;
    RequestLock mopping;
    std::array<Ref<LDreamlandMopupCellView>, CELL_COUNT> cells;
    Ref<engine::Button> btnMopup;
};
