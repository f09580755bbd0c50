/*
 * Draws one stage as a list row and opens either the stage's preview or the detail of its boss's
 * card. `reloadData` may run again with another stage, so its helpers set visibility in both
 * directions and empty the nodes they fill. The click type travels in the cell's tag: `reloadData`
 * stores it and `onTapped` passes it to the preview, where it decides what the fight button does.
 */
#include "Classes/views/stages/LStageCellView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/stages/LPreviewStageConfigRewards.h"
#include "Classes/views/stages/StageBuffViews.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LStageCellView> LStageCellViewLoader;

namespace {

constexpr float ATTEMPTS_GAP = 10;
constexpr const char* NEW_STAGE_EFFECT = "eff_new_stage";
constexpr int NEW_STAGE_FRAME_RATE = 12;
constexpr float NEW_STAGE_PAUSE = 0.8f;
constexpr float BUFF_SCALE = 0.6f;

/// How a language with long words makes room for the attempts.
struct Squeeze {
    float fontSize = 0;
    float shift = 0;
};

// German takes 2 off the font size and shifts by 8, Italian shifts by 12 alone, and the rest leave
// the layout as it is.
Squeeze squeezeFor(const std::string& language) {
    if (language == "de-de" || language == "de-de_fake") return {.fontSize = 2, .shift = 8};
    if (language == "it-it") return {.shift = 12};
    return {};
}

}  // namespace

void LStageCellView::bind(Bindings& layout) {
    picture.bind(layout);
    layout.member("spriteStageTypeBg", spriteStageTypeBg);
    layout.member("spriteRating", spriteRating);
    layout.member("spriteDoubleBossdrop", spriteDoubleBossdrop);
    layout.member("lblStageName", lblStageName);
    layout.member("lblStageNumber", lblStageNumber);
    layout.member("lblEnergyCost", lblEnergyCost);
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("lblChances", lblChances);
    layout.member("layerLeftTimes", layerLeftTimes);
    layout.member("nodeEffect", nodeEffect);
    layout.member("btnPreView", btnPreView);
    layout.member("nodeBuffs", nodeBuffs);
    layout.tap("onTapped", this, &LStageCellView::onTapped);
}

void LStageCellView::onLoaded() {
    picture.cardStageIcon()->isShowForm(false);
    picture.cardStageIcon()->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LStageCellView::onViewTapped);

    const Squeeze squeeze = squeezeFor(LMemory::SharedInstance()->language());
    // Comes before the arranging below, because the width of a label depends on its font size.
    for (Label* label : {lblChances.get(), lblLeftTimes.get()})
        label->setFontSize(label->fontSize() - squeeze.fontSize);
    lblChances->setPositionX(lblChances->positionX() - squeeze.shift);
    // Languages that shift the label also give up the gap of 10, so the attempts follow directly
    // after it.
    lutils::arrange_nodes_Horizontal(lblChances, {{squeeze.shift == 0 ? ATTEMPTS_GAP : 0, lblLeftTimes}});
}

void LStageCellView::silenceBossCard() {
    picture.cardStageIcon()->btn()->isPlayEffect(false);
}

void LStageCellView::reloadData(LStageConfigSpec* stage) {
    stageConfig = stage;
    // Without a stage the old contents stay visible, but `onTapped` ignores the row.
    if (!stage) return;
    // Until the guide's second stage is done, the preview button takes no touches.
    btnPreView()->setTouchEnabled(guide::isDone(NEWBIE_SECOND_STAGE));
    spriteDoubleBossdrop->setVisible(stages::hasDoubleBossDrop(*stage));

    const stages::RowState state = stages::rowStateOf(*stage);
    spriteStageTypeBg->setImage(lutils::get_stage_cell(static_cast<unsigned>(state.plate)));
    // `onTapped` casts this back to a `ClickType_t`, so the tag must not be used for anything
    // else.
    setTag(state.click);

    lblStageName->setText(stage->name());
    lblEnergyCost->setText(std::to_string(stage->energy()));
    lblStageNumber->setText(stage->info());
    showAttempts();
    showRating();
    picture.show(*stage);
    showBuffs();
}

void LStageCellView::showAttempts() {
    const unsigned type = stageConfig->type();
    const unsigned limit = stageConfig->getRealLimit();
    // Normal and hero campaigns show no counter, and neither does a stage whose limit is 0.
    layerLeftTimes->setVisible(type != CAMPAIGN_NORMAL && type != CAMPAIGN_HERO && limit != 0);
    lblLeftTimes->setText(format("%u / %u", stages::attemptsLeft(*stageConfig), limit));
}

void LStageCellView::showRating() {
    const bool isReached = !stageConfig->isNew();
    // Three cases follow: a rated stage shows its rating, a reached one without a rating flashes
    // beside its number, and one not yet reached flashes too, with the sign anchored at its
    // middle.
    const unsigned rating = isReached ? stages::ratingOf(*stageConfig) : 0;
    spriteRating->setVisible(rating != 0);
    nodeEffect->setVisible(rating == 0);
    // Removes the sign of the previous stage, which would otherwise go on flashing beneath the new
    // one.
    nodeEffect->removeAllChildren();
    if (rating != 0) {
        spriteRating->setImage(lutils::get_stage_rating(rating));
    } else if (isReached) {
        // Relies on the number's text being set already, since its width decides where the sign
        // begins. The left anchor lets the sign extend to the right from there.
        nodeEffect->setPositionX(lblStageNumber->positionX() + lblStageNumber->width());
        showNewStageEffect({0, 0.5f});
    } else {
        showNewStageEffect({0.5f, 0.5f});
    }
}

void LStageCellView::showNewStageEffect(Point anchor) {
    using namespace actions;
    Action* flash = lutils::animate_sheet(NEW_STAGE_EFFECT, NEW_STAGE_FRAME_RATE);
    Sprite* sign = lutils::get_sprite_for_animation(NEW_STAGE_EFFECT, 1, 0);
    sign->setAnchorPoint(anchor);
    // Plays the sheet at 12 frames a second, rests for 0.8 seconds and starts over.
    sign->runAction(repeatForever(sequence(flash, delay(NEW_STAGE_PAUSE))));
    nodeEffect->addChild(sign);
}

void LStageCellView::showBuffs() {
    nodeBuffs->removeAllChildren();
    if (stageConfig->buffs().empty()) return;
    Layer* icons = LStageBuffIconView::CreateHorizonBuffsView(stageConfig->buffs());
    // Anchored at the top right corner, so that a longer strip reaches further left.
    icons->setAnchorPoint({1, 1});
    icons->setScale(BUFF_SCALE);
    nodeBuffs->addChild(icons);
}

// Climbs the parents to the nearest table, and answers null when the row is not inside one.
TableView* LStageCellView::getTableView() const {
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* table = cast<TableView>(ancestor)) return table;
    }
    return nullptr;
}

void LStageCellView::onTapped() {
    if (!stageConfig) return;
    // Stored outside the view, so the list's scroll position outlasts this row and its table.
    if (const TableView* table = getTableView()) LMemory::SharedInstance()->stageOffset(table->contentOffset());

    auto* preview = LPreviewStageConfigRewards::createWithCCB(winSize());
    preview->parentDispatcher(this);
    preview->stageConfig(stageConfig.get());
    preview->stageTag(static_cast<ClickType_t>(tag()));
    // A stage without attempts still has a way in when more can be bought. A VIP lock disables the
    // fight button regardless, and taps then reach the button beneath it, which runs the VIP
    // check.
    const bool hasWayIn = stageConfig->getLeftTimes() > 0 || stages::sellsAttempts(*stageConfig);
    preview->btnFight()->setEnabled(hasWayIn && !stages::isVipLocked(*stageConfig));
    mlib::MScreenManager::popup(preview);
}

void LStageCellView::onViewTapped() {
    const LReward* boss = picture.cardStageIcon()->data();
    // The detail stays shut while any guide step is active, so that it cannot cover what the guide
    // points at.
    if (!boss || !guide::isDone(NEWBIE_SECOND_STAGE) || !guide::isAt(guide::NONE)) return;
    dispatchEvent(EVENT_TOUCHED);
    auto* detail = LCardDetailView::createWithCCB(winSize());
    detail->userCard(cast<LUserCard>(boss->context()));
    // The card is the stage's boss, not one of the player's own, so there is nothing to enhance or
    // evolve.
    detail->btnEnhance()->setVisible(false);
    detail->btnEvolve()->setVisible(false);
    lutils::popup_card_detail_view(detail);
}
