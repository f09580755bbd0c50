#pragma once

#include <array>

#include "Classes/views/common/View.h"

namespace mlib {
class MEvent;
}
class LOtherUser;
class LPeakArenaCardViewSmall;
class LUserTableView;

/// The peak arena's first page: one of the player's three teams, his peak rank, ability and daily badges with the time
/// to their payment, the attacks left today, and the opponents that the server offers.
class LPeakArenaOpponentsView : public FromLayout<LPeakArenaOpponentsView, "PeakArenaOpponentsView.ccbi"> {
public:
    ~LPeakArenaOpponentsView() override;
    void reloadData();
    void refreshBand();
    void refreshOpponents();
    void refreshInfoPanel();
    void adjustLeftTimeLayer();
    void rewardTimeCountDown(float elapsed);
    /// Told by the hub when its tab is shown; goes on with the guide.
    void tabShown();
    void getArenaOpponents();

    void onChangFormationTapped();
    void onFormationTapped(engine::Node* sender);
    void onRefreshTapped();
    void onBuyTapped();

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void switchBandSelect(mlib::MEvent* event);

    std::array<Ref<LPeakArenaCardViewSmall>, 4> bandCards;
    Ref<LPeakArenaCardViewSmall> bandCardCaptain;
    Ref<LUserTableView> table;
    Array<LOtherUser> opponents;
    Ref<engine::Button> selectBtn;
    bool listening = false;

    std::array<Ref<engine::Button>, 3> btnFormations;
    Ref<engine::Button> btnChangFormation, btnRefresh;
    Ref<engine::Layer> layerOpponents, layerLeftTime, layerLeftTimeNum, emptyLayer;
    Ref<engine::Label> lblRank, lblRankDesc, lblAbility, lblAbilityDesc, lblReward, lblRewardDesc, lblPerDay, lblTime,
        lblLeftTimes, lblTheme, lblTips;
    Ref<engine::Sprite> spBadge;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
};
