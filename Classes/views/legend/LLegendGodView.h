#pragma once

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MControl;
}
class LCardViewMedium;
class LLegendRank;
class LOtherUser;
class LTabTop;

/// Tab 79: the week's challenge of the legend. In the qualification the story and the time left; in the cheering and
/// the duel the challenger, the cheers for him and the bonus they give, with the cheer or the fight.
class LLegendGodView : public FromLayout<LLegendGodView, "LegendGodView.ccbi">, public LMainSceneTab {
public:
    enum Phase : unsigned { QUALIFYING = 1, CHEERING = 2, DUEL = 3 };
    static constexpr unsigned LEGEND_CARD = 21863;

    LLegendGodView();
    ~LLegendGodView() override;

    Property<Ref<LLegendRank>> cRank;
    Property<Ref<LOtherUser>> challenger;

    void getLegendStatus();
    void countDown();
    void reloadData() override;
    void onTabShown() override {}

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void placeRows();
    void placeButtons();
    void showBonus(unsigned cheers);

    void onCloseTapped();
    void onTipsTapped();
    void onFightTapped();
    void onCheerTapped();
    void onRanksTapped();
    void onRecordTapped();

    unsigned phase = 0;
    unsigned phaseEnd = 0;
    double hpBonus = 0;
    bool hasCheered = false;
    /// Held while the phase is asked for: a tick asks only once, and the timer starts again with the answer.
    RequestLock asking;

    Ref<engine::Layer> layerElect, layerTips, timeAndSeperateLayer, layerChallenge, layerBtn, namelvLayer;
    Ref<engine::Scale9Sprite> spriteBg, spriteSeperate;
    Ref<engine::Label> lblTmDesElct, lblTimeElct, lblDes, lblTimeDes, lblCountDown, lblName, lblLevel, lblAbility,
        lblBadge, lblCheer, lblHP, lblAwait;
    Ref<LCardViewMedium> cardPlayer, cardGod;
    Ref<engine::Sprite> spriteFlower;
    Ref<engine::Button> btnFight, btnCheer, btnRanks, btnRanksNext, btnRecords;
    Ref<engine::Node> nodeCheerAni;
    Ref<mlib::MControl> abilityLayer, badgeLayer, cheerLayer;
    Ref<LTabTop> tabTop;
};
