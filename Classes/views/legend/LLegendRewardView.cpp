/*
 * Plays the end of a legend duel in two steps: the banner's effect first, then the panel with the
 * rewards and a closing word. The panel is filled and measured while hidden, and a delayed action
 * reveals it with the tap hint when the effect is over. A tap closes the popup and moves the main
 * scene on, by a route that depends on won.
 */
#include "Classes/views/legend/LLegendRewardView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LReward.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LGeneralRewardView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LLegendRewardView> LLegendRewardViewLoader;

namespace {

constexpr float HINT_FADE_SECONDS = 1;
constexpr float HINT_GAP = 48;
constexpr float TAP_GUARD_SECONDS = 0.3f;

}  // namespace

void LLegendRewardView::bind(engine::Bindings& layout) {
    layout.member("viewGeneral", viewGeneral);
    layout.member("layerShow", layerShow);
    layout.member("layerTitle", layerTitle);
    layout.member("layerReward", layerReward);
    layout.member("viewReward", viewReward);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.member("lblDes", lblDes);
    layout.member("spriteBg", spriteBg);
    layout.tap("onCloseTapped", this, &LLegendRewardView::onCloseTapped);
}

void LLegendRewardView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    LAudio::stopAllMusic();
    lblTapToContinue->setVisible(false);
    // The loop runs from the start while the hint is still invisible; one fade in and out takes 2
    // seconds.
    lblTapToContinue->runAction(repeatForever(sequence(fadeIn(HINT_FADE_SECONDS), fadeOut(HINT_FADE_SECONDS))));
    reloadData();
    // showEff starts the banner and returns its length, which sets how long the panel and hint
    // wait.
    const float seconds = viewGeneral->showEff(won());
    runAction(sequence(delay(seconds), call([this] {
                           layerShow->setVisible(true);
                           lblTapToContinue->setVisible(true);
                       })));
}

void LLegendRewardView::reloadData() {
    layerShow->setVisible(false);
    lblDes->setText(won() ? mlib::tr("恭喜您击败了Vashtari！在世人的见证下，您已成为享有最高盛誉的zu之神！")
                          : mlib::tr("只有经过地狱的磨炼，才能拥有创造天堂的力量。"));
    // Coins and experience have been counted on the way; the rest is shown. A lost duel's reply has no list, which
    // reads as one reward of no kind: it has nothing to show.
    auto shown = Array<LReward>::create();
    // For example, a coin reward, an experience reward and a card leave only the card in the grid.
    for (LReward* reward : rewards()) {
        const unsigned type = reward->type();
        if (type != 0 && type != LReward::Coin && type != LReward::Exp) shown.add(reward);
    }
    mlib::MGrid* grid = viewReward->grid();
    grid->padding(0);
    viewReward->data(shown);
    // Read only after the padding and the data are set, because the height depends on the rows the
    // grid has to hold.
    const float height = grid->realHeight();
    const float width = layerReward->width();
    layerReward->setContentSize({width, height});
    viewReward->setIgnoresAnchorForPosition(false);
    viewReward->setAnchorPoint({0, 0});
    viewReward->setPosition(0, 0);
    viewReward->setContentSize({width, height});
    // The width stays the grid's own; centring it in the layer leaves equal margins on both sides.
    grid->setContentSize({grid->width(), height});
    grid->setIgnoresAnchorForPosition(false);
    grid->setAnchorPoint({0.5f, 0.5f});
    grid->setPosition(width / 2, height / 2);
    viewReward->reloadData();
    // Comes after layerReward has its final height, since the panel is stacked from the sizes of
    // these nodes.
    lutils::set_auto_prefer_vertical(layerShow, spriteBg, layerTitle, layerReward, lblDes, 0, 25, 5, 35);
    // The panel is as tall as what it holds; the hint follows its foot.
    lblTapToContinue->setPositionY(layerShow->boundingBox().minY() - HINT_GAP);
}

void LLegendRewardView::onCloseTapped() {
    // Blocks input for 0.3 seconds, so a quick second tap does not land on the screen that appears
    // beneath.
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    mlib::MScreenManager::closePopup(this);
    MainScene::switchToStage(STAGE_HOME);
    // The home stage is set first in both cases; a victory then moves on from it to the records.
    if (won()) MainScene::switchTab(TAB_LEGEND_RECORDS, nullptr, true);
}
