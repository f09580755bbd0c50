// What the evolve page shows for the selection: the two cards with their figures, the materials and the cost.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/Colors.h"
#include "Classes/views/cardlist/CardListRules.h"
#include "Classes/views/growth/EvolveRules.h"
#include "Classes/views/growth/LEvolveEntryView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine::actions;
using namespace growth;
using cardlist::supplyOf;

namespace {

// Redraws the page out of the client state. `reloadData` has the materials refreshed, reads the
// chosen card and its evolved form from `memory()`, and hands them to the steps that fill the
// cards, the figures, the cost and the material slots. Those steps take a null source and then
// hide or reset their part, so the page can be redrawn with nothing selected. The cost row is
// placed last because its layout depends on the text set before.
constexpr Color3 SHORT{255, 12, 12};
constexpr Color3 GAINED{100, 255, 118};
constexpr Color3 PLAIN{255, 255, 255};
constexpr uint8_t PREVIEW_OPACITY = 128;
constexpr float COST_GAP = 5;
/// The blank space at the sides of the coin's picture.
constexpr float COIN_MARGINS = 14;

}  // namespace

void LEvolveEntryView::reloadData() {
    // Has to come before `showMaterials`, which reads the list of materials from the client state.
    refreshEvolveMaterials();
    LUserCard* source = memory().evolveSrcCard();
    LUserCard* result = memory().evolveDstCard();
    showCards(source, result);
    showSource(source);
    showResult(source, result);
    showCost(source);
    showMaterials(source);
    // Measures the cost label, so it has to follow `showCost`.
    adjustCost();
}

void LEvolveEntryView::showCards(LUserCard* source, LUserCard* result) {
    // The fade below never ends by itself. Without this stop, each reload would add another one,
    // and they would fight over the label's opacity.
    lblSelectCard->stopAllActions();
    lblSelectCard->runAction(repeatForever(sequence(fadeTo(1, 255), fadeTo(1, 0))));
    lblSelectCard->setVisible(!source);
    viewSrcCard()->userCard(source);
    viewSrcCard()->setOpacity(255);
    viewDstCard()->userCard(result);
    // The result is only a preview and stands at half opacity, 128 of 255. Without a result,
    // `spriteDstDisable` takes its place.
    viewDstCard()->setOpacity(PREVIEW_OPACITY);
    viewDstCard()->setVisible(result);
    spriteDstDisable->setVisible(!result);
}

// Serves both cards. It leaves the level's text to the callers, since the source writes "12 / 40"
// in one label and the result splits it over two. For a null card the layer stays, the labels hide
// with their old texts and no star is lit.
void LEvolveEntryView::Figures::show(const LUserCard* card) const {
    layer->setVisible(true);
    for (Node* label : {level, hp, damage, supply}) label->setVisible(card);
    showStars(card ? card->star() : 0);
    if (!card) return;
    hp->setText(std::to_string(card->hp()));
    damage->setText(std::to_string(card->damage()));
    supply->setText(std::to_string(supplyOf(card)));
}

void LEvolveEntryView::Figures::showStars(unsigned count) const {
    // With a count of 3, the stars at 0, 1 and 2 show and the rest hide. A count above the number
    // of star nodes just lights them all.
    for (size_t index = 0; index < stars.size(); ++index) stars[index]->setVisible(index < count);
}

void LEvolveEntryView::showSource(const LUserCard* source) {
    src.show(source);
    if (!source) return;
    src.level->setText(engine::format("%u / %u", source->level(), source->maxLevel()));
    // A card at 39 / 40 shows its level in red, one at 40 / 40 in white.
    src.level->setColor(source->level() < source->maxLevel() ? SHORT : PLAIN);
}

// The comparisons read `source` unchecked, so a result must come with a source.
void LEvolveEntryView::showResult(const LUserCard* source, const LUserCard* result) {
    dst.show(result);
    lblMaxLevelDst->setVisible(result);
    if (!result) return;
    // Set before the current level is placed, because this text's width decides where that one
    // stands: with this label at 200 and 30 wide, the current level goes to 170.
    lblMaxLevelDst->setText(std::to_string(result->maxLevel()));
    dst.level->setText(std::to_string(result->level()) + "/");
    dst.level->setPositionX(lblMaxLevelDst->positionX() - lblMaxLevelDst->width());

    lblMaxLevelDst->setColor(result->maxLevel() != source->maxLevel() ? GAINED : PLAIN);
    dst.hp->setColor(result->hp() != source->hp() ? GAINED : PLAIN);
    dst.damage->setColor(result->damage() != source->damage() ? GAINED : PLAIN);
    dst.supply->setColor(supplyOf(result) != supplyOf(source) ? GAINED : PLAIN);
}

void LEvolveEntryView::showCost(const LUserCard* source) {
    lblCost->setText("0");
    // No source counts as a cost of 0, which hides the row. An empty answer from `evolveCost` is
    // different: the row stays as visible as it was, with "0" as its text.
    const std::optional<int> cost = source ? evolveCost(source) : 0;
    if (!cost) return;
    for (Node* node : costRow()) node->setVisible(*cost > 0);
    if (*cost > 0) lblCost->setText(engine::format("%d/%d", *cost, memory().hostProfile()->coin()));
}

void LEvolveEntryView::adjustCost() {
    const float caption = lblCostCoinHide->width();
    // Taking off the blank sides makes the gaps count from the visible coin.
    const float coin = spriteHideCost->width() * engine::director().contentScaleFactor() - COIN_MARGINS;
    // The coin is placed by its middle, the texts by their left edge. With a layer of 300, a
    // caption of 60, a cost of 40 and a coin of 30, the caption starts at 97.5, the coin's middle
    // is at 177.5 and the cost starts at 197.5.
    lblCostCoinHide->setPositionX((layerCost->width() - caption - lblCost->width() - COST_GAP) / 2);
    spriteHideCost->setPositionX(lblCostCoinHide->positionX() + caption + coin / 2 + COST_GAP);
    lblCost->setPositionX(spriteHideCost->positionX() + coin / 2 + COST_GAP);
}

void LEvolveEntryView::showMaterials(LUserCard* source) {
    // Slots beyond the last material would otherwise keep what an earlier selection left in them.
    for (const Slot& slot : slots) slot.clear();
    if (!source) return;
    auto required = memory().getEvolveMaterialsRequest(source);
    auto slot = slots.begin();
    for (engine::Object* material : memory().evolveMaterials()) {
        // Materials beyond the last slot are not shown. An object that is neither a card nor a
        // prop uses up no slot.
        if (slot == slots.end()) break;
        if (auto* card = cast<LUserCard>(material))
            (slot++)->showCard(card);
        else if (auto* prop = cast<LUserProp>(material))
            (slot++)->showProp(prop, required[prop->propId()]);
    }
}

// `showCard` and `showProp` turn on just the marks they need, so they rely on this having hidden
// the others first.
void LEvolveEntryView::Slot::clear() const {
    icon->data(nullptr);
    icon->setOpacity(255);
    for (Node* mark : std::array<Node*, 6>{count, notEnough, inBand, bandBg, lock, rotatingFrame})
        mark->setVisible(false);
}

void LEvolveEntryView::Slot::showCard(LUserCard* card) const {
    // A record id of 0 marks a card that is required but that the player does not have.
    const bool isOwned = card->recordId() != 0;
    showReady(isOwned && !card->isBusy(), card->star());
    icon->data(LReward::create(card));
    if (!isOwned) {
        notEnough->setText(mlib::tr("材料\n不足"));
        notEnough->setColor(SHORT);
        notEnough->setVisible(true);
    } else if (card->locked()) {
        lock->setVisible(true);
    } else if (card->isBusy()) {
        lutils::set_in_band_status_sprite(inBand, card, lutils::BAND_ANY);
        bandBg->setVisible(true);
    }
}

void LEvolveEntryView::Slot::showProp(const LUserProp* prop, unsigned required) const {
    LPropSpec* row = prop->propSpec();
    // Compares by value across signed and unsigned: an amount of -1 against 5 is too few, where a
    // plain comparison would turn it into a huge number.
    const bool isEnough = std::cmp_greater_equal(prop->amount(), required);
    // Without a spec row the slot has no picture and counts as zero stars, but the count still
    // shows, such as "3/5".
    showReady(isEnough, row ? row->star() : 0);
    icon->data(row ? LReward::create(row) : nullptr);
    count->setText(engine::format("%d/%u", prop->amount(), required));
    count->setColor(isEnough ? GAINED : SHORT);
    count->setVisible(true);
}

// Grey icon and rotating frame exclude each other: a ready material has the frame in its star
// colour, any other is grey without it.
void LEvolveEntryView::Slot::showReady(bool isReady, unsigned star) const {
    icon->setGray(!isReady);
    rotatingFrame->setColor(lutils::get_color_by_star(star));
    rotatingFrame->setVisible(isReady);
}
