#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LBattleRecord;
class LBattleRecordDetail;
class LPeakArenaCardViewSmall;

/// One fight of a record: both teams, who won, and its replay button.
class LBattleRecordDetailCellView : public InLayout<LBattleRecordDetailCellView> {
public:
    Property<Ref<LBattleRecordDetail>> recordDetail;

    void reloadData();
    void onReplayTapped();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Button> btnReplay;
    Ref<engine::Scale9Sprite> bgWon, bgLost;
    Ref<engine::Sprite> spWon, spLost;
    Ref<engine::Layer> layerOurFormation, layerTheirFormation;
    Ref<engine::Node> nodeSketchHolder;
    std::vector<Ref<LPeakArenaCardViewSmall>> ourCards, theirCards;
};

/// The fights of a record made of several, with the score of each side. Posts EVENT_POPUP_CLOSED on its own
/// dispatcher when its close button is tapped.
class LBattleRecordDetailView : public FromLayout<LBattleRecordDetailView, "BattleRecordDetailView.ccbi">,
                                public mlib::MEventDispatcher {
public:
    /// Opens the popup for a record of either arena.
    static LBattleRecordDetailView* showPreview(unsigned recordId);

    Property<Ref<LBattleRecord>> battleRecord;

    void reloadData();
    /// Shortens the background by the rows that are hidden.
    void adjust();
    void onCloseTapped();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Label> lblTitle, lblMyName, lblMyScore, lblHisName, lblHisScore;
    Ref<engine::Button> btnClose;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Layer> layerHead, layerContent;
    std::array<Ref<LBattleRecordDetailCellView>, 3> cellViews;
};
