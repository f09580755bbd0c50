/*
 * Lets the player choose a gem stack and fuse it, once or in a batch, and plays the result. A
 * choice in the list reaches changeGemSelection(), which fills the slots, sets the price and
 * stores the stack in currentProp. The tap handlers check that choice, its amount and the coins
 * before a request or the batch popup starts. Success leads to showGemFuseEffects(), whose timed
 * sequence ends in showTip() and afterEffect(). The price of one fusion lives in the shared memory
 * object, where both tap handlers read it.
 */
#include "Classes/views/props/LGemFuseView.h"

#include <algorithm>
#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/props/GemRules.h"
#include "Classes/views/props/LGemBatchFuseView.h"
#include "Classes/views/props/LGemFuseListView.h"
#include "Classes/views/props/LPropDetailView.h"
#include "Classes/views/props/PropGrid.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using mlib::tr;
using mlib::trf;
using namespace engine::actions;

const LayoutLoader<LGemFuseView> LGemFuseViewLoader;

namespace {

constexpr float TIP_SECONDS = 1.5f;
constexpr const char* BORDER = "eff_gem_fuse_border";
constexpr const char* STAR = "eff_gem_fuse_star";
constexpr float EFFECT_RATE = 12;
constexpr float EFFECT_SCALE = 2;
constexpr int MATERIAL_Z = 2000;
// Stars lie above the borders of the material slots, and both lie above the effect on the target.
constexpr int STAR_Z = 2001;
constexpr int TARGET_Z = 1000;
// Seconds by which the target's effect starts before the material effects end.
constexpr float TARGET_LEAD = 0.8f;
// A fraction of the star's length, not seconds: a star of 2 s sounds after 0.7 s.
constexpr float FLOW_AT = 0.35f;
constexpr int FUSE_SINGLE = 0;

LMemory* memory() {
    return LMemory::SharedInstance();
}

void alert(const char* text) {
    LAlertView::ShowAlertWithText(tr(text), {}, AudioEffect_t::Alert, 0);
}

// A missing animation counts as 0 seconds, so the steps timed by it follow without a wait.
float durationOf(engine::Animation* animation) {
    return animation ? engine::actions::animate(animation)->duration() : 0;
}

}  // namespace

void LGemFuseView::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.members("layerMaterial", layerMaterials);
    layout.members("viewMaterial", viewMaterials);
    layout.member("layerTarget", layerTarget);
    layout.member("viewTarget", viewTarget);
    layout.member("lblTargetGemNum", lblTargetGemNum);
    layout.member("spriteTargetMask", spriteTargetMask);
    layout.member("layerCost", layerCost);
    layout.member("lblCostTitle", lblCostTitle);
    layout.member("spriteCost", spriteCost);
    layout.member("lblCost", lblCost);
    layout.member("btFuse", btFuse);
    layout.member("btBatchFuse", btBatchFuse);
    layout.member("btnDisableCover", btnDisableCover);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME); });
    layout.tap("onLeftTapped", [this] { table->scrollLeft(); });
    layout.tap("onRightTapped", [this] { table->scrollRight(); });
    layout.tap("onFuseTapped", this, &LGemFuseView::onFuseTapped);
    layout.tap("onBatchFuseTapped", this, &LGemFuseView::onBatchFuseTapped);
}

void LGemFuseView::onLoaded() {
    table = LGemFuseListView::create(tableViewContent->contentSize());
    // The anchor counts for the position with this flag off; the two lines after it then centre
    // the list in its container.
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition({tableViewContent->width() / 2, tableViewContent->height() / 2});
    table->setPlaysTapSound(false);
    tableViewContent->addChild(table);
    table->addEventListener(LGemCellView::EVENT_GEMSELECTION_CHANGED, this, &LGemFuseView::onGemSelectionChanged);
    auto slots = std::vector<LCardViewSmall*>{viewMaterials[0], viewMaterials[1], viewMaterials[2], viewMaterials[3]};
    slots.push_back(viewTarget);
    for (auto* slot : slots) {
        slot->hideBGIfDataEmpty(true);
        slot->setBGVisible(false);
        // Slots start silent; changeGemSelection() turns the sound on for those that show a gem.
        slot->btn()->isPlayEffect(false);
        slot->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LGemFuseView::onDetailTapped);
    }
}

void LGemFuseView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

// Refreshes the list and resets the price label, but leaves the slots and the stored price alone.
// A caller that wants the choice shown again follows with changeGemSelection(), as afterEffect()
// does.
void LGemFuseView::reloadData() {
    refreshGemList();
    btnDisableCover->setVisible(false);
    // With a choice in place the buttons keep the state that changeGemSelection() gave them.
    if (!currentProp()) {
        btFuse->setEnabled(false);
        btBatchFuse->setEnabled(false);
    }
    lblCost->setText("0");
    adjustCost();
}

void LGemFuseView::refreshGemList() {
    auto stacks = memory()->getGemProps();
    // Sorted before the table gets the stacks, since getIndex() counts rows in the table's order.
    mlib::sort_ccarray(stacks, lutils::sort_gem_fuse);
    table->gems(stacks);
    table->setDirection(engine::ScrollView::Direction::Horizontal);
    table->reloadData();
}

void LGemFuseView::onGemSelectionChanged(mlib::MEvent* event) {
    lblTargetGemNum->setVisible(false);
    if (auto* cell = event->target<LGemCellView>()) changeGemSelection(cell->gem());
}

// Shows what the stack makes and costs, and stores it as the choice. A null stack, or one without
// a prop row, turns the buttons off and returns early, so currentProp and the price keep their
// earlier values.
void LGemFuseView::changeGemSelection(LUserProp* gem) {
    LPropSpec* spec = gem ? gem->getProp() : nullptr;
    if (!spec) {
        viewTarget->data(nullptr);
        viewTarget->btn()->isPlayEffect(false);
        for (auto& slot : viewMaterials) slot->btn()->isPlayEffect(false);
        btFuse->setEnabled(false);
        btBatchFuse->setEnabled(false);
        return;
    }
    viewTarget->setVisible(true);
    viewTarget->btn()->isPlayEffect(true);
    btFuse->setEnabled(true);
    btBatchFuse->setEnabled(true);

    const LGemConfigSpec* row = gems::configOf(spec);
    // Clamped before the cast, because a cost of -1 would turn into 4294967295 as an unsigned
    // number.
    memory()->_cost(row ? static_cast<unsigned>(std::max(row->fuse_cost(), 0)) : 0);
    lblCost->setText(std::to_string(memory()->_cost()));
    LPropSpec* next = gems::nextLevel(spec);
    // A gem at the top, or one that the tables cannot fuse, makes nothing.
    if (!next || !row) {
        // With a maximum of 10, a level 10 gem gives 11 > 10 and shows the tip; a level 9 gem does
        // not. A gem that fails for another reason gets no tip.
        if (gems::levelOf(spec) + 1 > LConfig::sharedInstance()->gemMaxLevel())
            LTextTooltipView::show(trf("符石等级已达到最高的 %u 级。", LConfig::sharedInstance()->gemMaxLevel()),
                                   TIP_SECONDS);
        viewTarget->data(nullptr);
        // Takes back the enabling done above, as there is nothing to make.
        btFuse->setEnabled(false);
        btBatchFuse->setEnabled(false);
    } else {
        // Kept for showTip(), which runs after the effects.
        targetName = next->name();
        viewTarget->data(LReward::create(next));
    }
    for (int index = 0; index < static_cast<int>(viewMaterials.size()); ++index) {
        // Slots fill from the first one up: an amount of 2 fills slots 0 and 1 and empties 2 and
        // 3, and an amount of 9 fills all four.
        const bool filled = index < gem->amount();
        viewMaterials[index]->data(filled ? LReward::create(spec) : nullptr);
        viewMaterials[index]->btn()->isPlayEffect(filled);
    }
    lblTargetGemNum->setVisible(false);
    currentProp(gem);
    // Cells that scroll into view later compare their stack with this one to highlight themselves.
    table->curSelectProp(gem);
    spriteTargetMask->setVisible(true);
    // Comes after the price text is set, because the layout depends on that label's width.
    adjustCost();
}

void LGemFuseView::adjustCost() {
    // A narrow space on each side of the coin keeps the caption and the price off it.
    const float gap = 6;
    const float title = lblCostTitle->width();
    const float icon = spriteCost->width() + 2 * gap;
    const float cost = lblCost->width();
    // Centres caption, coin and price as one group. With a layer of 200, a caption of 50, a coin
    // of 20 and a price of 40, the coin takes 32 with its gaps and the group 122. The caption then
    // starts at 39, the coin's centre is at 105 and the price starts at 121, which leaves 39 on
    // the right too.
    lblCostTitle->setPositionX((layerCost->width() - (title + icon + cost)) / 2);
    spriteCost->setPositionX(lblCostTitle->positionX() + title + icon / 2);
    lblCost->setPositionX(spriteCost->positionX() + icon / 2);
}

// Checks run in the order choice, amount, coins, and the first that fails ends the tap before a
// request is made.
void LGemFuseView::onFuseTapped() {
    if (!currentProp()) return alert("请先选择合成材料。");
    if (!isCurrentGemEnough(currentProp())) return alert("您的符石数量不足，无法合成。");
    if (!lutils::check_coin(static_cast<int>(memory()->_cost()))) return;
    auto* request = LMessageCenter::SharedInstance()->fuse(currentProp(), FUSE_SINGLE, 1);
    request->lock<LGemFuseView>(
        this, [](LGemFuseView& view) { view.blocker.raise(); }, [](LGemFuseView& view) { view.blocker.lower(); });
    // The captured Ref keeps the screen alive until the reply arrives. The blocker raised in here
    // is lowered by afterEffect().
    request->onSuccess([self = Ref(this)] {
        // The screen stays blocked while the fusion plays.
        self->blocker.raise();
        // Set before the effects start, since the tip reads it at their end.
        self->fuseCount = 1;
        self->showGemFuseEffects(false);
    });
    request->send();
}

void LGemFuseView::onBatchFuseTapped() {
    if (!currentProp()) return alert("请先选择合成材料。");
    if (!isCurrentGemEnough(currentProp())) return alert("您的符石数量不足，无法批量合成。");
    // This compares the coins with the price of one fusion; the popup works out how many can be
    // made.
    if (!lutils::check_coin(static_cast<int>(memory()->_cost()))) return;
    // Held in a member because the popup posts its result after it has closed itself.
    batchFuse = LGemBatchFuseView::createWithCCB(engine::winSize());
    batchFuse->currentProp(currentProp());
    batchFuse->addEventListener(
        LGemBatchFuseView::EVENT_GEM_BATCH_FUSE,
        [this](mlib::MEvent* event) {
            const auto* result = event->context<GemBatchFuseResult>();
            // An event without a result counts as 0 gems.
            fuseCount = result ? result->count : 0;
            showGemFuseEffects(true);
        },
        this);
    mlib::MScreenManager::popupWithAnimation(batchFuse);
}

bool LGemFuseView::isCurrentGemEnough(const LUserProp* gem) {
    return gem && gem->amount() >= gems::PER_FUSE;
}

// Plays a border and a star on each filled slot and returns how long they last, so the caller can
// time the target's effect. With no slot filled it returns 0.
float LGemFuseView::playMaterialEffects(Point target) {
    float longest = 0;
    bool first = true;
    for (int index = 0; index < static_cast<int>(viewMaterials.size()); ++index) {
        LCardViewSmall* slot = viewMaterials[index];
        if (!slot->data()) continue;
        // The slots lie in other parents, so their centres are converted into this screen's space,
        // where the sprites are added.
        const Point place = convertToNodeSpace(slot->convertToWorldSpace({slot->width() / 2, slot->height() / 2}));
        auto border = prop_grid::effect(BORDER, EFFECT_RATE, EFFECT_SCALE);
        auto star = prop_grid::effect(STAR, EFFECT_RATE, EFFECT_SCALE);
        if (border.sprite) {
            border.sprite->setPosition(place);
            addChild(border.sprite, MATERIAL_Z);
            border.sprite->runAction(sequence(animate(border.animation), removeSelf()));
        }
        if (star.sprite) {
            star.sprite->setAnchorPoint({0.5f, 0.15f});
            star.sprite->setPosition(place);
            // An angle of 90 leaves the star unturned, and one of 30 turns it by 60.
            star.sprite->setRotation(90 - mlib::get_angle(place, target));
            // Multiplies the scale the sprite already has, so a scale of 2 becomes 3.
            if (index == 0 || index == 3) star.sprite->setScaleY(star.sprite->scaleY() * 1.5f);
            if (index == 2 || index == 3) star.sprite->setFlippedX(true);
            addChild(star.sprite, STAR_Z);
            engine::Action* play = sequence(animate(star.animation), removeSelf());
            // One slot carries the sound, so it plays once and not four times. Slot 0 is filled
            // whenever another slot is, as filling starts there.
            if (index == 0)
                play = parallel(play, sequence(delay(FLOW_AT * durationOf(star.animation)),
                                               call([] { LAudio::playEffect(AudioEffect_t::GemFuseFlow); })));
            star.sprite->runAction(play);
        }
        // The slots play the same two effects, so the first filled one gives the length for all.
        if (first) longest = std::max(durationOf(border.animation), durationOf(star.animation));
        first = false;
    }
    return longest;
}

// Runs after a fusion has succeeded, with fuseCount already set. The number on the target appears
// for a batch only.
void LGemFuseView::showGemFuseEffects(bool batch) {
    LAudio::playEffect(AudioEffect_t::GemFuseStart);
    lblTargetGemNum->setVisible(batch);
    if (batch) lblTargetGemNum->setText(std::to_string(fuseCount));
    const Point target =
        convertToNodeSpace(viewTarget->convertToWorldSpace({viewTarget->width() / 2, viewTarget->height() / 2}));
    const float lead = playMaterialEffects(target);
    // The choice is made now, from the amount that the reply has written.
    const bool enoughLeft = isCurrentGemEnough(currentProp());
    auto border = prop_grid::effect(BORDER, EFFECT_RATE, EFFECT_SCALE);
    // Without the border an empty node carries the sequence, so the tip and afterEffect() still
    // follow.
    engine::Node* finale = border.sprite ? static_cast<engine::Node*>(border.sprite) : engine::Node::create();
    finale->setPosition(target);
    finale->setVisible(false);
    addChild(finale, TARGET_Z);
    // With material effects of 2 s the target lights up after 1.2 s; with 0.5 s the difference is
    // negative and the wait becomes 0. The node removes itself last, because its removal would
    // stop the remaining steps.
    finale->runAction(sequence(std::vector<engine::Action*>{
        delay(std::max(lead - TARGET_LEAD, 0.f)), call([this, finale] {
            finale->setVisible(true);
            spriteTargetMask->setVisible(false);
        }),
        border.animation ? animate(border.animation) : delay(0), call([this] { showTip(); }),
        call([this, enoughLeft] { afterEffect(enoughLeft); }), removeSelf()}));
}

void LGemFuseView::showTip() {
    LTextTooltipView::show(trf("恭喜，您获得 %s × %u", targetName, fuseCount), TIP_SECONDS);
}

void LGemFuseView::afterEffect(bool enoughLeft) {
    LAudio::playEffect(AudioEffect_t::GemFuseEnd);
    // Has to come first: getIndex() and updateSelection() below work on the refreshed stacks.
    reloadData();
    if (enoughLeft) {
        table->curSelectProp(nullptr);
        blocker.lower();
        // The row is scrolled into view before the selection, which can find visible cells only.
        table->makeCellVisible(getIndex(), 0);
        table->updateSelection(currentProp());
        // Fills the slots from the new amount and restores the price label that reloadData() set
        // to 0.
        changeGemSelection(currentProp());
    } else {
        blocker.lower();
        table->curSelectProp(nullptr);
        // The cast picks the overload; a bare nullptr would fit both the stack and the cell
        // version.
        table->updateSelection(static_cast<LGemCellView*>(nullptr));
        clearMaterials();
    }
    spriteTargetMask->setVisible(false);
}

// Finds the choice by object or by prop id. A missing choice also gives 0, so the result can't be
// told apart from the first row.
unsigned LGemFuseView::getIndex() const {
    const auto stacks = table->gems();
    for (std::size_t index = 0; index < stacks.size(); ++index) {
        if (stacks[index] == currentProp() || (currentProp() && stacks[index]->propId() == currentProp()->propId()))
            return static_cast<unsigned>(index);
    }
    return 0;
}

void LGemFuseView::clearMaterials() {
    for (auto& slot : viewMaterials) slot->data(nullptr);
}

void LGemFuseView::onDetailTapped(mlib::MEvent* event) {
    auto* slot = event->target<LCardViewSmall>();
    LReward* shown = slot ? slot->data() : nullptr;
    // The prop row comes from the reward's context if it is there, otherwise from the id in its
    // value. An empty slot opens nothing.
    auto* row = shown ? cast<LPropSpec>(shown->context()) : nullptr;
    if (!row) row = shown ? LPropSpec::getPropById(shown->value()) : nullptr;
    if (!row) return;
    auto* detail = LPropDetailView::createWithCCB(engine::winSize());
    detail->prop(row);
    detail->addEventListener(LPropDetailView::EVENT_CLOSED, [] {});
    mlib::MScreenManager::popup(detail);
}
