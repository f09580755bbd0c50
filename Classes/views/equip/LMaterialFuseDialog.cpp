/*
 * Shows how to obtain an item and lets the player descend from it through its materials. While
 * userProp is null the item itself is shown; tapping a material adds it to a chain of icons and
 * makes it the current row, with either its fusing recipe or the stages that drop it. Changes of
 * selection end in reloadData, which hides everything and rebuilds one of three faces: evolution,
 * fuse or collect. What the item is, needs and costs comes from overridable methods such as
 * itemNeeds and evolutionProps. The chain and the chosen stage can be saved in a scene context and
 * replayed later.
 */
#include "Classes/views/equip/LMaterialFuseDialog.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LSceneContext.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/equip/LEquipMaterialCellViewForStage.h"
#include "Classes/views/growth/Altar.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/RowSize.h"
#include "Classes/views/stages/FightEntry.h"
#include "Classes/views/stages/LMopupRewardView.h"
#include "Classes/views/stages/LStageCellViewSmall.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using mlib::tr;

namespace {

constexpr Color3 GREEN{100, 255, 118};
constexpr Color3 RED{255, 12, 12};
constexpr float COST_GAP = 5;
constexpr float VORTEX_SCALE = 0.75f;
constexpr float ATTACK_BLOCK_SECONDS = 0.3f;
constexpr float MOP_UP_BLOCK_SECONDS = 0.5f;
// Matched against a campaign's type to decide which remembered page an attack updates; other types
// update none.
enum CampaignKind : unsigned { NORMAL_CAMPAIGN = 1, ELITE_CAMPAIGN = 2, HERO_CAMPAIGN = 10 };

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Gives null when there is no view or the view shows nothing, so the tap handlers can pass on
// whatever the event carries.
LPropSpec* propOf(const LCardViewSmall* view) {
    const LReward* shown = view ? view->data() : nullptr;
    return shown ? cast<LPropSpec>(shown->context()) : nullptr;
}

}  // namespace

void LMaterialFuseDialog::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblName", lblName);
    layout.member("spritePanelBg", spritePanelBg);
    layout.member("spriteNameBg", spriteNameBg);
    layout.member("layerFuse", layerFuse);
    layout.member("layerFuseBtm", layerFuseBtm);
    layout.member("layerCost", layerCost);
    layout.member("spriteHideCost", spriteHideCost);
    layout.member("lblCostCoinHide", lblCostCoinHide);
    layout.member("lblCost", lblCost);
    layout.member("btnFuse", btnFuse);
    layout.member("btnEvolve", btnEvolve);
    layout.member("layerCollect", layerCollect);
    layout.member("layerCollectBtm", layerCollectBtm);
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnAtk", btnAtk);
    layout.member("btnDrop", btnDrop);
    layout.member("lblOriginDesc", lblOriginDesc);
    // Names in the layout count from 1 and the arrays from 0: index 0 takes layerMaterial1,
    // viewSelect1 and lblSelectCount1.
    for (size_t index = 0; index < CHAIN; ++index) {
        const std::string n = std::to_string(index + 1);
        layout.member("layerMaterial" + n, chainLayers[index]);
        layout.member("viewSelect" + n, chainIcons[index]);
        layout.member("lblSelectCount" + n, chainCounts[index]);
    }
    for (size_t index = 0; index < SLOTS; ++index) {
        const std::string n = std::to_string(index + 1);
        layout.member("placeholderMaterial" + n, placeholders[index]);
        layout.member("viewMaterial" + n, materialViews[index]);
        layout.member("lblMaterialCount" + n, materialCounts[index]);
    }
    layout.tap("onCloseTapped", this, &LMaterialFuseDialog::close);
    layout.tap("onAttackTapped", this, &LMaterialFuseDialog::onAttackTapped);
    layout.tap("onEvolveTapped", [this] { evolve(); });
    layout.tap("onFuseTapped", this, &LMaterialFuseDialog::onFuseTapped);
    layout.tap("onDropTapped", this, &LMaterialFuseDialog::onDropTapped);
}

void LMaterialFuseDialog::onLoaded() {
    // The item's card and the chain icons lead back up through onSelectTapped, while the material
    // views lead one level down through onMaterialTapped.
    viewCard->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LMaterialFuseDialog::onSelectTapped);
    for (LCardViewSmall* icon : chainIcons)
        icon->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LMaterialFuseDialog::onSelectTapped);
    for (LCardViewSmall* view : materialViews)
        view->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LMaterialFuseDialog::onMaterialTapped);
    fuseCache.clear();
    // Taken once, before adjustByName changes any of these nodes. Later adjustments start from
    // these values, so they do not add up from one reload to the next. The order must match the
    // fields of Geometry.
    geometry = {spriteNameBg->contentSize(),  spritePanelBg->contentSize(), tableViewContent->contentSize(),
                lblOriginDesc->contentSize(), layerCollect->position(),     layerFuse->position(),
                tableViewContent->position(), lblOriginDesc->position()};
}

void LMaterialFuseDialog::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // A finished evolution closes the dialog, whereas a bought material only redraws it with the
    // new amounts.
    memory().addEventListener(LMessageCenter::EVENT_EVOLVE_FINISH, this, &LMaterialFuseDialog::close);
    memory().addEventListener(events::BUY_EQUIP_MATERIAL_FINISH, this, &LMaterialFuseDialog::reloadData);
    reloadData();
}

void LMaterialFuseDialog::onExitTransitionStart() {
    Layer::onExitTransitionStart();
    memory().removeEventListenerFor(this);
}

void LMaterialFuseDialog::onExit() {
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

void LMaterialFuseDialog::close() {
    // Sent before the popup closes, so a listener can drop its pointer while the dialog still
    // exists.
    dispatchEvent(EVENT_DIALOG_CLOSE);
    if (mlib::MScreenManager::isOpen(this)) mlib::MScreenManager::closePopup(this);
}

// Null means that the item itself, at the top of the chain, is being shown.
LPropSpec* LMaterialFuseDialog::currentRow() const {
    return userProp ? userProp->getProp() : nullptr;
}

// False for a missing list and for an empty one; reloadDataCollect tells those two apart by
// testing the list itself.
bool LMaterialFuseDialog::hasStages() const {
    return propDropStages && propDropStages.size() > 0;
}

// Asks about the stage's whole campaign in its type, not about the one stage. A missing stage or
// missing ratings count as no.
bool LMaterialFuseDialog::isAllS(const LStageConfigSpec* stage) const {
    const LGUserCampaignRating* ratings = memory().capaignRating();
    return stage && ratings && ratings->isCampAllRankS(stage->campaign(), stage->type());
}

bool LMaterialFuseDialog::isRecommended(const LStageConfigSpec* stage) const {
    return memory().isPropDropStageRecommended(currentRow(), const_cast<LStageConfigSpec*>(stage));
}

// Goes one level deeper. With selectCount 1 the prop takes icon index 1 and selectCount becomes 2;
// a full chain or a null prop changes nothing. The new userProp has amount 0 because it only
// identifies the row, and the amounts on screen are read from LMemory. pickStageNext asks the next
// collect face to choose a stage.
void LMaterialFuseDialog::popUpSubPropView(LPropSpec* prop) {
    const size_t index = selectCount;
    if (index >= CHAIN || !prop) return;
    chainIcons[index]->data(LReward::create(prop));
    chainIcons[index]->setVisible(true);
    chainLayers[index]->setVisible(true);
    userProp = LUserProp::create(prop->prop_id(), 0);
    selectCount = static_cast<unsigned>(index + 1);
    pickStageNext = true;
    reloadData();
}

// Goes back up by shortening the chain. Choosing the second of three icons sets selectCount to 2,
// and showChain then hides the third, although that icon keeps its data. Choosing the item's card
// empties the chain.
void LMaterialFuseDialog::setSelectView(LCardViewSmall* view) {
    if (view == viewCard.get()) {
        userProp = nullptr;
        selectCount = 0;
        reloadData();
        return;
    }
    for (size_t index = 0; index < CHAIN; ++index) {
        if (view != chainIcons[index].get()) continue;
        LPropSpec* prop = propOf(view);
        if (!prop) return;
        userProp = LUserProp::create(prop->prop_id(), 0);
        selectCount = static_cast<unsigned>(index + 1);
        reloadData();
    }
}

void LMaterialFuseDialog::onMaterialTapped(mlib::MEvent* event) {
    LPropSpec* prop = propOf(event->target<LCardViewSmall>());
    // A material equal to the current row is ignored, so the chain does not list the same prop
    // twice in a row.
    if (prop && prop != currentRow()) popUpSubPropView(prop);
}

void LMaterialFuseDialog::onSelectTapped(mlib::MEvent* event) {
    auto* icon = event->target<LCardViewSmall>();
    const LReward* shown = icon ? icon->data() : nullptr;
    if (!shown) return;
    // The item's own card does something only while a material is being shown.
    if (isItem(shown->context())) {
        if (userProp) setSelectView(viewCard);
    } else if (LPropSpec* prop = propOf(icon); prop && prop != currentRow()) {
        setSelectView(icon);
    }
}

void LMaterialFuseDialog::hideAll() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{layerFuse, layerFuseBtm, layerCost, btnFuse, btnEvolve, layerCollect,
                                              layerCollectBtm, btnAtk, btnDrop, tableViewContent})
        node->setVisible(false);
    for (engine::Sprite* frame : frames)
        if (frame) frame->setVisible(false);
    hideMarks();
}

// The order matters. The name is fitted first because it resizes the area from which the table
// takes its size; the frames are then made anew, and the recipe or the stages are fetched before a
// face draws them. Without an item everything stays hidden.
void LMaterialFuseDialog::reloadData() {
    hideAll();
    if (!hasItem()) return;
    LPropSpec* row = currentRow();
    adjustByName(row ? row->name() : itemName());
    reloadTableview();
    if (row) {
        const Ref<LUserProp> current = userProp;
        if (current->isEquipMaterialFuseByProp()) {
            // Recipes are kept by prop id until the layout is loaded again. showChain needs those
            // of the props higher up to show how many of each lower one are required.
            if (!fuseCache.contains(row->prop_id())) fuseCache[row->prop_id()] = current->getPropFuseMaterials();
        } else {
            propDropStages = memory().getPropDropStages(row);
        }
    }
    viewCard->data(itemReward());
    showChain();
    if (!row)
        reloadDataEvolution();
    else if (userProp->isEquipMaterialFuseByProp())
        reloadDataFuse();
    else
        reloadDataCollect();
    // New rows, and a dialog rebuilt after a fight, take touches before the popup's backdrop only so.
    if (mlib::MScreenManager::isOpen(this)) mlib::MScreenManager::refreshPriorityForPopup(this);
}

void LMaterialFuseDialog::showChain() {
    const auto needs = itemNeeds();
    // Icons past selectCount are hidden but not emptied, so the loop below also checks visibility.
    for (size_t index = 0; index < CHAIN; ++index) chainLayers[index]->setVisible(index < selectCount);
    // The icons may sit under different parents, so a centre goes through world space into the
    // dialog's own space.
    const auto centreOf = [this](const engine::Node* node) {
        return convertToNodeSpace(node->convertToWorldSpace({node->width() / 2, node->height() / 2}));
    };
    // Starts on the item's card and moves along with each icon shown, so the mark ends on the
    // current row.
    Point mark = centreOf(viewCard);
    unsigned previous = 0;
    for (size_t index = 0; index < CHAIN; ++index) {
        LPropSpec* prop = propOf(chainIcons[index]);
        if (!chainLayers[index]->isVisible() || !prop) break;
        // A negative amount is raised to 0 before the conversion; as an unsigned number it would
        // become huge and pass as enough.
        const unsigned owned = static_cast<unsigned>(std::max(memory().getProp(prop->prop_id())->amount(), 0));
        unsigned needed = 1;
        // The first icon's need comes from the item, or is 0 if the item does not list the prop. A
        // deeper icon's need comes from the recipe of the prop above it, or stays 1 if no entry is
        // found. Owning 3 of 5 gives a red 3/5.
        if (index == 0) {
            const auto found = needs.find(prop->prop_id());
            needed = found == needs.end() ? 0 : found->second;
        } else if (const auto lower = fuseCache.find(previous); lower != fuseCache.end()) {
            if (const auto count = lower->second.find(prop->prop_id()); count != lower->second.end())
                needed = count->second;
        }
        chainCounts[index]->setText(std::to_string(owned) + "/" + std::to_string(needed));
        chainCounts[index]->setColor(owned >= needed ? GREEN : RED);
        mark = centreOf(chainIcons[index]);
        previous = prop->prop_id();
    }
    markCurrent(mark);
}

void LMaterialFuseDialog::arrangeCost() {
    // Called after the cost text is set, since a new number can change the label's width.
    lutils::arrange_nodes_Horizontal(spriteHideCost, {{COST_GAP, lblCostCoinHide}, {COST_GAP, lblCost}});
}

// Uses the frame of the slot, so reloadTableview must have run. The frame, coloured by the prop's
// star, appears only when enough are owned; otherwise the card turns grey and the count red.
void LMaterialFuseDialog::fillSlot(size_t slot, LPropSpec* prop, unsigned owned, unsigned needed) {
    materialCounts[slot]->setVisible(true);
    materialCounts[slot]->setText(std::to_string(owned) + "/" + std::to_string(needed));
    const bool enough = owned >= needed;
    materialViews[slot]->setGray(!enough);
    materialCounts[slot]->setColor(enough ? GREEN : RED);
    frames[slot]->setVisible(enough);
    if (enough) frames[slot]->setColor(lutils::get_color_by_star(prop->star()));
    materialViews[slot]->data(LReward::create(prop));
    materialViews[slot]->reloadData();
}

void LMaterialFuseDialog::emptySlot(size_t slot) {
    materialCounts[slot]->setVisible(false);
    frames[slot]->setVisible(false);
    // Without data propOf finds no prop, so a tap on an empty slot does nothing.
    materialViews[slot]->data(nullptr);
    materialViews[slot]->reloadData();
}

void LMaterialFuseDialog::reloadDataEvolution() {
    const Array<LUserProp> props = evolutionProps();
    // With nothing to evolve from, all of this face stays hidden, its evolve button included.
    if (!props || props.size() == 0) return;
    for (engine::Node* node : std::initializer_list<engine::Node*>{layerFuse, layerFuseBtm, layerCost, btnEvolve})
        node->setVisible(true);
    // When no cost is available the label keeps its former text.
    if (unsigned coins = 0; evolutionCost(coins)) lblCost->setText(std::to_string(coins));
    arrangeCost();
    const auto needs = itemNeeds();
    // Counts filled slots, not entries, so a prop without a spec is skipped without leaving a gap.
    // Entries beyond the last slot are not shown.
    size_t slot = 0;
    for (LUserProp* prop : props) {
        if (slot >= SLOTS) break;
        LPropSpec* row = prop ? prop->getProp() : nullptr;
        if (!row) continue;
        const auto need = needs.find(prop->propId());
        // A prop that the item does not list needs 0 and therefore counts as enough, even when
        // none is owned.
        fillSlot(slot++, row, static_cast<unsigned>(std::max(prop->amount(), 0)),
                 need == needs.end() ? 0 : need->second);
    }
    for (; slot < SLOTS; ++slot) emptySlot(slot);
}

void LMaterialFuseDialog::reloadDataFuse() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{layerFuse, layerFuseBtm, layerCost, btnFuse})
        node->setVisible(true);
    // Not null here, because reloadData picks this face only when there is a current row.
    LPropSpec* row = currentRow();
    lblCost->setText(std::to_string(row->cost()));
    arrangeCost();
    size_t slot = 0;
    // reloadData has already stored this recipe, which maps a prop id to the number needed.
    for (const auto& [propId, count] : fuseCache[row->prop_id()]) {
        if (slot >= SLOTS) break;
        LUserProp* owned = memory().getProp(propId);
        LPropSpec* lower = owned->getProp();
        if (!lower) continue;
        fillSlot(slot++, lower, static_cast<unsigned>(std::max(owned->amount(), 0)), count);
    }
    for (; slot < SLOTS; ++slot) emptySlot(slot);
}

void LMaterialFuseDialog::reloadDataCollect() {
    // The flag is cleared even when there are no stages. pickStage so runs at most once for each
    // prop opened, and a stage the player taps afterwards survives the reload.
    if (std::exchange(pickStageNext, false) && hasStages()) pickStage();
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{layerCollect, layerCollectBtm, btnAtk, btnDrop, tableViewContent})
        node->setVisible(true);
    // Follows pickStage, because each cell compares its stage with the selected one as it is
    // filled.
    tableView->reloadData();
    // A prop without drop stages keeps the stage of the prop before it; the buttons must not act on that one.
    btnAtk->setEnabled(selectedStage && hasStages() && canAttack());
    // Unlike attacking, mopping up requires rank S throughout the stage's campaign.
    btnDrop->setEnabled(selectedStage && hasStages() && isAllS(selectedStage));
    // The origin text stands in for the table only when the list is missing, not when it is empty.
    if (!propDropStages) {
        lblOriginDesc->setText(currentRow()->origin());
        lblOriginDesc->setVisible(true);
    } else {
        lblOriginDesc->setText("");
        lblOriginDesc->setVisible(false);
    }
    updateTableOffset();
}

// Makes room for a name of several lines. Measuring a single character gives the height of one
// line, and d is the extra height. If one line takes 30 and the name 60, d is 30: the name
// background grows by 30, the panel shrinks by 30, both content layers move down by 30, and the
// table and origin text lose 30 in height and move up by 30. A name of one line gives 0 and
// restores the loaded layout.
void LMaterialFuseDialog::adjustByName(const std::string& name) {
    lblName->setText("1");
    const float oneLine = lblName->height();
    lblName->setText(name);
    const float d = lblName->height() - oneLine;
    const Geometry& g = geometry;
    spriteNameBg->setPreferredSize({g.nameBg.width, g.nameBg.height + d});
    spritePanelBg->setPreferredSize({g.panelBg.width, g.panelBg.height - d});
    layerCollect->setPosition({g.collect.x, g.collect.y - d});
    layerFuse->setPosition({g.fuse.x, g.fuse.y - d});
    lblOriginDesc->setContentSize({g.origin.width, g.origin.height - d});
    lblOriginDesc->setPosition({g.originPosition.x, g.originPosition.y + d});
    tableViewContent->setContentSize({g.table.width, g.table.height - d});
    tableViewContent->setPosition({g.tablePosition.x, g.tablePosition.y + d});
}

void LMaterialFuseDialog::reloadTableview() {
    for (size_t slot = 0; slot < SLOTS; ++slot) {
        // A new frame is added on every reload, so the old one has to go first or frames would
        // pile up.
        if (frames[slot]) frames[slot]->removeFromParent();
        const Point at = growth::pointIn(this, placeholders[slot], placeholders[slot]->anchorPointInPoints());
        frames[slot] = growth::addRotatingFrame(this, at);
    }
    const Size size = tableViewContent->contentSize();
    // The table is created once; later reloads only fit it to the current height.
    if (tableView) {
        tableView->setViewSize(size);
        return;
    }
    tableView = engine::TableView::create(this, size);
    // With the anchor respected, a position of anchor times size makes the table cover its
    // container exactly. For an anchor of 0.5 and a size of 400 by 300 that is 200, 150.
    tableView->setIgnoresAnchorForPosition(false);
    const Point anchor = tableViewContent->anchorPoint();
    tableView->setAnchorPoint(anchor);
    tableView->setPosition({anchor.x * size.width, anchor.y * size.height});
    tableView->setFillOrder(engine::TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView);
}

size_t LMaterialFuseDialog::tableCellCount(engine::TableView*) {
    // Two stages share a row, rounded up: 5 stages make 3 rows and none make 0.
    return userProp && propDropStages ? (propDropStages.size() + 1) / 2 : 0;
}

Size LMaterialFuseDialog::tableCellSize(engine::TableView*) {
    return measureRow<LEquipMaterialCellViewForStage>(tableViewContent->contentSize());
}

engine::TableViewCell* LMaterialFuseDialog::tableCellAt(engine::TableView* table, size_t index) {
    auto* row = table->dequeue<LEquipMaterialCellViewForStage>();
    // Listeners are attached only when a row is created, because a recycled row still has them.
    // Clearing the cells' earlier listeners first leaves the dialog as the one that handles a tap.
    if (!row) {
        row = LEquipMaterialCellViewForStage::createWithCCB(tableViewContent->contentSize());
        for (LStageCellViewSmall* cell : {row->stage1(), row->stage2()}) {
            cell->removeAllEventListeners();
            cell->addEventListener(LStageCellViewSmall::EVENT_TAPPED, this, &LMaterialFuseDialog::onStageTapped);
        }
    }
    LStageCellViewSmall* cells[] = {row->stage1(), row->stage2()};
    for (size_t side = 0; side < 2; ++side) {
        LStageCellViewSmall* cell = cells[side];
        // A recycled cell may still show another stage, so it is hidden until it gets a new one.
        // With 5 stages, the second cell of row 2 would be position 5 and stays hidden.
        cell->setVisible(false);
        const size_t position = index * 2 + side;
        if (!propDropStages || position >= propDropStages.size()) continue;
        LStageConfigSpec* stage = propDropStages.at(position);
        cell->stageConfig(stage);
        cell->isRecommended(isRecommended(stage));
        cell->setVisible(true);
    }
    row->fixForwardTouchPriority(table->touchPriority() - 1);
    row->reloadData();
    for (LStageCellViewSmall* cell : cells)
        cell->setSelect(cell->stageConfig() && cell->stageConfig() == selectedStage);
    return row;
}

void LMaterialFuseDialog::onStageTapped(mlib::MEvent* event) {
    auto* cell = event->target<LStageCellViewSmall>();
    if (!cell || !cell->stageConfig()) return;
    selectedStage = cell->stageConfig();
    // A full reload, as the attack and drop buttons depend on the chosen stage as well as the
    // highlight.
    reloadData();
}

/// Brings the row of the selected stage into sight, if it is out of it.
void LMaterialFuseDialog::updateTableOffset() {
    if (!propDropStages || !selectedStage) return;
    size_t position = propDropStages.size();
    for (size_t index = 0; index < propDropStages.size(); ++index)
        if (propDropStages.at(index) == selectedStage) position = index;
    const size_t row = position / 2;
    // Position 5 lies in row 2. cellAt returns null for a row that has no cell on screen, so a row
    // already in sight does not move.
    if (row < tableView->cellCount() && !tableView->cellAt(row)) tableView->scrollToCell(row);
}

void LMaterialFuseDialog::onFuseTapped() {
    if (!userProp) return;
    bool enough = false;
    // Called only to set enough; the materials it returns are not used.
    memory().getEquipMaterialFuseProps(userProp, enough);
    // A shortage leads to buying the material instead of fusing, and BUY_EQUIP_MATERIAL_FINISH
    // later redraws the dialog.
    if (!enough) {
        lutils::buy_equip_material(userProp.get());
        return;
    }
    LPropSpec* row = currentRow();
    if (!row || !lutils::check_coin(static_cast<int>(row->cost()))) return;
    // The effect plays on the icon of the prop being fused, which is the last one in the chain.
    engine::Node* icon = selectCount > 0 ? chainIcons[selectCount - 1].get() : viewCard.get();
    auto* request = LMessageCenter::SharedInstance()->fuseMaterial(userProp, 0, 1);
    // The captured Refs keep the dialog and the icon alive until the reply arrives.
    request->onSuccess([self = Ref(this), icon = Ref(icon)] { self->showFuseEffect(icon); });
    request->send();
}

void LMaterialFuseDialog::showFuseEffect(engine::Node* node) {
    // The icon may have left its parent while the request was under way, and then there is nowhere
    // to place the effect.
    if (!node || !node->parent()) return;
    const growth::Effect vortex("eff_vortex", node->parent(), node->position(), node->anchorPoint());
    vortex.sprite->setScale(VORTEX_SCALE);
    // The steps run in order: sound, animation, removal of the sprite, then the reload. The new
    // amounts therefore appear only once the effect is over.
    vortex.sprite->runAction(sequence(call([] { LAudio::playEffect(AudioEffect_t::FuseEquipMaterial); }),
                                      vortex.animation, removeSelf(),
                                      call([self = Ref(this)] { self->reloadData(); })));
}

void LMaterialFuseDialog::onAttackTapped() {
    if (!selectedStage) return;
    LStageConfigSpec* stage = selectedStage;
    // The campaign and its page are remembered before the checks below, so they stay set even if a
    // check stops the attack.
    if (LCampaignConfigSpec* campaign = stage->getCampaign()) {
        memory().currentCampaignSpec(campaign);
        if (campaign->type() == NORMAL_CAMPAIGN) memory().currentCampaignPage(campaign->page());
        if (campaign->type() == ELITE_CAMPAIGN) memory().currentEliteCampaignPage(campaign->page());
        if (campaign->type() == HERO_CAMPAIGN) memory().currentHeroCampaignPage(campaign->page());
    }
    // Checked from left to right, and the first failure ends the attempt before the current stage
    // is set.
    if (!stages::checkLeadership() || !stages::checkBagRoom(stages::EarlySelling::Hidden) ||
        !stages::checkEnergyWithGuide(*stage))
        return;
    lutils::disable_fullscreen(ATTACK_BLOCK_SECONDS);
    memory().curStage(stage);
    // Until this guide step is done the team screen opens directly, without saving the tab's
    // context.
    if (!guide::isDone(NEWBIE_SECOND_STAGE)) {
        LBandAdjustmentView::open(FIGHT_CAMPAIGN);
        return;
    }
    // The growth tab listens for this and stores its state in LMemory, so it must be sent before
    // the team check opens.
    memory().dispatchEvent(events::TAB_SAVE_CONTEXT);
    stages::openTeamCheck(stages::Helpers::OnceFriendsAreOpen);
}

void LMaterialFuseDialog::onDropTapped() {
    if (!selectedStage) return;
    // Holds the stage the request is made for, so the rewards are applied to it even if the player
    // picks another before the reply.
    const Ref<LStageConfigSpec> stage = selectedStage;
    lutils::disable_fullscreen(MOP_UP_BLOCK_SECONDS);
    if (!stages::checkBagRoom(stages::EarlySelling::Hidden) || !stages::checkEnergy(*stage)) return;
    // Only exactly 0 stops here; any other value goes on to the request.
    if (stage->getLeftTimes() == 0) {
        LAlertView::ShowAlertTextWithHighestPriority(tr("该关卡已无可攻击次数"));
        return;
    }
    auto* request = LMessageCenter::SharedInstance()->mopUp(stage->campaign(), stage->stage(), stage->type());
    request->onSuccess([self = Ref(this), stage](LHttpResponse& reply) {
        LMopupRewardView::applyAndShow(stage, reply);
        // A negative handle means that no sound has been started. The former one is stopped so
        // that quick repeats do not overlap.
        if (mopUpSound >= 0) LAudio::stopEffect(mopUpSound);
        mopUpSound = LAudio::playEffect(AudioEffect_t::BattleWin);
        self->reloadData();
    });
    request->lock(btnDrop.get());
    request->send();
}

// Saves the chain from the top down: with selectCount 2 it writes selectSpec0 and selectSpec1
// beside the count. The chosen stage may be null.
LSceneContext* LMaterialFuseDialog::saveSceneContext() const {
    auto* context = LSceneContext::create();
    context->saveParam(Json::Value(selectCount), "selectCount");
    for (size_t index = 0; index < selectCount && index < CHAIN; ++index)
        context->saveParam(propOf(chainIcons[index]), "selectSpec" + std::to_string(index));
    context->saveParam(selectedStage.get(), "selectedStage");
    return context;
}

// Rebuilds the chain by opening its props one after another. Each step reloads the dialog and so
// caches the recipe that the counts further down need. It adds to whatever chain is there, so it
// expects a dialog with nothing opened yet. A null context gives no chain and no stage.
void LMaterialFuseDialog::loadSceneContext(const LSceneContext* context) {
    unsigned count = 0;
    if (context) context->loadParam(count, "selectCount");
    for (unsigned index = 0; index < count && index < CHAIN; ++index)
        if (auto* prop = context->object<LPropSpec>("selectSpec" + std::to_string(index))) popUpSubPropView(prop);
    // Set after the replay, because opening a prop can make pickStage choose a different stage;
    // the last reload then draws the saved one.
    selectedStage = context ? context->object<LStageConfigSpec>("selectedStage") : nullptr;
    reloadData();
}
