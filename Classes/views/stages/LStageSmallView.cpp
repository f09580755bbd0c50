/*
 * Draws one map node from a stage's configuration and passes a tap on as an event. New data and
 * entering the screen both lead to the same reload, so stars and ring are brought up to date
 * whenever the map comes back. The boss card helper takes the view and the stage as arguments and
 * needs no node.
 */
#include "Classes/views/stages/LStageSmallView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/stages/StageRules.h"
#include "engine/actions/Actions.h"

const LayoutLoader<LStageSmallView> LStageSmallViewLoader;

namespace {
constexpr Size NAME_MARGIN{28, 10};
constexpr float RING_TURN_SECONDS = 5;
}  // namespace

void stages::showBossCard(LCardViewMedium* view, const LStageConfigSpec& stage) {
    LMainSpec* boss = LMainSpec::getCardById(stage.boss_card_id());
    view->setVisible(boss != nullptr);
    if (boss) view->userCard(LUserCard::create(boss));
}

void LStageSmallView::bind(engine::Bindings& layout) {
    layout.member("cardView", cardView);
    layout.member("btn", btn);
    layout.member("lblStageName", lblStageName);
    layout.member("stageNameBg", stageNameBg);
    layout.member("stageSelect", stageSelect);
    layout.member("showLayer", showLayer);
    layout.members("rateStar", rateStars);
    layout.tap("onTapped", [this] { dispatchEvent(EVENT_TAPPED); });
}

void LStageSmallView::onLoaded() {
    // Lets a drag that starts on a node still reach the scrolling map beneath.
    btn()->setSwallowsTouches(false);
}

void LStageSmallView::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LStageSmallView::data(LStageConfigSpec* newStage) {
    stage = newStage;
    reloadData();
}

void LStageSmallView::reloadData() {
    if (!stage) return;
    lblStageName->setText(stage->name());
    // Measured after the text is set, since the label's size follows its text. A label of 100 by
    // 24 gets a plate of 128 by 34.
    stageNameBg->setPreferredSize(
        {lblStageName->width() + NAME_MARGIN.width, lblStageName->height() + NAME_MARGIN.height});
    stages::showBossCard(cardView, *stage);

    const unsigned stars = stages::starsFor(stages::ratingOf(*stage));
    // With two stars, sprites 0 and 1 show and sprite 2 is hidden.
    for (size_t star = 0; star < rateStars.size(); ++star) rateStars[star]->setVisible(star < stars);
    showLayer->setVisible(!stage->isNew());
    showRing(stage->stage() == LMemory::SharedInstance()->hostProfile()->stage());
}

void LStageSmallView::showRing(bool isCurrent) {
    using namespace engine::actions;
    // A node is reloaded many times. Without this stop, each reload would add another rotation to
    // the ring.
    stageSelect->stopAllActions();
    stageSelect->setVisible(isCurrent);
    if (isCurrent) stageSelect->runAction(repeatForever(rotateBy(RING_TURN_SECONDS, 360)));
}
